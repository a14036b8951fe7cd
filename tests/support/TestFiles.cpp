/*
 * Reads and writes whole files unchanged, byte for byte, and gives tests sorted file lists and
 * split lines to compare.
 */
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Path.h"

std::string ReadFile(const std::string& path) {
    return ReadNativeFile(platform::ToNativePath(path));
}

// A file that cannot be opened reads as an empty string.
std::string ReadNativeFile(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces existing content; the temporary stream closes at the end of the statement, so the file
// can be read straight afterwards.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(platform::ToNativePath(path), std::ios::binary) << bytes;
}

std::vector<std::string> TemporaryFilesUnder(const std::string& folder) {
    std::vector<std::string> found;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(platform::ToNativePath(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.back() == '~')
            found.push_back(entry.path().string());
    }
    // Directory iteration has no specified order.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Accepts both line endings: "a\r\n\nb" gives "a", "" and "b".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
