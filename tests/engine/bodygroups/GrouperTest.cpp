/*
 * Checks how SPHERE, PLANE and MAPPING records become spheres, bones and name mappings, and how a
 * point is then given a group name. The parsing tests build text with the record helpers and read
 * the bones back through BonesOf. The query tests fill the tables by hand, so a parser change does
 * not disturb them. The file tests cover loading and the dump, which hangs on a global path. The
 * last tests feed repetitive and random texts and compare the stored planes and the answers with a
 * plain model of the rules.
 */
#include "engine/bodygroups/Grouper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "platform/Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Names = std::vector<std::string>;

// A sphere record as the file holds it: hundredths.
std::string SphereRecord(const std::string& name, const std::string& numbers) {
    return "SPHERE\n" + name + "\n" + numbers + "\n";
}

// A plane record; spheres "" gives the record without its sphere list.
std::string PlaneRecord(const std::string& a, const std::string& numbers, const std::string& b,
                        const Names& spheres) {
    std::string text = "PLANE\n" + a + "\n" + numbers + "\n" + b + "\n";
    for (const std::string& s : spheres) text += s + "\n";
    // The empty line closes the sphere list. Without it the next record's keyword and lines would
    // be taken as further sphere names.
    return text + "\n";
}

Grouper Parsed(const std::string& text, bool skirtMode, GroupsFileReading* reading = nullptr) {
    Grouper grouper;
    GroupsFileReading result = grouper.Parse(text, skirtMode);
    if (reading != nullptr)
        *reading = result;
    return grouper;
}

// Keeps the bones' order, which is part of the result: when several bones hold a point, the last
// one gives the group.
Names BoneNames(const Grouper& grouper, std::size_t sphere) {
    Names names;
    for (const GroupBone& bone : grouper.BonesOf(sphere)) names.push_back(bone.name);
    return names;
}

TEST(GrouperParse, SphereTakesHundredthsAndLeavesTheRestOfItsLineAsTheNextLine) {
    // Numbers may run over lines; text after the fourth is read as a line of its own, so a
    // keyword there counts.
    const Grouper g = Parsed("SPHERE\nhip\n10 -20\n  30\t\n50#SKIRT#\n" +
                                 PlaneRecord("a", "1 0 0 0 0 0 -1 0 0", "b", {"hip"}),
                             true);
    ASSERT_EQ(g.spheres.size(), 1u);
    EXPECT_EQ(g.spheres[0].name, "hip");
    EXPECT_EQ(g.spheres[0].center, Vector(10.0 / 100, -20.0 / 100, 30.0 / 100));
    EXPECT_EQ(g.spheres[0].radius, 50 * 0.01);
    // Skirt mode puts its five groups in first, before anything is read. The names a and b follow
    // only because #SKIRT#, left over from the radius line, switched the registering of planes on.
    EXPECT_EQ(g.groupNames,
              (Names{"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight", "a", "b"}));
    EXPECT_EQ(BoneNames(g, 0), (Names{"a", "b"}));
}

// The nine numbers are three points: one for the first plane, the shared origin, one for the
// second plane. Each normal is the plane's own point minus the origin, so "up" gets (0, 1.5, 0) -
// (1, 1, 1) = (-1, 0.5, -1). The word after the ninth number is dropped, unlike text after a
// sphere's fourth; otherwise it would have become the second bone's name.
TEST(GrouperParse, PlaneRecordGivesTwoPlanesThroughOneOrigin) {
    const Grouper g =
        Parsed(SphereRecord("s", "0 0 0 100") +
                   PlaneRecord("up", "0 150 0  100 100 100  0 50 0 rest", "down", {"s"}),
               false);
    const std::vector<GroupBone> bones = g.BonesOf(0);
    ASSERT_EQ(bones.size(), 2u);
    const JointPlane& a = bones[0].planes.at(0);
    const JointPlane& b = bones[1].planes.at(0);
    EXPECT_EQ(a.name, "up");
    EXPECT_EQ(a.origin, Vector(1, 1, 1));
    EXPECT_EQ(a.point, Vector(0, 1.5, 0));
    EXPECT_EQ(a.normal, Vector(0, 1.5, 0) - Vector(1, 1, 1));
    EXPECT_EQ(b.name, "down");
    EXPECT_EQ(b.origin, Vector(1, 1, 1));
    EXPECT_EQ(b.normal, Vector(0, 0.5, 0) - Vector(1, 1, 1));
}

