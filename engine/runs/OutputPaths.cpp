/*
 * Each output path comes either from the dialogs or from a default built on the names given, as
 * that file's own override flag decides, so a run can ask for one file and take the default for
 * the other. The geometry path follows the same flag as the mesh path, so both calls need the same
 * options and names for the figure file to name the mesh that is written.
 */
#include "engine/runs/OutputPaths.h"

#include "engine/runs/ConversionPaths.h"

namespace {

// A cancelled choice passes through as nullopt, so callers can tell it from a path.
std::optional<std::string> ChosenWithExtension(const std::optional<std::string>& path,
                                               const std::string& extension) {
    if (!path)
        return std::nullopt;
    return WithExtension(*path, extension);
}

}  // namespace

std::optional<std::string> ChooseOutputCr2Path(const AdvancedOptions& options,
                                               const RunDialogs& dialogs,
                                               const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName) {
    if (options.overrideCr2Path)
        return ChosenWithExtension(dialogs.ChooseOutputCr2Path(), ".cr2");
    return DefaultOutputCr2Path(runtimeFolder, toFigureName, clothingFileName);
}

std::optional<std::string> ChooseOutputObjPath(const AdvancedOptions& options,
                                               const RunDialogs& dialogs,
                                               const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName) {
    if (options.overrideObjPath)
        return ChosenWithExtension(dialogs.ChooseOutputObjPath(), ".obj");
    return DefaultOutputObjPath(runtimeFolder, toFigureName, objFileName);
}

std::string OutputGeometryPath(const AdvancedOptions& options, const std::string& runtimeFolder,
                               const std::string& toFigureName, const std::string& objFileName,
                               const std::string& outputObjPath) {
    // outputObjPath counts only under the override; otherwise the result rests on toFigureName and
    // objFileName alone.
    if (options.overrideObjPath)
        return GeometryPathOfMesh(runtimeFolder, outputObjPath);
    return DefaultOutputGeometryPath(toFigureName, objFileName);
}
