/*
 * Carries morphs of a source figure onto a piece of clothing and saves the clothing as a new cr2
 * file. The steps share one AddMorphsRun, each filling fields that later steps read, and a step
 * that returns false has already told the user why and ends the run. Every morph takes the same
 * path: a morphed copy of the figure template is made, MorphClothing moves the clothing after it
 * into temp.obj, and the result is read back and added to the clothing tree in memory. That tree
 * is saved once, after the last morph, so a run that stops earlier saves no figure file.
 */
#include "engine/AddMorphs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/RunningBatchJob.h"
#include "app/forms/SettingsForm.h"
#include "engine/ConversionPaths.h"
#include "engine/DataFileName.h"
#include "engine/FixMorphDelta.h"
#include "engine/FixMorphFile.h"
#include "engine/GetInfluences.h"
#include "engine/InfluenceFilePath.h"
#include "engine/JcmFile.h"
#include "engine/MorphClothing.h"
#include "engine/OutputPaths.h"
#include "engine/Thumbnails.h"
#include "engine/WriteFailure.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/DateTime.h"
#include "platform/InputFile.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "platform/ui/Application.h"

namespace {

// ChooseOutputCr2Path names its default "<name> - <clothing file>"; this name gives
// "Morphing - <clothing file>".
constexpr const char* kOutputPrefixName = "Morphing";

// State of one run. The form is held by reference and must outlive it. base and clothing are the
// unmorphed shapes that each morph is measured against, so they have to stay unchanged once the
// influences are computed.
struct AddMorphsRun {
    AddMorphsRun(TMainForm& runForm, const std::string& folder)
        : form(runForm), dataFolder(folder) {}

