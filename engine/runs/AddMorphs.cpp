/*
 * Runs as a chain of steps over one AddMorphsRun, each step filling fields the later ones read,
 * and a step that returns false ends the run before the figure file is saved. The influences tie
 * the clothing's vertices to the plain template and are fetched once, before any morph. Figure
 * morphs, fix morphs and joint-controlled pairs then differ only in how they build the morphed
 * template: each goes through AddOneMorph, which moves the clothing mesh and adds the result to
 * clothingTree in memory. The tree is handed to the save once, after the last morph.
 */
#include "engine/runs/AddMorphs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/DataFileName.h"
#include "engine/fixmorphs/FixMorphDelta.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/fixmorphs/JcmFile.h"
#include "engine/influences/GetInfluences.h"
#include "engine/influences/InfluenceFilePath.h"
#include "engine/influences/MorphClothing.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/RunSteps.h"
#include "figure/cr2Node.h"
#include "geometry/VertexList.h"
#include "geometry/VerticesAsReadBack.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "platform/StagedFileSet.h"

namespace {

// ChooseOutputCr2Path names its default "<name> - <clothing file>"; this name gives
// "Morphing - <clothing file>".
constexpr const char* kOutputPrefixName = "Morphing";

// The state of one run. The choices, dialogs and reports are held by reference, so the object must
// not outlive the arguments of AddMorphs; dataFolder is a copy.
struct AddMorphsRun {
    AddMorphsRun(const AddMorphsChoices& runChoices, const std::string& folder,
                 const RunDialogs& runDialogs, const ReportSink& runReports)
        : choices(runChoices), dataFolder(folder), dialogs(runDialogs), reports(runReports) {}

