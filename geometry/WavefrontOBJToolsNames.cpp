// Scanning an OBJ file for the names of its materials or groups without reading the mesh.
#include <fstream>
#include <string_view>

#include "geometry/ObjBlockReader.h"
#include "geometry/ObjStatements.h"
#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// The token after the keyword (runs of blanks and tabs separate tokens), as the mesh reader
// names a group or material.
std::string_view StatementName(std::string_view statement) {
    const std::size_t keywordEnd = statement.find_first_of(" \t");
    if (keywordEnd == std::string_view::npos)
        return {};
    const std::size_t start = statement.find_first_not_of(" \t", keywordEnd);
    if (start == std::string_view::npos)
        return {};
    return statement.substr(start, statement.find_first_of(" \t", start) - start);
}

// The statements are the mesh reader's, so a name is found where the reader finds it. A file
// that stops reading keeps the names found before.
void ScanNames(const std::string& path, char keyword, std::vector<std::string>& names) {
    names.clear();
    std::ifstream file = platform::OpenInputFile(path);
    if (!file.is_open())
        return;
    try {
        ReadObjStatements(file, kObjReadBlockSize, [&](const ObjStatement& statement) {
            if (statement.text[0] != keyword)
                return;
            const std::string_view name = StatementName(statement.text);
            if (!name.empty())
                AddUniqueName(names, std::string(name));
        });
    } catch (const std::ios_base::failure&) {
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
