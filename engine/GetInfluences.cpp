/*
 * Fills a table with the influences of figure vertices on clothing vertices, from a stored file
 * when it can be used and otherwise by calculation. OpenFile separates a file that is absent from
 * one that opens but cannot be read, and only a fully read text goes on to ReadInfluences. Every
 * failure on that path is logged and leads to Calculate, so a bad file costs time but does not
 * fail the call. An error is returned only when CheckMeshes rejects the vertices.
 */
#include "engine/GetInfluences.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "app/Globals.h"
#include "engine/InfluenceFile.h"
#include "engine/InfluenceScan.h"
#include "engine/Transformer.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// What opening the influence file gave.
struct OpenedFile {
    bool found = false;  // the stream was good after opening
    bool read = false;   // and its whole text was read
    std::string text;
};

// Returns one of three outcomes: not found, found but broken off while reading, or found with its
// whole text. The caller words its log line by these.
OpenedFile OpenFile(const std::string& path) {
    OpenedFile opened;
    std::ifstream file = platform::OpenInputFile(path);
    if (!file.good())
        return opened;
    opened.found = true;
    // The size is only a hint for the first read.
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    // Clears the error a failed seek may have left, which would otherwise make the next seek and
    // every read fail.
    file.clear();
    file.seekg(0, std::ios::beg);
    // A size of -1 from tellg, an empty file or one of 4 GiB and more skips the single large read,
    // and the chunk loop below then reads everything.
    if (size > 0 && size < (std::streamoff{1} << 32)) {
        opened.text.resize(static_cast<std::size_t>(size));
        file.read(opened.text.data(), size);
        // Cuts the text to the bytes that really arrived, so no zero padding is left at the end.
        opened.text.resize(static_cast<std::size_t>(file.gcount()));
    }
    char chunk[1 << 16];
    // The last, partly filled chunk makes read fail but still has a count above 0. With 100000
    // bytes left, the first pass appends 65536, the second 34464, and the third gets 0 and stops.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
        opened.text.append(chunk, static_cast<std::size_t>(file.gcount()));
    // Reaching the end sets the eof and fail bits on every normal read, so only the bad bit counts
    // as a failure.
    opened.read = !file.bad();
    return opened;
}

bool IsFinite(const Vector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Why the meshes cannot be computed on, or "". Vertex numbers count from 1, as in OBJ files.
std::string CheckMeshes(const std::vector<Vector>& figure, const std::vector<Vector>& clothing) {
    const std::string prefix = "Cannot calculate influences: ";
    // Only an empty figure is refused; clothing without vertices passes, as its loop has nothing
    // to check.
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
std::string ReadInfluences(const std::string& text, const std::vector<Vector>& figure,
                           const std::vector<Vector>& clothing, InfluenceTable& influences,
                           const InfluenceReports& reports) {
    // Parsing goes into a table of its own, so a file rejected halfway leaves nothing behind in
    // the caller's table before the calculation starts.
    InfluenceTable read;
    std::string error = ParseInfluenceText(text, figure.size(), clothing.size(), read,
                                           [&](double fraction) { reports.SetProgress(fraction); });
    if (!error.empty())
        return error;
    influences.insert(influences.end(), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
    return "";
}

std::string Calculate(const std::string& path, const std::vector<Vector>& figure,
                      const std::vector<Vector>& clothing, InfluenceTable& influences,
                      bool saveInfluences, bool fasterAlgorithm, const InfluenceReports& reports) {
    // The check comes before either algorithm, so on an error the caller's table is unchanged and
    // no file is written.
    if (std::string error = CheckMeshes(figure, clothing); !error.empty()) {
        reports.LogLine("\t" + error);
        return error;
    }
    reports.ShowStatus("Calculating influences.");
    if (fasterAlgorithm) {
        Transformer grid;
        grid.ComputeInfluences(figure, clothing, influences, reports);
    } else {
        ComputeInfluencesByScan(figure, clothing, influences, reports);
    }
    reports.LogLine("\tDone calculating influences");
    // A failed write is only logged and the result is still "", because the caller already has the
    // influences in memory.
    if (saveInfluences) {
        // Only a complete file is ever found by a later run.
        if (WriteInfluenceFile(path, influences)) {
            reports.LogLine("Done writing influences to file.");
        } else {
            reports.LogLine("Could not write influences to file.");
        }
    }
    return "";
}

}  // namespace

// Reports go to the global main form; pass your own reports to the other overload to send them
// elsewhere.
std::string GetInfluences(const std::string& influenceFilePath,
                          const std::vector<Vector>& figureVertices,
                          const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                          bool saveInfluences, bool fasterAlgorithm) {
    return GetInfluences(influenceFilePath, figureVertices, clothingVertices, influences,
                         saveInfluences, fasterAlgorithm, ReportsToForm(MainForm));
}

std::string GetInfluences(const std::string& influenceFilePath,
                          const std::vector<Vector>& figureVertices,
                          const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                          bool saveInfluences, bool fasterAlgorithm,
                          const InfluenceReports& reports) {
    // The opened file lives only as long as this if and else, so its text is released before
    // Calculate begins.
    if (OpenedFile file = OpenFile(influenceFilePath); file.found) {
        reports.LogLine("\tInfluences file found. Reading...");
        reports.ShowStatus("Reading influence file.");
        // A text that broke off is never parsed, even if part of it arrived.
        std::string why = file.read ? ReadInfluences(file.text, figureVertices, clothingVertices,
                                                     influences, reports)
                                    : "it could not be read";
        if (why.empty()) {
            reports.LogLine("\tDone reading nfluences from file.");
            return "";
        }
        reports.LogLine("\tInfluences file not used: " + why + ". Calculating...");
    } else {
        reports.LogLine("\tNo influences file found. Calculating...");
    }
    return Calculate(influenceFilePath, figureVertices, clothingVertices, influences,
                     saveInfluences, fasterAlgorithm, reports);
}
