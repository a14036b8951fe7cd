#include "engine/influences/GetInfluences.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/influences/InfluenceBound.h"
#include "engine/influences/InfluenceCheck.h"
#include "engine/influences/InfluenceFile.h"
#include "engine/influences/InfluenceScan.h"
#include "engine/influences/Transformer.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// Not open for a missing file or a folder; read a chunk at a time, never held whole.
std::ifstream OpenFile(const std::string& path) {
    return platform::OpenInputFile(path);
}

bool IsFinite(const Vector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Why the meshes cannot be computed on, or "". Vertex numbers count from 1, as in OBJ files.
std::string CheckMeshes(const std::vector<Vector>& figure, const std::vector<Vector>& clothing) {
    const std::string prefix = "Cannot calculate influences: ";
    if (figure.empty())
        return prefix + "the figure template has no vertices.";
    for (std::size_t i = 0; i < figure.size(); ++i) {
        if (!IsFinite(figure[i])) {
            return prefix + "figure template vertex " + std::to_string(i + 1) +
                   " has a coordinate that is not a finite number.";
        }
    }
    for (std::size_t i = 0; i < clothing.size(); ++i) {
        if (!IsFinite(clothing[i])) {
            return prefix + "clothing vertex " + std::to_string(i + 1) +
                   " has a coordinate that is not a finite number.";
        }
    }
    return "";
}

// "" when the file was read into influences; else why it was not used.
std::string ReadInfluences(std::istream& file, const std::vector<Vector>& figure,
                           const std::vector<Vector>& clothing, InfluenceTable& influences,
                           const ReportSink& reports) {
    InfluenceTable read;
    std::string error =
        ReadInfluenceStream(file, figure.size(), clothing.size(), read,
                            [&](double fraction) { reports.SetProgress(fraction); });
    if (!error.empty())
        return error;
    if (influences.empty()) {
        influences = std::move(read);
        return "";
    }
    for (InfluenceView list : read) influences.Append(list);
    return "";
}

// Why the file at path is not for these meshes (its check file is missing or names others), or
// "".
std::string StaleReason(const std::string& path, const std::string& check) {
    const std::string written = ReadInfluenceCheck(InfluenceCheckPath(path));
    if (written.empty())
        return "it has no check file";
    if (written != check)
        return "it was calculated for other meshes";
    return "";
}

bool SaveInfluences(const std::string& path, const std::string& check,
                    const InfluenceTable& influences) {
    // The old check goes first: a save cut short leaves an influence file without one, which is
    // never read, rather than new influences beside the old meshes' check.
    const std::string checkPath = InfluenceCheckPath(path);
    if (platform::FileExists(checkPath))
        platform::RemoveFile(checkPath);
    platform::CreateFolderOf(path);  // the influences folder, when it has been removed
    return WriteInfluenceFile(path, influences) && WriteInfluenceCheck(checkPath, check);
}

std::string Calculate(const std::string& path, const std::string& check,
                      const std::vector<Vector>& figure, const std::vector<Vector>& clothing,
                      InfluenceTable& influences, bool saveInfluences, bool fasterAlgorithm,
                      const ReportSink& reports) {
    if (std::string error = CheckMeshes(figure, clothing); !error.empty()) {
        reports.LogLine("\t" + error);
        return error;
    }
    reports.ShowStatus("Calculating influences.");
    const std::size_t before = influences.size();
    const std::size_t limit = InfluenceLimit(figure.size(), clothing.size());
    const bool bounded =
        fasterAlgorithm
            ? Transformer().ComputeInfluences(figure, clothing, influences, reports, limit)
            : ComputeInfluencesByScan(figure, clothing, influences, reports, limit);
    if (!bounded) {
        influences.Truncate(before);
        std::string error = NotOnFigureError(figure, clothing);
        reports.LogLine("\t" + error);
        return error;
    }
    reports.LogLine("\tDone calculating influences");
    if (saveInfluences) {
        // Only a complete file is ever found by a later run.
        if (SaveInfluences(path, check, influences)) {
            reports.LogLine("Done writing influences to file.");
        } else {
            reports.LogLine("Could not write influences to file.");
        }
    }
    return "";
}

}  // namespace

std::string GetInfluences(const std::string& influenceFilePath,
                          const std::vector<Vector>& figureVertices,
                          const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                          bool saveInfluences, bool fasterAlgorithm, const ReportSink& reports) {
    const std::string check = InfluenceCheckText(figureVertices, clothingVertices);
    if (std::ifstream file = OpenFile(influenceFilePath); !file.good()) {
        reports.LogLine("\tNo influences file found. Calculating...");
    } else if (std::string stale = StaleReason(influenceFilePath, check); !stale.empty()) {
        reports.LogLine("\tInfluences file not used: " + stale + ". Calculating...");
    } else {
        reports.LogLine("\tInfluences file found. Reading...");
        reports.ShowStatus("Reading influence file.");
        std::string why =
            ReadInfluences(file, figureVertices, clothingVertices, influences, reports);
        if (why.empty()) {
            reports.LogLine("\tDone reading nfluences from file.");
            return "";
        }
        reports.LogLine("\tInfluences file not used: " + why + ". Calculating...");
    }
    return Calculate(influenceFilePath, check, figureVertices, clothingVertices, influences,
                     saveInfluences, fasterAlgorithm, reports);
}
