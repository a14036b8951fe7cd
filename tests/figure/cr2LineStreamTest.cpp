/*
 * Runs cr2LineStream over in-memory text and compares the lines it hands out, and the CR LF copy
 * it writes alongside, with exact expected strings. ReadAll drains one stream and returns both
 * results; the table test calls it for each text at several chunk sizes. The other two tests drive
 * a stream by hand: one stops after the first line, the other records the progress fractions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "figure/cr2LineStream.h"

namespace {

struct Read {
    std::vector<std::string> lines;
    std::string copy;
};

Read ReadAll(const std::string& text, std::size_t chunkSize) {
    std::istringstream in(text);
    std::ostringstream copy;
    cr2LineStream stream(in, &copy, text.size(), {}, chunkSize);
    Read result;
    std::string_view line;
    while (stream.Next(line)) result.lines.emplace_back(line);
    // Once the end is reached, a further Next must stay false. The copy is complete only after
    // FinishCopy, so it is taken last.
    EXPECT_EQ(stream.Position(), text.size());
    EXPECT_FALSE(stream.Next(line));
    EXPECT_TRUE(stream.FinishCopy());
    EXPECT_FALSE(stream.ReadFailed());
    result.copy = copy.str();
    return result;
}

TEST(cr2LineStream, WholeLinesWithoutTheirLineEndsAtEveryChunkSize) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string copy;
    } cases[] = {
        {"", {}, "\r\n"},
        {"a", {"a"}, "a\r\n\r\n"},
        {"a\r\nb\nc", {"a", "b", "c"}, "a\r\nb\r\nc\r\n\r\n"},
        {"a\n\n", {"a", ""}, "a\r\n\r\n\r\n"},
        {"\r\n", {""}, "\r\n\r\n"},
        {"a\r\r\nb\rc\n", {"a", "", "b", "c"}, "a\r\n\r\nb\r\nc\r\n\r\n"},
        {"a\rb\r\rc\r", {"a", "b", "", "c"}, "a\r\nb\r\n\r\nc\r\n\r\n"},
        {"\r\n\r\r\n\n", {"", "", "", ""}, "\r\n\r\n\r\n\r\n\r\n"},
        {"\xEF\xBB\xBF{\r\n}", {"{", "}"}, "{\r\n}\r\n\r\n"},
        {"\xEF\xBB{", {"\xEF\xBB{"}, "\xEF\xBB{\r\n\r\n"},
        {std::string(5000, 'x') + "\r\nend",
         {std::string(5000, 'x'), "end"},
         std::string(5000, 'x') + "\r\nend\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // Size 1 puts the CR and LF of one line end, and the three bytes of a byte-order mark,
        // into different chunks, so the stream must carry its state across chunks.
        for (std::size_t chunkSize : {1, 2, 3, 7, 64, 1 << 20}) {
            const Read read = ReadAll(c.text, chunkSize);
            EXPECT_EQ(read.lines, c.lines) << c.text.substr(0, 20) << " chunk " << chunkSize;
            EXPECT_EQ(read.copy, c.copy) << c.text.substr(0, 20) << " chunk " << chunkSize;
        }
    }
}

TEST(cr2LineStream, FinishCopyCopiesTheLinesNotRead) {
    std::istringstream in("{\na\n}\njunk after\n");
    std::ostringstream copy;
    cr2LineStream stream(in, &copy, 0, {}, 4);
    std::string_view line;
    ASSERT_TRUE(stream.Next(line));
    EXPECT_EQ(line, "{");
    EXPECT_TRUE(stream.FinishCopy());
    EXPECT_EQ(copy.str(), "{\r\na\r\n}\r\njunk after\r\n\r\n");
}

TEST(cr2LineStream, ProgressMovesOnlyInStepsOfMoreThanTwoPercent) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "line\n";
    std::istringstream in(text);
    std::vector<double> shown;
    cr2LineStream stream(in, nullptr, text.size(),
                         [&](double fraction) { shown.push_back(fraction); });
    std::string_view line;
    do {
        stream.ReportProgress();
    } while (stream.Next(line));
    ASSERT_FALSE(shown.empty());
    // The text has 5000 bytes, so a step needs more than 100 of them, at least 21 lines; fewer
    // than 50 such steps fit.
    EXPECT_LE(shown.size(), 50u);
    EXPECT_GT(shown.front(), 0.02);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i] - shown[i - 1], 0.02);
}

}  // namespace
