#pragma once
// Engine operations with their options read from the main window (and the settings dialog,
// SettingsForm) at the moment of the call: thin outer forms of the plain-value operations, for
// the shell and its tests. Reports go to the window.
#include <optional>
#include <string>

#include "engine/runs/FinishingStages.h"
#include "geometry/WavefrontOBJ.h"

class TMainForm;
class cr2Node;

// The quality row of the window; a null window means "Low".
int FixMorphQualityIndex(const TMainForm* form);
// A tenth of PokeEdit's number while PokeCheck is ticked, else 0; platform::EConvertError for a
// text that is not a number.
double PokeThroughAmount(const TMainForm& form);
// The fix-morph sum of the window's weights, poke-through and quality; the bar moves once per fix
// morph. A null window gives n zero deltas.
WavefrontOBJ BuildFixMorphDelta(TMainForm* form, int n);
WavefrontOBJ ComposeMorphFromFixMorphs(TMainForm* form, const WavefrontOBJ& base,
                                       const std::string& figureFolder,
                                       const std::string& morphName);
WavefrontOBJ ApplyFixMorphFile(TMainForm* form, const WavefrontOBJ& base, const std::string& name,
                               int side);
// The influence file at the window's quality and "Include head, hands, feet".
std::string InfluenceFilePath(const TMainForm& form, const std::string& figureName,
                              const std::string& objFileName);

// "Override output CR2/OBJ location" under "Use advanced options".
bool OutputCr2Overridden();
bool OutputObjOverridden();
std::optional<std::string> ChooseOutputCr2Path(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName);
std::optional<std::string> ChooseOutputObjPath(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName);
std::string OutputGeometryPath(const std::string& runtimeFolder, const std::string& toFigureName,
                               const std::string& objFileName, const std::string& outputObjPath);
// The target template variant from "Include head, hands, feet", "No spherical falloff zones"
// and "Skirt".
int TemplateVariantNumber(const TMainForm& form);

// The finishing stages with the window's options; the window keeps the morph flags they set.
[[nodiscard]] std::string WeldStage(TMainForm& form, const FinishingPaths& paths,
                                    WavefrontOBJ& clothing, FinishingState& state);
[[nodiscard]] std::string RunFinishingStages(TMainForm& form, const cr2Node& clothingTree,
                                             cr2Node& targetTree, const FinishingPaths& paths,
                                             WavefrontOBJ& clothing);
