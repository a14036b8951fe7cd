#pragma once
// Fix-morph files (.dif): per template vertex, the displacement that one named correction of the
// figure templates applies. One file per quality serves every figure, as all templates of one
// quality share one vertex order.
//
// Text: records of four whitespace-separated numbers, the 0-based vertex index and dx, dy, dz in
// the classic "C" format. Line breaks mean nothing. Reading stops at the first record that cannot
// be read whole (the end, or a token that is not a number); the records before it count.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vector.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"

struct FixMorphRecord {
    std::int64_t index = 0;  // as read: may be negative or past the template
    Vector delta;
};

std::vector<FixMorphRecord> ParseFixMorphRecords(std::string_view text);
// No records when the file does not open.
std::vector<FixMorphRecord> LoadFixMorphRecords(const std::string& path);

// dataFolder + "\figures\fix morphs\" + name + "_low", "_medium" or "_high" + ".dif", for the
// quality index 0, 1 or 2 of the main window's quality list (anything else reads as 0).
std::string FixMorphFilePath(const std::string& name, int qualityIndex);

// The records of a fix morph by name; how the name becomes a file is the loader's business, so
// the engine's sums can be tested, and counted, without files.
using FixMorphLoader = std::function<std::vector<FixMorphRecord>(const std::string& name)>;

// Reads the files of one quality. A name that is not a plain name part (it holds a path) opens
// nothing: a debug-log line says so and the fix morph has no records. The loader keeps a copy of
// reports.
FixMorphLoader FixMorphFileLoader(int qualityIndex, const ReportSink& reports);

// Adds each record with an index inside vertices to its vertex, when the vertex's x (before the
// addition) times side is at least 0: side 0 moves every vertex, +1 those with x >= 0, -1 those
// with x <= 0, so a vertex with x = 0 moves for both sides.
void AddFixMorphRecords(std::vector<Vector>& vertices, const std::vector<FixMorphRecord>& records,
                        int side);

// A copy of base (every member) whose vertices carry the named fix morph on the given side.
WavefrontOBJ ApplyFixMorphFile(const WavefrontOBJ& base, const std::string& name, int side,
                               const FixMorphLoader& load);
