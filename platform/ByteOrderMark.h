#pragma once
// The UTF-8 byte-order mark (EF BB BF) that some editors put at the start of a text file. It is
// no part of the text: the readers of the system's text files pass over it.
#include <iosfwd>
#include <string_view>

namespace platform {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads past a byte-order mark when the stream stands at its very start (position 0) and the
// mark is there; otherwise reads nothing. A stream that cannot tell its position is left as it
// is. True when a mark was read. A buffer that throws while the mark is looked for leaves the
// stream bad.
bool SkipUtf8ByteOrderMark(std::istream& in);

}  // namespace platform
