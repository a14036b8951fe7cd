/*
 * Gathers arguments from the window's controls and the global SettingsForm, then usually calls the
 * plain-value function of the same name. These overloads differ only in their parameters, so the
 * argument list decides whether a call reaches the engine or comes back here. No option is cached:
 * a control changed between two calls counts in the second. RunFinishingStages also writes the
 * morph flags back to the window.
 */
#include "app/WindowOptions.h"

#include <algorithm>

#include "app/AdvancedOptionsFromSettings.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowChoices.h"
#include "engine/fixmorphs/FixMorphDelta.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/influences/InfluenceFilePath.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/OutputPaths.h"

int FixMorphQualityIndex(const TMainForm* form) {
    if (form == nullptr)
        return 0;
    return form->QualityCombo->ItemIndex();
}

// The inner call passes a bool and a text, so it resolves to the plain-value overload and does not
// recurse.
double PokeThroughAmount(const TMainForm& form) {
    return PokeThroughAmount(form.PokeCheck->Checked(), form.PokeEdit->Text());
}

WavefrontOBJ BuildFixMorphDelta(TMainForm* form, int n) {
    if (form == nullptr) {
        WavefrontOBJ zeros;
        // A negative n is clamped before the cast to an unsigned size: -1 gives no vertices
        // instead of a huge count.
        zeros.vertices.assign(static_cast<std::size_t>(std::max(n, 0)), zeroVector);
        return zeros;
    }
    // Read first, so a text that is not a number throws before the summing starts.
    const double poke = PokeThroughAmount(*form);
    // Kept in a named local because the progress callback below refers to it; it has to live until
    // the call returns.
    const ReportSink reports = ReportsToForm(form);
    return BuildFixMorphDelta(form->fixMorphs, poke, n,
                              FixMorphFileLoader(FixMorphQualityIndex(form), reports),
                              [&reports](double fraction) { reports.SetProgress(fraction); });
}

// A null form still composes: FixMorphQualityIndex answers 0 and the reports go nowhere.
// ApplyFixMorphFile works the same way.
WavefrontOBJ ComposeMorphFromFixMorphs(TMainForm* form, const WavefrontOBJ& base,
                                       const std::string& figureFolder,
                                       const std::string& morphName) {
    return ComposeMorphFromFixMorphs(base, figureFolder, morphName, FixMorphQualityIndex(form),
                                     ReportsToForm(form));
}

WavefrontOBJ ApplyFixMorphFile(TMainForm* form, const WavefrontOBJ& base, const std::string& name,
                               int side) {
    return ApplyFixMorphFile(base, name, side,
                             FixMorphFileLoader(FixMorphQualityIndex(form), ReportsToForm(form)));
}

std::string InfluenceFilePath(const TMainForm& form, const std::string& figureName,
                              const std::string& objFileName) {
    return InfluenceFilePath(figureName, objFileName, form.QualityCombo->ItemIndex(),
                             form.FingerCheck->Checked());
}

bool OutputCr2Overridden() {
    return AdvancedOptionsOf(SettingsForm).overrideCr2Path;
}

bool OutputObjOverridden() {
    return AdvancedOptionsOf(SettingsForm).overrideObjPath;
}

std::optional<std::string> ChooseOutputCr2Path(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName) {
    // The dialogs object is a temporary whose callbacks refer to form; both last for the whole
    // call.
    return ChooseOutputCr2Path(AdvancedOptionsOf(SettingsForm), RunDialogsOf(form), runtimeFolder,
                               toFigureName, clothingFileName);
}

std::optional<std::string> ChooseOutputObjPath(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName) {
    return ChooseOutputObjPath(AdvancedOptionsOf(SettingsForm), RunDialogsOf(form), runtimeFolder,
                               toFigureName, objFileName);
}

std::string OutputGeometryPath(const std::string& runtimeFolder, const std::string& toFigureName,
                               const std::string& objFileName, const std::string& outputObjPath) {
    return OutputGeometryPath(AdvancedOptionsOf(SettingsForm), runtimeFolder, toFigureName,
                              objFileName, outputObjPath);
}

// The three arguments are all bool, so a swapped pair would compile and pick another template. The
// order is head, hands and feet, then falloff zones, then skirt, as in StripVariantNumber.
int TemplateVariantNumber(const TMainForm& form) {
    return TemplateVariantNumber(form.FingerCheck->Checked(), form.PoseFixCheck->Checked(),
                                 form.SkirtCheck->Checked());
}

std::string WeldStage(TMainForm& form, const FinishingPaths& paths, WavefrontOBJ& clothing,
                      FinishingState& state) {
    const FinishingOptions options = FinishingOptionsOf(form, AdvancedOptionsOf(SettingsForm));
    return WeldStage(options, ReportsToForm(&form), paths, clothing, state);
}

std::string RunFinishingStages(TMainForm& form, const cr2Node& clothingTree, cr2Node& targetTree,
                               const FinishingPaths& paths, WavefrontOBJ& clothing) {
    // Not const, unlike in WeldStage: the stages may change the morph flags in this copy.
    FinishingOptions options = FinishingOptionsOf(form, AdvancedOptionsOf(SettingsForm));
    std::string error = RunFinishingStages(options, ReportsToForm(&form), clothingTree, targetTree,
                                           paths, clothing);
    // Done for a failed run too, whose error text is returned afterwards. The morph chooser shows
    // these flags at its next opening, as long as the cached clothing path still matches.
    form.transferMorphFlags = options.transferMorphFlags;
    return error;
}
