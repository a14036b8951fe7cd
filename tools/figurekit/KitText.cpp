/*
 * Formats numbers and lines for text files and writes files while keeping a record of each
 * outcome. Text, Bytes, Mesh and VertexList all end in Record, which files the path under written
 * or failed. A failure does not stop later writes, so a caller can write everything and then ask
 * Error once.
 */
#include "tools/figurekit/KitText.h"

#include <charconv>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"

namespace figurekit {

std::string Num(double value) {
    char buffer[32];
    // Adding 0.0 turns -0 into 0. Six digits with sign and exponent fit easily in the buffer, so
    // the result needs no error check.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::string Num3(const Vector& v) {
    return Num(v.x) + " " + Num(v.y) + " " + Num(v.z);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void KitOutput::Folder(const std::string& path) {
    // Every prefix that ends before a backslash, then the whole path.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\')
            continue;
        const std::string prefix = path.substr(0, i);
        // For C:\a\b the prefixes are C:, which is skipped as a drive, then C:\a and C:\a\b.
        if (prefix.empty() || prefix.back() == ':' || platform::DirectoryExists(prefix))
            continue;
        if (!platform::CreateFolder(prefix)) {
            failed_.push_back(prefix);
            return;
        }
    }
}

void KitOutput::Text(const std::string& path, std::string_view content) {
    platform::ReplacingFile file(path);
    if (file.IsOpen())
        file.Stream().write(content.data(), static_cast<std::streamsize>(content.size()));
    // Commit runs only on a file that opened, and its result decides success.
    Record(path, file.IsOpen() && file.Commit());
}

void KitOutput::Bytes(const std::string& path, const std::vector<unsigned char>& content) {
    Text(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void KitOutput::Mesh(const std::string& path, const WavefrontOBJ& mesh) {
    Record(path, mesh.Export(path, false));
}

void KitOutput::VertexList(const std::string& path, const WavefrontOBJ& mesh) {
    Record(path, mesh.SaveVertexList(path));
}

void KitOutput::Record(const std::string& path, bool ok) {
    (ok ? written_ : failed_).push_back(path);
}

std::string KitOutput::Error() const {
    if (failed_.empty())
        return "";
    std::string text = "Could not write:";
    for (const std::string& path : failed_) text += " " + path;
    return text;
}

}  // namespace figurekit