    TMainForm& form;
    std::string dataFolder;
    FigureInfo from;
    std::string clothingPath;
    std::string runtimeFolder;
    std::string outputCr2Path;
    cr2Node clothingTree;
    ClothingMeshPath mesh;
    WavefrontOBJ clothing;
    WavefrontOBJ base;  // the From template
    // Depends on the template and clothing vertices but on no morph, so it is computed once and
    // reused for all of them.
    InfluenceTable influences;
    // The number after the colon in the clothing's actor names, as in "chest:3"; AddMorph needs it
    // to match mesh groups to actors.
    std::int32_t figureNum = 0;
    std::size_t vertexCount = 0;
    std::size_t faceCount = 0;
    double startSeconds = 0.0;
    // One file shared by all morphs: each overwrites the last, so it must be read back before the
    // next morph is made.
    std::string tempPath;
};

// One added morph: how AddMorph links it.
struct MorphLink {
    // Comes in two forms: with a dial of its own (addBodyDial, the default), or driven by another
    // actor's parameter (linkToParameter). Only the second form fills actor, parameter and factor.
    std::string name;
    bool addBodyDial = true;
    bool linkToParameter = false;
    std::string actor, parameter, factor;
};

// A morph with its own dial on the BODY actor.
MorphLink DialedMorph(const std::string& name) {
    MorphLink link;
    link.name = name;
    return link;
}

// Logs, reports the error and returns false in every case, so a step can end with "return
// Stop(...)". A non-empty topic selects the report that carries a topic.
bool Stop(AddMorphsRun& run, const std::string& logLine, const std::string& error,
          const std::string& topic = "") {
    LogLine(&run.form, logLine);
    if (topic.empty())
        ReportError(&run.form, error);
    else
        ReportErrorWithTopic(&run.form, error, topic);
    return false;
}

bool ChooseFigureAndRuntimes(AddMorphsRun& run) {
    TMainForm& form = run.form;
    LogLine(&form, "");
    LogLine(&form, "Starting conversion: Add Morphs");
    if (form.runtimes.empty())
        return Stop(run, "Aborting conversion: no runtime directories defined.",
                    "No Runtime directories are defined.", "no_runtime");
    LogList(&form, "Runtime list", form.runtimes);
    const int row = form.FromCombo->ItemIndex();
    // The combo row is not a catalogue index: fromFigureIndex maps one to the other, so with {0,
    // 3, 5} row 2 means figures[5]. Both the row and the mapped index are checked, as either may
    // be out of range; row -1 means nothing is selected.
    if (row < 0 || row >= static_cast<int>(form.fromFigureIndex.size()) ||
        form.fromFigureIndex[row] < 0 ||
        form.fromFigureIndex[row] >= static_cast<int>(form.figures.size()))
        return Stop(run, "Aborting conversion: no source figure chosen",
                    "No source figure chosen.");
    run.from = form.figures[form.fromFigureIndex[row]];
    LogLine(&form, "Converting from " + run.from.name);
    return true;
}

bool FindClothingAndOutput(AddMorphsRun& run) {
    TMainForm& form = run.form;
    SetProgress(&form, 0);
    // Taken before the output file is chosen, so the time shown at the end includes any wait for
    // the user there.
    run.startSeconds = platform::MonotonicSeconds();
    SetStatusCaption(&form, "");
    form.ProgressLbl->SetFontColor(clBlack);
    ShowStatus(&form, "Reading clothing cr2 name.");
    // Reads the name the dialog already holds; the dialog is not opened here.
    run.clothingPath = form.ClothingOpenDialog->FileName();
    const std::string clothingFileName = FileNameOfPath(run.clothingPath);
    LogLine(&form, "Cr2 base file name: ");
    LogLine(&form, "\t" + clothingFileName);
    LogLine(&form, "Clothing cr2 file: ");
    LogLine(&form, "\t" + run.clothingPath);
    // The mesh path and the output path are both worked out from the runtime folder that holds the
    // clothing, so the run cannot go on without one.
    const int runtime = FindRuntimeFolder(form.runtimes, run.clothingPath);
    if (runtime < 0)
        return Stop(run, "Aborting conversion: clothing not in valid runtime folder",
                    "Clothing not in valid Runtime directory.", "clothing_not_in_runtime");
    run.runtimeFolder = form.runtimes[runtime];

    ShowStatus(&form, "Getting output cr2 name.");
    const std::optional<std::string> output =
        ChooseOutputCr2Path(form, run.runtimeFolder, kOutputPrefixName, clothingFileName);
    // Cancelling is not an error: it is logged and shown as status, without the error report Stop
    // would make.
    if (!output) {
        LogLine(&form, "User cancelled conversion while choosing cr2 save location");
        ShowStatus(&form, "Conversion cancelled.");
        return false;
    }
    run.outputCr2Path = *output;
    LogLine(&form, "Output cr2 file name: ");
    LogLine(&form, "\t" + run.outputCr2Path);
    return true;
}

bool LoadClothingTree(AddMorphsRun& run) {
    TMainForm& form = run.form;
    ShowStatus(&form, "Loading clothing cr2 file.");
    std::string error;
    if (!run.clothingTree.LoadCr2File(run.clothingPath, error))
        return Stop(run, "Aborting conversion: could not load clothing cr2 file",
                    "Could not load clothing CR2file: " + error);
    // Read from the loaded file, so it is known only after LoadCr2File has succeeded.
    run.figureNum = run.clothingTree.figureNum;
    run.mesh = FindClothingMeshPath(run.runtimeFolder, run.clothingTree);
    LogLine(&form, "Clothing object file: ");
    LogLine(&form, "\t" + run.mesh.objPath);
    LogLine(&form, "Clothing object base file name: ");
    LogLine(&form, "\t" + run.mesh.objFileName);
    // Only a note for the log; the run goes on with the path that was found.
    if (const std::string line =
            UnfollowedGeometryLine(run.mesh, run.clothingTree.GetFigureResFile());
        !line.empty())
        LogLine(&form, line);
    return true;
}

// Starts from an empty mesh because LocateClothingMesh calls it a second time. A failed load is
// not signalled here: callers look for an empty vertex list. The counts are kept for the closing
// message.
void LoadClothingMesh(AddMorphsRun& run) {
    run.clothing = WavefrontOBJ();
    run.clothing.Load(run.mesh.objPath, false);
    run.vertexCount = run.clothing.vertices.size();
    run.faceCount = run.clothing.faces.size();
}

// Asks the user once to locate a mesh that is not where the figure file says.
bool LocateClothingMesh(AddMorphsRun& run) {
    TMainForm& form = run.form;
    const std::string quoted = "\"" + run.mesh.objFileName + "\"";
    LogLine(&form, "Clothing object not found.  asking user to locate...");
    const std::string text = "FL could not find the clothing obj file " + quoted + " at:\n\n" +
                             platform::ShownPath(run.mesh.objPath) +
                             "\n\nWould you like to locate the " + quoted + " file yourself?";
    if (Application->MessageBox(text, "Could not locate clothing OBJ file", MB_YESNO) != IDYES) {
        LogLine(&form, "\tUser declined to locate clothing object.");
        return Stop(run, "Aborting conversion: could not load clothing object",
                    "Could not load clothing OBJ file.", "no_clothing_obj");
    }
    LogLine(&form, "\tUser locating file...");
    if (!form.ObjOpenDialog->Execute()) {
        LogLine(&form, "\tUser cancelled out of clothing object locate dialog");
        return Stop(run, "Aborting conversion: could not load clothing object",
                    "Could not load clothing OBJ file.", "no_clothing_obj");
    }
    // Only the path is replaced. objFileName keeps the name from the figure file, and
    // LoadInfluences goes on naming the influence file after it.
    run.mesh.objPath = form.ObjOpenDialog->FileName();
    LogLine(&form, "\tNew clothing obj file location: ");
    LogLine(&form, "\t\t" + run.mesh.objPath);
    LoadClothingMesh(run);
    if (run.clothing.vertices.empty())
        return Stop(run,
                    "Aborting conversion: could not load clothing object from user-specified file",
                    "Could not load clothing OBJ file.", "no_clothing_obj");
    return true;
}

bool LoadMeshes(AddMorphsRun& run) {
    TMainForm& form = run.form;
    ShowStatus(&form, "Loading clothing object.");
    LoadClothingMesh(run);
    if (run.clothing.vertices.empty()) {
        // A batch run does not stop to ask for the file, so a missing mesh ends this conversion at
        // once.
        if (form.batchMode)
            return Stop(run, "Clothing object not found.", "Could not load clothing OBJ file.",
                        "no_clothing_obj");
        if (!LocateClothingMesh(run))
            return false;
    }
    LogLine(&form, "Clothing object loaded");

    ShowStatus(&form, "Loading source figure template.");
    run.base.LoadVertexList(run.from.vertexListPath);
    // Past this check the template has at least one vertex, which AddFigureMorphs relies on to
    // recognise a target that did not load.
    if (run.base.vertices.empty())
        return Stop(run, "Aborting conversion: could not load base figure object",
                    "Could not load base OBJ file.");
    LogLine(&form, "Base figure object loaded");
    return true;
}

bool LoadInfluences(AddMorphsRun& run) {
    TMainForm& form = run.form;
    const std::string path = InfluenceFilePath(form, run.from.name, run.mesh.objFileName);
    LogLine(&form, "Influences file name: ");
    LogLine(&form, "\t" + path);
    // Saving is the default. It is off only when the settings dialog exists, its advanced options
    // are in use and the influences box is unchecked.
    const bool save = SettingsForm == nullptr || !SettingsForm->UseAdvancedCheck->Checked() ||
                      SettingsForm->InfluencesCheck->Checked();
    const bool faster = SettingsForm != nullptr && SettingsForm->NewAlgorithmCheck->Checked();
    LogLine(&form, "Loading influences");
    const std::string error =
        GetInfluences(path, run.base.vertices, run.clothing.vertices, run.influences, save, faster);
    if (!error.empty())
        return Stop(run, error, error);
    LogLine(&form, "Done getting influences");
    return true;
}

// Moves the clothing from the plain template to morphed, reads the result back from temp.obj
// and adds it to the clothing tree.
bool AddOneMorph(AddMorphsRun& run, WavefrontOBJ& morphed, const WavefrontOBJ& fixDeltas,
                 const MorphLink& link) {
    // fixDeltas come on top of the morphed template. Figure morphs pass a recipe here; the other
    // kinds pass an empty mesh, since their fix is already applied to morphed.
    const std::string error =
        MorphClothing(run.base, morphed, fixDeltas, run.clothing, run.tempPath, run.influences);
    if (!error.empty())
        return Stop(run, error, error);
    WavefrontOBJ moved;
    moved.Load(run.tempPath, false);
    // An older temp.obj, or one of another mesh, must not become a morph.
    if (moved.vertices.size() != run.clothing.vertices.size())
        return Stop(run,
                    "Aborting conversion: could not read back morphed clothing " + run.tempPath,
                    "Could not read morphed clothing file: " + platform::ShownPath(run.tempPath));
    std::vector<std::string> groupsWithoutActor;
    // The morph is stored as the difference between moved and clothing, vertex by vertex, which is
    // why their counts had to agree. A non-empty answer ends the run, while groups without an
    // actor are only logged below.
    const std::string refused =
        run.clothingTree.AddMorph(run.clothing, moved, link.name, run.figureNum,
                                  {.addBodyDial = link.addBodyDial,
                                   .linkToParameter = link.linkToParameter,
                                   .linkActor = link.actor,
                                   .linkParameterName = link.parameter,
                                   .linkFactor = link.factor,
                                   .linkToBody = true,
                                   .computeDifferences = true},
                                  &groupsWithoutActor);
    if (!refused.empty()) {
        const std::string message = "Could not add the morph \"" + link.name + "\" to " +
                                    platform::ShownPath(run.outputCr2Path) + ": " + refused;
        return Stop(run, "Aborting conversion: " + message, message);
    }
    // A mesh grouped otherwise than the figure's actors gets no morph; say where it went.
    for (const std::string& group : groupsWithoutActor)
        LogLine(&run.form, "\tThe morph \"" + link.name + "\" found no actor \"" + group + ":" +
                               std::to_string(run.figureNum) +
                               "\" in the clothing figure file; its deltas there were dropped.");
    return true;
}

// Ends in a separator so that a file name can be appended directly. Needs run.from, so it is
// usable only after ChooseFigureAndRuntimes.
std::string MorphsFolder(const AddMorphsRun& run) {
    return run.dataFolder + "\\figures\\" + run.from.folder + "\\morphs\\";
}

bool AddFigureMorphs(AddMorphsRun& run) {
    TMainForm& form = run.form;
    static const char* const kTargetSuffix[] = {"_l.obj", "_m.obj", "_h.obj"};
    // No quality row reads the low targets, as the fix-morph files do.
    const int qualityRow = FixMorphQualityIndex(&form);
    // Rows 0, 1 and 2 pick the _l, _m and _h targets; anything else falls back to 0, which also
    // keeps the index inside kTargetSuffix.
    const int quality = qualityRow >= 0 && qualityRow <= 2 ? qualityRow : 0;
    const std::vector<std::string>& rows = form.MorphList->Items();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (!form.MorphList->Selected(row))
            continue;
        const std::string& name = rows[row];
        // The name becomes part of a file path below, so one that holds a path could lead out of
        // the morphs folder.
        if (!IsPlainNamePart(name)) {
            LogLine(&form, "\tSkipped the morph \"" + name + "\": its name holds a path.");
            continue;
        }
        const std::string targetPath = MorphsFolder(run) + name + kTargetSuffix[quality];
        WavefrontOBJ target;
        target.Load(targetPath, false);
        // A target that failed to load has 0 vertices and is caught here as well. Extra vertices
        // are accepted, but with fewer some template vertices would have no partner. One bad
        // target is skipped and the rest still run, whereas a failure in AddOneMorph ends the run.
        if (target.vertices.size() < run.base.vertices.size()) {
            LogLine(&form, "\tSkipped the morph \"" + name + "\": could not load its target " +
                               targetPath);
            continue;
        }
        const WavefrontOBJ recipe =
            ComposeMorphFromFixMorphs(&form, run.base, run.from.folder, name);
        if (!AddOneMorph(run, target, recipe, DialedMorph(name)))
            return false;
    }
    return true;
}

