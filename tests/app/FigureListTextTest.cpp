#include "app/FigureListText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

// What a record is read as, without the vertex-list path (the catalogue sets it).
struct Record {
    std::string name, folder, intermediate, fixPrefix;
    Vector scale, translation;
};

// Doubles are compared exactly, so 1.1 in the text must become the same double as 1.1 in the
// source. A non-empty vertexListPath also counts as a difference, because the parser must leave it
// alone.
bool operator==(const Record& a, const FigureInfo& b) {
    return a.name == b.name && a.folder == b.folder && a.intermediate == b.intermediateName &&
           a.fixPrefix == b.fixPrefix && a.scale == b.scale && a.translation == b.translation &&
           b.vertexListPath.empty();
}

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<Record> records;
};

// The text fields within each record differ from one another, so a reader that mixed up two of
// them would fail.
const Record kAnn{"Ann", "AnnDir", "Base", "ann", {1, 1.5, 2}, {0, -0.25, 3}};
const Record kBob{"Bob", "BobDir", "Ann", "bob", {0.9, 1, 1.1}, {0.01, 0, 0}};

// These strings have to stand above kReadCases, which joins them while it is being initialised;
// within one file that happens from top to bottom.
const std::string kAnnLf = "Ann\n\nAnnDir^Base^ann\n1 1.5 2\n0 -0.25 3\n";
const std::string kBobLf = "Bob\n\nBobDir^Ann^bob\n0.9 1 1.1\n0.01 0 0\n";

// Makes lines just at and beyond the limit of 254 characters.
std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

const ReadCase kReadCases[] = {
    {"empty text", "", {}},
    {"LF", kAnnLf + kBobLf, {kAnn, kBob}},
    {"CR LF",
     "Ann\r\n\r\nAnnDir^Base^ann\r\n1 1.5 2\r\n0 -0.25 3\r\nBob\r\n\r\nBobDir^Ann^bob\r\n"
     "0.9 1 1.1\r\n0.01 0 0\r\n",
     {kAnn, kBob}},
    {"no final line end", kAnnLf + "Bob\n\nBobDir^Ann^bob\n0.9 1 1.1\n0.01 0 0", {kAnn, kBob}},
    {"reserved line ignored", "Ann\nanything here\nAnnDir^Base^ann\n1 1.5 2\n0 -0.25 3\n", {kAnn}},
    {"no ^: the whole line is the folder",
     "Ann\n\nAnn Dir\n1 1 1\n0 0 0\n",
     {{"Ann", "Ann Dir", "", "", {1, 1, 1}, {0, 0, 0}}}},
    {"adjacent ^ give an empty field",
     "Ann\n\nAnnDir^^ann\n1 1 1\n0 0 0\n",
     {{"Ann", "AnnDir", "", "ann", {1, 1, 1}, {0, 0, 0}}}},
    {"numbers are one run of six; the rest of the sixth's line is skipped",
     "Ann\n\nA^B^c\n1 2\n3 4\n5 6 7 junk\n" + kBobLf,
     {{"Ann", "A", "B", "c", {1, 2, 3}, {4, 5, 6}}, kBob}},
    {"signs and exponents in the C format",
     "Ann\n\nA^B^c\n+1 -2 1e-3\n2.5E2 .5 -0\n",
     {{"Ann", "A", "B", "c", {1, -2, 0.001}, {250, 0.5, 0}}}},
    {"a value too small for a double reads as 0 and the figures after it stay",
     "Ann\n\nA^B^c\n1e-400 1 -1e-400\n0 0 0\n" + kBobLf,
     {{"Ann", "A", "B", "c", {0, 1, 0}, {0, 0, 0}}, kBob}},
    {"a value too large for a double ends the reading",
     "Ann\n\nA^B^c\n1 1e400 1\n0 0 0\n" + kBobLf,
     {{"Ann", "A", "B", "c", {1, 0, 0}, {}}}},
    {"a bad number: the record keeps what was read, reading ends",
     "Ann\n\nA^B^c\n1 x 1\n0 0 0\n" + kBobLf,
     {{"Ann", "A", "B", "c", {1, 0, 0}, {0, 0, 0}}}},
    {"a comma is no decimal point",
     "Ann\n\nA^B^c\n1,5 1 1\n0 0 0\n" + kBobLf,
     {{"Ann", "A", "B", "c", {1, 0, 0}, {0, 0, 0}}}},
    {"a doubled sign is no number",
     "Ann\n\nA^B^c\n1 +-2 1\n0 0 0\n",
     {{"Ann", "A", "B", "c", {1, 0, 0}, {}}}},
    {"inf is no number", "Ann\n\nA^B^c\ninf 1 1\n0 0 0\n", {{"Ann", "A", "B", "c", {}, {}}}},
    {"numbers missing at the end", "Ann\n\nA^B^c\n1 2", {{"Ann", "A", "B", "c", {1, 2, 0}, {}}}},
    {"a name alone at the end", kAnnLf + "Bob", {kAnn, {"Bob", "", "", "", {}, {}}}},
    {"blank lines at the end make no figure", kAnnLf + "\n\r\n", {kAnn}},
    {"duplicates are returned as they stand", kAnnLf + kAnnLf, {kAnn, kAnn}},
    {"a name of 254 characters is read",
     Repeat('n', 254) + "\n\nA^B^c\n1 1 1\n0 0 0\n",
     {{Repeat('n', 254), "A", "B", "c", {1, 1, 1}, {0, 0, 0}}}},
    {"a longer name line ends the reading",
     kAnnLf + Repeat('n', 255) + "\n\nA^B^c\n1 1 1\n0 0 0\n",
     {kAnn}},
    {"a longer line 3 keeps its first 254 characters and ends the reading",
     "Ann\n\n" + Repeat('f', 300) + "\n1 1 1\n0 0 0\n" + kBobLf,
     {{"Ann", Repeat('f', 254), "", "", {}, {}}}},
};

