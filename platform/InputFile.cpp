/*
 * Turns folders away and opens anything else as a binary stream, placed after a leading mark.
 */
#include "platform/InputFile.h"

#include <filesystem>
#include <system_error>

#include "platform/ByteOrderMark.h"
#include "platform/Path.h"

namespace platform {

std::ifstream OpenInputFile(const std::string& path) {
    const std::string native = ToNativePath(path);
    // With an error code the folder check returns false on failure instead of throwing, and the
    // open decides.
    std::error_code ec;
    if (std::filesystem::is_directory(native, ec)) {
        std::ifstream notOpened;  // failed, as a stream whose open failed is
        notOpened.setstate(std::ios::failbit);
        return notOpened;
    }
    std::ifstream file(native, std::ios::binary);
    SkipUtf8ByteOrderMark(file);
    return file;
}

}  // namespace platform