bool AddFixMorphs(AddMorphsRun& run) {
    TMainForm& form = run.form;
    const WavefrontOBJ noDeltas;
    // Walks a copy of the list, because the form that owns it is passed to the calls in the loop
    // and a change there must not upset the iteration.
    for (const FixMorph& fix : std::vector<FixMorph>(form.fixMorphs)) {
        // Side 0 asks for neither of the two sides, +1 and -1, that AddJointControlledMorphs uses.
        WavefrontOBJ morphed = ApplyFixMorphFile(&form, run.base, fix.name, 0);
        if (!AddOneMorph(run, morphed, noDeltas, DialedMorph(fix.name)))
            return false;
    }
    return true;
}

bool AddJointControlledMorphs(AddMorphsRun& run) {
    TMainForm& form = run.form;
    const std::optional<std::vector<JcmGroup>> groups =
        LoadJcmFile(run.dataFolder + "\\figures\\" + run.from.folder + "\\jcm.txt");
    // No groups to read counts as success: the run goes on and saves the morphs added so far.
    if (!groups)
        return true;
    const WavefrontOBJ noDeltas;
    for (const JcmGroup& group : *groups) {
        // Both sides of a pair share this one fix morph, so a name that is refused drops the whole
        // pair.
        const std::string fixName = JcmFixMorphName(run.from.folder, group.pattern);
        if (!IsPlainNamePart(fixName)) {
            LogLine(&form, "\tSkipped the joint-controlled morph \"" + group.pattern +
                               "\": its fix morph name holds a path.");
            continue;
        }
        // One group gives two morphs: +1 with the letters L and l and the left factor, then -1
        // with R and r and the right one. factor refers into group, which outlives the array.
        const struct {
            int side;
            const char* upper;
            const char* lower;
            const std::string& factor;
        } sides[] = {{+1, "L", "l", group.leftFactor}, {-1, "R", "r", group.rightFactor}};
        for (const auto& side : sides) {
            WavefrontOBJ morphed = ApplyFixMorphFile(&form, run.base, fixName, side.side);
            MorphLink link;
            link.name = JcmSideName(group.pattern, side.upper, side.lower);
            // Replaces the default dial: this morph follows the named parameter of the actor on
            // its own side, scaled by that side's factor.
            link.addBodyDial = false;
            link.linkToParameter = true;
            link.actor = JcmSideName(group.actor, side.upper, side.lower);
            link.parameter = group.parameter;
            link.factor = side.factor;
            if (!AddOneMorph(run, morphed, noDeltas, link))
                return false;
        }
    }
    return true;
}