TEST(FigureListTextTest, ReadsRecordsUntilTheFirstNameLineThatFails) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureInfo> figures = ParseFigureList(c.text);
        // An assertion rather than an expectation, since the loop indexes both vectors.
        ASSERT_EQ(figures.size(), c.records.size());
        for (std::size_t i = 0; i < figures.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(c.records[i] == figures[i]) << figures[i].name;
        }
    }
}

// Leaves vertexListPath empty, which the comparison with Record requires.
FigureInfo Figure(const std::string& name, const std::string& folder,
                  const std::string& intermediate, const std::string& fixPrefix, Vector scale,
                  Vector translation) {
    FigureInfo f;
    f.name = name;
    f.folder = folder;
    f.intermediateName = intermediate;
    f.fixPrefix = fixPrefix;
    f.scale = scale;
    f.translation = translation;
    return f;
}

// Empty fields still get both ^ signs, so the third line of a bare record is "^^" and the record
// keeps its five lines. An empty catalogue gives empty text.
TEST(FigureListTextTest, WritesFiveLinesPerRecordWithCrLf) {
    FigureInfo ann = Figure("Ann", "AnnDir", "Base", "ann", {1, 1.5, 2}, {0, -0.25, 3});
    ann.vertexListPath = "not written";
    const FigureInfo bare = Figure("B", "", "", "", {1, 1, 1}, {});
    EXPECT_EQ(FormatFigureList({ann, bare}),
              "Ann\r\n\r\nAnnDir^Base^ann\r\n1 1.5 2\r\n0 -0.25 3\r\n"
              "B\r\n\r\n^^\r\n1 1 1\r\n0 0 0\r\n");
    EXPECT_EQ(FormatFigureList({}), "");
}

struct NumberCase {
    double value;
    const char* text;
};

// Six significant digits or fewer as a stream writes them by default; more only where the value
// needs them to read back exactly.
TEST(FigureListTextTest, WritesTheShortestNumberThatReadsBackExactly) {
    // 1234567 has seven digits and must not be rounded to the six a stream shows by default. One
    // third needs sixteen digits, and 0.1 + 0.2 needs seventeen to differ from 0.3.
    const NumberCase cases[] = {
        {1, "1"},
        {0.95, "0.95"},
        {-0.25, "-0.25"},
        {100000, "100000"},
        {1e-05, "1e-05"},
        {1234567, "1234567"},
        {123456.7, "123456.7"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {1e300, "1e+300"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = FormatCatalogueNumber(c.value);
        EXPECT_EQ(text, c.text);
        // The result of from_chars is not looked at: a failed parse leaves 0 here, and none of the
        // cases is 0.
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value);
    }
}

// Covers what the fixed texts cannot: long fractions, a very small number, and names with a space,
// a hyphen and a dot.
TEST(FigureListTextTest, WrittenRecordsReadBackUnchanged) {
    std::vector<FigureInfo> figures;
    // Takes the values 0.1, 0.47 and 0.84, and the products and quotients below turn them into
    // numbers with many digits.
    double v = 0.1;
    for (const char* name : {"Ann", "Figure B", "x-y.z"}) {
        figures.push_back(Figure(name, std::string(name) + "Dir", "Ann", "p", {v, v * 3, 1 / v},
                                 {-v, v / 7, 1e-9 * v}));
        v += 0.37;
    }
    const std::vector<FigureInfo> back = ParseFigureList(FormatFigureList(figures));
    ASSERT_EQ(back.size(), figures.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        // The originals are repacked as Records so that the same exact comparison serves here too.
        const Record expected{figures[i].name,      figures[i].folder, figures[i].intermediateName,
                              figures[i].fixPrefix, figures[i].scale,  figures[i].translation};
        EXPECT_TRUE(expected == back[i]) << i;
    }
}

}  // namespace
