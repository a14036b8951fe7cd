#pragma once
// The conversion paths that depend on the person's choices: the output figure file and mesh
// (chosen by the user, or by the running batch job, when an advanced option overrides them) and
// the geometry path written into the output figure file.
#include <optional>
#include <string>

#include "engine/runs/AdvancedOptions.h"
#include "engine/runs/RunDialogs.h"

// The output .cr2: when overridden, the path the dialogs give with ".cr2" appended unless it ends
// in exactly that; otherwise the default under the runtime folder. nullopt when the user cancels
// the save dialog.
std::optional<std::string> ChooseOutputCr2Path(const AdvancedOptions& options,
                                               const RunDialogs& dialogs,
                                               const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName);

// The same for the output mesh, with ".obj"; objFileName is the one the clothing figure file
// names (a mesh the user locates later names the default after its own file).
std::optional<std::string> ChooseOutputObjPath(const AdvancedOptions& options,
                                               const RunDialogs& dialogs,
                                               const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName);

// The geometry path of the output figure file: the default output mesh as a runtime colon path,
// or when the output mesh is overridden, the chosen one as GeometryPathOfMesh names it (a colon
// path inside the runtime folder, the full path elsewhere).
std::string OutputGeometryPath(const AdvancedOptions& options, const std::string& runtimeFolder,
                               const std::string& toFigureName, const std::string& objFileName,
                               const std::string& outputObjPath);
