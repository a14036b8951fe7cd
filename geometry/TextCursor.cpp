#include "geometry/TextCursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/CharacterClass.h"
namespace {

// The length of the longest prefix of text that reads as a decimal number, 0 for none.
std::size_t NumberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && platform::IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && platform::IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && platform::IsDigit(text[j])) {
            while (j < text.size() && platform::IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The characters a stream's number extraction takes: NumberPrefixLength, plus an exponent
// marker with its sign even when no digit follows it (the stream takes them, then fails).
std::size_t StreamNumberLength(std::string_view text) {
    std::size_t i = NumberPrefixLength(text);
    if (i == 0 || i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return i;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i;
}

// True when a number too small or too large for a double is too small: the power of ten of its
// first significant digit is below 0.
bool IsUnderflow(std::string_view number) {
    long long power = 0;
    bool seenPoint = false, seenDigit = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (platform::IsDigit(c)) {
            if (!seenDigit && c == '0') {
                if (seenPoint)
                    --power;
                continue;
            }
            seenDigit = true;
            if (!seenPoint)
                ++power;
        }
    }
    // Far beyond any double's range, with room left to add the power without overflow.
    constexpr long long kExponentBound = 1LL << 40;
    long long exponent = 0;
    const std::string_view rest = i < number.size() ? number.substr(i + 1) : std::string_view();
    std::int64_t parsed = 0;
    if (ParseClassicInteger(rest, parsed))
        exponent = std::clamp<long long>(parsed, -kExponentBound, kExponentBound);
    else if (!rest.empty())
        exponent = rest.front() == '-' ? -kExponentBound : kExponentBound;  // too many digits
    return power + exponent <= 0;
}

// How a stream in the classic locale reads a number text of StreamNumberLength: an exponent
// marker without digits fails, a value too small for a double reads as zero, one too large
// fails.
bool ReadStreamNumber(std::string_view number, double& value) {
    const char last = number.back();
    if (last == 'e' || last == 'E' || last == '+' || last == '-')
        return false;
    const bool negative = number.front() == '-';
    if (number.front() == '+')
        number.remove_prefix(1);
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error == std::errc::result_out_of_range && IsUnderflow(number)) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

}  // namespace

bool ParseClassicDouble(std::string_view text, double& value) {
    if (text.empty() || NumberPrefixLength(text) != text.size())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseClassicInteger(std::string_view text, std::int64_t& value) {
    // One sign at most: "+-5" is no number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return false;
    }
    if (text.empty())
        return false;
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

void TextCursor::SkipBlanks() {
    while (pos_ < text_.size() && platform::IsSpace(text_[pos_])) ++pos_;
}

std::string_view TextCursor::NextToken() {
    SkipBlanks();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !platform::IsSpace(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}

bool TextCursor::ExtractDouble(double& value) {
    SkipBlanks();
    const std::string_view rest = text_.substr(pos_);
    const std::size_t length = StreamNumberLength(rest);
    if (length == 0 || !ReadStreamNumber(rest.substr(0, length), value))
        return false;
    pos_ += length;
    return true;
}

bool TextCursor::TokenDouble(double& value) {
    return ParseClassicDouble(NextToken(), value);
}

bool TextCursor::TokenInteger(std::int64_t& value) {
    return ParseClassicInteger(NextToken(), value);
}

bool TextCursor::ReadLine(std::string& line) {
    if (AtEnd())
        return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    std::size_t end = pos_;
    if (end > start && text_[end - 1] == '\r')
        --end;
    line.assign(text_.substr(start, end - start));
    if (pos_ < text_.size())
        ++pos_;  // the LF
    return true;
}

void TextCursor::SkipLine() {
    std::string ignored;
    ReadLine(ignored);
}
