/*
 * Converts between the disk paths a run opens and the geometry paths a figure file names.
 * RuntimeFolderLength is the shared match: FindRuntimeFolder picks a runtime with it, and
 * GeometryPathOfMesh cuts the runtime folder off a mesh path with it. FindClothingMeshPath goes
 * the opposite way, from geometry path to file, and both directions use HasParentFolderComponent
 * to keep ".." out of runtime-relative paths. Paths to a figure's own files start from the global
 * dataFolder, read at the time of the call.
 */
#include "engine/runs/ConversionPaths.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "figure/GeometryPath.h"
#include "figure/cr2Node.h"
#include "platform/DataFolder.h"
#include "platform/Path.h"

namespace {

constexpr std::string_view kResFileKeyword = "figureResFile";

bool SameFolderCharacter(char a, char b) {
    if (platform::IsPathSeparator(a) && platform::IsPathSeparator(b))
        return true;
    // The casts are needed because std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII letters.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// Whether the figure file's geometry path came from a rooted line: the first top-level
// figureResFile line that names a path, which is the one the reader took it from.
bool GeometryLineIsRooted(const cr2Node& clothing) {
    if (clothing.resFilePath.empty())
        return false;
    for (const cr2Node& line : clothing.children) {
        if (!line.lineText.starts_with(kResFileKeyword))
            continue;
        const GeometryPath geometry =
            ConvertGeometryPath(line.lineText.substr(kResFileKeyword.size()));
        // Only the first line with a path decides. If resFilePath differs from that line's path,
        // the line says nothing about it and the result is false.
        if (!geometry.path.empty())
            return geometry.rooted && clothing.resFilePath == geometry.path;
    }
    return false;
}

// A last path component that names a file in its folder: no separator, not "." or "..".
bool IsPlainFileName(const std::string& name) {
    // An empty name passes, so a figure that names no geometry is not reported as leaving the
    // runtime folder.
    return name.find_first_of("\\/") == std::string::npos && name != "." && name != "..";
}

std::string FigureFolderPath(const std::string& toFigureFolder) {
    return dataFolder + "\\figures\\" + toFigureFolder;
}

}  // namespace

std::optional<std::size_t> RuntimeFolderLength(const std::string& runtimeFolder,
                                               const std::string& path) {
    // Tested before separators are stripped, because "\" also shrinks to length 0 but does hold
    // every rooted path.
    if (runtimeFolder.empty())
        return std::nullopt;
    // Trailing separators are left out of the match: "C:\Poser\" counts 8 characters, not 9.
    // Character 8 of the path then decides: a separator in "C:\Poser\Runtime" matches, the space
    // in "C:\Poser 5" does not. The size test comes first so that std::equal cannot read past the
    // end of path.
    std::size_t length = runtimeFolder.size();
    while (length > 0 && platform::IsPathSeparator(runtimeFolder[length - 1])) --length;
    if (path.size() < length ||
        !std::equal(runtimeFolder.begin(),
                    runtimeFolder.begin() + static_cast<std::ptrdiff_t>(length), path.begin(),
                    SameFolderCharacter))
        return std::nullopt;
    // The disk's root ("\") holds every rooted path; any other folder ends at a separator.
    const bool atBoundary = length == 0
                                ? !path.empty() && platform::IsPathSeparator(path[0])
                                : path.size() == length || platform::IsPathSeparator(path[length]);
    if (!atBoundary)
        return std::nullopt;
    return length;
}

int FindRuntimeFolder(const std::vector<std::string>& runtimes, const std::string& clothingPath) {
    int found = -1;
    for (std::size_t i = 0; i < runtimes.size(); ++i) {
        // The loop does not stop at a match, so a later entry replaces an earlier one.
        if (RuntimeFolderLength(runtimes[i], clothingPath))
            found = static_cast<int>(i);
    }
    return found;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    // The comparison is case-sensitive: "a.CR2" with ".cr2" becomes "a.CR2.cr2".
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
                                      const std::string& objFileName, bool rooted) {
    const bool plainName = IsPlainFileName(objFileName);
    const bool drivePath = geometryPath.find(':') != std::string::npos;
    ClothingMeshPath mesh;
    mesh.objFileName = plainName ? objFileName : "";
    // The ".." test applies to paths without a ':'; a drive path is not joined to the runtime
    // folder.
    mesh.leavesRuntimeFolder = !plainName || (!drivePath && HasParentFolderComponent(geometryPath));
    // For a rooted path the file inside the runtime folder wins when both exist. If neither
    // exists, the result is still the path inside the runtime folder.
    if (mesh.leavesRuntimeFolder)
        mesh.objPath = runtimeFolder;
    else if (drivePath)
        mesh.objPath = geometryPath;
    else if (rooted && !platform::FileExists(runtimeFolder + geometryPath) &&
             platform::FileExists(geometryPath))
        mesh.objPath = geometryPath;
    else
        mesh.objPath = runtimeFolder + geometryPath;
    return mesh;
}

ClothingMeshPath FindClothingMeshPath(const std::string& runtimeFolder, const cr2Node& clothing) {
    return FindClothingMeshPath(runtimeFolder, clothing.GetFigureResFile(),
                                clothing.GetObjFileName(), GeometryLineIsRooted(clothing));
}

std::string UnfollowedGeometryLine(const ClothingMeshPath& mesh, const std::string& geometryPath) {
    // Tested first, because a name that is not plain also leaves objFileName empty and would
    // otherwise be logged as no geometry file.
    if (mesh.leavesRuntimeFolder)
        return "\tGeometry path \"" + geometryPath +
               "\" not followed: it leaves the runtime folder or does not end in a plain file "
               "name.";
    if (mesh.objFileName.empty())
        return "\tThe clothing figure file names no geometry file.";
    return "";
}

int TemplateVariantNumber(bool includeHeadHandsFeet, bool noFalloffZones, bool skirt) {
    // The flags point different ways: noFalloffZones adds when true, the other two when false.
    // Without head, hands and feet, with falloff zones and without skirt, the sum is 1 + 1 + 0 + 4
    // = 6.
    return 1 + (includeHeadHandsFeet ? 0 : 1) + (noFalloffZones ? 2 : 0) + (skirt ? 0 : 4);
}

std::string TargetTemplatePath(const std::string& toFigureFolder, int variantNumber) {
    return FigureFolderPath(toFigureFolder) + "\\figure" + std::to_string(variantNumber) + ".cr2";
}

std::string DefaultOutputGeometryPath(const std::string& toFigureName,
                                      const std::string& objFileName) {
    return ":Runtime:geometries:!Converted:" + toFigureName + " - " + objFileName;
}

std::string GeometryPathOfMesh(const std::string& runtimeFolder, const std::string& meshPath) {
    const std::optional<std::size_t> length = RuntimeFolderLength(runtimeFolder, meshPath);
    if (!length)
        return meshPath;
    // The matched length leaves out the separator, so the rest begins with one and the result with
    // ':'. With "C:\Poser", the mesh "C:\Poser\Runtime\geometries\a.obj" gives
    // ":Runtime:geometries:a.obj". A path that is just the folder leaves fewer than 2 characters
    // and is returned unchanged.
    std::string colonPath = meshPath.substr(*length);
    // A colon path cannot hold a ':' of its own, and the reader follows no ".." in the runtime.
    if (colonPath.size() < 2 || colonPath.find(':') != std::string::npos ||
        HasParentFolderComponent(colonPath))
        return meshPath;
    std::replace_if(colonPath.begin(), colonPath.end(), platform::IsPathSeparator, ':');
    return colonPath;
}

std::string BodyGroupFilePath(const std::string& toFigureFolder) {
    return FigureFolderPath(toFigureFolder) + "\\groups.txt";
}

std::string SkirtHandleMeshPath(const std::string& toFigureFolder) {
    return FigureFolderPath(toFigureFolder) + "\\skirt_bones.obj";
}

bool HasParentFolderComponent(const std::string& text) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\\/", start);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
        // Whole components are compared, so "a\..\b" counts but "a..b" and "..." do not. After a
        // trailing separator start equals the text's size, which compare still accepts as an empty
        // component.
        if (text.compare(start, length, "..") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}