    const AddMorphsChoices& choices;
    std::string dataFolder;
    const RunDialogs& dialogs;
    const ReportSink& reports;
    FigureInfo from;
    ClothingAndOutput chosen;
    cr2Node clothingTree;
    ClothingMesh clothing;
    WavefrontOBJ base;  // the From template
    // Belongs to the pair base and clothing.mesh and serves every morph, so neither may be
    // reloaded or reordered once LoadInfluences has run.
    InfluenceTable influences;
    // Copied from the loaded tree; AddMorph gets it, and the log shows it after the ':' of an
    // actor name.
    std::int32_t figureNum = 0;
    // One path for the whole run, so each morph works on the same temp.obj. It needs from.folder
    // and is therefore set after the figure is chosen.
    std::string tempPath;
};

// One added morph: how AddMorph links it.
struct MorphLink {
    std::string name;
    bool addBodyDial = true;
    bool linkToParameter = false;
    // Filled only together with linkToParameter; a dialed morph leaves all three empty.
    std::string actor, parameter, factor;
};

// A morph with its own dial on the BODY actor.
MorphLink DialedMorph(const std::string& name) {
    MorphLink link;
    link.name = name;
    return link;
}

bool ChooseFigureAndRuntimes(AddMorphsRun& run) {
    const AddMorphsChoices& choices = run.choices;
    if (!OpenRun(run.reports, "Add Morphs", choices.runtimes))
        return false;
    // The row is looked up in two stages: fromRow 2 with fromFigureIndex {0, 3, 5} gives
    // figures[5]. The tests below run in that order, so no index is used before it is known to be
    // in range, and a negative entry counts as no figure.
    const int row = choices.fromRow;
    if (row < 0 || row >= static_cast<int>(choices.fromFigureIndex.size()) ||
        choices.fromFigureIndex[row] < 0 ||
        choices.fromFigureIndex[row] >= static_cast<int>(choices.figures.size()))
        return Stop(run.reports, "Aborting conversion: no source figure chosen",
                    "No source figure chosen.");
    run.from = choices.figures[choices.fromFigureIndex[row]];
    run.reports.LogLine("Converting from " + run.from.name);
    return true;
}

bool LoadClothingTree(AddMorphsRun& run) {
    const ReportSink& reports = run.reports;
    reports.ShowStatus("Loading clothing cr2 file.");
    std::string error;
    if (!run.clothingTree.LoadCr2File(run.chosen.clothingPath, error, reports))
        return Stop(run.reports, "Aborting conversion: could not load clothing cr2 file",
                    "Could not load clothing CR2file: " + error);
    run.figureNum = run.clothingTree.figureNum;
    // The path is only worked out here; LoadMeshes loads the mesh. The base file name is kept as
    // well, because LoadInfluences names the influence file by it.
    const ClothingMeshPath mesh = FindClothingMeshPath(run.chosen.runtimeFolder, run.clothingTree);
    run.clothing.objPath = mesh.objPath;
    run.clothing.objFileName = mesh.objFileName;
    reports.LogLine("Clothing object file: ");
    reports.LogLine("\t" + mesh.objPath);
    reports.LogLine("Clothing object base file name: ");
    reports.LogLine("\t" + mesh.objFileName);
    // Logged without stopping the run: objPath is then the runtime folder itself, and
    // LoadClothingMesh decides what happens next.
    if (const std::string line = UnfollowedGeometryLine(mesh, run.clothingTree.GetFigureResFile());
        !line.empty())
        reports.LogLine(line);
    return true;
}

bool LoadMeshes(AddMorphsRun& run) {
    if (!LoadClothingMesh(run.reports, run.dialogs, run.choices.batchMode, run.clothing))
        return false;
    run.reports.ShowStatus("Loading source figure template.");
    // The same quality row and head, hands and feet choice go into the influence file's name.
    // Influences refer to template vertices by index, so the two places must keep using the same
    // options.
    run.base.LoadVertexList(run.from.vertexListPath,
                            {.includeHeadHandsFeet = run.choices.includeHeadHandsFeet,
                             .quality = run.choices.qualityRow},
                            run.reports);
    // This also gives AddFigureMorphs its lower bound: with at least one template vertex, an empty
    // target mesh is always too small.
    if (run.base.vertices.empty())
        return Stop(run.reports, "Aborting conversion: could not load base figure object",
                    "Could not load base OBJ file.");
    run.reports.LogLine("Base figure object loaded");
    return true;
}

bool LoadInfluences(AddMorphsRun& run) {
    const ReportSink& reports = run.reports;
    // The path is built from everything that selects the two vertex lists: figure, clothing mesh
    // name, quality row, and head, hands and feet. An option added to the template load would have
    // to be added here too, or influences of another vertex list could be taken up.
    const std::string path =
        InfluenceFilePath(run.from.name, run.clothing.objFileName, run.choices.qualityRow,
                          run.choices.includeHeadHandsFeet);
    reports.LogLine("Influences file name: ");
    reports.LogLine("\t" + path);
    reports.LogLine("Loading influences");
    const AdvancedOptions& advanced = run.choices.advanced;
    const std::string error =
        GetInfluences(path, run.base.vertices, run.clothing.mesh.vertices, run.influences,
                      advanced.saveInfluences, advanced.fasterInfluences, reports);
    // GetInfluences returns its error as text, empty on success, and that text serves for both
    // arguments of Stop.
    if (!error.empty())
        return Stop(run.reports, error, error);
    reports.LogLine("Done getting influences");
    return true;
}

// Moves the clothing from the plain template to morphed, takes the result as temp.obj holds it
// and adds it to the clothing tree.
bool AddOneMorph(AddMorphsRun& run, WavefrontOBJ& morphed, const WavefrontOBJ& fixDeltas,
                 const MorphLink& link) {
    const WavefrontOBJ& clothing = run.clothing.mesh;
    WavefrontOBJ moved;
    // morphed is passed as a non-const reference, so callers hand in a mesh made for this one
    // call. The clothing mesh stays const and the result goes to moved, so one morph's movement is
    // not carried into the next.
    const std::string error = MorphClothing(run.base, morphed, fixDeltas, clothing, run.tempPath,
                                            run.influences, run.reports, &moved);
    if (!error.empty())
        return Stop(run.reports, error, error);
    // AddMorph reads only the morph mesh's positions (it gives it the clothing's other members),
    // so the written positions as the reader would parse them stand for reading temp.obj back.
    if (std::optional<std::vector<Vector>> written = VerticesAsReadBack(moved))
        moved.vertices = std::move(*written);
    else
        moved.Load(run.tempPath, false, run.reports);
    // An older temp.obj, or one of another mesh, must not become a morph.
    if (moved.vertices.size() != clothing.vertices.size())
        return Stop(run.reports,
                    "Aborting conversion: could not read back morphed clothing " + run.tempPath,
                    "Could not read morphed clothing file: " + platform::ShownPath(run.tempPath));
    std::vector<std::string> groupsWithoutActor;
    // moved holds whole positions, not offsets, hence computeDifferences. An empty return means
    // the morph was added; groups that found no actor come back separately and do not count as a
    // refusal.
    const std::string refused = run.clothingTree.AddMorph(clothing, moved, link.name, run.figureNum,
                                                          {.addBodyDial = link.addBodyDial,
                                                           .linkToParameter = link.linkToParameter,
                                                           .linkActor = link.actor,
                                                           .linkParameterName = link.parameter,
                                                           .linkFactor = link.factor,
                                                           .linkToBody = true,
                                                           .computeDifferences = true},
                                                          &groupsWithoutActor, run.reports);
    // A refusal ends the whole run, so no figure is saved with only some of its morphs.
    if (!refused.empty()) {
        const std::string message = "Could not add the morph \"" + link.name + "\" to " +
                                    platform::ShownPath(run.chosen.outputCr2Path) + ": " + refused;
        return Stop(run.reports, "Aborting conversion: " + message, message);
    }
    // A mesh grouped otherwise than the figure's actors gets no morph; say where it went.
    for (const std::string& group : groupsWithoutActor)
        run.reports.LogLine("\tThe morph \"" + link.name + "\" found no actor \"" + group + ":" +
                            std::to_string(run.figureNum) +
                            "\" in the clothing figure file; its deltas there were dropped.");
    return true;
}

std::string MorphsFolder(const AddMorphsRun& run) {
    // Ends in a separator, so a file name can be appended directly: dataFolder "D:\data" and
    // folder "A" give "D:\data\figures\A\morphs\". Both the morph targets and temp.obj are
    // addressed through it.
    return run.dataFolder + "\\figures\\" + run.from.folder + "\\morphs\\";
}

bool AddFigureMorphs(AddMorphsRun& run) {
    static const char* const kTargetSuffix[] = {"_l.obj", "_m.obj", "_h.obj"};
    // No quality row reads the low targets, as the fix-morph files do.
    const int qualityRow = run.choices.qualityRow;
    // Keeps the index inside kTargetSuffix: row 1 reads "_m.obj", while -1 or 3 falls back to 0
    // and "_l.obj". ComposeMorphFromFixMorphs below still gets the row as chosen.
    const int quality = qualityRow >= 0 && qualityRow <= 2 ? qualityRow : 0;
    const std::vector<std::string>& rows = run.choices.morphNames;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The two lists may differ in length: a row past the end of morphSelected counts as not
        // selected.
        if (row >= run.choices.morphSelected.size() || !run.choices.morphSelected[row])
            continue;
        const std::string& name = rows[row];
        // The name becomes part of targetPath, so one that could lead to another folder is passed
        // over before a path is built from it.
        if (!IsPlainNamePart(name)) {
            run.reports.LogLine("\tSkipped the morph \"" + name + "\": its name holds a path.");
            continue;
        }
        const std::string targetPath = MorphsFolder(run) + name + kTargetSuffix[quality];
        WavefrontOBJ target;
        target.Load(targetPath, false, run.reports);
        // With a template of 1000 vertices, an empty mesh or a target of 999 is skipped, and one
        // of 1000 or more is used. Skipping costs only this morph; the loop goes on with the next
        // row.
        if (target.vertices.size() < run.base.vertices.size()) {
            run.reports.LogLine("\tSkipped the morph \"" + name + "\": could not load its target " +
                                targetPath);
            continue;
        }
        // Of the three kinds of morph, this is the only one that gives AddOneMorph fix deltas
        // beside the morphed template.
        const WavefrontOBJ recipe =
            ComposeMorphFromFixMorphs(run.base, run.from.folder, name, qualityRow, run.reports);
        if (!AddOneMorph(run, target, recipe, DialedMorph(name)))
            return false;
    }
    return true;
}