TEST(GrouperParse, PlanesGoToEverySphereNamedAndToEveryBoneOfTheirName) {
    const std::string numbers = "1 0 0 0 0 0 -1 0 0";
    // No sphere is called nowhere. Such a name is passed over and the rest of the record still
    // counts.
    const Grouper g =
        Parsed(SphereRecord("s", "0 0 0 1") + SphereRecord("t", "0 0 0 1") +
                   SphereRecord("s", "5 0 0 1") + PlaneRecord("a", numbers, "b", {"s", "nowhere"}) +
                   PlaneRecord("a", numbers, "c", {"s", "t"}),
               false);
    // Registered once each, in order of first meeting.
    EXPECT_EQ(g.groupNames, (Names{"a", "b", "c"}));
    // Spheres 0 and 2 share the name s, so both records reach both of them. Bone a gets a plane
    // from each record even though the numbers are equal, bone b only from the first.
    for (int s : {0, 2}) {
        ASSERT_EQ(BoneNames(g, s), (Names{"a", "b", "c"})) << s;
        EXPECT_EQ(g.BonesOf(s)[0].planes.size(), 2u);  // appended every time
        EXPECT_EQ(g.BonesOf(s)[1].planes.size(), 1u);
    }
    EXPECT_EQ(BoneNames(g, 1), (Names{"a", "c"}));
}

TEST(GrouperParse, MappingRowsSplitOnSingleBlanksUpToAnEmptyLine) {
    const Grouper g = Parsed(
        "MAPPING\nhip hip\nchest  chest\nneck head extra\n\nlost row\n"
        "MAPPING\nlast row",
        false);
    EXPECT_EQ(g.mapFrom, (Names{"hip", "chest", "neck", "last"}));
    // The two blanks in "chest  chest" enclose an empty second field, so that row maps to "". A
    // third word is ignored, "lost row" lies outside any mapping, and the last row counts although
    // the text ends without an empty line.
    EXPECT_EQ(g.mapTo, (Names{"hip", "", "head", "row"}));
}

struct SkirtModeCase {
    const char* name;
    bool skirtMode;
    Names groupNames;
    Names bonesOfS;
};

class GrouperSkirtMode : public testing::TestWithParam<SkirtModeCase> {};

