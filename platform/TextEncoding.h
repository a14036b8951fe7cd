#pragma once
// Turning the program's 8-bit text into UTF-8 for display. Help topics and text typed on the
// original platform are in the Windows Western code page (1252).
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of a byte of code page 1252; the five bytes the code page leaves
// undefined map to the control characters of the same number, as the platform does.
char32_t CodePointOfCp1252(unsigned char byte);

// Appends a code point as UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);

// Text that is valid UTF-8 is kept as it is; anything else is read as code page 1252.
std::string DisplayTextFromBytes(std::string_view bytes);

}  // namespace platform
