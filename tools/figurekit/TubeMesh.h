#pragma once
// Faces between rings of vertices: the building block of the kit's templates and garments.
// A ring is `count` consecutive vertex indices from `first`, running counter-clockwise seen from
// the tip of the tube's direction; faces made here face outward.
#include <string>

class WavefrontOBJ;

namespace figurekit {

struct RingRef {
    int first;
    int count;
    int Index(int i) const { return first + i % count; }
};

// Triangles that close the band between ring a and the next ring b further along the tube;
// the rings may differ in size (a.count + b.count triangles).
void StitchRings(WavefrontOBJ& mesh, RingRef a, RingRef b, const std::string& group,
                 const std::string& material);
// A fan from a pole before the ring (start) or after it (end).
void CapRing(WavefrontOBJ& mesh, RingRef ring, int pole, bool atStart, const std::string& group,
             const std::string& material);
// Quads between two rings of one size whose texture coordinates are rings of count + 1 from
// firstUvA and firstUvB (the seam repeats the first column).
void QuadBand(WavefrontOBJ& mesh, RingRef a, RingRef b, int firstUvA, int firstUvB,
              const std::string& group, const std::string& material);

}  // namespace figurekit