TEST_P(GrouperSkirtMode, RegistersPlanesFromTheStartOrFromTheSkirtLine) {
    const SkirtModeCase& c = GetParam();
    const std::string numbers = "1 0 0 0 0 0 -1 0 0";
    const Grouper g = Parsed(SphereRecord("s", "0 0 0 1") + PlaneRecord("a", numbers, "b", {"s"}) +
                                 "MAPPING\ns hip\n\n#SKIRT#\n" + SphereRecord("s", "9 9 9 1") +
                                 PlaneRecord("c", numbers, "d", {"s"}),
                             c.skirtMode);
    EXPECT_EQ(g.groupNames, c.groupNames);
    ASSERT_EQ(g.spheres.size(), 2u);  // spheres and mapping count in both modes
    EXPECT_EQ(g.mapFrom, Names{"s"});
    // Sphere 0 stands before both plane records, so its bones show which records were registered.
    // The second s comes after the first plane record and could not show that, as planes go only
    // to spheres already read.
    EXPECT_EQ(BoneNames(g, 0), c.bonesOfS);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GrouperSkirtMode,
    testing::Values(SkirtModeCase{"Outside", false, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
                    SkirtModeCase{
                        "Skirt",
                        true,
                        {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight", "c", "d"},
                        {"c", "d"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct BrokenFileCase {
    const char* name;
    std::string tail;  // after one good sphere
    std::string brokenRecord;
    // 2 means that reading got as far as the sphere after the tail, 1 that it stopped or that the
    // tail swallowed that sphere. TooSmallReadsZero adds a valid sphere of its own and so has 3.
    std::size_t spheres;
};

class GrouperBrokenFile : public testing::TestWithParam<BrokenFileCase> {};

TEST_P(GrouperBrokenFile, StopsAtTheBrokenRecordAndKeepsTheOnesBefore) {
    const BrokenFileCase& c = GetParam();
    GroupsFileReading reading;
    const Grouper g =
        Parsed(SphereRecord("good", "0 0 0 1") + c.tail + SphereRecord("after", "0 0 0 1"), false,
               &reading);
    // opened tells whether there was text to read, not whether the text was sound, so it stays
    // true when a record is broken.
    EXPECT_TRUE(reading.opened);
    EXPECT_EQ(reading.brokenRecord, c.brokenRecord);
    EXPECT_EQ(g.spheres.size(), c.spheres);
    EXPECT_EQ(g.spheres[0].name, "good");
    // PlaneNumber lists the good sphere, so this also shows that a plane record failing at a
    // number leaves no half-made bone behind.
    EXPECT_TRUE(g.BonesOf(0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrouperBrokenFile,
    testing::Values(
        BrokenFileCase{"Complete", "", "", 2},
        BrokenFileCase{"SphereNumber", "SPHERE\nbad\n1 2 x 4\n", "SPHERE \"bad\"", 1},
        BrokenFileCase{"CommaDecimal", "SPHERE\nbad\n1,5 2 3 4\n", "SPHERE \"bad\"", 1},
        BrokenFileCase{"InfiniteNumber", "SPHERE\nbad\n1e999 2 3 4\n", "SPHERE \"bad\"", 1},
        // As the stream reads them: too small reads 0, an exponent without digits fails.
        BrokenFileCase{"TooSmallReadsZero", "SPHERE\ntiny\n1e-400 2 3 4\n", "", 3},
        BrokenFileCase{"ExponentWithoutDigits", "SPHERE\nbad\n1 2 3 1.5e\n", "SPHERE \"bad\"", 1},
        BrokenFileCase{"PlaneNumber", "PLANE\na\n1 0 0 0 0 0 nan 0 0\nb\ngood\n\n", "PLANE \"a\"",
                       1},
        // The sphere after it is read as its B name: the file's own rule, not an error.
        BrokenFileCase{"PlaneTakesNextLineAsName", "PLANE\na\n1 0 0 0 0 0 -1 0 0\n", "", 1}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(GrouperParse, FileEndingInsideARecordDropsIt) {
    // Each text lacks a required field: the sphere's name or radius, or the plane's second name.
    // The two plane texts differ only in the line end after the ninth number, which must not pass
    // for a name.
    for (const std::string& text : {std::string("SPHERE"), std::string("SPHERE\nhip\n1 2 3"),
                                    std::string("PLANE\na\n1 2 3 4 5 6 7 8 9"),
                                    std::string("PLANE\na\n1 2 3 4 5 6 7 8 9\n")}) {
        GroupsFileReading reading;
        const Grouper g = Parsed(text, false, &reading);
        EXPECT_FALSE(reading.brokenRecord.empty()) << text;
        EXPECT_TRUE(g.spheres.empty()) << text;
        EXPECT_TRUE(g.groupNames.empty()) << text;
    }
}

TEST(GrouperParse, KeywordsAreWholeLinesAndCrLfReadsAsLf) {
    // Only the third sphere counts: the first keyword has a trailing blank and the second is in
    // lower case. In the CR LF copy a carriage return left on a line would spoil both the keywords
    // and the names.
    const std::string lf = "SPHERE \nx\n1 2 3 4\nsphere\ny\n1 2 3 4\n" +
                           SphereRecord("s", "1 2 3 4") + "MAPPING\ns t\n\n";
    std::string crlf;
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    for (const std::string& text : {lf, crlf}) {
        const Grouper g = Parsed(text, false);
        ASSERT_EQ(g.spheres.size(), 1u);
        EXPECT_EQ(g.spheres[0].name, "s");
        EXPECT_EQ(g.mapTo, Names{"t"});
    }
}

TEST(GrouperParse, LongLinesAreReadWhole) {
    const std::string name(300, 'n');
    const Grouper g = Parsed(SphereRecord(name, "1 2 3 4"), false);
    ASSERT_EQ(g.spheres.size(), 1u);
    EXPECT_EQ(g.spheres[0].name, name);
}

TEST(GrouperParse, EmptiesOnlyTheGroupListWhenLoadedAgain) {
    Grouper g = Parsed(
        SphereRecord("s", "1 2 3 4") + PlaneRecord("a", "1 2 3 4 5 6 7 8 9", "b", {"s"}), false);
    // The second parse replaces a and b by the five skirt groups but leaves the sphere of the
    // first. A caller who wants empty tables needs a new Grouper.
    g.Parse("", true);
    EXPECT_EQ(g.groupNames.size(), 5u);
    EXPECT_EQ(g.spheres.size(), 1u);
}

// --- Queries ---------------------------------------------------------------------------------

GroupSphere Sphere(const std::string& name, Vector center, double radius) {
    GroupSphere s;
    s.name = name;
    s.center = center;
    s.radius = radius;
    return s;
}

TEST(GrouperNearestSphere, RatioToRadiusFirstOfEqualsAndNeverADegenerateSphere) {
    Grouper g;
    const double inf = std::numeric_limits<double>::infinity();
    // The first three radii must be left out before any ratio is compared. At the origin, zero and
    // negZero would give 0 / 0, and negative would give 50 / -1 = -50, which beats every real
    // ratio. Index 3 is therefore the first that can win.
    g.spheres = {Sphere("zero", {0, 0, 0}, 0.0),     Sphere("negative", {50, 0, 0}, -1.0),
                 Sphere("negZero", {0, 0, 0}, -0.0), Sphere("small", {0, 0, 0}, 1.0),
                 Sphere("big", {10, 0, 0}, 10.0),    Sphere("bigTwin", {10, 0, 0}, 10.0),
                 Sphere("infinite", {0, 0, 0}, inf)};
    struct Case {
        Vector point;
        int expected;
    };
    // small: ratio |x|; big and its twin: |x - 10| / 10, the first of them wins. A sphere of
    // infinite radius is at ratio 0 from every point.
    const Case cases[] = {{{0, 0, 0}, 3}, {{0.5, 0, 0}, 3}, {{5, 0, 0}, 4}, {{20, 0, 0}, 4}};
    // These rows run without the infinite sphere, whose ratio 0 would win at x = 5. There both
    // small and big have their centres 5 away, but small gives 5 / 1 = 5 and big 5 / 10 = 0.5, so
    // big is chosen.
    Grouper finite = g;
    finite.spheres.pop_back();
    for (const Case& c : cases) EXPECT_EQ(finite.NearestSphere(c.point), c.expected) << c.point.x;
    EXPECT_EQ(g.NearestSphere({5, 0, 0}), 6);

    // The ratio has an upper limit, so a list that is not empty can answer -1 too. Callers must
    // read -1 as "no sphere near enough", not as "no spheres".
    Grouper far;
    far.spheres = {Sphere("tiny", {0, 0, 0}, 1e-9)};
    EXPECT_EQ(far.NearestSphere({0.05, 0, 0}), 0);  // ratio 5e7
    EXPECT_EQ(far.NearestSphere({0.1, 0, 0}), -1);  // ratio 1e8: beyond every sphere
    EXPECT_EQ(Grouper().NearestSphere({0, 0, 0}), -1);
}

// A bone without planes holds every point. Otherwise the single plane goes through x = 1 and faces
// +x, which puts the origin at -1 along the normal, on the side not held.
GroupBone Bone(const std::string& name, bool holdsOrigin) {
    GroupBone bone;
    bone.name = name;
    if (!holdsOrigin)
        bone.planes.push_back({name, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}});  // x >= 1 only
    return bone;
}

struct GroupForCase {
    const char* name;
    // The order matters, as the last bone holding the point decides. If that one is called NOBONE,
    // the current group is kept and the mapping is not consulted, even when the current group is
    // empty.
    std::vector<std::pair<std::string, bool>> bones;  // name, holds the point
    // Sphere name and group, looked up only when no bone holds the point. The group is returned as
    // written.
    std::vector<std::pair<std::string, std::string>> mapping;
    // The group the point has so far. Its side letter and limb can carry over into the name of the
    // bone that was found.
    std::string current;
    std::string expected;
};

class GrouperGroupFor : public testing::TestWithParam<GroupForCase> {};

TEST_P(GrouperGroupFor, AnswersByBonesRulesAndMapping) {
    const GroupForCase& c = GetParam();
    Grouper g;
    g.spheres = {Sphere("other", {100, 0, 0}, 1.0), Sphere("s", {0, 0, 0}, 1.0)};
    for (const auto& [name, holds] : c.bones) g.spheres[1].bones.push_back(Bone(name, holds));
    for (const auto& [from, to] : c.mapping) {
        g.mapFrom.push_back(from);
        g.mapTo.push_back(to);
    }
    const Vector origin{0, 0, 0};
    // Index -1 asks for the nearest sphere, which is s with ratio 0 against 100 for the other.
    // Index 1 names s outright, so both calls must agree.
    EXPECT_EQ(g.GroupFor(origin, c.current, -1), c.expected);
    EXPECT_EQ(g.GroupFor(origin, c.current, 1), c.expected);
}

// The side and segment rows combine the bone's name with the current group. For bone lMid3 and
// current rIndex2 the side turns to r, the limb comes from the current name and the digit from the
// bone: r + Index + 3 = rIndex3. The side letter keeps the bone's case, so Rfoot with lShin gives
// Lfoot. A bone ending in 0, or a current group ending in 5 or in a letter, has no segment, and
// the bone's own limb stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrouperGroupFor,
    testing::Values(
        GroupForCase{"LaterBoneWins", {{"a", true}, {"b", true}, {"c", false}}, {}, "", "b"},
        GroupForCase{"BoneWithoutPlanesHoldsAll", {{"a", true}}, {}, "x", "a"},
        GroupForCase{"NoBoneThenMapping", {{"a", false}}, {{"s", "m"}, {"other", "o"}}, "", "m"},
        GroupForCase{"LaterMappingRowWins", {}, {{"s", "m1"}, {"s", "m2"}}, "x", "m2"},
        GroupForCase{"NoBoneNoRow", {{"a", false}}, {{"other", "o"}}, "x", ""},
        GroupForCase{"NoBoneKeepsCurrent", {{"a", true}, {"NOBONE", true}}, {}, "cur", "cur"},
        GroupForCase{"NoBoneKeepsEmptyCurrent", {{"NOBONE", true}}, {{"s", "m"}}, "", ""},
        GroupForCase{"SideKept", {{"rForeArm", true}}, {}, "lHand", "lForeArm"},
        GroupForCase{"SideKeptInOwnCase", {{"Rfoot", true}}, {}, "lShin", "Lfoot"},
        GroupForCase{"SideAndSegment", {{"lThumb2", true}}, {}, "RThumb1", "rThumb2"},
        GroupForCase{"SegmentKeepsLimb", {{"lMid3", true}}, {}, "rIndex2", "rIndex3"},
        GroupForCase{"SegmentShortCurrent", {{"lMid3", true}}, {}, "r1", "r3"},
        GroupForCase{"NoSideToKeep", {{"rThigh", true}}, {}, "hip", "rThigh"},
        GroupForCase{"SegmentFiveIsNone", {{"rMid3", true}}, {}, "rIndex5", "rMid3"},
        GroupForCase{"SegmentLetterIsNone", {{"rMid3", true}}, {}, "rIndex", "rMid3"},
        GroupForCase{"SegmentZeroIsNone", {{"lMid0", true}}, {}, "rIndex2", "rMid0"},
        GroupForCase{"MappedGroupGetsNoSideRule", {}, {{"s", "rHand"}}, "lHand", "rHand"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(GrouperGroupForWithoutSphere, KeepsTheCurrentGroup) {
    // The mapping row is there to be ignored: without a valid sphere there is no name to look up,
    // so the current group stays. Index 0 in the last check shows that the row does work.
    Grouper g;
    g.mapFrom = {"s"};
    g.mapTo = {"m"};
    EXPECT_EQ(g.GroupFor({0, 0, 0}, "cur", -1), "cur");
    g.spheres = {Sphere("s", {0, 0, 0}, 1.0)};
    EXPECT_EQ(g.GroupFor({0, 0, 0}, "cur", 1), "cur");   // index past the list
    EXPECT_EQ(g.GroupFor({0, 0, 0}, "cur", -2), "cur");  // no such index
    EXPECT_EQ(g.GroupFor({0, 0, 0}, "cur", 0), "m");
}

TEST(GrouperGroupFor, PointOnAPlaneIsOnItsPositiveSide) {
    Grouper g;
    g.spheres = {Sphere("s", {0, 0, 0}, 1.0)};
    g.spheres[0].bones = {Bone("a", true), Bone("b", false)};
    // At x = 1 the distance along the normal is exactly 0, which counts as held, and b wins as the
    // later bone. The next double below 1 is already outside b, so there is no tolerance around
    // the plane.
    EXPECT_EQ(g.GroupFor({1, 0, 0}, "", -1), "b");
    EXPECT_EQ(g.GroupFor({std::nextafter(1.0, 0.0), 0, 0}, "", -1), "a");
}

// --- Files -----------------------------------------------------------------------------------

class GrouperFiles : public testing::Test {
  protected:
    // The path is a global that makes each Load write a dump. Left set, it would make loads in
    // later tests write one as well.
    void TearDown() override { grouperDumpPath.clear(); }
    TempFolder folder_;
};

TEST_F(GrouperFiles, LoadReadsTheFileAsParseReadsItsText) {
    const std::string text = SphereRecord("s", "0 0 0 100") + "MAPPING\ns hip\n\n" +
                             PlaneRecord("a", "1 0 0 0 0 0 -1 0 0", "b", {"s"});
    WriteFile(folder_.Path() + "\\groups.txt", text);
    Grouper loaded;
    const GroupsFileReading reading = loaded.Load(folder_.Path() + "\\groups.txt", false);
    EXPECT_TRUE(reading.opened);
    const Grouper parsed = Parsed(text, false);
    EXPECT_EQ(loaded.groupNames, parsed.groupNames);
    EXPECT_EQ(loaded.mapTo, parsed.mapTo);
    ASSERT_EQ(loaded.spheres.size(), 1u);
    EXPECT_EQ(BoneNames(loaded, 0), BoneNames(parsed, 0));
}

TEST_F(GrouperFiles, MissingFileLoadsOnlyTheSkirtGroups) {
    for (bool skirt : {false, true}) {
        Grouper g;
        // The skirt groups are added even when the file cannot be opened, so a filled group list
        // is no sign of success. Check opened instead.
        EXPECT_FALSE(g.Load(folder_.Path() + "\\none.txt", skirt).opened);
        EXPECT_EQ(g.groupNames.size(), skirt ? 5u : 0u);
        EXPECT_TRUE(g.spheres.empty());
        EXPECT_TRUE(g.mapFrom.empty());
    }
}

TEST_F(GrouperFiles, DumpListsSpheresBonesAndPlanes) {
    const Grouper g = Parsed(SphereRecord("s", "100 -50 0.5 25") + SphereRecord("t", "0 0 0 1") +
                                 PlaneRecord("a", "0 200 0 0 100 0 0 0 0", "b", {"s"}),
                             false);
    // A plane line gives origin, point and normal, not the record's order of point, origin, point.
    // Bone b has origin (0, 1, 0) and point (0, 0, 0), hence normal (0, -1, 0). Spheres without
    // bones are listed too, and lines end in CR LF.
    ASSERT_TRUE(g.DumpTables(folder_.Path() + "\\dump.txt"));
    EXPECT_EQ(ReadFile(folder_.Path() + "\\dump.txt"),
              "s <1,-0.5,0.005> 0.25\r\n"
              "\ta\r\n"
              "\t\ta <0,1,0> <0,2,0> <0,1,0>\r\n"
              "\tb\r\n"
              "\t\tb <0,1,0> <0,0,0> <0,-1,0>\r\n"
              "t <0,0,0> 0.01\r\n");
    EXPECT_FALSE(g.DumpTables(folder_.Path() + "\\no folder\\dump.txt"));
}

TEST_F(GrouperFiles, EveryLoadRewritesTheDumpWhenItsPathIsSet) {
    const std::string dump = folder_.Path() + "\\group_array.txt";
    WriteFile(folder_.Path() + "\\groups.txt", SphereRecord("s", "0 0 0 100"));
    Grouper().Load(folder_.Path() + "\\groups.txt", false);
    EXPECT_FALSE(platform::FileExists(dump));  // no path, no dump

    grouperDumpPath = dump;
    Grouper().Load(folder_.Path() + "\\groups.txt", false);
    EXPECT_EQ(ReadFile(dump), "s <0,0,0> 1\r\n");
    // A load that finds no file still rewrites the dump, here to an empty one, so the tables of
    // the load before do not linger in it.
    Grouper().Load(folder_.Path() + "\\missing.txt", false);
    EXPECT_TRUE(platform::FileExists(dump));
    EXPECT_EQ(ReadFile(dump), "");
}

}  // namespace

// --- Hostile files ---------------------------------------------------------------------------

namespace {

// Counts the planes as stored, over all shared lists. A list used by many spheres counts once,
// unlike the bones that BonesOf builds for each sphere.
std::size_t RegisteredCount(const Grouper& g) {
    std::size_t count = 0;
    for (const auto& list : g.registeredPlanes) count += list.size();
    return count;
}

TEST(GrouperHostileFile, ASphereNamedAgainAndAgainAddsItsPlanesOnce) {
    // About 38 KB: 1000 spheres of one name, then one plane record naming it 9,500 times. Read
    // literally that is 19 million planes (gigabytes); the answers need two.
    std::string text;
    for (int i = 0; i < 1000; ++i) text += SphereRecord("x", std::to_string(i) + " 0 0 100");
    text += "PLANE\na\n1 0 0 0 0 0 -1 0 0\nb\n";
    for (int i = 0; i < 9500; ++i) text += "x\n";
    text += "\n";
    const Grouper g = Parsed(text, false);
    ASSERT_EQ(g.spheres.size(), 1000u);
    // One record stores its two planes once, however many lines or spheres carry the name.
    EXPECT_EQ(RegisteredCount(g), 2u);
    const std::vector<GroupBone> bones = g.BonesOf(999);
    ASSERT_EQ(BoneNames(g, 999), (Names{"a", "b"}));
    // Naming a sphere again within one record adds nothing, since a repeated plane cannot change
    // which points a bone holds. Two separate records with equal numbers still give two planes.
    EXPECT_EQ(bones[0].planes.size(), 1u);
    EXPECT_EQ(g.GroupFor({1, 0, 0}, "", 999), "a");
    EXPECT_EQ(g.GroupFor({-1, 0, 0}, "", 999), "b");
}

// The bones as the file's rule builds them: every sphere-name line appends both planes to every
// sphere of that name that exists by then, to each bone of the plane's name or a new one.
struct LiteralSphere {
    std::string name;
    std::vector<GroupBone> bones;
    // A known bone keeps its place and a new one goes to the end, so bones stand in order of first
    // meeting. As the last holding bone gives the answer, this order must match the one BonesOf
    // uses.
    void AddPlane(const JointPlane& plane) {
        bool found = false;
        for (GroupBone& bone : bones) {
            if (bone.name == plane.name) {
                bone.planes.push_back(plane);
                found = true;
            }
        }
        if (!found)
            bones.push_back({plane.name, {plane}});
    }
};

TEST(GrouperHostileFile, SharedPlaneListsAnswerAsTheLiteralTablesDo) {
    // The seed is fixed, but the standard leaves the distributions' method to the library, so the
    // text may differ between libraries. The test does not mind, because text and model are built
    // from the same draws.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> coordinate(-100, 100), pick(0, 3), records(0, 5);
    const char* const sphereNames[] = {"s", "t", "u", "none"};
    const char* const boneNames[] = {"p", "q", "r", "p"};
    std::string text;
    std::vector<LiteralSphere> literal;
    std::size_t lines = 0;
    for (int step = 0; step < 300; ++step) {
        if (records(random) < 2) {
            // The remainder keeps "none" from ever becoming a sphere, so a plane record that lists
            // it must reach nothing.
            const std::string name = sphereNames[pick(random) % 3];
            text += SphereRecord(name, "0 0 0 100");
            // Spheres and plane records are interleaved, and the model gains its sphere at the
            // same step as the text. Planes written earlier must not reach it.
            literal.push_back({name, {}});
            continue;
        }
        int n[9];
        std::string numbers;
        for (int& v : n) {
            v = coordinate(random);
            numbers += std::to_string(v) + " ";
        }
        // The record's order is first point, shared origin, second point. Planes and test points
        // are both whole hundredths, so a point can fall exactly on a plane, where rounding
        // decides the side; both are therefore divided by 100 in the same way.
        const Vector q = Vector(n[0], n[1], n[2]) / 100.0, p = Vector(n[3], n[4], n[5]) / 100.0,
                     r = Vector(n[6], n[7], n[8]) / 100.0;
        const std::string a = boneNames[pick(random)], b = boneNames[pick(random)];
        Names named;
        for (int i = records(random); i > 0; --i) named.push_back(sphereNames[pick(random)]);
        lines += named.size();
        text += PlaneRecord(a, numbers, b, named);
        for (const std::string& sphereName : named) {
            for (LiteralSphere& sphere : literal) {
                if (sphere.name != sphereName)
                    continue;
                // The first half goes in before the second, since that sets the order of new
                // bones. When both names are equal, both planes end up in one bone.
                sphere.AddPlane({a, p, q, q - p});
                sphere.AddPlane({b, p, r, r - p});
            }
        }
    }
    const Grouper g = Parsed(text, false);
    ASSERT_EQ(g.spheres.size(), literal.size());
    // Each sphere-name line may cost at most two stored planes. Storage then grows with the length
    // of the text, not with the number of spheres sharing a name.
    EXPECT_LE(RegisteredCount(g), 2 * lines);
    for (std::size_t s = 0; s < literal.size(); ++s) {
        for (int i = 0; i < 50; ++i) {
            const Vector point(coordinate(random) / 100.0, coordinate(random) / 100.0,
                               coordinate(random) / 100.0);
            // Stays empty when no bone holds the point. GroupFor must then answer "" as well,
            // because the current group passed in is empty and the text has no mapping.
            std::string expected;
            for (const GroupBone& bone : literal[s].bones) {
                if (bone.Holds(point))
                    expected = bone.name;
            }
            // The sphere is given by index because all of them have the same centre and radius;
            // with -1 the first would be taken every time. The empty current group also keeps the
            // side and segment rules out of the comparison.
            ASSERT_EQ(g.GroupFor(point, "", static_cast<int>(s)), expected) << s << " " << i;
        }
    }
}

}  // namespace
