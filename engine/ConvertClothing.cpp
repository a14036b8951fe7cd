/*
 * Runs one clothing conversion from the main window's choices to the saved figure file.
 * ConvertClothing passes a single ConversionRun through a fixed chain of steps; each step fills
 * fields that later ones read, so their order matters. A step that fails or is cancelled has
 * already told the user and returns false, which ends the chain. The clothing mesh is scaled into
 * the To figure's frame, morphed first to the intermediate figure and then to the target, and
 * handed to the finishing stages, with the file at outputObjPath carrying it between passes.
 */
#include "engine/ConvertClothing.h"

#include <string>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/RunningBatchJob.h"
#include "app/forms/SettingsForm.h"
#include "engine/ConversionPaths.h"
#include "engine/FinishingStages.h"
#include "engine/FixMorphDelta.h"
#include "engine/GetInfluences.h"
#include "engine/InfluenceFilePath.h"
#include "engine/MorphClothing.h"
#include "engine/OutputPaths.h"
#include "engine/ScaleMesh.h"
#include "engine/Thumbnails.h"
#include "engine/WriteFailure.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "platform/ui/Application.h"
#include "platform/ui/Types.h"

namespace {

// The working set of one run, dropped when the run ends.
struct ConversionRun {
    explicit ConversionRun(TMainForm& mainForm) : form(mainForm) {}
    TMainForm& form;
    // These three point into form.figures and are null until ChooseFigures sets them, so the
    // catalogue must not be resized or reordered during a run.
    const FigureInfo* from = nullptr;
    const FigureInfo* to = nullptr;
    const FigureInfo* intermediate = nullptr;
    std::string runtimeFolder;
    std::string clothingPath, clothingFileName;
    // objFileName comes from the clothing figure file and is empty when that file names no
    // geometry or its name was refused. It does not follow a mesh the user locates by hand.
    std::string outputCr2Path, clothingObjPath, objFileName, outputObjPath;
    cr2Node clothingTree, targetTree;
    // The clothing mesh changes in place: it is loaded in the From figure's frame, scaled to the
    // To figure's, then replaced by what is read back from outputObjPath.
    WavefrontOBJ clothing, sourceTemplate, intermediateTemplate, targetTemplate;
    InfluenceTable influences;
    // Sizes of the clothing as loaded, kept for the closing status text. Later changes to the mesh
    // do not alter them.
    std::size_t vertexCount = 0, faceCount = 0;
    double startSeconds = 0;
};

void Log(ConversionRun& run, const std::string& text) {
    LogLine(&run.form, text);
}
void Status(ConversionRun& run, const std::string& text) {
    ShowStatus(&run.form, text);
}

// The constant false lets a step report and leave in one statement, as in "return Stop(...)". The
// log text and the message shown to the user are separate and may differ.
bool Stop(ConversionRun& run, const std::string& logText, const std::string& message) {
    Log(run, logText);
    ReportError(&run.form, message);
    return false;
}

bool StopWithTopic(ConversionRun& run, const std::string& logText, const std::string& message,
                   const std::string& topic) {
    Log(run, logText);
    ReportErrorWithTopic(&run.form, message, topic);
    return false;
}

// A cancelled dialog is no error, so this sets the status line and raises no error report.
bool Cancelled(ConversionRun& run, const std::string& logText) {
    Log(run, logText);
    Status(run, "Conversion cancelled.");
    return false;
}

// Steps 1 to 5: the runtime folders and the three figures.
bool ChooseFigures(ConversionRun& run) {
    TMainForm& form = run.form;
    Log(run, "");
    Log(run, "Starting conversion: Convert Clothing");
    if (form.runtimes.empty())
        return StopWithTopic(run, "Aborting conversion: no runtime directories defined.",
                             "No Runtime directories are defined.", "no_runtime");
    LogList(&form, "Runtime list", form.runtimes);

    // The combo boxes hold row numbers, which the two index maps translate into catalogue
    // positions. at() checks the range, so a row without an entry throws instead of yielding a
    // wrong figure.
    const int fromIndex = form.fromFigureIndex.at(form.FromCombo->ItemIndex());
    const int toIndex = form.toFigureIndex.at(form.ToCombo->ItemIndex());
    run.from = &form.figures.at(fromIndex);
    Log(run, "Converting from " + run.from->name);
    run.to = &form.figures.at(toIndex);
    Log(run, "Converting to " + run.to->name);

    // The From figure alone decides the intermediate one; the To figure has no say. The loop runs
    // to the end, so the last of several figures with the same name is taken.
    for (const FigureInfo& figure : form.figures)
        if (figure.name == run.from->intermediateName)
            run.intermediate = &figure;
    if (run.intermediate == nullptr)
        return Stop(run, "Could not find intermediate figure " + run.from->intermediateName,
                    "Could not find intermediate figure");
    Log(run, "Intermediate figure: " + run.intermediate->name);

    // Comparing catalogue positions rather than names lets two entries with equal names still
    // count as different figures. As the check comes after the lookup, a missing intermediate
    // figure is reported first.
    if (toIndex == fromIndex)
        return Stop(run, "Aborting conversion: converting between the same figure.",
                    "Converting between same figure.");
    return true;
}

// Steps 6 to 9: the clothing, its runtime folder and the output figure file's path.
bool ChooseClothingAndOutputCr2(ConversionRun& run) {
    TMainForm& form = run.form;
    SetProgress(&form, 0);
    // The clock starts before the save paths are chosen, so the time in the final text includes
    // any wait in those dialogs.
    run.startSeconds = platform::MonotonicSeconds();
    SetStatusCaption(&form, "");
    form.ProgressLbl->SetFontColor(clBlack);
    Status(run, "Reading clothing cr2 name.");

    run.clothingPath = form.ClothingOpenDialog->FileName();
    run.clothingFileName = FileNameOfPath(run.clothingPath);
    Log(run, "Cr2 base file name: ");
    Log(run, "\t" + run.clothingFileName);
    Log(run, "Clothing cr2 file: ");
    Log(run, "\t" + run.clothingPath);

    // The folder found here is the base for the default output paths and for the clothing's
    // relative geometry path, so the run cannot go on without one.
    const int runtime = FindRuntimeFolder(form.runtimes, run.clothingPath);
    if (runtime < 0)
        return StopWithTopic(run, "Aborting conversion: clothing not in valid runtime folder",
                             "Clothing not in valid Runtime directory.", "clothing_not_in_runtime");
    run.runtimeFolder = form.runtimes[static_cast<std::size_t>(runtime)];

    Status(run, "Getting output cr2 name.");
    const auto cr2Path =
        ChooseOutputCr2Path(form, run.runtimeFolder, run.to->name, run.clothingFileName);
    // An empty result means the user backed out. Nothing has been written at this point, so there
    // is nothing to undo.
    if (!cr2Path)
        return Cancelled(run, "User cancelled conversion while choosing cr2 save location");
    run.outputCr2Path = *cr2Path;
    Log(run, "Output cr2 file name: ");
    Log(run, "\t" + run.outputCr2Path);
    return true;
}

// Steps 10 to 12: the clothing figure file, its mesh's path and the output mesh's path.
bool LoadClothingTree(ConversionRun& run) {
    Status(run, "Loading clothing cr2 file.");
    std::string error;
    if (!run.clothingTree.LoadCr2File(run.clothingPath, error))
        return Stop(run, "Aborting conversion: could not load clothing cr2 file",
                    "Could not load clothing CR2file: " + error);

    // A morph delta that is not a number would otherwise stop the run halfway through writing.
    if (run.form.MorphCheck->Checked()) {
        // This is a dry run over the same morph selection that the transfer stage makes. The flags
        // are passed by value, so the window's own flags stay as they are.
        const std::string bad = CheckTransferMorphs(run.clothingTree, run.form.transferMorphNames,
                                                    run.form.transferMorphFlags);
        if (!bad.empty())
            return Stop(run, "Aborting conversion: " + bad, bad);
    }

    // The path is only worked out here; LoadMeshes finds out whether a mesh can be read from it. A
    // refused reference is therefore logged below without ending the run, and the user may still
    // locate the file.
    const ClothingMeshPath mesh = FindClothingMeshPath(run.runtimeFolder, run.clothingTree);
    run.clothingObjPath = mesh.objPath;
    run.objFileName = mesh.objFileName;
    Log(run, "Clothing object file: ");
    Log(run, "\t" + run.clothingObjPath);
    Log(run, "Clothing object base file name: ");
    Log(run, "\t" + run.objFileName);
    if (const std::string line = UnfollowedGeometryLine(mesh, run.clothingTree.GetFigureResFile());
        !line.empty())
        Log(run, line);

    Status(run, "Getting output object name.");
    const auto objPath =
        ChooseOutputObjPath(run.form, run.runtimeFolder, run.to->name, run.objFileName);
    if (!objPath)
        return Cancelled(run, "User cancelled conversion while choosing object save location");
    run.outputObjPath = *objPath;
    Log(run, "Output object file name: ");
    Log(run, "\t" + run.outputObjPath);
    return true;
}

// Starts from a fresh object so that a second load, after the user has located the file, keeps
// nothing from the first. Failure shows only as an empty vertex list, which the callers must test.
void LoadClothingMesh(ConversionRun& run) {
    run.clothing = WavefrontOBJ();
    run.clothing.Load(run.clothingObjPath, false);
    run.vertexCount = run.clothing.vertices.size();
    run.faceCount = run.clothing.faces.size();
}

std::string LocateQuestion(const ConversionRun& run) {
    const std::string quoted = "\"" + run.objFileName + "\"";
    return "FL could not find the clothing obj file " + quoted + " at:\n\n" +
           platform::ShownPath(run.clothingObjPath) + "\n\nWould you like to locate the " + quoted +
           " file yourself?";
}

// Step 13 when the mesh is not where the figure file says: the user may locate it once.
bool LocateClothingMesh(ConversionRun& run) {
    const char* error = "Could not load clothing OBJ file.";
    const char* topic = "no_clothing_obj";
    // A batch run ends here instead of opening a question that would hold up the job.
    if (run.form.batchMode)
        return StopWithTopic(run, "Clothing object not found.", error, topic);

    Log(run, "Clothing object not found.  asking user to locate...");
    if (Application->MessageBox(LocateQuestion(run), "Could not locate clothing OBJ file",
                                MB_YESNO) != IDYES) {
        Log(run, "\tUser declined to locate clothing object.");
        return StopWithTopic(run, "Aborting conversion: could not load clothing object", error,
                             topic);
    }
    Log(run, "\tUser locating file...");
    if (!run.form.ObjOpenDialog->Execute()) {
        Log(run, "\tUser cancelled out of clothing object locate dialog");
        return StopWithTopic(run, "Aborting conversion: could not load clothing object", error,
                             topic);
    }
    run.clothingObjPath = run.form.ObjOpenDialog->FileName();
    Log(run, "\tNew clothing obj file location: ");
    Log(run, "\t\t" + run.clothingObjPath);
    LoadClothingMesh(run);
    if (run.clothing.vertices.empty())
        return StopWithTopic(
            run, "Aborting conversion: could not load clothing object from user-specified file",
            error, topic);
    return true;
}

// What loading one template mesh says: the status caption before, the log line and the error
// when it does not load, the log line when it does.
struct TemplateTexts {
    const char* status;
    const char* abortLog;
    const char* error;
    const char* loadedLog;
};

// An empty vertex list is the only sign of a failed load, so a template that really has no
// vertices is refused as well.
bool LoadTemplate(ConversionRun& run, WavefrontOBJ& mesh, const FigureInfo& figure,
                  const TemplateTexts& texts) {
    Status(run, texts.status);
    mesh.LoadVertexList(figure.vertexListPath);
    if (mesh.vertices.empty())
        return Stop(run, texts.abortLog, texts.error);
    Log(run, texts.loadedLog);
    return true;
}

// Steps 13 and 14: the clothing mesh and the three templates.
bool LoadMeshes(ConversionRun& run) {
    Status(run, "Loading clothing object.");
    LoadClothingMesh(run);
    // The user is asked only when the first load gave no vertices; a false result has already been
    // reported.
    if (run.clothing.vertices.empty() && !LocateClothingMesh(run))
        return false;
    Log(run, "Clothing object loaded");

    // The && chain stops at the first template that fails, so the user sees one error and the
    // remaining templates are not read.
    return LoadTemplate(run, run.sourceTemplate, *run.from,
                        {.status = "Loading source figure template.",
                         .abortLog = "Aborting conversion: could not load base figure object",
                         .error = "Could not load base OBJ file.",
                         .loadedLog = "Base figure object loaded"}) &&
           LoadTemplate(
               run, run.intermediateTemplate, *run.intermediate,
               {.status = "Loading intermediate figure template.",
                .abortLog = "Aborting conversion: could not load intermediate figure object",
                .error = "Could not load intermediate OBJ file.",
                .loadedLog = "Intermediate figure object loaded"}) &&
           LoadTemplate(
               run, run.targetTemplate, *run.to,
               {.status = "Loading target figure template.",
                .abortLog = "Aborting conversion: could not load destination figure object",
                .error = "Could not load target OBJ file.",
                .loadedLog = "Destination figure object loaded"});
}

// Steps 15 and 16: the To figure's template figure file, which becomes the output figure.
bool LoadTargetTree(ConversionRun& run) {
    const int variant = TemplateVariantNumber(run.form);
    run.targetTree.ClearNode();
    Status(run, "Loading target cr2 file.");
    const std::string path = TargetTemplatePath(run.to->folder, variant);
    Log(run, "Target figure cr2 file name: ");
    Log(run, "\t" + path);
    std::string error;
    if (!run.targetTree.LoadCr2File(path, error))
        return Stop(run, "Aborting conversion: could not load target cr2 file",
                    "Could not load target CR2file: " + error);
    Log(run, "Target cr2 file loaded");

    Status(run, "Copying clothing name");
    run.targetTree.CopyFigureName(run.clothingTree);
    Log(run, "Clothing name copied");
    // MatCheck counts only while advanced options are on; with them off, materials are copied
    // whatever its state. The influence saving option further down follows the same pattern.
    if (!SettingsForm->UseAdvancedCheck->Checked() || SettingsForm->MatCheck->Checked()) {
        Status(run, "Copying materials");
        run.targetTree.CopyMaterials(run.clothingTree);
        Log(run, "Clothing materials copied");
    }
    return true;
}

// The amounts typed into the main window are read only in later stages; one that is not a
// number ends the run here, before any file has been written.
bool CheckTypedAmounts(ConversionRun& run) {
    try {
        // The returned amount is dropped on purpose: the call is made for the exception it throws
        // on bad text. The weld box is tried only when welding is on, so leftover text in an
        // unused box cannot stop the run.
        PokeThroughAmount(run.form);
        if (run.form.WeldCheck->Checked())
            WeldTolerance(run.form.WeldEdit->Text());
    } catch (const platform::EConvertError& e) {
        return Stop(run, "Aborting conversion: " + e.Message(), e.Message());
    }
    return true;
}

// A refused scale: one unscaled mesh among scaled ones would give a wrong garment.
bool StopScale(ConversionRun& run, const FigureInfo& from) {
    const std::string message = "Could not scale the meshes from figure " + from.name +
                                " to figure " + run.to->name +
                                ": check the scale and translation of both in the catalogue.";
    return Stop(run, "Aborting conversion: " + message, message);
}

// Steps 17 and 18: every mesh in the To figure's frame, then the influences.
bool ScaleAndGetInfluences(ConversionRun& run) {
    Status(run, "Scaling meshes.");
    // The clothing was made for the From figure, so it takes the same transform as the source
    // template and keeps its fit to it. The target template is already in the To figure's frame
    // and is left alone.
    if (!ScaleMeshToFigure(run.clothing.vertices, *run.from, *run.to))
        return StopScale(run, *run.from);
    Log(run, "Clothing mesh transformed");
    if (!ScaleMeshToFigure(run.sourceTemplate.vertices, *run.from, *run.to))
        return StopScale(run, *run.from);
    Log(run, "Base figure mesh transformed");
    if (!ScaleMeshToFigure(run.intermediateTemplate.vertices, *run.intermediate, *run.to))
        return StopScale(run, *run.intermediate);
    Log(run, "Intermediate figure mesh transformed");

    const std::string path = InfluenceFilePath(run.form, run.from->name, run.objFileName);
    Log(run, "Influences file name: ");
    Log(run, "\t" + path);
    const bool save =
        !SettingsForm->UseAdvancedCheck->Checked() || SettingsForm->InfluencesCheck->Checked();
    Log(run, "Loading influences");
    // Must come after the scaling, since the influences relate clothing vertices to source
    // template vertices and both have to be in one frame. The file name is built from the From
    // figure and the mesh name.
    const std::string error =
        GetInfluences(path, run.sourceTemplate.vertices, run.clothing.vertices, run.influences,
                      save, SettingsForm->NewAlgorithmCheck->Checked());
    if (!error.empty())
        return Stop(run, "Aborting conversion: " + error, error);
    Log(run, "Done getting influences");
    return true;
}

// Steps 19 and 20: to the intermediate figure, then to the target with the fix morphs.
bool MorphToTarget(ConversionRun& run) {
    Status(run, "Morphing clothing.");
    Log(run, "Morphing clothing to intermediate figure...");
    // An empty mesh stands for "no fix morphs", which belong to the second pass only.
    const WavefrontOBJ noFixDeltas;
    std::string error = MorphClothing(run.sourceTemplate, run.intermediateTemplate, noFixDeltas,
                                      run.clothing, run.outputObjPath, run.influences);
    if (!error.empty())
        return Stop(run, "Error while morphing clothing to intermediate figure: " + error, error);
    Log(run, "Clothing morphed to intermediate figure");

    Status(run, "Loading fix morphs.");
    // The deltas are sized by the source template's vertex count although they are applied in the
    // pass from intermediate to target.
    const WavefrontOBJ fixDeltas =
        BuildFixMorphDelta(&run.form, static_cast<int>(run.sourceTemplate.vertices.size()));
    Log(run, "Fix morphs loaded");
    // The second pass has to start from the intermediate shape, so the first pass's result is read
    // back before the next morph.
    ReloadClothing(run.clothing, run.outputObjPath);
    Log(run, "Clothing reloaded");
    Status(run, "Morphing clothing.");
    Log(run, "Morphing clothing to target figure...");
    error = MorphClothing(run.intermediateTemplate, run.targetTemplate, fixDeltas, run.clothing,
                          run.outputObjPath, run.influences);
    if (!error.empty())
        return Stop(run, "Error while morphing clothing to final figure: " + error, error);
    Log(run, "Clothing morphed to final figure");
    return true;
}

std::string CountText(std::size_t count) {
    return platform::FloatToStrF(static_cast<double>(count), platform::FloatFormat::Number, 7, 0);
}

// Steps 21 to 25: finishing stages, the output figure file, thumbnails and the final text.
bool FinishAndSave(ConversionRun& run) {
    TMainForm& form = run.form;
    const std::string stageError =
        RunFinishingStages(form, run.clothingTree, run.targetTree,
                           MakeFinishingPaths(run.clothingObjPath, run.outputObjPath,
                                              run.outputCr2Path, run.to->folder),
                           run.clothing);
    if (!stageError.empty())
        return Stop(run, "Aborting conversion: " + stageError, stageError);

    const std::string geometry =
        OutputGeometryPath(run.to->name, run.objFileName, run.outputObjPath);
    Log(run, "Object path to save to cr2 file: ");
    Log(run, "\t" + geometry);
    // Has to precede the save, because the tree came from a template and the saved figure must
    // refer to the converted mesh.
    run.targetTree.SetFigureResFile(geometry);
    Log(run, "Object path saved");

    Status(run, "Saving target clothing cr2 file.");
    // The tree reports a failed save only as false, so WriteFailureMessage supplies the wording
    // from the path.
    if (!run.targetTree.SaveCr2File(run.outputCr2Path)) {
        const std::string message = WriteFailureMessage(run.outputCr2Path);
        return Stop(run, "Aborting conversion: " + message, message);
    }
    Log(run, "Clothing cr2 file saved.");
    Log(run, "Conversion completed! :)");

    Log(run, "Copying clothing thumbnails.");
    CopyThumbnails(&form, run.clothingPath, run.outputCr2Path);

    const TDateTime elapsed =
        platform::DurationBetween(run.startSeconds, platform::MonotonicSeconds());
    const std::string done = "Done(" + CountText(run.vertexCount) + " vertices, " +
                             CountText(run.faceCount) + " polygons)  Converted in " +
                             FormatElapsedTime(elapsed);
    Status(run, done);
    if (form.batchMode)
        RecordBatchStatus(form, done);
    return true;
}

}  // namespace

// A null form does nothing. The run object lives on the stack, so its trees and meshes are
// released on each way out, exceptions included.
void ConvertClothing(TMainForm* form) {
    if (form == nullptr)
        return;
    ConversionRun run(*form);
    if (!ChooseFigures(run) || !ChooseClothingAndOutputCr2(run) || !LoadClothingTree(run) ||
        !LoadMeshes(run) || !LoadTargetTree(run) || !CheckTypedAmounts(run) ||
        !ScaleAndGetInfluences(run) || !MorphToTarget(run))
        return;
    // The result is not needed: this is the last step, and it has reported its own outcome.
    FinishAndSave(run);
}
