// Regrouping by a file of planes or of spheres.
#include <gtest/gtest.h>

#include <fstream>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Names = std::vector<std::string>;

// One triangle per centroid (a small triangle around it) with the given current groups.
WavefrontOBJ FacesAt(const std::vector<Vector>& centroids, const Names& groups) {
    WavefrontOBJ mesh;
    for (std::size_t i = 0; i < centroids.size(); ++i) {
        // base is taken before the three vertices go in, so face i owns vertices 3i to 3i + 2. The
        // fourth centroid has vertices 9 to 11, which a skirt test below overwrites by number.
        const int base = static_cast<int>(mesh.vertices.size());
        const Vector& c = centroids[i];
        // The three offsets add up to zero, so the corners average to the centroid (up to
        // rounding) and a test can think of a face as one point.
        mesh.vertices.insert(
            mesh.vertices.end(),
            {c + Vector(0.01, 0, 0), c + Vector(-0.01, 0.01, 0), c + Vector(0, -0.01, 0)});
        mesh.faces.push_back({{base, -1, -1}, {base + 1, -1, -1}, {base + 2, -1, -1}});
        // groups needs a name for each centroid, because it is indexed without a length check.
        mesh.faceGroups.push_back(groups[i]);
        mesh.faceMaterials.push_back("m");
    }
    mesh.RebuildGroupList();
    return mesh;
}

// lSide: x >= 0, rSide: x <= 0 (one record), then top: y >= 0 (no second name). Hundredths.
const char* const kPlanes =
    "lSide\n100 0 0\n0 0 0\n-100 0 0 trailing\nrSide\n\n"
    "top\n 0 100 0   0 0 0\n0 0 0\n\n";
// Line breaks between the nine numbers carry no meaning: they fill one line here, but two or three
// in kPlanes. The empty line after them stands for the absent second name.
const char* const kOnlyTop = "top\n0 100 0 0 0 0 0 0 0\n\n";

class RegroupFileTest : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = folder_.PathOf(name);
        WriteFile(path, text);
        return path;
    }
    TempFolder folder_;
};

// At (1, 1) both lSide and top pass, and top wins because it comes later in the file. At (1, -1)
// only lSide passes, yet the face from "rArm" gets rSide: a leading lower-case r in the current
// group turns the l of the chosen name into r. The capital in "Rx" does not.
TEST_F(RegroupFileTest, PlanesChooseTheLastPassingNameAndKeepTheFacesSide) {
    WavefrontOBJ mesh = FacesAt({{1, -1, 0}, {-1, -1, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 0}},
                                {"hip", "hip", "hip", "rArm", "Rx"});
    mesh.RegroupByPlaneFile(Write("planes.txt", kPlanes), false);
    EXPECT_EQ(mesh.groups, (Names{"lSide", "rSide", "top"}));
    EXPECT_EQ(mesh.faceGroups, (Names{"lSide", "rSide", "top", "rSide", "lSide"}));
}

// With only y >= 0 to pass, the first face finds no plane and has no earlier choice, so it keeps
// "first". The third also finds none, but takes over "top" from the second.
TEST_F(RegroupFileTest, PlanesReuseThePreviousChoiceAndFacesWithoutPositionKeepTheirGroup) {
    WavefrontOBJ mesh =
        FacesAt({{0, -1, 0}, {0, 1, 0}, {0, -1, 0}, {0, 1, 0}}, {"first", "a", "b", "nopos"});
    // Four faces give 12 vertices, so neither -1 nor 99 leads to a position and no centroid can be
    // formed.
    mesh.faces[3] = {{-1, -1, -1}, {99, -1, -1}};
    mesh.RegroupByPlaneFile(Write("top.txt", kOnlyTop), false);
    EXPECT_EQ(mesh.faceGroups, (Names{"first", "top", "top", "nopos"}));
}

