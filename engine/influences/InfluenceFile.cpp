/*
 * Reads and writes influence tables as whitespace-separated text: the number of lists, then for
 * each list its length and its pairs of vertex index and weight. Reading passes from a stream
 * through a tokenizer to a parser, which checks a length before the table grows by it. The first
 * problem stops the parser, empties the table and comes back as a message; an empty message means
 * success. Writing gathers text in a buffer and hands it to the stream in large pieces.
 */
#include "engine/influences/InfluenceFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <streambuf>

#include "engine/influences/InfluenceBound.h"
#include "geometry/ShortNumberText.h"
#include "platform/CharacterClass.h"
#include "platform/ReplacingFile.h"

namespace {

// The longest token kept whole: far longer than any number the writer writes.
constexpr std::size_t kMaxToken = 256;

// Whitespace-separated tokens, read in the "C" number format whatever the locale, taken from a
// stream a chunk at a time, so a file is never held whole. A token longer than kMaxToken keeps
// its first characters and a mark, so it reads as no number.
class StreamTokens {
  public:
    explicit StreamTokens(std::istream& in) : in_(in) {}

    // The token is a view into token_, valid until the next call. False means that the input ended
    // or failed before a token began.
    bool Next(std::string_view& token) {
        token_.clear();
        bool cut = false;
        while (true) {
            if (at_ == size_ && !Fill())
                return false;
            if (!platform::IsSpace(buffer_[at_]))
                break;
            ++at_;
        }
        // A token may straddle chunks, so its pieces are appended until whitespace or the end of
        // input. Fill resets at_, which is why start is taken anew each time round.
        while (at_ < size_ || Fill()) {
            const std::size_t start = at_;
            while (at_ < size_ && !platform::IsSpace(buffer_[at_])) ++at_;
            // Keeps what still fits: with 250 characters held and 10 arriving, 6 are appended and
            // the token counts as cut.
            const std::size_t keep =
                std::min(at_ - start, kMaxToken - std::min(kMaxToken, token_.size()));
            token_.append(buffer_ + start, keep);
            cut = cut || keep < at_ - start;
            if (at_ < size_)
                break;
        }
        // Without the dots, the first 256 characters of an overlong weight could still parse as a
        // number.
        if (cut)
            token_ += "...";
        token = token_;
        // from_chars accepts no leading plus, so "+5" is passed on as "5"; a lone "+" stays and
        // fails to parse.
        if (token.size() > 1 && token[0] == '+')
            token.remove_prefix(1);
        return true;
    }

    // Reaching the end sets the stream's eof and fail bits but not bad, so this tells a read error
    // from a short file.
    bool Failed() const { return in_.bad(); }

  private:
    bool Fill() {
        at_ = 0;
        size_ = 0;
        // A short last chunk leaves the stream in a failed state although its characters are used;
        // the next call then stops here.
        if (!in_)
            return false;
        in_.read(buffer_, sizeof buffer_);
        size_ = static_cast<std::size_t>(in_.gcount());
        return size_ > 0;
    }

    // Held by reference, so the stream must outlive this object.
    std::istream& in_;
    // Part of the object itself, which therefore takes over 64 KiB of stack in
    // ReadInfluenceStream.
    char buffer_[1 << 16];
    std::size_t at_ = 0, size_ = 0;
    std::string token_;
};

template <class Number>
bool ParseWhole(std::string_view token, Number& value) {
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end must match too: "12x" yields 12 but stops at the x and is refused.
    return error == std::errc() && end == token.data() + token.size();
}

class InfluenceParser {
  public:
    InfluenceParser(StreamTokens& tokens, std::size_t templateCount, std::size_t clothingCount)
        : tokens_(tokens),
          templateCount_(templateCount),
          clothingCount_(clothingCount),
          limit_(InfluenceLimit(templateCount, clothingCount)) {}

    std::string Parse(InfluenceTable& table, const std::function<void(double)>& progress) {
        std::int32_t count = 0;
        if (std::string error = ReadInt(count, "the list count"); !error.empty())
            return error;
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        if (count < 0 || static_cast<std::size_t>(count) != clothingCount_) {
            return "it holds " + std::to_string(count) + " influence lists for " +
                   std::to_string(clothingCount_) + " clothing vertices";
        }
        // Reserved only after the count has matched the mesh, so a damaged count cannot ask for a
        // huge allocation.
        table.Reserve(static_cast<std::size_t>(count), 0);
        for (std::int32_t i = 0; i < count; ++i) {
            if (i % 100 == 0 && progress)
                progress(static_cast<double>(i) / count);
            if (std::string error = ReadList(i, table); !error.empty())
                return error;
        }
        return "";
    }

