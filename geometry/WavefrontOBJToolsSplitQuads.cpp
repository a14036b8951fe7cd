// Splitting every quadrilateral into two triangles along its c1-c3 diagonal.
#include <algorithm>

#include "geometry/WavefrontOBJ.h"

void WavefrontOBJ::SplitQuads() {
    // Only the faces there before the pass: the appended triangles are never split again.
    const std::size_t count = std::min({faces.size(), faceGroups.size(), faceMaterials.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (faces[i].size() != 4)
            continue;
        const std::vector<facePoint> quad = faces[i];
        faces[i] = {quad[0], quad[1], quad[3]};
        faces.push_back({quad[1], quad[2], quad[3]});
        faceGroups.push_back(faceGroups[i]);
        faceMaterials.push_back(faceMaterials[i]);
    }
}
