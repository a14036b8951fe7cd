/*
 * Turns the text after a keyword into a '\' path, component by component, with the latest
 * component kept as the file name. Leading quotes and separators go first, a closing quote last.
 */
#include "figure/GeometryPath.h"

#include <algorithm>

#include "geometry/TextUtils.h"

namespace {

std::string DropLeading(const std::string& text, char separator) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == separator || text[start] == ' ' ||
                                   text[start] == '\t' || text[start] == '"')) {
        ++start;
    }
    return text.substr(start);
}

}  // namespace

GeometryPath ConvertGeometryPath(const std::string& rest) {
    // One backslash is enough to select Windows form, so the colon in C:\a\b.obj stays inside the
    // first component.
    const char separator = rest.find('\\') != std::string::npos ? '\\' : ':';
    std::string text = DropLeading(rest, separator);
    GeometryPath result;
    bool first = true;
    while (!text.empty()) {
        std::string component = GetField(text, separator, 1);
        // Mac form puts '\' before every component, so :a:b.obj gives \a\b.obj; Windows form
        // leaves the first bare for the drive test below.
        if (separator == ':' || !first)
            result.path += '\\';
        result.path += component;
        result.fileName = component;
        // At least one character goes each time, so empty components cannot stall the loop.
        text.erase(0, std::min(text.size(), component.size() + 1));
        first = false;
    }
    // Nothing named: no path, so a later figureResFile line of the block may still give one.
    if (result.path.empty())
        return result;
    if (result.path.back() == '"') {
        result.path.pop_back();
        if (!result.fileName.empty())
            result.fileName.pop_back();
    }
    const bool hasDrive = result.path.size() >= 2 && result.path[1] == ':';
    if (!result.path.starts_with('\\') && !hasDrive)
        result.path.insert(0, 1, '\\');
    return result;
}
