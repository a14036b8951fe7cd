#pragma once
// Whether an index read from a file names an entry of a list of count entries: indices below 0
// (the corners' -1 for "none" among them) never do.
#include <concepts>
#include <cstddef>
#include <type_traits>

template <std::signed_integral Index>
constexpr bool InList(Index index, std::size_t count) {
    return index >= 0 && static_cast<std::make_unsigned_t<Index>>(index) < count;
}
