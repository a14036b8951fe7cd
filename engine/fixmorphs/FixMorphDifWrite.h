#pragma once
// The writer of fix-morph files (.dif): one record per template vertex that the corrected mesh
// moves by more than kFixMorphMinDisplacement, in ascending index order, "index dx dy dz" with
// the components in the default number format of the system's text files, CR LF after each.
#include <functional>
#include <iosfwd>
#include <vector>

#include "geometry/Vector.h"

inline constexpr double kFixMorphMinDisplacement = 0.0001;

// corrected must hold at least as many vertices as the template (the caller checks); vertices
// past the template are ignored. progress (may be empty) gets index / count every 100 vertices.
void WriteFixMorphDif(std::ostream& out, const std::vector<Vector>& templateVertices,
                      const std::vector<Vector>& corrected,
                      const std::function<void(double fraction)>& progress);
