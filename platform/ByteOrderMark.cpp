/*
 * Looks for the mark through the stream's buffer, so the stream's own state changes only when a
 * failure is caught.
 */
#include "platform/ByteOrderMark.h"

#include <istream>
#include <streambuf>

namespace platform {

bool SkipUtf8ByteOrderMark(std::istream& in) {
    std::streambuf* source = in.rdbuf();
    if (source == nullptr || !in.good())
        return false;
    using Traits = std::istream::traits_type;
    try {
        // One look at the first byte is all a file without the mark costs.
        if (source->sgetc() != Traits::to_int_type(kUtf8ByteOrderMark[0]))
            return false;
        const std::streampos start = source->pubseekoff(0, std::ios::cur, std::ios::in);
        if (start != std::streampos(0))
            return false;
        char head[3];
        if (source->sgetn(head, 3) == 3 && std::string_view(head, 3) == kUtf8ByteOrderMark)
            return true;
        // Bytes such as EF BB 41 match at first but are text, so reading goes back to the start.
        source->pubseekpos(start, std::ios::in);
    } catch (const std::ios_base::failure&) {
        in.setstate(std::ios::badbit);
    }
    return false;
}

}  // namespace platform
