#pragma once
// The influence file (.inf): N, the number of lists; then per list its length M and M lines
// "index weight" (the weight in general format, six significant digits). Lines end in CR LF;
// the reader takes whitespace-separated tokens, so line ends carry no meaning.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/influences/InfluenceTable.h"

// Parses a file's text into table (replacing its contents). A file that does not fit the
// meshes (a list count other than clothingCount, a negative or too large length, more
// influences in all than InfluenceLimit allows, an index outside the template, a weight that is
// not a finite number, a token that is not a number, an early end) gives an error text saying
// why, and an empty table. progress is called with i / N before list i whenever i is a multiple
// of 100.
std::string ParseInfluenceText(std::string_view text, std::size_t templateCount,
                               std::size_t clothingCount, InfluenceTable& table,
                               const std::function<void(double)>& progress = {});
// The same from a stream read a chunk at a time: memory beyond the table stays small whatever
// the file's size. A stream that fails part way gives "it could not be read".
std::string ReadInfluenceStream(std::istream& in, std::size_t templateCount,
                                std::size_t clothingCount, InfluenceTable& table,
                                const std::function<void(double)>& progress = {});

// Writes the table's text to a stream; false when the stream failed.
bool WriteInfluences(std::ostream& out, const InfluenceTable& table);

// Writes through a temporary file renamed into place, so a failed write leaves no partial file.
[[nodiscard]] bool WriteInfluenceFile(const std::string& path, const InfluenceTable& table);
