#pragma once
// Figure templates: closed humanoid surfaces, one tube per chain of body parts (BodyParts.h),
// capped at both ends. The vertex order depends only on the quality, so every kit figure shares
// it; the first kBodyVertexCount[quality] vertices are the body without head, hands and feet.
#include <cstdint>
#include <vector>

#include "geometry/WavefrontOBJ.h"
#include "tools/figurekit/KitFigures.h"

namespace figurekit {

// The vertex order at one quality: where every ring and pole of the surface sits.
struct TemplateLayout {
    struct Ring {
        int part;
        double t;  // along the part's segment, 0 to 1
        int count;
        int first;
    };
    struct ChainRings {
        std::vector<int> rings;  // into TemplateLayout::rings, from the chain's start
        int startPole = -1;
        int endPole = -1;
    };
    std::vector<Ring> rings;
    std::vector<ChainRings> chains;  // parallel to Chains()
    int vertexCount = 0;
};

// quality: 0 Low, 1 Medium, 2 High.
const TemplateLayout& LayoutFor(int quality);

struct BodyTemplate {
    WavefrontOBJ mesh;            // vertices, triangles grouped by part, groups in part order
    std::vector<int> vertexPart;  // per vertex
    std::vector<Vector> normals;  // per vertex, outward, length 1
};

// The template of one figure; seed varies the fine surface noise.
BodyTemplate BuildTemplate(const FigureSpec& figure, int quality, std::uint64_t seed);

}  // namespace figurekit
