#include "figure/GeometryPath.h"

#include <algorithm>
#include <string_view>

#include "platform/Path.h"

namespace {

bool IsLeadingFiller(char c) {
    return c == ' ' || c == '\t' || c == '"';
}

// The line's text without the blanks, tabs and quotes before the path and the blanks and tabs
// after it.
std::string_view Trimmed(std::string_view rest) {
    std::size_t start = 0;
    while (start < rest.size() && IsLeadingFiller(rest[start])) ++start;
    std::size_t end = rest.size();
    while (end > start && (rest[end - 1] == ' ' || rest[end - 1] == '\t')) --end;
    return rest.substr(start, end - start);
}

// A backslash anywhere makes a Windows path. Without one, "/" does, unless a colon other than
// a drive's separates Mac components (a Mac folder name may hold a "/").
bool IsWindowsForm(std::string_view rest) {
    if (rest.find('\\') != std::string_view::npos)
        return true;
    if (rest.find('/') == std::string_view::npos)
        return false;
    const std::string_view path = Trimmed(rest);
    const std::size_t colon = path.find(':');
    return colon == std::string_view::npos ||
           (colon == 1 && path.find(':', colon + 1) == std::string_view::npos);
}

}  // namespace

GeometryPath ConvertGeometryPath(const std::string& rest) {
    const bool windows = IsWindowsForm(rest);
    const auto isSeparator = [windows](char c) {
        return windows ? platform::IsPathSeparator(c) : c == ':';
    };
    std::string_view text = Trimmed(rest);
    GeometryPath result;
    result.rooted = windows && !text.empty() && platform::IsPathSeparator(text.front());
    while (!text.empty() && (isSeparator(text.front()) || IsLeadingFiller(text.front())))
        text.remove_prefix(1);
    // One pass over the components: a path of a million of them stays linear.
    std::string_view component;
    for (std::size_t start = 0; start < text.size(); start += component.size() + 1) {
        const auto next = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start),
                                       text.end(), isSeparator);
        component = text.substr(start, static_cast<std::size_t>(next - text.begin()) - start);
        if (!windows || start != 0)
            result.path += '\\';
        result.path += component;
    }
    result.fileName.assign(component);
    // Nothing named: no path, so a later figureResFile line of the block may still give one.
    if (result.path.empty()) {
        result.rooted = false;
        return result;
    }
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
