#pragma once
// One figure of the catalogue, a plain record copied into and out of it.
#include <string>

#include "geometry/Vector.h"

struct FigureInfo {
    std::string name;              // display name, the catalogue's key
    std::string folder;            // under the data folder's figures folder
    std::string vertexListPath;    // template vertex list at the quality selected
    std::string intermediateName;  // figure that clothing made for this one passes through
    std::string fixPrefix;         // prefix of its default fix-weight files
    Vector scale{1.0, 1.0, 1.0};   // per-axis scale factors against the other figures
    Vector translation;            // its offset against the other figures
};
