#pragma once
// The finishing stages of a clothing conversion, run in this order after the clothing has been
// morphed onto the target figure and written as the output .obj: morph transfer, weld, regroup,
// skirt handles, figure morphs. The output .obj is the hand-over between them: a stage that
// changes the clothing empties it, reloads it from that file, and writes it back there. The
// morphs are added last, against the mesh as written, so that each counts every vertex its actor
// has (the handles' vertices come after the clothing's and move by zero).
//
// A stage returns "" or the error that stops the run: a file it could not write, or a morph the
// output figure refused; the text names the file.
//
// Each stage is a function on plain values that reports to a sink, plus a thin outer function
// that runs it under its options.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"

class cr2Node;

// Per transferred morph, a copy of the clothing whose vertex j is the displacement of clothing
// vertex j under that morph (zero where the morph does not move it).
using MorphDeltaTable = std::map<std::string, WavefrontOBJ>;

// What the stages hand each other besides the output .obj; belongs to one run.
struct FinishingState {
    std::vector<std::string> morphNames;
    std::vector<bool> morphFlags;  // name i is transferred when flag i exists and is set
    MorphDeltaTable deltas;
    std::vector<std::int32_t> weldMap;
    std::vector<std::string> regroupedFaceGroups;
    // The output .obj was last written from the clothing mesh as it is now (not from the moved
    // copy that the clothing morph wrote), so a stage may take it back without reading it.
    bool outputHoldsClothing = false;

    bool Selected(std::size_t i) const { return i < morphFlags.size() && morphFlags[i]; }

    // The delta mesh of name i when that morph is transferred and has one, else null.
    WavefrontOBJ* SelectedDeltas(std::size_t i) {
        if (!Selected(i))
            return nullptr;
        const auto found = deltas.find(morphNames[i]);
        return found == deltas.end() ? nullptr : &found->second;
    }
};

// The options of the stages, as the main window and the settings dialog give them for one run.
struct FinishingOptions {
    bool transferMorphs = false;  // "Transfer morphs"
    // The morph choice; no names means every morph of the clothing, and then the flags are
    // extended and all set (the caller keeps them for the next run).
    std::vector<std::string> transferMorphNames;
    std::vector<bool> transferMorphFlags;
    bool weld = false;  // "Weld clothing", with the weld amount box's text
    std::string weldAmountText;
    bool regroup = true;           // unless the advanced "Do not regroup OBJ" counts
    bool skirt = false;            // "Skirt"
    bool addSkirtHandles = false;  // "Add skirt handles"
};

// Moves the bar to 0 and then to i / n before each of the n morph names of state, calling act(i)
// for every selected one.
void ForEachSelectedMorph(const ReportSink& reports, const FinishingState& state,
                          const std::function<void(std::size_t)>& act);

// The files the stages work with (Windows form).
struct FinishingPaths {
    std::string clothingObjPath;  // the unconverted clothing (as located by the user, if so)
    std::string outputObjPath;
    std::string outputCr2Path;    // the figure the morphs are added to
    std::string bodyGroupPath;    // the To figure's groups.txt
    std::string skirtHandlePath;  // the To figure's skirt_bones.obj
};

// The paths of a run whose To figure lives in dataFolder\figures\toFigureFolder.
FinishingPaths MakeFinishingPaths(const std::string& clothingObjPath,
                                  const std::string& outputObjPath,
                                  const std::string& outputCr2Path,
                                  const std::string& toFigureFolder);

// ---- Morph transfer ------------------------------------------------------------------------

// The chosen names and flags, or, when none were chosen (chosenNames empty), every morph of the
// clothing with windowFlags first extended with set flags to the names' length and then all set.
// windowFlags is changed only in that second case.
void ChooseTransferMorphs(const cr2Node& clothingTree, const std::vector<std::string>& chosenNames,
                          std::vector<bool>& windowFlags, FinishingState& state);
// "" when every delta of the morphs ChooseTransferMorphs would pick for these choices reads as a
// number, else the reason naming the morph and the text. Changes nothing, so it can run when the
// clothing figure file has been read, before anything is written.
std::string CheckTransferMorphs(const cr2Node& clothingTree,
                                const std::vector<std::string>& chosenNames,
                                std::vector<bool> windowFlags);
// Reloads clothing from clothingObjPath (unconverted), builds its group vertices and fills
// state.deltas for every selected name of state.morphNames.
void TransferMorphs(const ReportSink& reports, const cr2Node& clothingTree,
                    const std::string& clothingObjPath, WavefrontOBJ& clothing,
                    FinishingState& state);
