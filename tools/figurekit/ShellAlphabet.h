#pragma once
// The kit names its vertex-list files with the shell's own alphabet, so the program finds them.
#include <string_view>

#include "app/ScrambleAlphabet.h"

namespace figurekit {

inline constexpr std::string_view kShellScrambleAlphabet = kScrambleAlphabet;

// Sets the global scrambleAlphabet to the shell's value (for tests and the demo tool, which
// write a kit without creating the main window).
void UseShellScrambleAlphabet();

}  // namespace figurekit
