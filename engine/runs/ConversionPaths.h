#pragma once
// The path and file-name rules of a clothing conversion. All paths are Windows paths with '\',
// joined by plain concatenation: no separator is added or removed. Only the runtime folder's
// match ignores case and separator kind, as the file layer does. These functions compute text
// (FindClothingMeshPath alone looks at the disk); the choices that read the windows are in
// engine/runs/OutputPaths.h and the thumbnail copies in engine/runs/Thumbnails.h.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class cr2Node;

// The index of the last entry of runtimes that holds clothingPath, or -1 when none does. An
// entry holds a path that begins with it and goes on with a separator (or ends there), compared
// ignoring case and with '\' and '/' alike, so "C:\Poser" does not hold "C:\Poser 5\..." and
// "C:\POSER\" does hold "C:\Poser\...". An empty entry names no folder and never matches.
int FindRuntimeFolder(const std::vector<std::string>& runtimes, const std::string& clothingPath);

// How many characters of path the runtime folder takes when it holds path (as FindRuntimeFolder
// matches), or nullopt when it does not.
std::optional<std::size_t> RuntimeFolderLength(const std::string& runtimeFolder,
                                               const std::string& path);

// path with extension (e.g. ".cr2") appended unless its last four characters are exactly it.
std::string WithExtension(const std::string& path, const std::string& extension);

// runtimeFolder + "\Runtime\libraries\character\!Converted\" + toFigureName + " - " +
// clothingFileName.
std::string DefaultOutputCr2Path(const std::string& runtimeFolder, const std::string& toFigureName,
                                 const std::string& clothingFileName);

// runtimeFolder + "\Runtime\geometries\!Converted\" + toFigureName + " - " + objFileName.
std::string DefaultOutputObjPath(const std::string& runtimeFolder, const std::string& toFigureName,
                                 const std::string& objFileName);

// Where the clothing's mesh is, from the geometry path of its figure file.
struct ClothingMeshPath {
    std::string objPath;      // the file to load
    std::string objFileName;  // names the outputs and the influence file
    // The figure file named a mesh outside the runtime folder ("..") or a file name that is not
    // a plain name: objPath is then the runtime folder itself, which loads as an empty mesh.
    bool leavesRuntimeFolder = false;
};

// geometryPath in backslash form as the figure reader gives it: with no ':' it lies in the
// runtime folder (runtimeFolder + geometryPath), with one it is a full drive path taken as it
// stands. A rooted line ("\..." in the figure file) that names no file in the runtime folder
// names the file at its full path, as a written figure names a mesh outside every runtime;
// neither may climb out with "..". An empty geometry path gives the runtime folder and an empty
// file name.
ClothingMeshPath FindClothingMeshPath(const std::string& runtimeFolder,
                                      const std::string& geometryPath,
                                      const std::string& objFileName, bool rooted = false);
ClothingMeshPath FindClothingMeshPath(const std::string& runtimeFolder, const cr2Node& clothing);

// The debug-log line of a run whose mesh path is the runtime folder itself: the figure file's
// geometry path (named) was not followed, or it names no geometry file. "" otherwise.
std::string UnfollowedGeometryLine(const ClothingMeshPath& mesh, const std::string& geometryPath);

// 1 to 8: 1, plus 1 without head, hands and feet, plus 2 without spherical falloff zones, plus 4
// without skirt.
int TemplateVariantNumber(bool includeHeadHandsFeet, bool noFalloffZones, bool skirt);

// dataFolder + "\figures\" + toFigureFolder + "\figure" + variantNumber + ".cr2".
std::string TargetTemplatePath(const std::string& toFigureFolder, int variantNumber);

// The geometry path the output figure file names: the default output mesh as a runtime-relative
// colon path, ":Runtime:geometries:!Converted:" + toFigureName + " - " + objFileName.
std::string DefaultOutputGeometryPath(const std::string& toFigureName,
                                      const std::string& objFileName);

// The geometry path a written figure file names the mesh at meshPath by, so that the figure
// reader (FindClothingMeshPath) and Poser find it again: inside the runtime folder its colon path
// from there (":Runtime:geometries:..."), elsewhere the full path as it stands.
std::string GeometryPathOfMesh(const std::string& runtimeFolder, const std::string& meshPath);

// dataFolder + "\figures\" + toFigureFolder + "\groups.txt" and "\skirt_bones.obj".
std::string BodyGroupFilePath(const std::string& toFigureFolder);
std::string SkirtHandleMeshPath(const std::string& toFigureFolder);

// True when text has a ".." component, '\' and '/' both counting as separators (the file layer
// turns '\' into '/', and '/' separates natively).
bool HasParentFolderComponent(const std::string& text);
