#pragma once
// Character classes as the classic "C" locale has them, whatever the user's locale: the data-file
// readers and the number text go by these.
namespace platform {

// A blank, tab, line end, vertical tab or form feed.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace platform
