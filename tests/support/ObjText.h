#pragma once
// A mesh read from OBJ text in memory, as WavefrontOBJ::Read reads a file's.
#include <sstream>
#include <string>

#include "geometry/WavefrontOBJ.h"

inline WavefrontOBJ ReadObjText(const std::string& text) {
    WavefrontOBJ mesh;
    std::istringstream in(text);
    mesh.Read(in);
    return mesh;
}
