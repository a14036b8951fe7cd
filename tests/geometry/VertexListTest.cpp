/*
 * Checks the vertex list format from its number encoding up to whole files. WriteVertexList puts
 * out an encoded count and then three coordinates per vertex, each multiplied by four and cut to
 * six significant digits; ReadVertexList reverses this and reports progress and log lines through
 * a ReportSink. Most reader tests feed the writer's output back through Read and compare vertices
 * and log. Later tests go through WavefrontOBJ and real files, check how list names are built, and
 * end with BuildFigureVertexList, which joins these steps and depends on the global data folder
 * and alphabet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "app/FigureVertexList.h"
#include "app/Globals.h"
#include "geometry/TextUtils.h"
#include "geometry/VertexList.h"
#include "geometry/VertexListName.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/TempFolder.h"

namespace {

// A permutation of the plain alphabet, as the shell's is.
const std::string kAlphabet = "3trWish8lN0kmSuHwe_P Fb7jpaTIK5zDUXyAfxc4V2nJqMZd16LOvoCgEYQ9GRB";

// Collects what a reader reports, in order, so that a test can compare it whole.
struct Recorder {
    std::vector<double> progress;
    std::vector<std::string> log;
    // The callbacks hold a pointer to this recorder, so it must outlive the sink and stay in
    // place.
    ReportSink Report() {
        ReportSink reports;
        reports.setProgress = [this](double f) { progress.push_back(f); };
        reports.logLine = [this](std::string_view line) { log.emplace_back(line); };
        return reports;
    }
};

std::vector<Vector> Read(const std::string& text, VertexListOptions options, Recorder& recorder) {
    std::istringstream in(text);
    return ReadVertexList(in, "test.bob", options, recorder.Report());
}

std::string Written(const std::vector<Vector>& vertices) {
    std::ostringstream out;
    WriteVertexList(out, vertices);
    return out.str();
}

// Each vertex differs from the others, so a test can tell which one it got. Even for 52000
// vertices the largest stored value is 51999 * 3 * 4 = 623988, still six digits, so comparisons
// may be exact.
std::vector<Vector> Numbered(int count) {
    std::vector<Vector> vertices;
    for (int i = 0; i < count; ++i)
        vertices.push_back({i * 1.0, i * 2.0, i * -3.0});  // exact in six digits
    return vertices;
}

// Takes a native path, so callers convert backslash paths first. The temporary stream closes at
// the end of the statement, and the file is complete on return.
void WriteText(const std::string& nativePath, const std::string& text) {
    std::ofstream(nativePath, std::ios::binary) << text;
}

const std::string kShortLine =
    "\tVertex list file ended before all its vertices were read: test.bob";
const std::string kNoHhfLine = "\tNot including head, hands, or feet";

TEST(VertexListEncoding, CountsDecodeToThemselvesOverTheWholeRange) {
    for (std::int32_t n : {INT_MIN, -1, 0, 1, 3322, 51742, 1 << 30, INT_MAX})
        EXPECT_EQ(DecodeCount(EncodeCount(n)), n) << n;
    EXPECT_GT(EncodeCount(100000), 0);  // realistic counts stay positive
}

// The coordinates are stored times four: 0.5 gives 2, and 123456.7 gives 493826.8, which six
// digits round to 493827.
TEST(VertexListWriter, WritesCountAndSixDigitCoordinatesWithCrLf) {
    const std::string expected =
        std::to_string(EncodeCount(2)) + "\r\n2\r\n-4\r\n0\r\n4e-07\r\n493827\r\n8\r\n";
    EXPECT_EQ(Written({{0.5, -1, 0}, {1e-7, 123456.7, 2}}), expected);
}

TEST(VertexListReader, RoundTripKeepsSixSignificantDigitsOfEachPosition) {
    // A fixed seed gives the same vertices on each run.
    std::mt19937 random(20240501u);
    std::vector<Vector> vertices;
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes from 1e-6 to 1e3, both signs, and exact zeros.
        auto coordinate = [&] {
            // The cast comes before the subtraction because random() is unsigned: 0 - 6 would wrap
            // to a huge exponent instead of giving -6.
            const double magnitude = std::pow(10.0, static_cast<int>(random() % 10) - 6);
            // Dividing by 2^32 gives 0 up to but not including 1, which is then stretched to -1 up
            // to 1.
            const double value = (random() / 4294967296.0 - 0.5) * 2.0 * magnitude;
            return random() % 17 == 0 ? 0.0 : value;
        };
        vertices.push_back({coordinate(), coordinate(), coordinate()});
    }
    Recorder recorder;
    const auto read = Read(Written(vertices), {true, 0}, recorder);
    ASSERT_EQ(read.size(), vertices.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Rounding to six digits is off by at most half a unit in the sixth, which is 5e-6 of the
        // value at worst, for numbers just above a power of ten. For a zero the bound is zero, so
        // it must come back exactly.
        for (auto [got, want] :
             {std::pair{read[i].x, vertices[i].x}, std::pair{read[i].y, vertices[i].y},
              std::pair{read[i].z, vertices[i].z}})
            ASSERT_LE(std::abs(got - want), 5e-6 * std::abs(want)) << i;
    }
    EXPECT_TRUE(recorder.log.empty());
}

TEST(VertexListReader, ProgressStepsEveryFiveHundredVertices) {
    Recorder recorder;
    ASSERT_EQ(Read(Written(Numbered(1200)), {true, 0}, recorder).size(), 1200u);
    // Progress is reported at vertices 0, 500 and 1000 as a share of 1200; no final 1.0 follows.
    EXPECT_EQ(recorder.progress, (std::vector<double>{0.0, 500.0 / 1200, 1000.0 / 1200}));
}

// One read of fileCount numbered vertices: include and quality are the options, the rest is what
// must come out.
struct CutCase {
    const char* label;
    bool include;
    int quality;
    int fileCount;
    std::size_t expectedCount;
    std::vector<std::string> expectedLog;
};

class VertexListCut : public testing::TestWithParam<CutCase> {};

// Without head, hands and feet, qualities 0, 1 and 2 read a fixed number of vertices whatever the
// file's count says. A low cut of 4000 vertices keeps the first 3322, so the last one read is
// number 3321, and the unread rest is not logged.
TEST_P(VertexListCut, HeadHandsFeetReplaceTheCount) {
    const CutCase& c = GetParam();
    Recorder recorder;
    const auto read = Read(Written(Numbered(c.fileCount)), {c.include, c.quality}, recorder);
    ASSERT_EQ(read.size(), c.expectedCount);
    // An empty vector has no last element to compare.
    if (!read.empty()) {
        EXPECT_EQ(read.back(), Numbered(c.fileCount)[c.expectedCount - 1]);
    }
    EXPECT_EQ(recorder.log, c.expectedLog);
}

// A cut that wants more than the file holds gives no vertices at all, not the 3000 it could read.
// With a file count of 0 the cut still asks for 3322, so the list ends short and is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexListCut,
    testing::Values(
        CutCase{"LowCut", false, 0, 4000, 3322, {kNoHhfLine}},
        CutCase{"MediumCut", false, 1, 15000, 13054, {kNoHhfLine}},
        CutCase{"HighCut", false, 2, 52000, 51742, {kNoHhfLine}},
        CutCase{"NoQualityKeepsFileCount", false, -1, 10, 10, {kNoHhfLine}},
        CutCase{"IncludedKeepsFileCount", true, 1, 15000, 15000, {}},
        CutCase{"CutLongerThanFileIsShort", false, 0, 3000, 0, {kNoHhfLine, kShortLine}},
        CutCase{"ZeroCountCutStillReadsBody", false, 0, 0, 0, {kNoHhfLine, kShortLine}}),
    [](const auto& paramInfo) { return paramInfo.param.label; });

struct DamagedCase {
    const char* label;
    std::string text;
    bool logsShort;
};

class VertexListDamaged : public testing::TestWithParam<DamagedCase> {};

// A count that is unreadable, zero or negative gives an empty list silently. A good count followed
// by too few numbers or a bad token is logged as short, and the vertices already read are dropped.
TEST_P(VertexListDamaged, GivesAnEmptyList) {
    const DamagedCase& c = GetParam();
    Recorder recorder;
    EXPECT_TRUE(Read(c.text, {true, 0}, recorder).empty());
    EXPECT_EQ(recorder.log,
              c.logsShort ? std::vector<std::string>{kShortLine} : std::vector<std::string>{});
}

// Count line for two vertices, so a complete body after it needs six numbers.
const std::string kTwo = std::to_string(EncodeCount(2));

INSTANTIATE_TEST_SUITE_P(
    Cases, VertexListDamaged,
    testing::Values(
        DamagedCase{"EmptyFile", "", false}, DamagedCase{"CountNotANumber", "abc\r\n1\r\n", false},
        DamagedCase{"CountNotAnInteger", "3.5\r\n1\r\n2\r\n3\r\n", false},
        DamagedCase{"ZeroCount", std::to_string(EncodeCount(0)) + "\r\n", false},
        DamagedCase{"NegativeCount", std::to_string(EncodeCount(-3)) + "\r\n1\r\n", false},
        DamagedCase{"CountOnly", kTwo + "\r\n", true},
        DamagedCase{"OneCoordinateMissing", kTwo + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", true},
        DamagedCase{"TokenNotANumber", kTwo + "\n1\n2\n3\n4\nx\n6\n", true}),
    [](const auto& paramInfo) { return paramInfo.param.label; });

TEST(VertexListReader, AcceptsLfLineEndsAndNoFinalLineEnd) {
    Recorder recorder;
    // Stored values are divided by four on reading: 4 8 12 becomes 1 2 3, and the final 2 becomes
    // 0.5.
    const auto read = Read(kTwo + "\n4\n8\n12\n-4\n0\n2", {true, 0}, recorder);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (Vector{1, 2, 3}));
    EXPECT_EQ(read[1], (Vector{-1, 0, 0.5}));
}

TEST(WavefrontOBJVertexList, SaveAndLoadThroughFiles) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\list.bob";
    WavefrontOBJ written;
    written.vertices = Numbered(7);
    ASSERT_TRUE(written.SaveVertexList(path));

    WavefrontOBJ read;
    // The mesh starts with other contents to show that loading replaces the vertices and clears
    // the faces and their groups.
    read.vertices = Numbered(3);
    read.faces = {{facePoint{0, -1, -1}}};
    read.faceGroups = {"hip"};
    read.faceMaterials = {""};
    read.groupFilter = {"hip"};
    read.LoadVertexList(path, {true, 0});
    EXPECT_EQ(read.vertices.size(), 7u);
    // One flag per loaded vertex, all unset.
    EXPECT_EQ(read.scalingFlags, std::vector<bool>(7, false));
    EXPECT_TRUE(read.faces.empty());
    EXPECT_TRUE(read.faceGroups.empty());
    EXPECT_EQ(read.groupFilter, std::vector<std::string>{"hip"});  // the filters stay

    // A failed load must not leave the seven vertices of the earlier one behind.
    read.LoadVertexList(folder.Path() + "\\missing.bob", {true, 0});
    EXPECT_TRUE(read.vertices.empty());
}

TEST(WavefrontOBJVertexList, SaveIntoMissingFolderFails) {
    TempFolder folder;
    WavefrontOBJ mesh;
    mesh.vertices = Numbered(2);
    EXPECT_FALSE(mesh.SaveVertexList(folder.Path() + "\\no such folder\\list.bob"));
}

TEST(VertexListName, EightCharactersGiveATwentyFourCharacterBase) {
    // The name is the figure name scrambled once, twice and three times, one part after the other,
    // then the quality suffix and the extension: 3 * 8 + 2 + 4 = 30 characters.
    const std::string name = MakeVertexListName("ab-cd.ef", 0, kAlphabet);
    ASSERT_EQ(name.size(), 24u + 2 + 4);
    const std::string s1 = ScrambleName("ab-cd.ef", kAlphabet);
    EXPECT_EQ(name.substr(0, 8), s1);
    EXPECT_EQ(name.substr(8, 8), ScrambleName(s1, kAlphabet));
    EXPECT_EQ(name.substr(16, 8), ScrambleName(ScrambleName(s1, kAlphabet), kAlphabet));
    EXPECT_EQ(name.substr(24), "_l.bob");
    // Characters outside the plain alphabet stand unchanged in each part.
    for (std::size_t part : {0u, 8u, 16u}) {
        EXPECT_EQ(name[part + 2], '-');
        EXPECT_EQ(name[part + 5], '.');
    }
}

// Three parts of nine characters would make 27, more than the 25 that are kept. The second name
// has exactly 25, so its first part fills the base alone.
TEST(VertexListName, NineCharactersOrMoreAreCutToTwentyFive) {
    for (const std::string figure : {"Figure AB", "A much longer figure name"}) {
        const std::string name = MakeVertexListName(figure, 2, kAlphabet);
        EXPECT_EQ(name.size(), 25u + 2 + 4) << figure;
        EXPECT_EQ(name.substr(0, figure.size() > 25 ? 25 : figure.size()),
                  ScrambleName(figure, kAlphabet).substr(0, 25));
    }
}

TEST(VertexListName, QualitiesDifferOnlyInTheSuffix) {
    // Quality 7 has no suffix of its own, which gives the bare name to build the others from.
    const std::string base = MakeVertexListName("Figure A", 7, kAlphabet);
    EXPECT_EQ(base.substr(base.size() - 4), ".bob");
    const std::string stem = base.substr(0, base.size() - 4);
    for (auto [quality, suffix] : {std::pair{-1, "_b"}, {0, "_l"}, {1, "_m"}, {2, "_h"}})
        EXPECT_EQ(MakeVertexListName("Figure A", quality, kAlphabet), stem + suffix + ".bob");
}

// The overload without an alphabet reads the global one, so the test sets it and restores it
// afterwards.
TEST(VertexListName, UsesTheShellAlphabet) {
    const std::string saved = scrambleAlphabet;
    scrambleAlphabet = kAlphabet;
    EXPECT_EQ(MakeVertexListName("Figure A", 1), MakeVertexListName("Figure A", 1, kAlphabet));
    scrambleAlphabet = saved;
}

TEST(BuildFigureVertexList, WritesTheObjVerticesUnderTheFigureName) {
    TempFolder folder;
    // Both globals are saved because the build finds its folder and its file name through them.
    const std::string savedData = dataFolder, savedAlphabet = scrambleAlphabet;
    dataFolder = folder.Path();
    scrambleAlphabet = kAlphabet;
    // The parent folder is made before the one inside it.
    ASSERT_TRUE(platform::CreateFolder(dataFolder + "\\figures"));
    ASSERT_TRUE(platform::CreateFolder(dataFolder + "\\figures\\New"));
    WriteText(platform::ToNativePath(dataFolder + "\\figures\\New\\body.obj"),
              "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n");

    ASSERT_TRUE(BuildFigureVertexList("New\\body", "New Figure", 1));
    WavefrontOBJ mesh;
    // Head, hands and feet are included so that the file's own count of 3 applies; the cut for
    // quality 1 would ask for 13054 vertices and give an empty list.
    mesh.LoadVertexList(dataFolder + "\\figures\\" + MakeVertexListName("New Figure", 1),
                        {true, 1});
    EXPECT_EQ(mesh.vertices, (std::vector<Vector>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));

    // A mesh that cannot be read becomes a list of no vertices.
    ASSERT_TRUE(BuildFigureVertexList("New\\missing", "Other", 0));
    // The file is read directly because LoadVertexList gives no vertices both for a missing file
    // and for a count of zero.
    std::ifstream written(
        platform::ToNativePath(dataFolder + "\\figures\\" + MakeVertexListName("Other", 0)),
        std::ios::binary);
    std::string first;
    std::getline(written, first);
    // getline removes only the LF, so the CR of the line end is still there.
    EXPECT_EQ(first, std::to_string(EncodeCount(0)) + "\r");

    dataFolder = savedData;
    scrambleAlphabet = savedAlphabet;
}

}  // namespace