std::string CountText(std::size_t count) {
    return platform::FloatToStrF(static_cast<double>(count), platform::FloatFormat::Number, 7, 0);
}

void SaveAndFinish(AddMorphsRun& run) {
    TMainForm& form = run.form;
    ShowStatus(&form, "Saving target clothing cr2 file.");
    // On failure neither the thumbnails nor the closing status is reached. Stop's result is
    // dropped because no step follows.
    if (!run.clothingTree.SaveCr2File(run.outputCr2Path)) {
        const std::string message = WriteFailureMessage(run.outputCr2Path);
        Stop(run, "Aborting conversion: " + message, message);
        return;
    }
    LogLine(&form, "Clothing cr2 file saved.");
    LogLine(&form, "Conversion completed! :)");
    LogLine(&form, "Copying clothing thumbnails.");
    // Comes after the save, so thumbnails are not left beside a figure file that was never
    // written.
    CopyThumbnails(&form, run.clothingPath, run.outputCr2Path);
    const std::string done = "Done(" + CountText(run.vertexCount) + " vertices, " +
                             CountText(run.faceCount) + " polygons)  Converted in " +
                             FormatElapsedTime(platform::DurationBetween(
                                 run.startSeconds, platform::MonotonicSeconds()));
    ShowStatus(&form, done);
    RecordBatchStatus(form, done);
}

}  // namespace

// Runs the whole conversion; a null form makes it do nothing. The outcome is visible only in the
// saved file, the log and the reports.
void AddMorphs(TMainForm* form, const std::string& folder) {
    if (form == nullptr)
        return;
    AddMorphsRun run(*form, folder);
    // Evaluated left to right and stopped at the first false, and the order matters: the tree's
    // mesh is looked up in the runtime folder found before it, and the influences need both
    // meshes.
    if (!ChooseFigureAndRuntimes(run) || !FindClothingAndOutput(run) || !LoadClothingTree(run) ||
        !LoadMeshes(run) || !LoadInfluences(run))
        return;
    // Lies beside the morph targets but cannot clash with one, as their names end in _l.obj,
    // _m.obj or _h.obj.
    run.tempPath = MorphsFolder(run) + "temp.obj";
    if (!AddFigureMorphs(run))
        return;
    // An unchecked box skips its step and the run continues; only a step that was started and
    // failed returns here, leaving the tree unsaved.
    if (form->AddFixCheck->Checked() && !AddFixMorphs(run))
        return;
    if (form->AddJCMCheck->Checked() && !AddJointControlledMorphs(run))
        return;
    SaveAndFinish(run);
}
