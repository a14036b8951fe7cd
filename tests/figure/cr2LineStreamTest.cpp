#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2LineStream.h"

namespace {

TEST(cr2LineStream, WholeLinesWithoutTheirLineEnds) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\r\nb\rc\n", {"a\r", "b\rc"}},
        {std::string(5000, 'x') + "\n", {std::string(5000, 'x')}},
    };
    for (const Case& c : cases) {
        cr2LineStream in(c.text);
        std::vector<std::string> lines;
        std::string_view line;
        while (in.Next(line)) lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(in.Position(), c.text.size());
        EXPECT_FALSE(in.Next(line));
    }
}

TEST(cr2LineStream, ProgressMovesOnlyInStepsOfMoreThanTwoPercent) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "line\n";
    std::vector<double> shown;
    cr2LineStream in(text, [&](double fraction) { shown.push_back(fraction); });
    std::string_view line;
    do {
        in.ReportProgress();
    } while (in.Next(line));
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 50u);
    EXPECT_GT(shown.front(), 0.02);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i] - shown[i - 1], 0.02);
}

}  // namespace
