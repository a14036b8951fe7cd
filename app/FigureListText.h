#pragma once
// The text of the catalogue files figure_list.txt and new_figure_list.txt: five lines per
// figure, no header, no count:
//   1 name
//   2 reserved (skipped when read, written empty)
//   3 folder^intermediate name^fix prefix
//   4 scale x y z
//   5 translation x y z
// Numbers are read as one run of six whitespace-separated numbers ("C" format); the rest of
// the line after the sixth is skipped. Lines hold at most 254 characters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/runs/FigureInfo.h"

// The records in file order, vertexListPath left empty. Reading stops at the first name line
// that cannot be read: the end of the text, a line over the limit, an empty line, or any line
// after a failed read. A damaged record (a line or a number missing or unreadable) is still
// returned with the values read up to the damage, numbers not read being 0, and ends the list.
// Duplicate names are returned as they stand; the catalogue drops them.
std::vector<FigureInfo> ParseFigureList(std::string_view text);

// The five lines of each record with CR LF line ends. Each number is written in general
// notation with the fewest significant digits (six at least) that read back to the same value,
// so numbers of six digits or fewer look as a stream's default format writes them.
std::string FormatFigureList(const std::vector<FigureInfo>& figures);

// One number as FormatFigureList writes it.
std::string FormatCatalogueNumber(double value);