FixMorphLoader FixMorphFiles(const AddMorphsRun& run) {
    // Fix morphs and joint-controlled pairs both load through this, so one quality row governs
    // both.
    return FixMorphFileLoader(run.choices.qualityRow, run.reports);
}

bool AddFixMorphs(AddMorphsRun& run) {
    // The fix is already applied to the morphed template, so there are no further deltas to pass
    // on.
    const WavefrontOBJ noDeltas;
    // There is no selection per entry: the one check box adds the whole list.
    for (const FixMorph& fix : run.choices.fixMorphs) {
        // Side 0 asks for neither side alone; the joint-controlled pairs pass +1 and -1.
        WavefrontOBJ morphed = ApplyFixMorphFile(run.base, fix.name, 0, FixMorphFiles(run));
        if (!AddOneMorph(run, morphed, noDeltas, DialedMorph(fix.name)))
            return false;
    }
    return true;
}

bool AddJointControlledMorphs(AddMorphsRun& run) {
    const std::optional<std::vector<JcmGroup>> groups =
        LoadJcmFile(run.dataFolder + "\\figures\\" + run.from.folder + "\\jcm.txt");
    // Having no groups is not a failure: the run goes on with the morphs already in the tree.
    if (!groups)
        return true;
    const WavefrontOBJ noDeltas;
    for (const JcmGroup& group : *groups) {
        const std::string fixName = JcmFixMorphName(run.from.folder, group.pattern);
        if (!IsPlainNamePart(fixName)) {
            run.reports.LogLine("\tSkipped the joint-controlled morph \"" + group.pattern +
                                "\": its fix morph name holds a path.");
            continue;
        }
        // Each group gives two morphs, left and then right, from the same fix morph. factor is a
        // reference into group, so the table must not outlive this pass of the loop.
        const struct {
            int side;
            const char* upper;
            const char* lower;
            const std::string& factor;
        } sides[] = {{+1, "L", "l", group.leftFactor}, {-1, "R", "r", group.rightFactor}};
        for (const auto& side : sides) {
            WavefrontOBJ morphed =
                ApplyFixMorphFile(run.base, fixName, side.side, FixMorphFiles(run));
            MorphLink link;
            link.name = JcmSideName(group.pattern, side.upper, side.lower);
            // These morphs are driven by a parameter of another actor, not by a dial of their own.
            // The morph and actor names are made for the side, while the parameter name is the
            // same on both and only the factor differs.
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

// The written figure names the mesh the user located in place of the one its file named.
void NameLocatedMesh(AddMorphsRun& run) {
    // If the user did not have to locate the mesh, the figure keeps the geometry path it was read
    // with.
    if (!run.clothing.located)
        return;
    // A mesh inside the runtime folder becomes a colon path, such as ":Runtime:geometries:a.obj";
    // one elsewhere keeps its full path.
    const std::string geometry = GeometryPathOfMesh(run.chosen.runtimeFolder, run.clothing.objPath);
    run.reports.LogLine("Object path to save to cr2 file: ");
    run.reports.LogLine("\t" + geometry);
    run.clothingTree.SetFigureResFile(geometry);
}

// A run that would add nothing must not replace an earlier result with a copy of the clothing.
bool CheckSomethingToAdd(const AddMorphsRun& run) {
    const AddMorphsChoices& choices = run.choices;
    if (HasMorphsToAdd(choices.morphSelected, choices.addFixMorphs,
                       choices.addJointControlledMorphs))
        return true;
    return Stop(run.reports, std::string("Aborting conversion: ") + kNothingToAdd, kNothingToAdd);
}

}  // namespace

bool HasMorphsToAdd(const std::vector<bool>& morphSelected, bool addFixMorphs,
                    bool addJointControlledMorphs) {
    // With both boxes off, {false, false, true} gives true, and an empty list gives false.
    return addFixMorphs || addJointControlledMorphs ||
           std::find(morphSelected.begin(), morphSelected.end(), true) != morphSelected.end();
}

void AddMorphs(const AddMorphsChoices& choices, const std::string& dataFolder,
               const RunDialogs& dialogs, const ReportSink& reports) {
    AddMorphsRun run(choices, dataFolder, dialogs, reports);
    // The order matters, and || stops at the first failure. The selection is checked before any
    // file is asked for, the tree needs the chosen clothing path, the meshes need the path found
    // in the tree, and the influences need both meshes.
    if (!ChooseFigureAndRuntimes(run) || !CheckSomethingToAdd(run) ||
        !ChooseClothingAndOutputCr2(reports, dialogs, choices.advanced, choices.runtimes,
                                    choices.clothingPath, kOutputPrefixName, run.chosen) ||
        !LoadClothingTree(run) || !LoadMeshes(run) || !LoadInfluences(run))
        return;
    run.tempPath = MorphsFolder(run) + "temp.obj";
    if (!AddFigureMorphs(run))
        return;
    if (choices.addFixMorphs && !AddFixMorphs(run))
        return;
    if (choices.addJointControlledMorphs && !AddJointControlledMorphs(run))
        return;
    // Must come after LoadClothingTree, which would replace the geometry path, and before the
    // save, which writes it.
    NameLocatedMesh(run);
    // Starts empty: this run puts no file of its own in the set before the save.
    platform::StagedFileSet outputs;
    SaveAndFinishRun(reports, run.clothingTree, run.chosen, run.clothing, outputs);
}