// The face from "skirtBack" lies at the same point as the second one but is not moved to
// skirtRight: in skirt mode a face already in a skirt group keeps it.
TEST_F(RegroupFileTest, PlanesInSkirtModeCountOnlyRecordsAfterTheMark) {
    const std::string text = std::string(kPlanes) + "#SKIRT#\n" + kOnlyTop;
    WavefrontOBJ mesh = FacesAt({{1, 1, 0}, {1, -1, 0}, {1, -1, 0}}, {"hip", "hip", "skirtBack"});
    mesh.RegroupByPlaneFile(Write("skirt.txt", text), true);
    EXPECT_EQ(mesh.groups,
              (Names{"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight", "top"}));
    // Below "top" only the skirt groups (without planes) pass; the last of them wins.
    EXPECT_EQ(mesh.faceGroups, (Names{"top", "skirtRight", "skirtBack"}));
}

// Distance counts in radii. From (0, 1.6, 0) the chest is 0.1 / 0.5 = 0.2 radii away and the hip
// 0.6 / 0.25 = 2.4, so the chest wins.
TEST_F(RegroupFileTest, SpheresChooseTheNearestRelativeToTheRadius) {
    // Hundredths are not applied to spheres. Two spheres share "lThigh": it is listed once.
    const std::string text =
        "hip\n0 1 0 0.25\n\nchest\n0 1.5 0 0.5 rest\nlThigh\n0.2 0.5 0 0.1\n"
        "#SKIRT#\nlThigh\n0.2 0.3 0 0.1\n";
    const std::string path = Write("spheres.txt", text);
    const std::vector<Vector> at = {
        {0.2, 0.5, 0}, {0.2, 0.31, 0}, {0, 1.6, 0}, {0.2, 0.5, 0}, {0.2, 0.5, 0}};
    const Names current = {"hip", "hip", "hip", "rShin", "skirtFront"};

    WavefrontOBJ mesh = FacesAt(at, current);
    mesh.RegroupBySphereFile(path, false);
    // The list holds the names as the file gives them. The rThigh below comes from lThigh and the
    // side of "rShin", so it is not listed.
    EXPECT_EQ(mesh.groups, (Names{"hip", "chest", "lThigh"}));
    EXPECT_EQ(mesh.faceGroups, (Names{"lThigh", "lThigh", "chest", "rThigh", "lThigh"}));

    // In skirt mode only the sphere after the mark counts; below it a lone sphere still wins.
    WavefrontOBJ skirt = FacesAt(at, current);
    skirt.RegroupBySphereFile(path, true);
    EXPECT_EQ(skirt.groups,
              (Names{"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight", "lThigh"}));
    // No hip is among the counted records, so height plays no part and distance sets no limit: (0,
    // 1.6, 0) is about 13 radii from the lone sphere and still joins it.
    EXPECT_EQ(skirt.faceGroups, (Names{"lThigh", "lThigh", "lThigh", "rThigh", "skirtFront"}));
}

// The first face sits exactly on the centre of lThigh and still goes to the hip, so the height
// test outranks the nearest sphere. The face from "skirtLeft" is just as low but keeps its group.
TEST_F(RegroupFileTest, InSkirtModeAFaceBelowTheHipGoesToTheHip) {
    const std::string text = "#SKIRT#\nlThigh\n0.2 0.5 0 0.1\nhip\n0 1 0 0.25\nchest\n0 0.5 0 9\n";
    WavefrontOBJ mesh = FacesAt({{0.2, 0.5, 0}, {0.2, 0.5, 0}, {0, 0.9, 0}, {0, 0.8, 0}},
                                {"a", "skirtLeft", "b", "c"});
    // All corners of the fourth face move to one point just under 0.75. The chest, with radius 9,
    // would be the nearest sphere there, so only the height rule can give "hip".
    mesh.vertices[9] = mesh.vertices[10] = mesh.vertices[11] = {0, 0.74, 0};
    mesh.RegroupBySphereFile(Write("hip.txt", text), true);
    // 0.5 and 0.74 lie below the hip's lowest point (0.75); 0.9 goes to the nearest sphere.
    EXPECT_EQ(mesh.faceGroups, (Names{"hip", "skirtLeft", "chest", "hip"}));
}

