#pragma once
// The conversion paths that depend on the windows: the output figure file and mesh (chosen by
// the user, or by the running batch job, when an advanced option overrides them), the target
// template variant and the geometry path written into the output figure file.
#include <optional>
#include <string>

class TMainForm;

// "Override output CR2/OBJ location" of the settings dialog; each counts only while "Use
// advanced options" is checked. Without a settings dialog nothing is overridden.
bool OutputCr2Overridden();
bool OutputObjOverridden();

// The output .cr2: when overridden, the path from the save dialog or the running batch job with
// ".cr2" appended unless it ends in exactly that; otherwise the default under the runtime
// folder. nullopt when the user cancels the save dialog.
std::optional<std::string> ChooseOutputCr2Path(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName);

// The same for the output mesh, with ".obj"; objFileName is the one the clothing figure file
// names, even when the user located the mesh under another name.
std::optional<std::string> ChooseOutputObjPath(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName);

// The geometry path of the output figure file: the chosen output mesh path in full when the
// output mesh is overridden, otherwise the default output mesh as a runtime colon path.
std::string OutputGeometryPath(const std::string& toFigureName, const std::string& objFileName,
                               const std::string& outputObjPath);

// The target template variant from "Include head, hands, feet", "No spherical falloff zones"
// and "Skirt".
int TemplateVariantNumber(const TMainForm& form);
