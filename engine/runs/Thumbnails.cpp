#include "engine/runs/Thumbnails.h"

#include <algorithm>

#include "platform/Path.h"

std::vector<std::string> ThumbnailPaths(const std::string& cr2Path) {
    const std::string stem =
        cr2Path.substr(0, cr2Path.size() - std::min<std::size_t>(cr2Path.size(), 4));
    return {stem + ".png", stem + ".rsr"};
}

void CopyThumbnails(const ReportSink& reports, const std::string& clothingPath,
                    const std::string& outputCr2Path, platform::StagedFileSet& outputs) {
    const std::vector<std::string> sources = ThumbnailPaths(clothingPath);
    const std::vector<std::string> destinations = ThumbnailPaths(outputCr2Path);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string& source = sources[i];
        const std::string& destination = destinations[i];
        reports.LogLine("\tcmd: copy \"" + source + "\" \"" + destination + "\"");
        // A clothing chosen as its own output keeps its thumbnails as they are.
        if (source == destination || !platform::FileExists(source))
            continue;
        // A copy cut short must not take the place of the thumbnail there.
        const std::string staged = outputs.StageOptional(destination);
        if (!platform::CopyFileBytes(source, staged))
            platform::RemoveFile(staged);
    }
}
