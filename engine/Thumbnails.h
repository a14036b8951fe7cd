#pragma once
// The library thumbnails of a clothing figure file, copied beside the output figure file.
#include <string>

#include "platform/ReportSink.h"

// For ".png" and then ".rsr": logs "\tcmd: copy " with the source and destination in double
// quotes, then copies clothingPath's stem + extension to outputCr2Path's stem + extension (a
// stem is the path without its last four characters, the extension), replacing a thumbnail
// already there. A missing source is skipped and a failed copy is not reported: thumbnails
// never fail a run. A clothing chosen as its own output is not copied onto itself.
void CopyThumbnails(const ReportSink& reports, const std::string& clothingPath,
                    const std::string& outputCr2Path);
