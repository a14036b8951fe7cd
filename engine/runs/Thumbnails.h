#pragma once
// The library thumbnails of a clothing figure file, copied beside the output figure file.
#include <string>
#include <vector>

#include "platform/ReportSink.h"
#include "platform/StagedFileSet.h"

// The thumbnails of the figure file at cr2Path: its stem (the path without its last four
// characters, the extension) + ".png", then + ".rsr".
std::vector<std::string> ThumbnailPaths(const std::string& cr2Path);

// For ".png" and then ".rsr": logs "\tcmd: copy " with the source and destination in double
// quotes, then copies clothingPath's thumbnail to outputCr2Path's, written to the name outputs
// stages for it (optional: thumbnails never fail a run), so that it replaces a thumbnail already
// there only when outputs is committed. A missing source is skipped and a failed copy is not
// reported. A clothing chosen as its own output is not copied onto itself.
void CopyThumbnails(const ReportSink& reports, const std::string& clothingPath,
                    const std::string& outputCr2Path, platform::StagedFileSet& outputs);
