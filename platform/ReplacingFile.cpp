/*
 * Collects output in a neighbouring temporary file and swaps it in on Commit; without a successful
 * Commit the destructor deletes it.
 */
#include "platform/ReplacingFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Path.h"

namespace platform {

ReplacingFile::ReplacingFile(const std::string& path)
    : target_(ToNativePath(path)), temporary_(target_ + ".writing~") {
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
}

ReplacingFile::~ReplacingFile() {
    if (committed_)
        return;
    if (stream_.is_open())
        stream_.close();
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
}

bool ReplacingFile::Commit() {
    if (!stream_.is_open())
        return false;
    stream_.flush();
    bool good = stream_.good();
    stream_.close();
    // Buffered data may fail to reach the disk as late as close, so the state is checked again
    // before the old file is replaced.
    if (!good || stream_.fail())
        return false;
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec)
        return false;
    // From here the destructor has nothing to remove.
    committed_ = true;
    return true;
}

}  // namespace platform
