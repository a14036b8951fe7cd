/*
 * Translates between the program's backslash paths and native ones, and wraps the file operations
 * that take such paths. ToNativePath does the main work: it walks a path component by component
 * and repairs the case of names that are not found as written. The file tests, folder creation,
 * copying and removal pass their paths through it, and they report failure by their result through
 * error codes instead of filesystem exceptions.
 */
#include "platform/Path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // The parameters are unsigned char because tolower is undefined for negative
               // values, which bytes above 127 can be in a plain char.
               return std::tolower(x) == std::tolower(y);
           });
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing and its name is kept.
    return fs::exists(fs::symlink_status(p, ec)) || fs::exists(p, ec);
}

// The entry of folder whose name equals name but for case, or name itself.
std::string MatchInFolder(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // An empty folder means a relative path's first component, which is looked up in the working
    // directory. The first match in directory order wins when several names differ by case alone.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return name;
    for (const auto& entry : it) {
        std::string candidate = entry.path().filename().string();
        if (SameIgnoringCase(candidate, name))
            return candidate;
    }
    return name;
}

}  // namespace

std::string ToNativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    // A path that exists as written costs one check and no folder listing.
    if (native.empty() || Exists(native))
        return native;

    fs::path resolved;
    std::size_t start = 0;
    if (native[0] == '/') {
        resolved = "/";
        start = 1;
    }
    // Once a component is missing even after matching, the ones below it are appended as given
    // without listing folders.
    bool parentExists = true;
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        std::string component = native.substr(start, end - start);
        if (!component.empty()) {
            fs::path exact = resolved / component;
            // With a folder "data" holding "a.txt", "Data\A.TXT" becomes "data/a.txt": "Data" is
            // matched first, then "A.TXT" inside the corrected folder. "." and ".." are left
            // alone, as a directory listing does not contain them.
            if (parentExists && !Exists(exact) && component != "." && component != "..") {
                exact = resolved / MatchInFolder(resolved, component);
            }
            parentExists = parentExists && Exists(exact);
            resolved = exact;
        }
        start = end + 1;
    }
    std::string result = resolved.string();
    // Empty components were dropped above, so a trailing separator has to be put back; the root
    // "/" already ends in one.
    if (native.back() == '/' && (result.empty() || result.back() != '/'))
        result += '/';
    return result;
}

std::string FromNativePath(const std::string& nativePath) {
    std::string path = nativePath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string ShownPath(const std::string& path) {
    return ToNativePath(path);
}

std::string CurrentDirectory() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string() : FromNativePath(cwd.string());
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(ToNativePath(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(ToNativePath(path), ec);
}

bool CreateFolder(const std::string& path) {
    std::error_code ec;
    return fs::create_directory(ToNativePath(path), ec);
}

void CreateFolderOf(const std::string& filePath) {
    // Looks for '\' alone, so filePath must be in Windows form. "data\x.cfg" gives "data"; a bare
    // file name, or one directly below a leading '\', creates nothing.
    const std::size_t slash = filePath.rfind('\\');
    if (slash != std::string::npos && slash > 0 && !DirectoryExists(filePath.substr(0, slash)))
        CreateFolder(filePath.substr(0, slash));
}

bool CopyFileBytes(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(ToNativePath(from), ToNativePath(to), fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    // False also when there was nothing to remove; an empty folder is removed as well.
    return fs::remove(ToNativePath(path), ec);
}

}  // namespace platform
