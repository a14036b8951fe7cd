#pragma once
// The error a run reports when a face of its clothing mesh names a vertex, texture coordinate or
// normal the file does not have: converting it would write faces that point nowhere.
#include <string>

#include "geometry/WavefrontOBJ.h"

// "Clothing OBJ file <path>, line <n>: a face names a vertex, texture coordinate or normal the
// file does not have: <line>", the path as the file system writes it; a line longer than
// kShownFaceLineLength characters is cut there and ends in "...".
std::string BadFaceMessage(const std::string& objPath, const ObjFileLine& line);

inline constexpr std::size_t kShownFaceLineLength = 200;