  private:
    // Appends list i to table.
    std::string ReadList(std::int32_t i, InfluenceTable& table) {
        const std::string where = "list " + std::to_string(i + 1);
        std::int32_t length = 0;
        if (std::string error = ReadInt(length, where); !error.empty())
            return error;
        // A list names each template vertex at most once.
        if (length < 0 || static_cast<std::size_t>(length) > templateCount_) {
            return where + " has the length " + std::to_string(length);
        }
        // Checked before the list is made, so the table never grows past the limit.
        total_ += static_cast<std::size_t>(length);
        if (total_ > limit_) {
            return "it holds more than " + std::to_string(limit_) + " influences for " +
                   std::to_string(clothingCount_) + " clothing vertices";
        }
        // Items are filled in place, so an error here leaves a half-read list in the table; the
        // free function Parse clears it.
        for (influence& item : table.AppendList(static_cast<std::size_t>(length))) {
            if (std::string error = ReadInt(item.vertexIndex, where); !error.empty())
                return error;
            if (item.vertexIndex < 0 ||
                static_cast<std::size_t>(item.vertexIndex) >= templateCount_) {
                return where + " names template vertex " + std::to_string(item.vertexIndex) +
                       " of " + std::to_string(templateCount_);
            }
            if (std::string error = ReadWeight(item.weight, where); !error.empty())
                return error;
        }
        return "";
    }

    std::string ReadInt(std::int32_t& value, const std::string& where) {
        std::string_view token;
        if (!tokens_.Next(token))
            return "it ends early, in " + where;
        if (!ParseWhole(token, value))
            return where + " holds \"" + Shown(token) + "\"";
        return "";
    }

    std::string ReadWeight(double& value, const std::string& where) {
        std::string_view token;
        if (!tokens_.Next(token))
            return "it ends early, in " + where;
        // from_chars also accepts "inf" and "nan", which the finiteness test turns away.
        if (!ParseWhole(token, value) || !std::isfinite(value)) {
            return where + " holds the weight \"" + Shown(token) + "\"";
        }
        return "";
    }

    // Limits how much of a bad token reaches the message.
    static std::string Shown(std::string_view token) { return std::string(token.substr(0, 40)); }

    StreamTokens& tokens_;
    std::size_t templateCount_;
    std::size_t clothingCount_;
    std::size_t limit_;
    // Running sum of the list lengths accepted so far, across the whole file.
    std::size_t total_ = 0;
};

std::string Parse(StreamTokens& tokens, std::size_t templateCount, std::size_t clothingCount,
                  InfluenceTable& table, const std::function<void(double)>& progress) {
    table.clear();
    std::string error =
        InfluenceParser(tokens, templateCount, clothingCount).Parse(table, progress);
    if (!error.empty())
        table.clear();
    return error;
}

class ChunkedWriter {
  public:
    // Only Text flushes, so a number can push the buffer past kChunk for a moment; the extra 64
    // bytes leave room for that without reallocating.
    explicit ChunkedWriter(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 64); }

    void Int(long long value) {
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        buffer_.append(digits, result.ptr);
    }
    // The stream's default: general format, six significant digits.
    void Weight(double value) {
        char digits[kShortNumberTextMax];
        buffer_.append(digits, WriteShortNumber(digits, value));
    }
    void Text(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kChunk)
            Flush();
    }
    bool Finish() {
        Flush();
        // Flushing the stream as well lets a write error that was still pending show in the
        // returned state.
        out_.flush();
        return static_cast<bool>(out_);
    }

  private:
    static constexpr std::size_t kChunk = 1 << 20;
    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }
    std::ostream& out_;
    std::string buffer_;
};

}  // namespace

namespace {

// A stream over text it does not copy.
class TextBuffer : public std::streambuf {
  public:
    explicit TextBuffer(std::string_view text) {
        // setg takes non-const pointers, but the characters are only read. With no underflow
        // defined, the stream ends where the text does.
        char* start = const_cast<char*>(text.data());
        setg(start, start, start + text.size());
    }
};

}  // namespace

std::string ParseInfluenceText(std::string_view text, std::size_t templateCount,
                               std::size_t clothingCount, InfluenceTable& table,
                               const std::function<void(double)>& progress) {
    TextBuffer buffer(text);
    std::istream in(&buffer);
    return ReadInfluenceStream(in, templateCount, clothingCount, table, progress);
}

std::string ReadInfluenceStream(std::istream& in, std::size_t templateCount,
                                std::size_t clothingCount, InfluenceTable& table,
                                const std::function<void(double)>& progress) {
    StreamTokens tokens(in);
    std::string error = Parse(tokens, templateCount, clothingCount, table, progress);
    // Tested ahead of the parser's own message, because to the parser a read error looks like a
    // file that ends early.
    if (tokens.Failed()) {
        table.clear();
        return "it could not be read";
    }
    return error;
}

// A table with one list holding index 5 at weight 0.25 gives the lines "1", "1" and "5 0.25".
// Weights are rounded to six significant digits, so they may read back slightly changed.
bool WriteInfluences(std::ostream& out, const InfluenceTable& table) {
    ChunkedWriter writer(out);
    writer.Int(static_cast<long long>(table.size()));
    writer.Text("\r\n");
    for (InfluenceView list : table) {
        writer.Int(static_cast<long long>(list.size()));
        writer.Text("\r\n");
        for (const influence& item : list) {
            writer.Int(item.vertexIndex);
            writer.Text(" ");
            writer.Weight(item.weight);
            writer.Text("\r\n");
        }
    }
    return writer.Finish();
}

bool WriteInfluenceFile(const std::string& path, const InfluenceTable& table) {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    // Commit is reached only when the whole table went out without a stream error.
    if (!WriteInfluences(file.Stream(), table))
        return false;
    return file.Commit();
}
