#pragma once
// The geometry file that a figureResFile line names, as a Mac path (":" separated, usually with
// a leading ":") or a Windows path ("\" or "/" separated), either optionally in double quotes.
#include <string>

struct GeometryPath {
    std::string path;      // in '\' form, beginning with '\' or a drive letter; "" for none
    std::string fileName;  // its last component
    // A Windows path written from the root of its disk ("\..." or "/..."): it may name a file in
    // full rather than one in the runtime folder.
    bool rooted = false;
};

// rest is the line's text after the keyword. A line that names nothing gives two empty texts.
// Blanks and tabs after the path (after its closing quote) are not part of it.
GeometryPath ConvertGeometryPath(const std::string& rest);
