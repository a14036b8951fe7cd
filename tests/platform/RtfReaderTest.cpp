/*
 * Parses rich text into styled runs and checks the text, the styles and the errors of the reader.
 * Most cases hand a string to ParseRtf and compare its plain text or its runs; the rest go through
 * LoadRtfFile, which takes a path, reads the file and parses it. Failures on that second way, from
 * a missing file to memory running out in the parser, must all arrive as one exception type with
 * the reason in its message.
 */
#include "platform/RtfReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "tests/support/FailingAllocations.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using platform::ParseRtf;
using platform::RgbColour;
using platform::TextRun;
using platform::TextStyle;

// One input and the text it must show. Some literals are split after a hex escape, as in "\xAC"
// "5", because the escape would otherwise take in a following hex digit.
struct PlainCase {
    const char* name;
    std::string rtf;
    std::string expected;  // UTF-8
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

// Input that does not begin as rich text is taken as plain text: CR LF and a lone CR both become
// one line feed. Its bytes stay as they are when they form valid UTF-8, so C3 A9 is kept, while a
// lone E9 is read as code page 1252 and becomes C3 A9.
class RtfPlainText : public ::testing::TestWithParam<PlainCase> {};

// Compares the text alone, so how it is divided into runs does not matter here.
TEST_P(RtfPlainText, Is) {
    EXPECT_EQ(ParseRtf(GetParam().rtf).PlainText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RtfPlainText,
    ::testing::Values(
        PlainCase{"Paragraphs", R"({\rtf1 One\par Two\line Three\tab Four})",
                  "One\nTwo\nThree\tFour"},
        PlainCase{"FileLineEndsMeanNothing", "{\\rtf1 One\r\nTwo\ncontinued}", "OneTwocontinued"},
        PlainCase{"BackslashLineEndIsPar", "{\\rtf1 One\\\r\nTwo}", "One\nTwo"},
        PlainCase{"DelimiterSpaceIsEaten", R"({\rtf1 \b bold\b0  plain})", "bold plain"},
        PlainCase{"NumberEndsTheWord", R"({\rtf1\fs24Text})", "Text"},
        PlainCase{"EscapedSymbols", R"({\rtf1 \{a\} \\b})", "{a} \\b"},
        PlainCase{"HexBytesAreCodePage1252", R"({\rtf1 Caf\'e9 \'80\'93x\'94})",
                  "Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D"},
        PlainCase{"UnicodeSkipsOneFallback", R"({\rtf1 \u8364?5})",
                  "\xE2\x82\xAC"
                  "5"},
        PlainCase{"UnicodeNegativeParameter", R"({\rtf1 \u-3913?})", "\xEF\x82\xB7"},
        PlainCase{"UcZeroSkipsNothing", R"({\rtf1\uc0\u233 x})", "\xC3\xA9x"},
        PlainCase{"UcTwoSkipsHexAndText", R"({\rtf1\uc2\u233\'e9x!})", "\xC3\xA9!"},
        PlainCase{"UcIsScopedToItsGroup", R"({\rtf1{\uc2\u233 ab}\u233 cd})",
                  "\xC3\xA9\xC3\xA9"
                  "d"},
        PlainCase{"SkipStopsAtGroupEnd", R"({\rtf1{\u233}x})", "\xC3\xA9x"},
        PlainCase{"SurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},
        PlainCase{"LoneHighSurrogate", R"({\rtf1 \u-10179?x})", "\xEF\xBF\xBDx"},
        PlainCase{"NamedCharacters", R"({\rtf1 \lquote a\rquote \endash\emdash\bullet})",
                  "\xE2\x80\x98"
                  "a\xE2\x80\x99\xE2\x80\x93\xE2\x80\x94\xE2\x80\xA2"},
        PlainCase{"TablesAndInfoSkipped",
                  R"({\rtf1{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}}{\info{\title T}})"
                  R"({\colortbl;\red1\green2\blue3;}Body})",
                  "Body"},
        PlainCase{"StarDestinationsSkipped",
                  R"({\rtf1{\*\generator Writer 1.0;}{\*\unknown{\nested x}}Body})", "Body"},
        PlainCase{"FieldShowsItsResult",
                  R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})", "Link"},
        PlainCase{"HexInSkippedGroupIsConsumed", R"({\rtf1{\*\x \'7d}ok})", "ok"},
        PlainCase{"BinaryDataSkipped", "{\\rtf1{\\*\\blob\\bin3 }}{}ok}", "ok"},
        PlainCase{"UnknownWordsIgnored", R"({\rtf1\pard\qc\sa200\lang1033 Text})", "Text"},
        PlainCase{"TextAfterDocumentIgnored", "{\\rtf1 In}Out", "In"},
        PlainCase{"UnclosedDocument", R"({\rtf1 Open{\b more)", "Openmore"},
        PlainCase{"TruncatedEscapes", R"({\rtf1 a\'4)", "a"},
        PlainCase{"PlainTextFile", "Line one\r\nLine two\rthree\n", "Line one\nLine two\nthree\n"},
        PlainCase{"PlainTextCodePage", "Caf\xE9", "Caf\xC3\xA9"},
        PlainCase{"PlainTextUtf8Kept", "Caf\xC3\xA9", "Caf\xC3\xA9"}, PlainCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<PlainCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

// Sizes are in points, while \fs counts half points, so \fs32 is 16 here. Text with no \fs has
// size 12, and the default colour is black.
TextStyle Style(bool bold, bool italic, bool underline, double size, RgbColour colour = {}) {
    TextStyle style;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    style.fontSize = size;
    style.colour = colour;
    return style;
}

TEST(RtfReaderTest, StylesBelongToTheirGroups) {
    // Closing the group restores the style from before it, so "c" matches "a" again. \b0 and
    // \plain both lead back to the default style, which is why "e" and "f" join into one run.
    auto text = ParseRtf(R"({\rtf1{\colortbl ;\red255\green0\blue0;}a{\b\i\ul\fs32\cf1 b}c)"
                         R"(\b d\b0 e\plain f})");
    const RgbColour red{255, 0, 0};
    std::vector<TextRun> expected = {
        {"a", Style(false, false, false, 12)},  {"b", Style(true, true, true, 16, red)},
        {"c", Style(false, false, false, 12)},  {"d", Style(true, false, false, 12)},
        {"ef", Style(false, false, false, 12)},
    };
    EXPECT_EQ(text.runs, expected);
}

TEST(RtfReaderTest, ColourTableEntries) {
    // The empty entry before the first semicolon is number 0, the automatic colour, so \cf1 means
    // the first colour written out. \cf0 and the unknown \cf9 give the same style, and "c" and "d"
    // share a run: five letters make four runs.
    auto text = ParseRtf(R"({\rtf1{\colortbl;\red0\green128\blue255;\red300\green0\blue0;})"
                         R"(\cf1 a\cf2 b\cf0 c\cf9 d\ul0\ulnone\b1 e})");
    ASSERT_EQ(text.runs.size(), 4u);
    EXPECT_EQ(text.runs[0].style.colour, (RgbColour{0, 128, 255}));
    EXPECT_EQ(text.runs[1].style.colour, (RgbColour{255, 0, 0}));  // clamped
    EXPECT_EQ(text.runs[2].text, "cd");                            // auto and unknown: black
    EXPECT_EQ(text.runs[2].style.colour, RgbColour{});
    EXPECT_TRUE(text.runs[3].style.bold);
}

// The source folder is a native path, and LoadRtfFile is given the backslash form.
std::string FixturePath() {
    return platform::FromNativePath(std::string(FITLOOM_SOURCE_DIR) +
                                    "/tests/fixtures/platform/topic.rtf");
}

TEST(RtfReaderTest, ReadsATopicFile) {
    auto text = platform::LoadRtfFile(FixturePath());
    EXPECT_EQ(text.PlainText(),
              "Weld clothing\n\nWelding joins vertices closer than the amount\xE2\x80\x99s "
              "tolerance.\tTry 1 first;\na larger amount joins more {and may close gaps}.\n"
              "Caf\xC3\xA9 \xE2\x82\xAC 10\n");
    // This must be an ASSERT, because the lines below index into the runs.
    ASSERT_EQ(text.runs.size(), 8u);
    EXPECT_EQ(text.runs[0].text, "Weld clothing");
    EXPECT_EQ(text.runs[0].style, Style(true, false, false, 14, RgbColour{192, 0, 0}));
    EXPECT_EQ(text.runs[2].text, "1");
    EXPECT_EQ(text.runs[2].style, Style(false, true, false, 10));
    EXPECT_EQ(text.runs[4].text, "Caf\xC3\xA9");
    EXPECT_TRUE(text.runs[4].style.underline);
    EXPECT_EQ(text.runs[6].text, "10");
    EXPECT_EQ(text.runs[6].style.colour, (RgbColour{0, 0, 255}));

    const std::string bytes =
        ReadNativeFile(std::string(FITLOOM_SOURCE_DIR) + "/tests/fixtures/platform/topic.rtf");
    // Parsing the raw bytes must give the same runs as loading by path, so loading adds nothing of
    // its own to the result.
    EXPECT_EQ(ParseRtf(bytes).runs, text.runs);
}

// Every way a topic cannot be read ends in the one file-open error, naming why.
struct UnreadableCase {
    const char* name;
    std::string relativePath;   // in the temporary folder, or a full path from the root
    std::string contents;       // written there unless empty
    std::size_t failFromBytes;  // 0: memory does not run out
    // The system's wording for the error, which ends the message after the native path.
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfUnreadableTopic : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(RtfUnreadableTopic, RaisesTheFileOpenError) {
    const UnreadableCase& c = GetParam();
    if (c.failFromBytes != 0 && !FailingAllocations::Works())
        GTEST_SKIP() << "the sanitizer's allocator cannot be made to run out";
    TempFolder temp;
    // One folder serves two cases: it is the parent of the missing file, and it is itself the path
    // opened as a file.
    std::filesystem::create_directory(temp.Native() + "/error");
    const bool full = c.relativePath.starts_with("\\");
    const std::string path = full ? c.relativePath : temp.PathOf(c.relativePath);
    // The case that reads under \proc needs a system with that file and is skipped elsewhere.
    if (full && !std::filesystem::exists(platform::ToNativePath(path)))
        GTEST_SKIP() << path << " is not on this system";
    // The missing-file case relies on nothing being written for empty contents.
    if (!c.contents.empty())
        std::ofstream(platform::ToNativePath(path), std::ios::binary) << c.contents;
    try {
        // Declared inside the try block so that it is destroyed before the handler runs; the
        // handler builds strings and needs memory again.
        FailingAllocations memory(c.failFromBytes);
        platform::LoadRtfFile(path);
        ADD_FAILURE() << "loaded " << path;
    } catch (const platform::EFOpenError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot open file \"" + platform::ToNativePath(path) + "\". " + c.reason);
    }
}

// The large file, at 300 KiB, is over this limit and fails while it is read. The nested one is
// only 20,008 bytes, so it is read whole, and the limit is reached by what the parser keeps for
// 20,000 open groups.
constexpr std::size_t kQuarterMegabyte = 256 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Table, RtfUnreadableTopic,
    ::testing::Values(
        UnreadableCase{"Missing", "error\\no_runtime.rtf", "", 0, "No such file or directory"},
        UnreadableCase{"AFolderAtItsPath", "error", "", 0, "Is a directory"},
        // The kernel refuses to read a process's memory at address 0 with EIO.
        UnreadableCase{"ReadErrorAfterItOpened", "\\proc\\self\\mem", "", 0, "Input/output error"},
        UnreadableCase{"ReadingRunsOutOfMemory", "big.rtf",
                       "{\\rtf1 " + std::string(300 * 1024, 'a') + "}", kQuarterMegabyte,
                       "Cannot allocate memory"},
        // A small file whose nested groups outgrow memory only while parsed.
        UnreadableCase{"ParsingRunsOutOfMemory", "deep.rtf",
                       "{\\rtf1" + std::string(20000, '{') + "x}", kQuarterMegabyte,
                       "Cannot allocate memory"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(RtfReaderTest, FindsATopicWhoseCaseDiffers) {
    TempFolder temp;
    // The name on disk and the name asked for differ in both stem and extension.
    std::ofstream(temp.Native() + "/Weld.RTF", std::ios::binary) << "{\\rtf1 Weld}";
    EXPECT_EQ(platform::LoadRtfFile(temp.Path() + "\\weld.rtf").PlainText(), "Weld");
}

}  // namespace
