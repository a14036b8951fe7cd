#pragma once
// The substitution alphabet of the vertex-list file names: a fixed permutation of the plain
// alphabet (digits, lower case, upper case, blank, underscore), position for position. The
// figure support data is named with it, so it never changes.
#include <string_view>

inline constexpr std::string_view kScrambleAlphabet =
    "3trWish8lN0kmSuHwe_P Fb7jpaTIK5zDUXyAfxc4V2nJqMZd16LOvoCgEYQ9GRB";
