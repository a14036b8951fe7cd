// Flattening a mesh onto its texture coordinates: the texture layout becomes the geometry.
#include <iostream>

#include "geometry/WavefrontOBJ.h"

void WavefrontOBJ::FlattenToTextureSpace(bool verbose) {
    if (verbose)
        std::cout << "Flattening mesh...";
    vertices = textureCoords;
    scalingFlags.assign(vertices.size(), false);
    normals.assign(textureCoords.size(), zAxis);
    for (std::vector<facePoint>& face : faces) {
        for (facePoint& corner : face) {
            corner.vertexIndex = corner.textureIndex;
            corner.normalIndex = corner.textureIndex;
        }
    }
    if (verbose)
        std::cout << "done." << std::endl;
}
