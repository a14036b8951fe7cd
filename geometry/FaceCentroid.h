#pragma once
// The mean of the positions of a face's corners that name a vertex of the mesh; corners whose
// vertex index is missing or outside the list are passed over.
#include <optional>
#include <vector>

#include "geometry/Vector.h"
#include "geometry/WavefrontOBJ.h"

// Nothing when no corner names a vertex.
std::optional<Vector> FaceCentroid(const WavefrontOBJ& mesh, const std::vector<facePoint>& face);
