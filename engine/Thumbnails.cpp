/*
 * Copies a clothing's thumbnails beside the output figure file by swapping the last four
 * characters of both paths; the command is logged even when the copy is then skipped.
 */
#include "engine/Thumbnails.h"

#include <algorithm>

#include "platform/Path.h"

namespace {

// "dress.cr2" gives "dress". The min keeps a path shorter than four characters from wrapping the
// subtraction; it gives an empty stem.
std::string Stem(const std::string& path) {
    return path.substr(0, path.size() - std::min<std::size_t>(path.size(), 4));
}

}  // namespace

void CopyThumbnails(const ReportSink& reports, const std::string& clothingPath,
                    const std::string& outputCr2Path) {
    for (const char* extension : {".png", ".rsr"}) {
        const std::string source = Stem(clothingPath) + extension;
        const std::string destination = Stem(outputCr2Path) + extension;
        reports.LogLine("\tcmd: copy \"" + source + "\" \"" + destination + "\"");
        // A clothing chosen as its own output keeps its thumbnails as they are.
        if (source != destination && platform::FileExists(source))
            platform::CopyFileBytes(source, destination);
    }
}
