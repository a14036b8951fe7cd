#pragma once
// The bytes of a whole file (Windows-form path), for the readers that parse text: the one place
// that reads a file whole. A UTF-8 byte-order mark at its start is no part of the text and is
// left out. A folder at the path is a file that does not open.
#include <optional>
#include <string>

namespace platform {

// The bytes, or why they could not be read as an errno value: EISDIR for a folder, the open's
// own reason (ENOENT when it gives none), EIO for a read that stopped before the end, ENOMEM for
// bytes that do not fit in memory.
struct WholeFileRead {
    std::optional<std::string> bytes;
    int error = 0;
};

WholeFileRead ReadWholeFile(const std::string& path);

// std::nullopt when the file does not open or cannot be read to its end.
std::optional<std::string> LoadWholeFile(const std::string& path);

// "Cannot open file "<native path>". <reason>": what the platform says of a file it cannot load.
std::string CannotOpenFileText(const std::string& path, int error);

// The bytes; throws EFOpenError "Cannot open file "<native path>". <reason>" when they cannot
// be read.
std::string LoadWholeFileOrThrow(const std::string& path);

}  // namespace platform
