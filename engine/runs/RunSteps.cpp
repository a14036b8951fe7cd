/*
 * Carries a run from its opening log lines to the final status text. The caller's
 * ClothingAndOutput and ClothingMesh hold what passes between the steps: the opening steps fill
 * them, and SaveAndFinishRun reads the paths, start time and counts back. A step that cannot go on
 * returns false, after Stop has logged and reported the reason or after a plain cancel message,
 * and the caller must then end the run. The output files take their final names only at the commit
 * in SaveAndFinishRun.
 */
#include "engine/runs/RunSteps.h"

#include "engine/files/WriteFailure.h"
#include "engine/runs/BadFaceMessage.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/ElapsedTimeText.h"
#include "engine/runs/OutputPaths.h"
#include "engine/runs/Thumbnails.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "platform/Path.h"

namespace {

constexpr const char* kNoClothingMesh = "Could not load clothing OBJ file.";
constexpr const char* kNoClothingMeshTopic = "no_clothing_obj";

// Starts from an empty mesh so that nothing of an earlier attempt remains when a located file is
// read. The counts are taken here, right after reading, so the final text gives the mesh as loaded
// even if later stages add vertices to clothing.mesh.
void LoadMesh(const ReportSink& reports, ClothingMesh& clothing) {
    clothing.mesh = WavefrontOBJ();
    clothing.mesh.Load(clothing.objPath, false, reports);
    clothing.vertexCount = clothing.mesh.vertices.size();
    clothing.faceCount = clothing.mesh.faces.size();
}

std::string LocateQuestion(const ClothingMesh& clothing) {
    const std::string quoted = "\"" + clothing.objFileName + "\"";
    return "FL could not find the clothing obj file " + quoted + " at:\n\n" +
           platform::ShownPath(clothing.objPath) + "\n\nWould you like to locate the " + quoted +
           " file yourself?";
}

// The user may locate a mesh that is not where the figure file says, once.
bool LocateClothingMesh(const ReportSink& reports, const RunDialogs& dialogs, bool batchMode,
                        ClothingMesh& clothing) {
    // A batch job stops here, before the question and the file dialog, so it never waits for an
    // answer.
    if (batchMode)
        return Stop(reports, "Clothing object not found.", kNoClothingMesh, kNoClothingMeshTopic);

    reports.LogLine("Clothing object not found.  asking user to locate...");
    if (!dialogs.AskYesNo(LocateQuestion(clothing), "Could not locate clothing OBJ file")) {
        reports.LogLine("\tUser declined to locate clothing object.");
        return Stop(reports, "Aborting conversion: could not load clothing object", kNoClothingMesh,
                    kNoClothingMeshTopic);
    }
    reports.LogLine("\tUser locating file...");
    const std::optional<std::string> located = dialogs.LocateClothingMesh();
    if (!located) {
        reports.LogLine("\tUser cancelled out of clothing object locate dialog");
        return Stop(reports, "Aborting conversion: could not load clothing object", kNoClothingMesh,
                    kNoClothingMeshTopic);
    }
    clothing.objPath = *located;
    clothing.located = true;
    // A located path without a file name part keeps the figure file's name, so the outputs still
    // have a name to be built from.
    if (const std::string name = FileNameOfPath(clothing.objPath); !name.empty())
        clothing.objFileName = name;
    reports.LogLine("\tNew clothing obj file location: ");
    reports.LogLine("\t\t" + clothing.objPath);
    LoadMesh(reports, clothing);
    // A second empty result ends the run instead of asking again. By now objPath and objFileName
    // already describe the located file, so after a failure they no longer hold the figure file's
    // values.
    if (clothing.mesh.vertices.empty())
        return Stop(reports,
                    "Aborting conversion: could not load clothing object from user-specified file",
                    kNoClothingMesh, kNoClothingMeshTopic);
    return true;
}

// The count as the final text shows it: thousands separated, no decimals.
std::string CountText(std::size_t count) {
    return platform::FloatToStrF(static_cast<double>(count), platform::FloatFormat::Number, 7, 0);
}

}  // namespace

// The result is the constant false, so a step can log, report and leave in a single return
// statement. logText goes to the log and message to the person, which lets the log say more about
// where the run stopped.
bool Stop(const ReportSink& reports, const std::string& logText, const std::string& message,
          const std::string& topic) {
    reports.LogLine(logText);
    if (topic.empty())
        reports.ReportError(message);
    else
        reports.ReportErrorWithTopic(message, topic);
    return false;
}

bool OpenRun(const ReportSink& reports, const std::string& actionName,
             const std::vector<std::string>& runtimes) {
    reports.LogLine("");
    reports.LogLine("Starting conversion: " + actionName);
    if (runtimes.empty())
        return Stop(reports, "Aborting conversion: no runtime directories defined.",
                    "No Runtime directories are defined.", "no_runtime");
    reports.LogList("Runtime list", runtimes);
    return true;
}

