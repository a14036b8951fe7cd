#pragma once
// Reads the rich-text topics of the help and error windows into styled text.
//
// Understood: groups; \par, \line, \tab and a few named characters (quotes, dashes, bullet);
// \b, \i, \ul with their "0" forms, \plain, \fs (half points), \cf with the colour table;
// \'hh bytes (code page 1252) and \uN characters with the \ucN skip count; \{ \} \\.
// Font tables, style sheets, \info, pictures, headers and footers and every \* destination are
// skipped; any other control word is ignored. Text that does not start with "{\rtf" is taken
// as plain text.
#include <string>

#include "platform/RichText.h"

namespace platform {

RichText ParseRtf(const std::string& text);

// Reads the file at a Windows-form path and parses it. Throws EFOpenError
// "Cannot open file "<native path>". <reason>" when it cannot be read or does not fit in memory.
RichText LoadRtfFile(const std::string& path);

}  // namespace platform
