#pragma once
// The check file beside an influence file: a hash of the positions of the two meshes the
// influences were computed for, so that the file is read back only for those very meshes. The
// influence file itself keeps its name and format; the check file is its path + ".check" and
// holds one line of 16 lower-case hexadecimal digits ended by CR LF.
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Vector.h"

std::string InfluenceCheckPath(const std::string& influenceFilePath);

// 64-bit FNV-1a over the vertex count and every coordinate's bit pattern (byte by byte from the
// lowest, -0 taken as 0) of the figure template, then the same of the clothing: equal on every
// machine and every run for equal positions.
std::uint64_t MeshPositionsHash(const std::vector<Vector>& figureVertices,
                                const std::vector<Vector>& clothingVertices);

// The hash as the check file holds it, without the line end.
std::string InfluenceCheckText(const std::vector<Vector>& figureVertices,
                               const std::vector<Vector>& clothingVertices);

// The check file's first line without its line end; "" when the file is missing or unreadable.
std::string ReadInfluenceCheck(const std::string& checkPath);

// Writes through a temporary file renamed into place; false when it could not be written.
[[nodiscard]] bool WriteInfluenceCheck(const std::string& checkPath, const std::string& checkText);
