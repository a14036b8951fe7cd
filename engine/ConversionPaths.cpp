/*
 * Builds and checks the path strings of a conversion purely as text; no file is opened or looked
 * for here. Some functions derive default output names under the runtime's !Converted folders,
 * others the per-figure resources below the data folder. FindClothingMeshPath turns a clothing
 * figure's geometry reference into a mesh path and flags a reference it refuses, which
 * UnfollowedGeometryLine then words for the log.
 */
#include "engine/ConversionPaths.h"

#include "figure/cr2Node.h"
#include "platform/DataFolder.h"

namespace {

// A last path component that names a file in its folder: no separator, not "." or "..".
bool IsPlainFileName(const std::string& name) {
    // An empty name passes, so a figure that names no geometry stays distinct from one whose name
    // is refused.
    return name.find_first_of("\\/") == std::string::npos && name != "." && name != "..";
}

std::string FigureFolderPath(const std::string& toFigureFolder) {
    return dataFolder + "\\figures\\" + toFigureFolder;
}

}  // namespace

// The prefix match is case-sensitive, and -1 means no entry matched. The loop has no early exit,
// so the last match wins: for entries C:\A and C:\A\B, clothing below C:\A\B gives 1.
int FindRuntimeFolder(const std::vector<std::string>& runtimes, const std::string& clothingPath) {
    int found = -1;
    for (std::size_t i = 0; i < runtimes.size(); ++i) {
        const std::string& entry = runtimes[i];
        // Every string starts with the empty string, so a blank entry would otherwise match all
        // clothing.
        if (!entry.empty() && clothingPath.starts_with(entry))
            found = static_cast<int>(i);
    }
    return found;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    if (path.ends_with(extension))
        return path;
    return path + extension;
}

std::string DefaultOutputCr2Path(const std::string& runtimeFolder, const std::string& toFigureName,
                                 const std::string& clothingFileName) {
    return runtimeFolder + "\\Runtime\\libraries\\character\\!Converted\\" + toFigureName + " - " +
           clothingFileName;
}

std::string DefaultOutputObjPath(const std::string& runtimeFolder, const std::string& toFigureName,
                                 const std::string& objFileName) {
    return runtimeFolder + "\\Runtime\\geometries\\!Converted\\" + toFigureName + " - " +
           objFileName;
}

ClothingMeshPath FindClothingMeshPath(const std::string& runtimeFolder,
                                      const std::string& geometryPath,
                                      const std::string& objFileName) {
    const bool plainName = IsPlainFileName(objFileName);
    const bool drivePath = geometryPath.find(':') != std::string::npos;
    ClothingMeshPath mesh;
    mesh.objFileName = plainName ? objFileName : "";
    mesh.leavesRuntimeFolder = !plainName || (!drivePath && HasParentFolderComponent(geometryPath));
    // A refused reference leaves the bare runtime folder in objPath, so no part of geometryPath is
    // used. Otherwise a relative path is appended with no separator added and must bring its own.
    if (mesh.leavesRuntimeFolder)
        mesh.objPath = runtimeFolder;
    else
        mesh.objPath = drivePath ? geometryPath : runtimeFolder + geometryPath;
    return mesh;
}

ClothingMeshPath FindClothingMeshPath(const std::string& runtimeFolder, const cr2Node& clothing) {
    return FindClothingMeshPath(runtimeFolder, clothing.GetFigureResFile(),
                                clothing.GetObjFileName());
}

std::string UnfollowedGeometryLine(const ClothingMeshPath& mesh, const std::string& geometryPath) {
    if (mesh.leavesRuntimeFolder)
        return "\tGeometry path \"" + geometryPath +
               "\" not followed: it leaves the runtime folder or does not end in a plain file "
               "name.";
    if (mesh.objFileName.empty())
        return "\tThe clothing figure file names no geometry file.";
    return "";
}

// Gives each combination of the three options its own number from 1 to 8. With head, hands and
// feet left out, no falloff zones and no skirt it is 1 + 1 + 2 + 4 = 8.
int TemplateVariantNumber(bool includeHeadHandsFeet, bool noFalloffZones, bool skirt) {
    return 1 + (includeHeadHandsFeet ? 0 : 1) + (noFalloffZones ? 2 : 0) + (skirt ? 0 : 4);
}

std::string TargetTemplatePath(const std::string& toFigureFolder, int variantNumber) {
    return FigureFolderPath(toFigureFolder) + "\\figure" + std::to_string(variantNumber) + ".cr2";
}

std::string DefaultOutputGeometryPath(const std::string& toFigureName,
                                      const std::string& objFileName) {
    return ":Runtime:geometries:!Converted:" + toFigureName + " - " + objFileName;
}

std::string BodyGroupFilePath(const std::string& toFigureFolder) {
    return FigureFolderPath(toFigureFolder) + "\\groups.txt";
}

std::string SkirtHandleMeshPath(const std::string& toFigureFolder) {
    return FigureFolderPath(toFigureFolder) + "\\skirt_bones.obj";
}

// Compares whole components, so "a/../b" is caught at its second component while "..a" is not.
// Empty text and a trailing separator yield an empty component, which does not match.
bool HasParentFolderComponent(const std::string& text) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\\/", start);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
        if (text.compare(start, length, "..") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}
