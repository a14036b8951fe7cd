#include "engine/runs/ConvertClothing.h"

#include <string>

#include "engine/files/WriteFailure.h"
#include "engine/fixmorphs/FixMorphDelta.h"
#include "engine/influences/GetInfluences.h"
#include "engine/influences/InfluenceFilePath.h"
#include "engine/influences/MorphClothing.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/OutputPaths.h"
#include "engine/runs/RunSteps.h"
#include "engine/runs/ScaleMesh.h"
#include "figure/cr2Node.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Exceptions.h"
#include "platform/StagedFileSet.h"

namespace {

// The working set of one run, dropped when the run ends.
struct ConversionRun {
    ConversionRun(ConversionChoices& runChoices, const RunDialogs& runDialogs,
                  const ReportSink& runReports)
        : choices(runChoices), dialogs(runDialogs), reports(runReports) {}
    ConversionChoices& choices;
    const RunDialogs& dialogs;
    const ReportSink& reports;
    const FigureInfo* from = nullptr;
    const FigureInfo* to = nullptr;
    const FigureInfo* intermediate = nullptr;
    ClothingAndOutput chosen;
    ClothingMesh clothing;
    std::string outputObjPath;
    // Every output is written under a staged name and moved into place only when all are
    // written, so a run that stops leaves an earlier run's files as they were.
    platform::StagedFileSet outputs;
    std::string stagedObjPath;  // where the stages write and read back the output mesh
    cr2Node clothingTree, targetTree;
    WavefrontOBJ sourceTemplate, intermediateTemplate, targetTemplate;
    InfluenceTable influences;
};

void Log(ConversionRun& run, const std::string& text) {
    run.reports.LogLine(text);
}
void Status(ConversionRun& run, const std::string& text) {
    run.reports.ShowStatus(text);
}

// The runtime folders and the three figures.
bool ChooseFigures(ConversionRun& run) {
    const ConversionChoices& choices = run.choices;
    if (!OpenRun(run.reports, "Convert Clothing", choices.runtimes))
        return false;

    const int fromIndex = choices.fromFigureIndex.at(choices.fromRow);
    const int toIndex = choices.toFigureIndex.at(choices.toRow);
    run.from = &choices.figures.at(fromIndex);
    Log(run, "Converting from " + run.from->name);
    run.to = &choices.figures.at(toIndex);
    Log(run, "Converting to " + run.to->name);

    for (const FigureInfo& figure : choices.figures)
        if (figure.name == run.from->intermediateName)
            run.intermediate = &figure;
    if (run.intermediate == nullptr)
        return Stop(run.reports, "Could not find intermediate figure " + run.from->intermediateName,
                    "Could not find intermediate figure");
    Log(run, "Intermediate figure: " + run.intermediate->name);

    if (toIndex == fromIndex)
        return Stop(run.reports, "Aborting conversion: converting between the same figure.",
                    "Converting between same figure.");
    return true;
}

// The clothing figure file, its mesh's path and the output mesh's path.
bool LoadClothingTree(ConversionRun& run) {
    Status(run, "Loading clothing cr2 file.");
    std::string error;
    if (!run.clothingTree.LoadCr2File(run.chosen.clothingPath, error, run.reports))
        return Stop(run.reports, "Aborting conversion: could not load clothing cr2 file",
                    "Could not load clothing CR2file: " + error);

    // A morph delta that is not a number would otherwise stop the run halfway through writing.
    const FinishingOptions& finishing = run.choices.finishing;
    if (finishing.transferMorphs) {
        const std::string bad = CheckTransferMorphs(run.clothingTree, finishing.transferMorphNames,
                                                    finishing.transferMorphFlags);
        if (!bad.empty())
            return Stop(run.reports, "Aborting conversion: " + bad, bad);
    }

    const ClothingMeshPath mesh = FindClothingMeshPath(run.chosen.runtimeFolder, run.clothingTree);
    run.clothing.objPath = mesh.objPath;
    run.clothing.objFileName = mesh.objFileName;
    Log(run, "Clothing object file: ");
    Log(run, "\t" + run.clothing.objPath);
    Log(run, "Clothing object base file name: ");
    Log(run, "\t" + run.clothing.objFileName);
    if (const std::string line = UnfollowedGeometryLine(mesh, run.clothingTree.GetFigureResFile());
        !line.empty())
        Log(run, line);

    Status(run, "Getting output object name.");
    const auto objPath =
        ChooseOutputObjPath(run.choices.advanced, run.dialogs, run.chosen.runtimeFolder,
                            run.to->name, run.clothing.objFileName);
    if (!objPath) {
        Log(run, "User cancelled conversion while choosing object save location");
        Status(run, "Conversion cancelled.");
        return false;
    }
    run.outputObjPath = *objPath;
    Log(run, "Output object file name: ");
    Log(run, "\t" + run.outputObjPath);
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

bool LoadTemplate(ConversionRun& run, WavefrontOBJ& mesh, const FigureInfo& figure,
                  const TemplateTexts& texts) {
    Status(run, texts.status);
    mesh.LoadVertexList(figure.vertexListPath,
                        {.includeHeadHandsFeet = run.choices.includeHeadHandsFeet,
                         .quality = run.choices.qualityRow},
                        run.reports);
    if (mesh.vertices.empty())
        return Stop(run.reports, texts.abortLog, texts.error);
    Log(run, texts.loadedLog);
    return true;
}

// A located mesh names the default output mesh after its own file.
void NameOutputAfterLocatedMesh(ConversionRun& run) {
    if (!run.clothing.located || run.choices.advanced.overrideObjPath)
        return;
    run.outputObjPath =
        DefaultOutputObjPath(run.chosen.runtimeFolder, run.to->name, run.clothing.objFileName);
    Log(run, "Output object file name: ");
    Log(run, "\t" + run.outputObjPath);
}

// The clothing mesh and the three templates.
bool LoadMeshes(ConversionRun& run) {
    if (!LoadClothingMesh(run.reports, run.dialogs, run.choices.batchMode, run.clothing))
        return false;
    NameOutputAfterLocatedMesh(run);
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

// The To figure's template figure file, which becomes the output figure.
bool LoadTargetTree(ConversionRun& run) {
    const ConversionChoices& choices = run.choices;
    const int variant = TemplateVariantNumber(choices.includeHeadHandsFeet, choices.noFalloffZones,
                                              choices.finishing.skirt);
    run.targetTree.ClearNode();
    Status(run, "Loading target cr2 file.");
    const std::string path = TargetTemplatePath(run.to->folder, variant);
    Log(run, "Target figure cr2 file name: ");
    Log(run, "\t" + path);
    std::string error;
    if (!run.targetTree.LoadCr2File(path, error, run.reports))
        return Stop(run.reports, "Aborting conversion: could not load target cr2 file",
                    "Could not load target CR2file: " + error);
    Log(run, "Target cr2 file loaded");

    Status(run, "Copying clothing name");
    run.targetTree.CopyFigureName(run.clothingTree);
    Log(run, "Clothing name copied");
    if (choices.advanced.copyMaterials) {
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
        PokeThroughAmount(run.choices.pokeThrough, run.choices.pokeAmountText);
        if (run.choices.finishing.weld)
            WeldTolerance(run.choices.finishing.weldAmountText);
    } catch (const platform::EConvertError& e) {
        return Stop(run.reports, "Aborting conversion: " + e.Message(), e.Message());
    }
    return true;
}

// A refused scale: one unscaled mesh among scaled ones would give a wrong garment.
bool StopScale(ConversionRun& run, const FigureInfo& from) {
    const std::string message = "Could not scale the meshes from figure " + from.name +
                                " to figure " + run.to->name +
                                ": check the scale and translation of both in the catalogue.";
    return Stop(run.reports, "Aborting conversion: " + message, message);
}

// Every mesh in the To figure's frame, then the influences.
bool ScaleAndGetInfluences(ConversionRun& run) {
    Status(run, "Scaling meshes.");
    if (!ScaleMeshToFigure(run.clothing.mesh.vertices, *run.from, *run.to, run.reports))
        return StopScale(run, *run.from);
    Log(run, "Clothing mesh transformed");
    if (!ScaleMeshToFigure(run.sourceTemplate.vertices, *run.from, *run.to, run.reports))
        return StopScale(run, *run.from);
    Log(run, "Base figure mesh transformed");
    if (!ScaleMeshToFigure(run.intermediateTemplate.vertices, *run.intermediate, *run.to,
                           run.reports))
        return StopScale(run, *run.intermediate);
    Log(run, "Intermediate figure mesh transformed");

    const std::string path =
        InfluenceFilePath(run.from->name, run.clothing.objFileName, run.choices.qualityRow,
                          run.choices.includeHeadHandsFeet);
    Log(run, "Influences file name: ");
    Log(run, "\t" + path);
    Log(run, "Loading influences");
    const AdvancedOptions& advanced = run.choices.advanced;
    const std::string error =
        GetInfluences(path, run.sourceTemplate.vertices, run.clothing.mesh.vertices, run.influences,
                      advanced.saveInfluences, advanced.fasterInfluences, run.reports);
    if (!error.empty())
        return Stop(run.reports, "Aborting conversion: " + error, error);
    Log(run, "Done getting influences");
    return true;
}

WavefrontOBJ FixMorphDeltas(ConversionRun& run) {
    const ConversionChoices& choices = run.choices;
    const double poke = PokeThroughAmount(choices.pokeThrough, choices.pokeAmountText);
    const ReportSink& reports = run.reports;
    return BuildFixMorphDelta(choices.fixMorphs, poke,
                              static_cast<int>(run.sourceTemplate.vertices.size()),
                              FixMorphFileLoader(choices.qualityRow, reports),
                              [&reports](double fraction) { reports.SetProgress(fraction); });
}

// A staged mesh that could not be written is reported as the output mesh the user chose.
std::string MeshWriteError(const ConversionRun& run, const std::string& error) {
    return NamingFinalPath(error, run.stagedObjPath, run.outputObjPath);
}

// To the intermediate figure, then to the target with the fix morphs.
bool MorphToTarget(ConversionRun& run) {
    Status(run, "Morphing clothing.");
    Log(run, "Morphing clothing to intermediate figure...");
    // The clothing is moved where it is: the run reads it back from the output .obj next, and
    // every later stage reloads it before reading it.
    const WavefrontOBJ noFixDeltas;
    run.stagedObjPath = run.outputs.Stage(run.outputObjPath);
    std::string error =
        MeshWriteError(run, MorphClothingInPlace(run.sourceTemplate, run.intermediateTemplate,
                                                 noFixDeltas, run.clothing.mesh, run.stagedObjPath,
                                                 run.influences, run.reports));
    if (!error.empty())
        return Stop(run.reports, "Error while morphing clothing to intermediate figure: " + error,
                    error);
    Log(run, "Clothing morphed to intermediate figure");

    Status(run, "Loading fix morphs.");
    const WavefrontOBJ fixDeltas = FixMorphDeltas(run);
    Log(run, "Fix morphs loaded");
    TakeWrittenClothing(run.clothing.mesh, run.stagedObjPath, run.reports);
    Log(run, "Clothing reloaded");
    Status(run, "Morphing clothing.");
    Log(run, "Morphing clothing to target figure...");
    error =
        MeshWriteError(run, MorphClothingInPlace(run.intermediateTemplate, run.targetTemplate,
                                                 fixDeltas, run.clothing.mesh, run.stagedObjPath,
                                                 run.influences, run.reports));
    if (!error.empty())
        return Stop(run.reports, "Error while morphing clothing to final figure: " + error, error);
    Log(run, "Clothing morphed to final figure");
    // Nothing after the morph reads the influences or the templates: their memory goes back
    // before the finishing stages build theirs.
    run.influences = InfluenceTable();
    run.sourceTemplate = WavefrontOBJ();
    run.intermediateTemplate = WavefrontOBJ();
    run.targetTemplate = WavefrontOBJ();
    return true;
}

// The finishing stages, the output figure file, thumbnails and the final text.
bool FinishAndSave(ConversionRun& run) {
    const std::string stageError = MeshWriteError(
        run,
        RunFinishingStages(run.choices.finishing, run.reports, run.clothingTree, run.targetTree,
                           MakeFinishingPaths(run.clothing.objPath, run.stagedObjPath,
                                              run.chosen.outputCr2Path, run.to->folder),
                           run.clothing.mesh));
    if (!stageError.empty())
        return Stop(run.reports, "Aborting conversion: " + stageError, stageError);

    const std::string geometry =
        OutputGeometryPath(run.choices.advanced, run.chosen.runtimeFolder, run.to->name,
                           run.clothing.objFileName, run.outputObjPath);
    Log(run, "Object path to save to cr2 file: ");
    Log(run, "\t" + geometry);
    run.targetTree.SetFigureResFile(geometry);
    Log(run, "Object path saved");
    return SaveAndFinishRun(run.reports, run.targetTree, run.chosen, run.clothing, run.outputs);
}

}  // namespace

void ConvertClothing(ConversionChoices& choices, const RunDialogs& dialogs,
                     const ReportSink& reports) {
    ConversionRun run(choices, dialogs, reports);
    if (!ChooseFigures(run) ||
        !ChooseClothingAndOutputCr2(reports, dialogs, choices.advanced, choices.runtimes,
                                    choices.clothingPath, run.to->name, run.chosen) ||
        !LoadClothingTree(run) || !LoadMeshes(run) || !LoadTargetTree(run) ||
        !CheckTypedAmounts(run) || !ScaleAndGetInfluences(run) || !MorphToTarget(run))
        return;
    FinishAndSave(run);
}
