// Scanning an OBJ file for the names of its materials or groups without reading the mesh.
#include <fstream>

#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// The token after the keyword (runs of blanks and tabs separate tokens), as the mesh reader
// names a group or material.
std::string StatementName(const std::string& line) {
    const std::size_t keywordEnd = line.find_first_of(" \t");
    const std::size_t start = line.find_first_not_of(" \t", keywordEnd);
    if (keywordEnd == std::string::npos || start == std::string::npos)
        return "";
    return line.substr(start, line.find_first_of(" \t", start) - start);
}

// Lines are read whole, whatever their length, so a long line is never taken for two.
void ScanNames(const std::string& path, char keyword, std::vector<std::string>& names) {
    names.clear();
    std::ifstream file = platform::OpenInputFile(path);
    while (file.good()) {
        const std::string line = ReadLineCrLf(file);
        if (line.empty())
            break;
        if (line[0] != keyword)
            continue;
        const std::string name = StatementName(line);
        if (!name.empty())
            AddUniqueName(names, name);
    }
}

}  // namespace

std::vector<std::string> WavefrontOBJ::ListMaterials(const std::string& path) {
    ScanNames(path, 'u', materials);
    return materials;
}

std::vector<std::string> WavefrontOBJ::ListGroups(const std::string& path) {
    ScanNames(path, 'g', groups);
    return groups;
}
