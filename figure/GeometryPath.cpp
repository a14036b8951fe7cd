#include "figure/GeometryPath.h"

#include <algorithm>
#include <string_view>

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
    const char separator = rest.find('\\') != std::string::npos ? '\\' : ':';
    const std::string text = DropLeading(rest, separator);
    GeometryPath result;
    // One pass over the components: a path of a million of them stays linear.
    std::string_view component;
    for (std::size_t start = 0; start < text.size(); start += component.size() + 1) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        component = std::string_view(text).substr(start, end - start);
        if (separator == ':' || start != 0)
            result.path += '\\';
        result.path += component;
    }
    result.fileName.assign(component);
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