// Under "Transfer morphs": ChooseTransferMorphs with the options' choice, then TransferMorphs.
void TransferMorphsStage(FinishingOptions& options, const ReportSink& reports,
                         const cr2Node& clothingTree, const FinishingPaths& paths,
                         WavefrontOBJ& clothing, FinishingState& state);

// ---- Weld ----------------------------------------------------------------------------------

// The weld tolerance of the text of the weld amount box: the number in the user's locale times
// 1e-7. Throws platform::EConvertError when the text is not a number.
double WeldTolerance(const std::string& weldAmountText);
// Reloads clothing from outputObjPath, welds it, writes it back, and renumbers every selected
// delta mesh through the weld map.
[[nodiscard]] std::string WeldClothing(const ReportSink& reports, double tolerance,
                                       const std::string& outputObjPath, WavefrontOBJ& clothing,
                                       FinishingState& state);
// Under "Weld clothing". The amount is read before anything is loaded or written.
[[nodiscard]] std::string WeldStage(const FinishingOptions& options, const ReportSink& reports,
                                    const FinishingPaths& paths, WavefrontOBJ& clothing,
                                    FinishingState& state);

// ---- Regroup -------------------------------------------------------------------------------

// Reloads clothing from outputObjPath, regroups it by bodyGroupPath, writes it back, and gives
// every selected delta mesh the new per-face groups.
[[nodiscard]] std::string RegroupClothing(const ReportSink& reports,
                                          const std::string& bodyGroupPath, bool skirtMode,
                                          const std::string& outputObjPath, WavefrontOBJ& clothing,
                                          FinishingState& state);
// Under regroup; skirt mode is "Skirt".
[[nodiscard]] std::string RegroupStage(const FinishingOptions& options, const ReportSink& reports,
                                       const FinishingPaths& paths, WavefrontOBJ& clothing,
                                       FinishingState& state);

// ---- Figure morphs -------------------------------------------------------------------------

// Reloads clothing from outputObjPath and adds every selected morph's deltas to targetTree as a
// morph with a body dial. Vertices the mesh has beyond a delta mesh's (the skirt handles) get
// zero deltas. A morph the tree refuses stops it, naming outputCr2Path.
[[nodiscard]] std::string AddTransferredMorphs(cr2Node& targetTree,
                                               const std::string& outputObjPath,
                                               const std::string& outputCr2Path,
                                               WavefrontOBJ& clothing, FinishingState& state,
                                               const ReportSink& reports = {});
// Under "Transfer morphs".
[[nodiscard]] std::string FigureMorphsStage(const FinishingOptions& options,
                                            const ReportSink& reports, cr2Node& targetTree,
                                            const FinishingPaths& paths, WavefrontOBJ& clothing,
                                            FinishingState& state);

// ---- Skirt handles -------------------------------------------------------------------------

// Reloads clothing from outputObjPath, appends the skirt-handle mesh after every clothing
// vertex, and writes it back.
[[nodiscard]] std::string AddSkirtHandles(const ReportSink& reports,
                                          const std::string& skirtHandlePath,
                                          const std::string& outputObjPath, WavefrontOBJ& clothing);
// Under "Skirt" and "Add skirt handles".
[[nodiscard]] std::string SkirtHandlesStage(const FinishingOptions& options,
                                            const ReportSink& reports, const FinishingPaths& paths,
                                            WavefrontOBJ& clothing);

// ---- All of them ---------------------------------------------------------------------------

// The five stages in order, each under its condition, up to the first error, which is returned.
[[nodiscard]] std::string RunFinishingStages(FinishingOptions& options, const ReportSink& reports,
                                             const cr2Node& clothingTree, cr2Node& targetTree,
                                             const FinishingPaths& paths, WavefrontOBJ& clothing);

// The clothing mesh emptied (filters kept) and read again from path.
void ReloadClothing(WavefrontOBJ& clothing, const std::string& path,
                    const ReportSink& reports = {});
// The clothing as the .obj at path, which was just written from it, gives it back: made in memory
// where that is exact (TakeAsReadBack), else read.
void TakeWrittenClothing(WavefrontOBJ& clothing, const std::string& path,
                         const ReportSink& reports = {});
// TakeWrittenClothing where the output .obj holds the clothing (state.outputHoldsClothing), else
// ReloadClothing.
void ReloadWrittenClothing(WavefrontOBJ& clothing, const std::string& path,
                           const FinishingState& state, const ReportSink& reports = {});
