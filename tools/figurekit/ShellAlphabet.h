#pragma once
// The shell's scrambleAlphabet, copied here because the kit is built without the main window:
// the kit's vertex-list files must carry the names the program forms. It must stay equal to the
// shell's own value.
#include <string_view>

namespace figurekit {

inline constexpr std::string_view kShellScrambleAlphabet =
    "3trWish8lN0kmSuHwe_P Fb7jpaTIK5zDUXyAfxc4V2nJqMZd16LOvoCgEYQ9GRB";

// Sets the global scrambleAlphabet to the shell's value (for tests and the demo tool, which
// write a kit without creating the main window).
void UseShellScrambleAlphabet();

}  // namespace figurekit
