// Scanning an OBJ file for the names of its materials or groups without reading the mesh.
#include <algorithm>
#include <fstream>

#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// The first non-empty blank-separated field among fields 2 to 9, as the mesh reader names a
// group or material.
std::string StatementName(const std::string& line) {
    for (int field = 2; field <= 9; ++field) {
        std::string name = GetField(line, ' ', field);
        if (!name.empty())
            return name;
    }
    return "";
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

void AddUniqueName(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

std::vector<std::string> WavefrontOBJ::ListMaterials(const std::string& path) {
    ScanNames(path, 'u', materials);
    return materials;
}

std::vector<std::string> WavefrontOBJ::ListGroups(const std::string& path) {
    ScanNames(path, 'g', groups);
    return groups;
}
