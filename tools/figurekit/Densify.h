#pragma once
// A denser copy of a garment, for benchmarks at realistic sizes: every quad becomes n x n quads
// on the bilinear patch of its corners; texture coordinates and morph deltas are interpolated the
// same way. Points on an edge are shared by the faces on both sides, so the mesh stays as closed
// as it was. Faces of other sizes are kept as they are. The original vertices keep their indices;
// the new ones follow in the order the faces make them.
#include "tools/figurekit/Garments.h"

namespace figurekit {

Garment Densified(const Garment& garment, int n);

}  // namespace figurekit
