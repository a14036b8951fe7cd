/*
 * Checks the way from bytes to UTF-8 text: code page 1252 lookup, UTF-8 encoding and UTF-8
 * validation. DisplayTextFromBytes has to keep valid UTF-8 as it is and read other input as code
 * page 1252. The tests loop over small tables of edge values.
 */
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEncodingTest, CodePage1252) {
    // Between 0x80 and 0x9F the code page departs from Latin-1, so 0x80 is the euro sign U+20AC;
    // 0x81 has no character there and keeps its own number.
    const struct {
        unsigned char byte;
        char32_t codePoint;
    } cases[] = {{'A', U'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x92, 0x2019},
                 {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::CodePointOfCp1252(c.byte), c.codePoint) << int(c.byte);
    }
}

// The encoded length grows after 0x7F, 0x7FF and 0xFFFF. Values past 0x10FFFF and surrogates
// become U+FFFD, the bytes EF BF BD.
TEST(TextEncodingTest, Utf8AtEachLengthBoundary) {
    const struct {
        char32_t codePoint;
        std::string utf8;
    } cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xD800, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        platform::AppendUtf8(out, c.codePoint);
        EXPECT_EQ(out, c.utf8) << std::hex << static_cast<unsigned>(c.codePoint);
        if (c.codePoint <= 0x10FFFF && c.codePoint != 0xD800) {
            EXPECT_TRUE(platform::IsValidUtf8(out));
        }
    }
}

// Invalid text is converted byte by byte: the cut-off E2 82 shows as U+00E2 and U+201A.
TEST(TextEncodingTest, InvalidUtf8IsReadAsCodePage1252) {
    const struct {
        std::string bytes;
        bool valid;
        std::string display;
    } cases[] = {
        {"plain", true, "plain"},
        {"Caf\xC3\xA9", true, "Caf\xC3\xA9"},
        {"Caf\xE9", false, "Caf\xC3\xA9"},
        {"\xC0\x80", false, "\xC3\x80\xE2\x82\xAC"},                              // overlong NUL
        {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
        {"\xE2\x82", false, "\xC3\xA2\xE2\x80\x9A"},                              // cut short
        {"\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // > U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(platform::DisplayTextFromBytes(c.bytes), c.display) << c.bytes;
    }
}

}  // namespace
