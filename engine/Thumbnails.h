#pragma once
// The library thumbnails of a clothing figure file, copied beside the output figure file.
#include <string>

class TMainForm;

// For ".png" and then ".rsr": logs "\tcmd: copy " with the source and destination in double
// quotes, then copies clothingPath's stem + extension to outputCr2Path's stem + extension (a
// stem is the path without its last four characters, the extension), replacing a thumbnail
// already there. A missing source is skipped and a failed copy is not reported: thumbnails
// never fail a run. A clothing chosen as its own output is not copied onto itself. form
// receives the log lines; a null form logs nothing.
void CopyThumbnails(TMainForm* form, const std::string& clothingPath,
                    const std::string& outputCr2Path);