TEST_F(RegroupFileTest, FilesWithoutRegionsChangeNothing) {
    const WavefrontOBJ before = FacesAt({{1, 1, 0}}, {"hip"});
    const std::string paths[] = {
        folder_.Path() + "\\missing.txt",
        Write("empty.txt", "\n\n"),
        Write("broken.txt", "lSide\n0 0 x\n"),
    };
    // Each call works on a new copy of before, so a change made by one call cannot be hidden or
    // undone by the next.
    for (const std::string& path : paths) {
        for (bool skirtMode : {false, true}) {
            WavefrontOBJ planes = before;
            planes.RegroupByPlaneFile(path, skirtMode);
            EXPECT_EQ(planes.faceGroups, before.faceGroups) << path;
            EXPECT_EQ(planes.groups, before.groups) << path;
            WavefrontOBJ spheres = before;
            spheres.RegroupBySphereFile(path, skirtMode);
            EXPECT_EQ(spheres.faceGroups, before.faceGroups) << path;
            EXPECT_EQ(spheres.groups, before.groups) << path;
        }
    }
    // Skirt mode without the mark reads no record either.
    WavefrontOBJ mesh = before;
    mesh.RegroupByPlaneFile(Write("planes.txt", kPlanes), true);
    EXPECT_EQ(mesh.faceGroups, before.faceGroups);
}

class RegroupFileReports : public testing::Test {
  protected:
    // Holds one folder under two path forms: Path() is for the mesh functions, while Write goes
    // through the native path.
    struct Folder {
        std::string Path() const { return temp.Path(); }
        void Write(const std::string& name, const std::string& bytes) const {
            // Binary mode keeps \r\n as given, and the unnamed stream closes at the end of the
            // statement, so the file is complete before a test reads it.
            std::ofstream(temp.Native() + "/" + name, std::ios::binary) << bytes;
        }
        TempFolder temp;
    };
    Folder folder_;
    RecordingReports recorder_;
    // Must stay declared after recorder_, since members are initialised in order of declaration
    // and this one is made from recorder_.
    ReportSink reports_ = recorder_.Reports();
};

TEST_F(RegroupFileReports, LogsUnusableFilesAndFacesTheGroupListLeavesOut) {
    const std::string dir = folder_.Path();
    FacesAt({{1, 1, 0}}, {"hip"}).RegroupByPlaneFile(dir + "\\none.txt", false, reports_);
    folder_.Write("empty.txt", "\r\n");
    FacesAt({{1, 1, 0}}, {"hip"}).RegroupBySphereFile(dir + "\\empty.txt", false, reports_);
    folder_.Write("broken.txt", "hip\r\n0 1 0 0.25\r\nbad\r\n1 x\r\n");
    WavefrontOBJ mesh = FacesAt({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}, {"rFoo", "rFoo", "x"});
    // Without corners the third face keeps "x", a name the file lacks, which sets off the last
    // expected message. The two "rFoo" faces become plain "hip", as that name has no side to
    // change.
    mesh.faces[2].clear();
    mesh.RegroupBySphereFile(dir + "\\broken.txt", false, reports_);
    EXPECT_EQ(mesh.faceGroups, (Names{"hip", "hip", "x"}));

    const std::string log = recorder_.LogText();
    // The log gathers the output of all three calls. Each line is searched for on its own, so
    // their order is not checked.
    for (const std::string& line : {
             "\tCould not read " + dir + "\\none.txt; the mesh keeps its groups\r\n",
             "\tNo regions in " + dir + "\\empty.txt; the mesh keeps its groups\r\n",
             "\tReading " + dir +
                 "\\broken.txt stopped at \"bad\" (a number did not read or the "
                 "file ended); the records before it are used\r\n",
             "\t1 faces of the group \"x\", which " + dir +
                 "\\broken.txt does not name: they are not written\r\n",
         }) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

TEST_F(RegroupFileReports, TheBarMovesAtTheStartAndEveryHundredFaces) {
    folder_.Write("spheres.txt", "hip\r\n0 1 0 0.25\r\n");
    WavefrontOBJ mesh = FacesAt(std::vector<Vector>(250, Vector(0, 1, 0)), Names(250, "a"));
    const int before = recorder_.Count("progress: ");
    mesh.RegroupBySphereFile(folder_.Path() + "\\spheres.txt", false, reports_);
    // One move for the start and three for the 250 faces, one per hundred begun. Subtracting
    // before leaves out moves recorded earlier.
    EXPECT_EQ(recorder_.Count("progress: ") - before, 1 + 3);
    EXPECT_EQ(mesh.faceGroups, Names(250, "hip"));
}

}  // namespace
