#pragma once
// The influence table of a clothing mesh against a figure template: read from its influence
// file when the check file beside it holds these meshes' hash and the file fits them, else
// computed (by the grid when fasterAlgorithm, else by the full scan) and, when saveInfluences,
// written to that file with its check file (the influences folder made again when missing).
#include <string>
#include <vector>

#include "engine/influences/InfluenceTable.h"
#include "geometry/Vector.h"
#include "platform/ReportSink.h"

// Appends one list per clothing vertex to influences (callers pass it empty). Returns "" or,
// when nothing could be computed (a template with no vertices, a coordinate that is not a finite
// number), the error text, with influences left as they were.
std::string GetInfluences(const std::string& influenceFilePath,
                          const std::vector<Vector>& figureVertices,
                          const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                          bool saveInfluences, bool fasterAlgorithm,
                          const ReportSink& reports = {});
