#pragma once
// Cage deformation: points expressed by trilinear parameters in one box of eight corners and
// carried to the same parameters in another. No command uses it; it is kept as a tool.
//
// Corner order, with the parameters (a, b, c) each corner sits at:
//   C0 (0,1,1)  C1 (1,1,1)  C2 (1,0,1)  C3 (0,0,1)  C4 (0,1,0)  C5 (1,1,0)  C6 (1,0,0)  C7 (0,0,0)
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vector.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"

using Cage = std::array<Vector, 8>;

// Trilinear interpolation in the cage.
Vector CagePoint(const Cage& cage, double a, double b, double c);

// Whether the point lies in the per-axis bounds of the cage's corners, bounds included.
bool IsInsideCageBounds(const Cage& cage, double x, double y, double z);

// Each vertex is looked for in the source cages in order: the first cage whose parameters
// (Newton's method from (0, 0, 0)) reproduce it within 1e-7 carries it to the same parameters
// in the target cage of the same position. A vertex found in no cage becomes the zero vector.
// Moves the progress bar every 100 vertices.
void CageMorph(std::vector<Vector>& vertices, const std::vector<Cage>& sourceCages,
               const std::vector<Cage>& targetCages, const ReportSink& reports = {});

// Cage files: records of eight corners of three numbers each, in the corner order above. Every
// record gives two cages, as read and mirrored across x = 0; reading stops at the first number
// that cannot be read, and a record cut short there is dropped.
std::vector<Cage> ParseCageFile(std::string_view text);
std::vector<Cage> LoadCageFile(const std::string& path);  // none when the file does not open

// The sixteen vertices, given by 1-based numbers, are four rings of four (bottom ring first,
// each ring going round); each of the seven selectable records is one box that these rings
// give. Writes one line per selected record; false when the file could not be written.
inline constexpr int kCageRecordCount = 7;
[[nodiscard]] bool WriteCageFile(const std::string& path, const WavefrontOBJ& mesh,
                                 const std::array<int, 16>& vertexNumbers,
                                 const std::array<bool, kCageRecordCount>& selection);
// Every record of a mesh whose first sixteen vertices are the four rings.
[[nodiscard]] bool WriteDefaultCageFile(const std::string& path, const WavefrontOBJ& mesh);
