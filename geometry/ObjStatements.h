#pragma once
// OBJ text as the statements of its lines, for the mesh reader and the name scanners alike, so
// both see the same statements. A line ends at CR LF, LF or a lone CR; a line that ends in a
// backslash goes on on the next line, the backslash and the line end reading as one blank;
// leading blanks and tabs are no part of a statement; a line left empty holds none. A UTF-8
// byte-order mark at the start of the stream is passed over.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>

#include "geometry/LineEnds.h"
#include "platform/ByteOrderMark.h"
#include "platform/ReadBuffer.h"

struct ObjStatement {
    std::string_view text;   // never empty; begins with neither a blank nor a tab
    std::size_t lineNumber;  // of its first line, counted from 1
};

// The length of the text's front part that holds whole statements: up to and including a line
// end that no backslash continues; 0 when there is none.
std::size_t CompleteObjStatements(const char* text, std::size_t size);

class ObjStatementSplitter {
  public:
    // Calls onStatement(const ObjStatement&) for each statement of [p, end), which ends where
    // CompleteObjStatements says or at the end of the input. The text a statement views is
    // valid during the call only.
    template <class OnStatement>
    void Split(const char* p, const char* end, OnStatement& onStatement) {
        while (p != end) {
            if (IsLineEnd(*p)) {
                CountLineEnd(*p++);
                continue;
            }
            afterCr_ = false;
            const std::size_t lineNumber = lineEnds_ + 1;
            const char* lineEnd = FirstLineEnd(p, end);
            std::string_view text(p, static_cast<std::size_t>(lineEnd - p));
            if (Continues(p, lineEnd, end)) {
                lineEnd = JoinContinuedLines(p, end);
                text = joined_;
            }
            p = lineEnd;
            std::size_t start = 0;
            while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
            if (start < text.size())
                onStatement(ObjStatement{text.substr(start), lineNumber});
        }
    }

  private:
    // A backslash right before a line end, not the input's end, continues the line.
    static bool Continues(const char* line, const char* lineEnd, const char* end) {
        return lineEnd != end && lineEnd != line && lineEnd[-1] == '\\';
    }

    // The LF of a CR LF ends no further line, also when a block boundary lies between them.
    void CountLineEnd(char c) {
        if (c == '\r' || !afterCr_)
            ++lineEnds_;
        afterCr_ = c == '\r';
    }

    // joined_ = the continued line from p on; returns the end of its last line.
    const char* JoinContinuedLines(const char* p, const char* end) {
        joined_.clear();
        for (;;) {
            const char* lineEnd = FirstLineEnd(p, end);
            if (!Continues(p, lineEnd, end)) {
                joined_.append(p, lineEnd);
                return lineEnd;
            }
            joined_.append(p, lineEnd - 1);
            joined_.push_back(' ');
            p = lineEnd;
            CountLineEnd(*p++);
            if (p != end && p[-1] == '\r' && *p == '\n')
                CountLineEnd(*p++);
            afterCr_ = false;
        }
    }

    std::size_t lineEnds_ = 0;
    bool afterCr_ = false;
    std::string joined_;
};

// Reads the stream to its end in blocks of blockSize bytes (a statement longer than a block is
// gathered whole) and calls onStatement(const ObjStatement&) for each statement. A buffer that
// throws goes on throwing; memory that runs out throws std::bad_alloc.
template <class OnStatement>
void ReadObjStatements(std::istream& in, std::size_t blockSize, OnStatement&& onStatement) {
    platform::SkipUtf8ByteOrderMark(in);
    std::istream::sentry ok(in, true);
    if (!ok)
        return;
    std::streambuf* source = in.rdbuf();
    ObjStatementSplitter splitter;
    platform::ReadBuffer block(std::max<std::size_t>(blockSize, 1));
    std::size_t filled = 0;  // bytes of block in use; a partial statement stays at its front
    while (true) {
        if (filled == block.size()) {
            // A very long statement: room for more of it, never more than the input can fill.
            block.Resize(platform::GrownBlockSize(filled, platform::BytesLeft(*source)));
        }
        const auto room = static_cast<std::streamsize>(block.size() - filled);
        const std::streamsize got = room > 0 ? source->sgetn(block.data() + filled, room) : 0;
        const bool atEnd = got <= 0;
        filled += atEnd ? 0 : static_cast<std::size_t>(got);
        const std::size_t complete = atEnd ? filled : CompleteObjStatements(block.data(), filled);
        splitter.Split(block.data(), block.data() + complete, onStatement);
        std::memmove(block.data(), block.data() + complete, filled - complete);
        filled -= complete;
        if (atEnd)
            break;
    }
}
