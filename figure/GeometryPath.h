#pragma once
// The geometry file that a figureResFile line names, as a Mac path (":" separated, usually with
// a leading ":") or a Windows path ("\" separated), either optionally in double quotes.
#include <string>

struct GeometryPath {
    std::string path;      // in '\' form, beginning with '\' or a drive letter; "" for none
    std::string fileName;  // its last component
};

// rest is the line's text after the keyword. A line that names nothing gives two empty texts.
GeometryPath ConvertGeometryPath(const std::string& rest);
