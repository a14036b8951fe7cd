#include "platform/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>

#include "platform/ByteOrderMark.h"
#include "platform/Exceptions.h"
#include "platform/Path.h"

namespace platform {

namespace {

WholeFileRead Failed(int error, int fallback) {
    return {std::nullopt, error != 0 ? error : fallback};
}

}  // namespace

WholeFileRead ReadWholeFile(const std::string& path) {
    const std::string nativePath = ToNativePath(path);
    if (DirectoryExists(path))
        return Failed(EISDIR, EISDIR);
    errno = 0;
    std::ifstream file(nativePath, std::ios::binary);
    if (!file)
        return Failed(errno, ENOENT);
    try {
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad())
            return Failed(errno, EIO);
        if (bytes.starts_with(kUtf8ByteOrderMark))
            bytes.erase(0, kUtf8ByteOrderMark.size());
        return {std::move(bytes), 0};
    } catch (const std::ios_base::failure&) {
        return Failed(0, EIO);  // the file stopped reading
    } catch (const std::bad_alloc&) {
        return Failed(0, ENOMEM);  // the bytes do not fit in memory
    } catch (const std::length_error&) {
        return Failed(0, ENOMEM);
    }
}

std::optional<std::string> LoadWholeFile(const std::string& path) {
    return ReadWholeFile(path).bytes;
}

std::string CannotOpenFileText(const std::string& path, int error) {
    return "Cannot open file \"" + ToNativePath(path) + "\". " + std::strerror(error);
}

std::string LoadWholeFileOrThrow(const std::string& path) {
    WholeFileRead read = ReadWholeFile(path);
    if (!read.bytes)
        throw EFOpenError(CannotOpenFileText(path, read.error));
    return std::move(*read.bytes);
}

}  // namespace platform
