/*
 * Feeds small OBJ texts to the reader and compares the resulting mesh with expected lists, or with
 * the mesh of an equivalent text. Two parameterised suites hold the tables for vector lines and
 * face lines; the single tests below them cover line ends, continued lines, bad indices, filters,
 * clearing and copying. Where the position of a read boundary could matter, the same text goes
 * through ReadObjStream with several block sizes, one byte upwards, and the result has to stay the
 * same. Expected indices are zero-based, while those in the texts are one-based or relative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include "geometry/ObjBlockReader.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/support/ObjText.h"
#include "tests/support/TempFolder.h"

namespace {

using Face = std::vector<facePoint>;

// Builds an expected corner from stored, zero-based indices. The default -1 stands for a part the
// corner text does not give, so "3//3" is P(2, -1, 2). An index written as 0 is stored as -1 too,
// so the stored value alone does not tell the two apart.
facePoint P(int v, int t = -1, int n = -1) {
    return {v, t, n};
}

// Compares the lists that reading fills. It leaves out materials, both filters, groupVertices and
// firstBadFaceLine, so a test that depends on one of those has to check it itself. The checks are
// EXPECT, so one call reports every list that differs.
void ExpectSameMesh(const WavefrontOBJ& a, const WavefrontOBJ& b) {
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.textureCoords, b.textureCoords);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_EQ(a.faceGroups, b.faceGroups);
    EXPECT_EQ(a.faceMaterials, b.faceMaterials);
    EXPECT_EQ(a.groups, b.groups);
    EXPECT_EQ(a.scalingFlags, b.scalingFlags);
    EXPECT_EQ(a.vertexFaces, b.vertexFaces);
}

// One OBJ text with the three vector lists it must give. The texture coordinates are full Vectors
// whose z is expected to be 0, even when the line has a third number.
struct VectorLineCase {
    const char* name;
    std::string text;
    std::vector<Vector> vertices, textureCoords, normals;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of dumping the struct's bytes.
void PrintTo(const VectorLineCase& c, std::ostream* out) {
    *out << c.name;
}

class VectorLines : public testing::TestWithParam<VectorLineCase> {};

// Besides the three lists, this pins the two that run parallel to vertices: each vertex gets one
// scaling flag, false, and one vertexFaces entry, -1. A line that stores no vertex must not
// lengthen them either.
TEST_P(VectorLines, StoreWhatTheKeywordSelects) {
    const VectorLineCase& c = GetParam();
    WavefrontOBJ mesh = ReadObjText(c.text);
    EXPECT_EQ(mesh.vertices, c.vertices);
    EXPECT_EQ(mesh.textureCoords, c.textureCoords);
    EXPECT_EQ(mesh.normals, c.normals);
    EXPECT_EQ(mesh.scalingFlags, std::vector<bool>(c.vertices.size(), false));
    EXPECT_EQ(mesh.vertexFaces, std::vector<std::int32_t>(c.vertices.size(), -1));
    EXPECT_TRUE(mesh.faces.empty());
}

const double kInf = std::numeric_limits<double>::infinity();

// Numbers are read by their longest valid prefix: in "v abc 1.5e -2x" the fields give 0, 1.5 and
// -2. Values beyond double range become infinity with their sign, and 1e-400 becomes 0. "vp", "vx"
// and a lone "v" store nothing. The case name becomes part of the test name, so it must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    WavefrontOBJRead, VectorLines,
    testing::Values(
        VectorLineCase{"TwoNumbersGiveZeroZ", "v 1 2\n", {{1, 2, 0}}, {}, {}},
        VectorLineCase{"FourthNumberIgnored", "v 1 2 3 4\n", {{1, 2, 3}}, {}, {}},
        VectorLineCase{"TextureHasTwoNumbers", "vt 0.5 0.25 0.75\n", {}, {{0.5, 0.25, 0}}, {}},
        VectorLineCase{"Normal", "vn 0 1 0\n", {}, {}, {{0, 1, 0}}},
        VectorLineCase{"RunsOfBlanksSkipped", "v  1   2  3 \n", {{1, 2, 3}}, {}, {}},
        VectorLineCase{"TabsSeparateTokens",
                       "v\t1\t2\t3\nvt\t0.5\t\t1\nvn \t0\t1 \t0\n",
                       {{1, 2, 3}},
                       {{0.5, 1, 0}},
                       {{0, 1, 0}}},
        VectorLineCase{"VpAndLoneVStoreNothing", "vp 1 2 3\nv\nvx 1 2 3\n", {}, {}, {}},
        VectorLineCase{"IndentedReadCommentedIgnored",
                       "  v 1 2 3\n#v 1 2 3\n\tv 4 5 6\n \t vt 1 2\n   \n",
                       {{1, 2, 3}, {4, 5, 6}},
                       {{1, 2, 0}},
                       {}},
        VectorLineCase{"NumericPrefixes", "v abc 1.5e -2x\n", {{0, 1.5, -2}}, {}, {}},
        VectorLineCase{"SignsAndExponents", "v +1 -2.5e1 3E-1\n", {{1, -25, 0.3}}, {}, {}},
        VectorLineCase{"TabInsideAFieldIsLeadingSpace", "v \t1 2 3\n", {{1, 2, 3}}, {}, {}},
        VectorLineCase{"OutOfRange", "v 1e400 -1e400 1e-400\n", {{kInf, -kInf, 0}}, {}, {}},
        VectorLineCase{"BackslashContinuesTheLine", "v 1 \\\n 2 3\n", {{1, 2, 3}}, {}, {}},
        VectorLineCase{"NoFinalLineEnd", "v 1 2 3\r\nvn 4 5 6", {{1, 2, 3}}, {}, {{4, 5, 6}}}),
    [](const testing::TestParamInfo<VectorLineCase>& paramInfo) { return paramInfo.param.name; });

// Expected result for face, group and material lines. faceGroups and faceMaterials have one entry
// per face, in face order; groups lists each name once.
struct FaceCase {
    const char* name;
    std::string text;
    std::vector<Face> faces;
    std::vector<std::string> faceGroups, faceMaterials, groups;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.name;
}

class FaceLines : public testing::TestWithParam<FaceCase> {};

// The last check holds even for texts with usemtl lines: the name goes to faceMaterials per face,
// and reading leaves the materials list empty.
TEST_P(FaceLines, ReadCornersGroupsAndMaterials) {
    const FaceCase& c = GetParam();
    WavefrontOBJ mesh = ReadObjText(c.text);
    EXPECT_EQ(mesh.faces, c.faces);
    EXPECT_EQ(mesh.faceGroups, c.faceGroups);
    EXPECT_EQ(mesh.faceMaterials, c.faceMaterials);
    EXPECT_EQ(mesh.groups, c.groups);
    EXPECT_TRUE(mesh.materials.empty());
}

// Ten vertices, so that relative indices are easy to check: after them, "f -1 -2 -3" means 10-1,
// 10-2 and 10-3, stored as 9, 8 and 7.
const std::string kTenVertices =
    "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 3 0 0\nv 4 0 0\nv 5 0 0\nv 6 0 0\nv 7 0 0\nv 8 0 0\nv 9 0 0\n";

// In the first case one vt and three vn lines precede the faces, so "4/-1/-2" becomes 4-1=3, 1-1=0
// and 3-2=1, and "1.5/2x/+3" is cut to 1, 2 and 3. Nothing is clamped: with two vertices, "-5" is
// stored as 2-5=-3. Keywords are matched loosely: "foo 1" gives a face, "group neck" sets a group
// and "use cloth" a material. A bare "g" selects the empty group, whereas a bare "usemtl" keeps
// the previous material. A group without faces is not listed.
INSTANTIATE_TEST_SUITE_P(
    WavefrontOBJRead, FaceLines,
    testing::Values(
        FaceCase{"NegativeAndZeroIndices",
                 kTenVertices + "vt 0 0\nvn 0 0 1\nvn 0 1 0\nvn 1 0 0\n"
                                "f -1 -2 -3\nf 0 1/ 2/1 3//3 4/-1/-2 1.5/2x/+3\n",
                 {{P(9), P(8), P(7)}, {P(-1), P(0), P(1, 0), P(2, -1, 2), P(3, 0, 1), P(0, 1, 2)}},
                 {"", ""},
                 {"", ""},
                 {""}},
        FaceCase{"IndicesOutsideTheListsAreStoredAsComputed",
                 "v 0 0 0\nv 1 0 0\nf 100 -5/7/-1\n",
                 {{P(99), P(-3, 6, -1)}},
                 {""},
                 {""},
                 {""}},
        FaceCase{"RunsOfBlanksAndTabsSeparateCorners",
                 "v 0 0 0\nf 1 1  1 1\nf  1 1\nf\nf\t1\nf 1 1 \nfoo 1\nf\t 1/1\t\t1//1 \t\n",
                 {{P(0), P(0), P(0), P(0)},
                  {P(0), P(0)},
                  {},
                  {P(0)},
                  {P(0), P(0)},
                  {P(0)},
                  {P(0, 0), P(0, -1, 0)}},
                 {"", "", "", "", "", "", ""},
                 {"", "", "", "", "", "", ""},
                 {""}},
        FaceCase{"FacesBeforeAnyGroupGoToTheEmptyGroup",
                 "v 0 0 0\nf 1\ng hip\nf 1\n",
                 {{P(0)}, {P(0)}},
                 {"", "hip"},
                 {"", ""},
                 {"", "hip"}},
        FaceCase{"GroupNameIsTheTokenAfterTheKeyword",
                 "v 0 0 0\ng hip extra\nf 1\ng  chest\nf 1\ngroup neck\nf 1\ng\nf 1\n"
                 "g         far\nf 1\ng\tback\t\nf 1\n",
                 {{P(0)}, {P(0)}, {P(0)}, {P(0)}, {P(0)}, {P(0)}},
                 {"hip", "chest", "neck", "", "far", "back"},
                 {"", "", "", "", "", ""},
                 {"hip", "chest", "neck", "", "far", "back"}},
        FaceCase{"GroupsAreListedAtFirstUseOnly",
                 "v 0 0 0\ng unused\ng a\nf 1\ng b\nf 1\ng a\nf 1\ng trailing\n",
                 {{P(0)}, {P(0)}, {P(0)}},
                 {"a", "b", "a"},
                 {"", "", ""},
                 {"a", "b"}},
        FaceCase{"MaterialWithoutNameKeepsThePrevious",
                 "v 0 0 0\nusemtl skin\nf 1\nusemtl\nf 1\nuse cloth\nf 1\nu  lace\nf 1\n"
                 "g hip\nf 1\n",
                 {{P(0)}, {P(0)}, {P(0)}, {P(0)}, {P(0)}},
                 {"", "", "", "", "hip"},
                 {"skin", "skin", "cloth", "lace", "lace"},
                 {"", "hip"}},
        FaceCase{"MaterialBeforeAndAfterGroup",
                 "v 0 0 0\nusemtl m1\ng g1\nf 1\ng g2\nusemtl m2\nf 1\n",
                 {{P(0)}, {P(0)}},
                 {"g1", "g2"},
                 {"m1", "m2"},
                 {"g1", "g2"}}),
    [](const testing::TestParamInfo<FaceCase>& paramInfo) { return paramInfo.param.name; });

// Guards against a fixed line length: one face has 200 corners and one group name 300 characters.
// The first face comes before the g line, which is why the empty group is listed first.
TEST(WavefrontOBJReadTest, LongLinesAreReadWhole) {
    std::string text = "v 0 0 0\nf";
    for (int i = 0; i < 200; ++i) text += " 1";
    text += "\ng " + std::string(300, 'n') + "\nf 1\n";
    WavefrontOBJ mesh = ReadObjText(text);
    ASSERT_EQ(mesh.faces.size(), 2u);
    EXPECT_EQ(mesh.faces[0].size(), 200u);
    EXPECT_EQ(mesh.groups, (std::vector<std::string>{"", std::string(300, 'n')}));
}

TEST(WavefrontOBJReadTest, CrLfAndLfAndBlankLinesGiveTheSameMesh) {
    const std::string lf = "v 1 2 3\nvt 0.5 0.5\nvn 0 0 1\ng a\nusemtl m\nf 1/1/1 1/1/1 1/1/1\n";
    std::string crlf, padded;
    // Each line end becomes CR LF in one copy, and in the other a run of CR LF, CR LF, LF and a
    // lone CR, which adds empty lines between statements. Both must give the mesh of the plain
    // text.
    for (char c : lf) {
        if (c == '\n')
            crlf += "\r\n", padded += "\r\n\r\n\n\r";
        else
            crlf += c, padded += c;
    }
    WavefrontOBJ fromLf = ReadObjText(lf);
    ExpectSameMesh(ReadObjText(crlf), fromLf);
    ExpectSameMesh(ReadObjText("\n\n" + padded), fromLf);
    ExpectSameMesh(ReadObjText(lf.substr(0, lf.size() - 1)), fromLf);
    // Equal meshes would also result if nothing were read, so this confirms that the face really
    // arrived.
    EXPECT_EQ(fromLf.faces.size(), 1u);
}

TEST(WavefrontOBJReadTest, IndentedAndContinuedLinesReadAsTheirPlainForm) {
    // Each text is paired with a simpler one that must give the same mesh. A backslash directly
    // before a line end (LF, CR LF or a lone CR) acts as a blank and joins the next line, so "g
    // a\" followed by "b" reads as "g a b" and the group is "a". With a blank after the backslash,
    // the line ends there and the "2 3" below is a line of its own that stores nothing.
    const struct Case {
        const char* name;
        std::string text, plain;
    } cases[] = {
        {"every statement indented",
         "  v 1 2 3\n\tv 4 5 6\r\n \tvt 0.5 1\n   vn 0 0 1\n  g hip\n\tusemtl skin\n"
         "  f 1/1/1 2/1/1\n",
         "v 1 2 3\nv 4 5 6\nvt 0.5 1\nvn 0 0 1\ng hip\nusemtl skin\nf 1/1/1 2/1/1\n"},
        {"a face over three lines", kTenVertices + "f 1 2 \\\n3 \\\r\n  4\nf 5 6 7\n",
         kTenVertices + "f 1 2 3 4\nf 5 6 7\n"},
        {"lone CR line ends", "v 1 \\\r2 \\\r3\rf 1\r", "v 1 2 3\nf 1\n"},
        {"the backslash reads as a blank", "v 1\\\n2\\\r\n3\ng a\\\nb\nf 1\n",
         "v 1 2 3\ng a b\nf 1\n"},
        {"continued onto an empty line", "v 1 \\\n\nv 2 3 4\n", "v 1\nv 2 3 4\n"},
        {"a continued comment takes the next line", "# note \\\nv 9 9 9\nv 1 2 3\n", "v 1 2 3\n"},
        {"a blank after the backslash continues nothing", "v 1 \\ \n2 3\n", "v 1\n"},
        {"a backslash at the very end", "v 1 2 3 \\", "v 1 2 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WavefrontOBJ plain = ReadObjText(c.plain);
        // Stops a case from passing merely because both texts gave an empty mesh.
        ASSERT_FALSE(plain.vertices.empty());
        // Small blocks separate a backslash from its line end, and a CR from its LF, so the reader
        // has to carry that state from one block to the next. The largest size holds any of these
        // texts whole.
        for (std::size_t block : {1, 2, 3, 5, 8, 64, 1 << 20}) {
            SCOPED_TRACE(block);
            WavefrontOBJ mesh;
            std::istringstream in(c.text);
            ReadObjStream(in, mesh, false, block);
            ExpectSameMesh(mesh, plain);
        }
    }
}

// The mark is three bytes long, so blocks of 1 and 2 split it and a block of 3 ends exactly after
// it. Without the skipping, the first vertex would be lost and both face indices would point
// elsewhere.
TEST(WavefrontOBJReadTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const std::string text = "v 1 2 3\nv 4 5 6\nf 1 2\n";
    const WavefrontOBJ plain = ReadObjText(text);
    for (std::size_t block : {1, 2, 3, 64}) {
        WavefrontOBJ mesh;
        std::istringstream in("\xEF\xBB\xBF" + text);
        ReadObjStream(in, mesh, false, block);
        ExpectSameMesh(mesh, plain);
    }
    // Anywhere else the bytes are text: a line that begins with them is no statement.
    EXPECT_EQ(ReadObjText("\xEF\xBB\xBF\xEF\xBB\xBFv 1 2 3\nv 4 5 6\n").vertices.size(), 1u);
    // Two of the three bytes are not a mark, so they stay part of the first line, which is then no
    // vertex line; only the second vertex is stored.
    EXPECT_EQ(ReadObjText("\xEF\xBBv 1 2 3\nv 4 5 6\n").vertices.size(), 1u);
}

TEST(WavefrontOBJReadTest, TheFirstFaceLineNamingWhatTheFileLacksIsRecorded) {
    const std::string three = "v 0 0 0\nv 1 0 0\nv 2 0 0\n";  // lines 1 to 3
    const struct Case {
        const char* name;
        std::string text;
        std::optional<ObjFileLine> bad;
    } cases[] = {
        {"every index named", three + "vt 0 0\nvn 0 0 1\nf 1/1/1 -1/-1/-1 3//1 2/1\n", {}},
        {"a vertex past the list", three + "f 1 2 99999 3\nf 1 0 2\n", {{4, "f 1 2 99999 3"}}},
        {"vertex 0", three + "# note\nf 1 0 2\n", {{5, "f 1 0 2"}}},
        {"a relative vertex before the first",
         three + "f -3 -1\nf -1 -4 -2\n",
         {{5, "f -1 -4 -2"}}},
        {"a corner with no vertex number", three + "f 1 /1 2\n", {{4, "f 1 /1 2"}}},
        {"a texture coordinate past the list",
         three + "vt 0 0\nf 1/1 2/2 3/1\n",
         {{5, "f 1/1 2/2 3/1"}}},
        {"texture coordinate 0", three + "vt 0 0\nf 1/0 2/1 3/1\n", {{5, "f 1/0 2/1 3/1"}}},
        {"a normal before the first",
         three + "vn 0 0 1\nf 1//-2 2//1 3//1\n",
         {{5, "f 1//-2 2//1 3//1"}}},
        {"no texture coordinates at all",
         three + "f 1/1/1 2/2/2 3/3/3\n",
         {{4, "f 1/1/1 2/2/2 3/3/3"}}},
        {"vertices that come after their face", "f 1 2 3\n" + three, {}},
        {"vertices after their face, too few", "f 1 2 4\n" + three + "f 0 1 2\n", {{1, "f 1 2 4"}}},
        {"a face past the list before one wrong where it stands",
         "f 1 2\n" + three + "f 1 2 5\nf 1 0\n",
         {{5, "f 1 2 5"}}},
        {"line numbers over every kind of line end and a continued line",
         "v 0 0 0\r\nv 0 0 0\rv 0 0 0\n\n  f 1 \\\r\n2 \\\r5\r\nf 1\n",
         {{5, "f 1  2  5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t block : {1, 2, 3, 7, 1 << 20}) {
            SCOPED_TRACE(block);
            WavefrontOBJ mesh;
            std::istringstream in(c.text);
            ReadObjStream(in, mesh, false, block);
            EXPECT_EQ(mesh.firstBadFaceLine, c.bad);
        }
    }
    // Clear must also forget the recorded line, or a reused mesh would report a fault of its
    // former contents.
    WavefrontOBJ mesh = ReadObjText(three + "f 1 2 4\n");
    ASSERT_TRUE(mesh.firstBadFaceLine.has_value());
    mesh.Clear();
    EXPECT_FALSE(mesh.firstBadFaceLine.has_value());
}

// The filters are set before Read, so ReadObjText cannot be used here. Of six face lines four
// remain. The face in the empty group stays although the filter does not list that name. Two faces
// have group "keep" and material "bad", with only a bare usemtl between them, and just one of them
// stays, so the outcome does not follow from a face's two names alone.
TEST(WavefrontOBJReadTest, FiltersDropFacesOfOtherGroupsAndMaterials) {
    const std::string text =
        "v 0 0 0\ng keep\nf 1\ng drop\nf 1\ng\nf 1\nusemtl bad\ng keep\nf 1\nusemtl\nf 1\n"
        "usemtl good\nf 1\n";
    WavefrontOBJ mesh;
    mesh.groupFilter = {"keep"};
    mesh.materialFilter = {"good"};
    std::istringstream in(text);
    mesh.Read(in);
    EXPECT_EQ(mesh.faceGroups, (std::vector<std::string>{"keep", "", "keep", "keep"}));
    EXPECT_EQ(mesh.faceMaterials, (std::vector<std::string>{"", "", "bad", "good"}));
    // Read empties the old contents but must leave the caller's filters as they were.
    EXPECT_EQ(mesh.groupFilter, std::vector<std::string>{"keep"});
}

// groupVertices is the exception: Read empties the other lists, including materials, which it does
// not fill itself, but entries already in groupVertices survive.
TEST(WavefrontOBJReadTest, ReadReplacesTheContentsButNotGroupVertices) {
    WavefrontOBJ mesh = ReadObjText("v 1 1 1\nv 2 2 2\ng a\nf 1 2\n");
    mesh.materials = {"m"};
    mesh.groupVertices["a"][0] = true;
    std::istringstream in("v 5 5 5\n");
    mesh.Read(in);
    EXPECT_EQ(mesh.vertices, std::vector<Vector>{Vector(5, 5, 5)});
    EXPECT_TRUE(mesh.faces.empty());
    EXPECT_TRUE(mesh.groups.empty());
    EXPECT_TRUE(mesh.materials.empty());
    EXPECT_EQ(mesh.groupVertices.size(), 1u);
}

// The file is written as Mesh.obj but loaded as mesh.OBJ behind a backslash, so Load has to find
// it despite letter case and separator. Binary mode keeps the CR LF pairs as written, and the
// temporary stream closes at the end of its statement, before Load opens the file.
TEST(WavefrontOBJReadTest, LoadAgreesWithReadAndAMissingFileGivesAnEmptyMesh) {
    TempFolder temp;
    const std::string text = "v 1 2 3\r\nvn 0 1 0\r\ng Body\r\nusemtl skin\r\nf 1//1 1//1 1//1";
    std::ofstream(temp.Native() + "/Mesh.obj", std::ios::binary) << text;

    WavefrontOBJ loaded;
    loaded.Load(temp.Path() + "\\mesh.OBJ");
    ExpectSameMesh(loaded, ReadObjText(text));
    EXPECT_EQ(loaded.faces.size(), 1u);

    // Loading into the mesh that is already filled shows that a missing file empties it instead of
    // leaving the old data.
    loaded.Load(temp.Path() + "\\missing.obj");
    EXPECT_TRUE(loaded.vertices.empty());
    EXPECT_TRUE(loaded.faces.empty());
    EXPECT_TRUE(loaded.groups.empty());
}

TEST(WavefrontOBJReadTest, VerboseEchoesLinesAndPoints) {
    std::ostringstream captured;
    // std::cout writes into a local buffer during Read. The old buffer must be put back before
    // captured is destroyed, or std::cout would keep a dangling pointer.
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    WavefrontOBJ mesh;
    std::istringstream in("v 1 0.5 -2\n# note\n");
    mesh.Read(in, true);
    std::cout.rdbuf(previous);
    EXPECT_EQ(captured.str(), "importing:  v 1 0.5 -2\npoint: <1,0.5,-2>\nimporting:  # note\n");
}

// Filters are settings rather than contents: Clear(false) empties the lists and keeps them, and
// only Clear(true) drops them as well.
TEST(WavefrontOBJReadTest, ClearKeepsFiltersUnlessAsked) {
    WavefrontOBJ mesh = ReadObjText("v 0 0 0\ng a\nf 1\n");
    mesh.groupFilter = {"a"};
    mesh.materialFilter = {"m"};
    mesh.Clear(false);
    EXPECT_TRUE(mesh.vertices.empty() && mesh.faces.empty() && mesh.faceGroups.empty() &&
                mesh.faceMaterials.empty() && mesh.groups.empty() && mesh.scalingFlags.empty() &&
                mesh.vertexFaces.empty());
    EXPECT_EQ(mesh.groupFilter.size(), 1u);
    mesh.Clear(true);
    EXPECT_TRUE(mesh.groupFilter.empty() && mesh.materialFilter.empty());
}

// The copy must own its vertices and its nested corner lists; changing either through the copy may
// not show in the original.
TEST(WavefrontOBJReadTest, CopiesAreIndependent) {
    WavefrontOBJ original = ReadObjText("v 0 0 0\ng a\nf 1\n");
    WavefrontOBJ copy = original;
    copy.vertices[0].x = 5;
    copy.faces[0][0].vertexIndex = 3;
    EXPECT_EQ(original.vertices[0], zeroVector);
    EXPECT_EQ(original.faces[0][0].vertexIndex, 0);
}

TEST(WavefrontOBJReadTest, RebuildGroupListKeepsFirstUseOrder) {
    WavefrontOBJ mesh;
    mesh.faceGroups = {"b", "b", "a", "b", "", "a", "c"};
    // Keeps the per-face lists equally long, as they are after a read, since only faceGroups was
    // filled by hand.
    mesh.faces.resize(mesh.faceGroups.size());
    mesh.faceMaterials.resize(mesh.faceGroups.size());
    mesh.groups = {"stale"};
    mesh.RebuildGroupList();
    // Repeats are dropped and the order of first appearance is kept, so b, b, a, b, "", a, c gives
    // b, a, "", c. The old entry "stale" is discarded, not extended.
    EXPECT_EQ(mesh.groups, (std::vector<std::string>{"b", "a", "", "c"}));
}

}  // namespace

namespace {

// The reference is read in one block of twice the text's length. Sizes 1 to 39 then move the cuts
// through keywords, numbers, CR LF pairs and the unfinished last line. The 100-digit index is
// longer than any of these blocks, so it always spans several; the test asks only that its stored
// value does not depend on the cuts.
TEST(WavefrontOBJReadTest, BlockBoundariesChangeNothing) {
    std::string text =
        "# header\r\nv 1 2 3\r\nv -4.5 5e1 6\rvt 0.25 0.5\n\nvn 0 0 1\r\n"
        "g a long group name\r\nusemtl m\r\nf 1/1/1 2/1/1 -1/-1/-1\r\n"
        "g b\nf 2 1  3\nf " +
        std::string(100, '1') + " 2\nf 1/1 2/1";
    WavefrontOBJ whole;
    std::istringstream wholeIn(text);
    ReadObjStream(wholeIn, whole, false, text.size() * 2);
    ASSERT_EQ(whole.faces.size(), 4u);
    for (std::size_t block = 1; block < 40; ++block) {
        SCOPED_TRACE(block);
        WavefrontOBJ mesh;
        std::istringstream in(text);
        ReadObjStream(in, mesh, false, block);
        ExpectSameMesh(mesh, whole);
    }
}

}  // namespace
