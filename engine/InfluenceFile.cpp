/*
 * Turns influence text into a table, and a table back into text. Reading goes forward once: the
 * tokenizer cuts the text at whitespace, the parser pulls tokens in file order and checks counts,
 * indices and weights as they arrive, and the first error text passes up unchanged to the entry
 * function, which then empties the table. Writing gathers text in a buffer that goes to the stream
 * in chunks, and the file version commits only after the stream has reported success. Weights are
 * rounded on writing, so a table read back can differ slightly from the one written.
 */
#include "engine/InfluenceFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "geometry/ShortNumberText.h"
#include "platform/ReplacingFile.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Whitespace-separated tokens, read in the "C" number format whatever the locale.
class Tokens {
  public:
    explicit Tokens(std::string_view text) : text_(text) {}

    // false at the end of the text.
    bool Next(std::string_view& token) {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        if (at_ == text_.size())
            return false;
        std::size_t start = at_;
        while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
        // The token is a view into the caller's text, not a copy, so that text must stay alive
        // while tokens are in use.
        token = text_.substr(start, at_ - start);
        // A stream reads a leading plus sign as part of the number.
        if (token.size() > 1 && token[0] == '+')
            token.remove_prefix(1);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

template <class Number>
bool ParseWhole(std::string_view token, Number& value) {
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Stopping before the token's end counts as failure: "12abc" is refused, and so is "1.5" for
    // an integer. A number outside the type's range comes back as an error code.
    return error == std::errc() && end == token.data() + token.size();
}

// Good for one pass over one text, since the token position only moves forward. Its reading
// methods return "" for success and the error text otherwise.
class InfluenceParser {
  public:
    InfluenceParser(std::string_view text, std::size_t templateCount, std::size_t clothingCount)
        : tokens_(text), templateCount_(templateCount), clothingCount_(clothingCount) {}

    std::string Parse(InfluenceTable& table, const std::function<void(double)>& progress) {
        std::int32_t count = 0;
        if (std::string error = ReadInt(count, "the list count"); !error.empty())
            return error;
        // The sign is tested before the cast, which would turn -1 into the largest size_t.
        if (count < 0 || static_cast<std::size_t>(count) != clothingCount_) {
            return "it holds " + std::to_string(count) + " influence lists for " +
                   std::to_string(clothingCount_) + " clothing vertices";
        }
        // The count equals the number of clothing vertices by now, so a wrong number in the text
        // cannot cause a huge reservation.
        table.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            // With 250 lists, progress receives 0, 0.4 and 0.8; the value 1 is not reported here.
            if (i % 100 == 0 && progress)
                progress(static_cast<double>(i) / count);
            table.emplace_back();
            if (std::string error = ReadList(i, table.back()); !error.empty())
                return error;
        }
        return "";
    }

  private:
    std::string ReadList(std::int32_t i, InfluenceList& list) {
        // Messages count lists from 1, so i = 0 is reported as "list 1".
        const std::string where = "list " + std::to_string(i + 1);
        std::int32_t length = 0;
        if (std::string error = ReadInt(length, where); !error.empty())
            return error;
        // A list names each template vertex at most once.
        if (length < 0 || static_cast<std::size_t>(length) > templateCount_) {
            return where + " has the length " + std::to_string(length);
        }
        // The length is bounded by the template size before memory is taken for it.
        list.resize(static_cast<std::size_t>(length));
        for (influence& item : list) {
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
        // from_chars accepts "inf" and "nan" for a double, hence the separate test for a finite
        // value.
        if (!ParseWhole(token, value) || !std::isfinite(value)) {
            return where + " holds the weight \"" + Shown(token) + "\"";
        }
        return "";
    }

    // Cuts the quoted token at 40 characters, so a long run without whitespace does not swell the
    // message.
    static std::string Shown(std::string_view token) { return std::string(token.substr(0, 40)); }

    Tokens tokens_;
    std::size_t templateCount_;
    std::size_t clothingCount_;
};

// Buffers output and hands it on in large blocks. Only Text checks the buffer size, so numbers
// must be followed by a Text call, and there is no flush on destruction: without Finish the tail
// is lost.
class ChunkedWriter {
  public:
    explicit ChunkedWriter(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 64); }

    void Int(long long value) {
        // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot
        // run out of room and its error code is not looked at.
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
    // A stream's error state persists, so this one test also covers the chunks written earlier.
    bool Finish() {
        Flush();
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

std::string ParseInfluenceText(std::string_view text, std::size_t templateCount,
                               std::size_t clothingCount, InfluenceTable& table,
                               const std::function<void(double)>& progress) {
    table.clear();
    std::string error = InfluenceParser(text, templateCount, clothingCount).Parse(table, progress);
    // Lists read before the error are dropped, so a caller cannot mistake a partial table for a
    // whole one.
    if (!error.empty())
        table.clear();
    return error;
}

// A table with one list that binds vertex 3 with weight 0.25 becomes the lines "1", "1" and "3
// 0.25".
bool WriteInfluences(std::ostream& out, const InfluenceTable& table) {
    ChunkedWriter writer(out);
    writer.Int(static_cast<long long>(table.size()));
    writer.Text("\r\n");
    for (const InfluenceList& list : table) {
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
    if (!WriteInfluences(file.Stream(), table))
        return false;
    return file.Commit();
}
