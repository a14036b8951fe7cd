#pragma once
// The kit's garments, made for one figure: a shirt a little outside the torso and arms, and a
// skirt from the waist to the knees. Each has its own vertex density, texture coordinates,
// materials, groups named after the body parts it covers, and two morphs.
#include <string>
#include <vector>

#include "geometry/WavefrontOBJ.h"
#include "tools/figurekit/Cr2Text.h"
#include "tools/figurekit/KitFigures.h"

namespace figurekit {

struct GarmentMorph {
    std::string name;
    std::vector<Vector> deltas;  // per garment vertex
};

struct Garment {
    std::string name;  // "Shirt" or "Skirt": its figure name and file names
    WavefrontOBJ mesh;
    std::vector<GarmentMorph> morphs;
    std::vector<Cr2Material> materials;
};

Garment MakeShirt(const Skeleton& skeleton);
Garment MakeSkirt(const Skeleton& skeleton);

// The garment's figure file, naming its mesh by the runtime-relative colon path geometryPath;
// every morph is a targetGeom block in each actor whose vertices it moves.
std::string GarmentFigureText(const Garment& garment, const Skeleton& skeleton,
                              const std::string& geometryPath);

// The vertex list of each group: the vertices its faces use, ascending (what a morph target's
// delta positions count).
std::vector<int> GroupVertexList(const WavefrontOBJ& mesh, const std::string& group);

}  // namespace figurekit