bool ChooseClothingAndOutputCr2(const ReportSink& reports, const RunDialogs& dialogs,
                                const AdvancedOptions& advanced,
                                const std::vector<std::string>& runtimes,
                                const std::string& clothingPath,
                                const std::string& outputPrefixName, ClothingAndOutput& chosen) {
    reports.SetProgress(0);
    // The clock starts before the save dialog can open, so the time a person spends in the dialogs
    // counts in the elapsed time shown at the end.
    chosen.startSeconds = platform::MonotonicSeconds();
    reports.SetStatusText("");
    reports.ClearErrorColour();
    reports.ShowStatus("Reading clothing cr2 name.");

    chosen.clothingPath = clothingPath;
    chosen.clothingFileName = FileNameOfPath(clothingPath);
    reports.LogLine("Cr2 base file name: ");
    reports.LogLine("\t" + chosen.clothingFileName);
    reports.LogLine("Clothing cr2 file: ");
    reports.LogLine("\t" + chosen.clothingPath);

    const int runtime = FindRuntimeFolder(runtimes, clothingPath);
    // A negative index means that no listed runtime holds the clothing. It must be caught before
    // the cast below, where -1 would turn into a huge unsigned index.
    if (runtime < 0)
        return Stop(reports, "Aborting conversion: clothing not in valid runtime folder",
                    "Clothing not in valid Runtime directory.", "clothing_not_in_runtime");
    chosen.runtimeFolder = runtimes[static_cast<std::size_t>(runtime)];

    reports.ShowStatus("Getting output cr2 name.");
    const std::optional<std::string> output = ChooseOutputCr2Path(
        advanced, dialogs, chosen.runtimeFolder, outputPrefixName, chosen.clothingFileName);
    // A cancel is the person's own choice, so it sets the status line and reports no error,
    // although the caller gets the same false as after a failure.
    if (!output) {
        reports.LogLine("User cancelled conversion while choosing cr2 save location");
        reports.ShowStatus("Conversion cancelled.");
        return false;
    }
    chosen.outputCr2Path = *output;
    reports.LogLine("Output cr2 file name: ");
    reports.LogLine("\t" + chosen.outputCr2Path);
    return true;
}

bool LoadClothingMesh(const ReportSink& reports, const RunDialogs& dialogs, bool batchMode,
                      ClothingMesh& clothing) {
    reports.ShowStatus("Loading clothing object.");
    LoadMesh(reports, clothing);
    // The locate step runs only when the first read gave no vertices. When it succeeds it has
    // already loaded the replacement into clothing, so the face check below covers whichever mesh
    // was read, and its message names that file.
    if (clothing.mesh.vertices.empty() &&
        !LocateClothingMesh(reports, dialogs, batchMode, clothing))
        return false;
    if (clothing.mesh.firstBadFaceLine) {
        const std::string message =
            BadFaceMessage(clothing.objPath, *clothing.mesh.firstBadFaceLine);
        return Stop(reports, "Aborting conversion: " + message, message);
    }
    reports.LogLine("Clothing object loaded");
    return true;
}

bool SaveAndFinishRun(const ReportSink& reports, const cr2Node& outputTree,
                      const ClothingAndOutput& chosen, const ClothingMesh& clothing,
                      platform::StagedFileSet& outputs) {
    reports.ShowStatus("Saving target clothing cr2 file.");
    // The thumbnails are staged first so that the figure file, which names the mesh, is the last
    // to move into place.
    for (const std::string& thumbnail : ThumbnailPaths(chosen.outputCr2Path))
        outputs.StageOptional(thumbnail);
    // The tree is written to the name that Stage returns, while the failure message gives the
    // final path, the one the person knows. Returning here skips the commit.
    if (!outputTree.SaveCr2File(outputs.Stage(chosen.outputCr2Path))) {
        const std::string message = WriteFailureMessage(chosen.outputCr2Path);
        return Stop(reports, "Aborting conversion: " + message, message);
    }
    reports.LogLine("Clothing cr2 file saved.");
    reports.LogLine("Conversion completed! :)");

    reports.LogLine("Copying clothing thumbnails.");
    // Copying after the figure file is saved does not change the order of the moves, which the
    // staging calls above have already set.
    CopyThumbnails(reports, chosen.clothingPath, chosen.outputCr2Path, outputs);
    // One failed move fails the whole run, and FailedPath tells which file the message should
    // name.
    if (!outputs.Commit()) {
        const std::string message = WriteFailureMessage(outputs.FailedPath());
        return Stop(reports, "Aborting conversion: " + message, message);
    }

    // Measured after the commit, so the time includes moving the files into place.
    const TDateTime elapsed =
        platform::DurationBetween(chosen.startSeconds, platform::MonotonicSeconds());
    reports.ShowFinalStatus("Done(" + CountText(clothing.vertexCount) + " vertices, " +
                            CountText(clothing.faceCount) + " polygons)  Converted in " +
                            FormatElapsedTime(elapsed));
    return true;
}
