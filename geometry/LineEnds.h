#pragma once
// Line ends as the readers of text files take them: CR LF, LF or a lone CR each end a line.
#include <cstddef>
#include <cstring>

inline bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The first CR or LF in [p, end), or end.
inline const char* FirstLineEnd(const char* p, const char* end) {
    const auto size = static_cast<std::size_t>(end - p);
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', size));
    if (lf == nullptr)
        lf = end;
    const char* cr =
        static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
    return cr == nullptr ? lf : cr;
}
