#pragma once
// The steps the Convert Clothing and Add Morphs pipelines share: the run's opening, the clothing
// figure file's runtime folder and output path, the clothing mesh (located by the user when it
// is not where the figure file says), and the run's end with the output figure file saved.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/runs/AdvancedOptions.h"
#include "engine/runs/RunDialogs.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"
#include "platform/StagedFileSet.h"

class cr2Node;

// Logs logText, reports the error (with its help topic, when one is given) and returns false.
bool Stop(const ReportSink& reports, const std::string& logText, const std::string& message,
          const std::string& topic = "");

// The run's first lines, "Starting conversion: " + actionName after an empty one, and its
// runtime list; false (stopped) when there is no runtime folder.
bool OpenRun(const ReportSink& reports, const std::string& actionName,
             const std::vector<std::string>& runtimes);

// The clothing figure file, the runtime folder that holds it and the output figure file.
struct ClothingAndOutput {
    double startSeconds = 0.0;  // the run's clock starts with the status line cleared
    std::string clothingPath, clothingFileName;
    std::string runtimeFolder;
    std::string outputCr2Path;
};

// Clears the bar and the status line, finds the runtime folder of clothingPath and chooses the
// output figure file, named after outputPrefixName by default. False (stopped, or cancelled by
// the user) when either is missing.
bool ChooseClothingAndOutputCr2(const ReportSink& reports, const RunDialogs& dialogs,
                                const AdvancedOptions& advanced,
                                const std::vector<std::string>& runtimes,
                                const std::string& clothingPath,
                                const std::string& outputPrefixName, ClothingAndOutput& chosen);

// The clothing mesh of a run, with the counts the final text gives.
struct ClothingMesh {
    std::string objPath;      // where it is read from: the figure file's, or the one located
    std::string objFileName;  // names the outputs: the figure file's, or the located file's
    bool located = false;     // the user located the mesh: the figure file's path was wrong
    WavefrontOBJ mesh;
    std::size_t vertexCount = 0, faceCount = 0;
};

// Reads the mesh at objPath; one that gives no vertices is located by the user once (not in
// batch mode), and the located file's name then names the outputs. False (stopped) when no mesh
// could be read, or when a face of the mesh read names a vertex, texture coordinate or normal the
// file does not have.
bool LoadClothingMesh(const ReportSink& reports, const RunDialogs& dialogs, bool batchMode,
                      ClothingMesh& clothing);

// Saves the output figure file and copies the thumbnails, both to the names outputs stages for
// them, then moves every file of outputs into place (what the run staged before, its mesh, first,
// the thumbnails next, the figure file last) and ends with "Done(...)" and the elapsed time.
// False (stopped, with every output as it was before the run) when a file could not be written.
bool SaveAndFinishRun(const ReportSink& reports, const cr2Node& outputTree,
                      const ClothingAndOutput& chosen, const ClothingMesh& clothing,
                      platform::StagedFileSet& outputs);
