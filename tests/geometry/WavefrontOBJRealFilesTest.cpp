// Real-world OBJ files from other loaders' test suites: read without fault, counted as this
// reader's rules give them, and written back stably.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

// Expected sizes after loading one file. corners is the sum over all faces, which catches a lost
// or extra corner that the face count would miss. groups is in order of first use.
struct RealFile {
    const char* name;
    std::size_t vertices, textureCoords, normals, faces, corners;
    std::vector<std::string> groups;
};

void PrintTo(const RealFile& file, std::ostream* out) {
    *out << file.name;
}

class RealFiles : public testing::TestWithParam<RealFile> {
  protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so a checkout without the external
    // files reports skipped tests instead of failures.
    void SetUp() override {
        folder_ = FITLOOM_EXTERNAL_OBJ_DIR;
        if (!std::filesystem::is_directory(folder_)) {
            GTEST_SKIP() << "external OBJ folder not present: " << folder_;
        }
    }
    // Needs folder_, so it may be called only after SetUp. The native path is converted to the
    // form that Load takes.
    std::string PathOf(const char* name) const {
        return platform::FromNativePath(folder_ + "/" + name);
    }
    std::string folder_;
};

std::size_t CornerCount(const WavefrontOBJ& mesh) {
    std::size_t corners = 0;
    for (const auto& face : mesh.faces) corners += face.size();
    return corners;
}

// Runs load, export, load, export. The counts check the reader, the first export must lose nothing
// but coordinate precision, and the second shows that writing has settled.
TEST_P(RealFiles, LoadCountsAndRoundTrip) {
    const RealFile& file = GetParam();
    WavefrontOBJ mesh;
    mesh.Load(PathOf(file.name));
    EXPECT_EQ(mesh.vertices.size(), file.vertices);
    EXPECT_EQ(mesh.textureCoords.size(), file.textureCoords);
    EXPECT_EQ(mesh.normals.size(), file.normals);
    EXPECT_EQ(mesh.faces.size(), file.faces);
    EXPECT_EQ(CornerCount(mesh), file.corners);
    EXPECT_EQ(mesh.groups, file.groups);

    TempFolder temp;
    ASSERT_TRUE(mesh.Export(temp.Path() + "\\first.obj"));
    WavefrontOBJ reread;
    reread.Load(temp.Path() + "\\first.obj");
    // Must be an ASSERT, because the loop below indexes both lists with the same i.
    ASSERT_EQ(reread.vertices.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector& a = mesh.vertices[i];
        const Vector& b = reread.vertices[i];
        // The tolerance is relative for vectors longer than 1 and absolute below that: a vertex of
        // length 200 may move by 0.002, one of length 0.1 by 0.00001. The lower bound of 1 also
        // avoids a division by zero at the origin.
        double scale = std::max(1.0, a.Length());
        ASSERT_NEAR((a - b).Length() / scale, 0.0, 1e-5) << "vertex " << i;
    }
    EXPECT_EQ(reread.faces, mesh.faces);  // none of these files interleaves its groups
    EXPECT_EQ(reread.faceMaterials, mesh.faceMaterials);
    EXPECT_EQ(reread.groups, mesh.groups);

    // The first export may round coordinates, but those rounded values must read back and print
    // identically, so the two files have to match byte for byte.
    ASSERT_TRUE(reread.Export(temp.Path() + "\\second.obj"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/second.obj"),
              ReadNativeFile(temp.Native() + "/first.obj"));
}

INSTANTIATE_TEST_SUITE_P(
    WavefrontOBJ, RealFiles,
    testing::Values(
        RealFile{"benchmark_spot.obj", 11533, 0, 23062, 23062, 69186, {""}},
        // A backslash continues a line: the two vertices written over three lines each count
        // once.
        RealFile{"helix_line_continuation_multiple_breaks.obj", 8, 0, 6, 6, 24, {""}},
        // "f  1 3 7 5": runs of blanks separate tokens, so every face keeps its four corners.
        RealFile{"rapidobj_color.obj", 8, 0, 0, 6, 24, {"cube"}},
        RealFile{"rapidobj_primitives.obj", 8, 0, 0, 2, 8, {""}},
        RealFile{"tinyobjloader_cornell_box.obj", 76, 0, 0, 18, 72, {""}},
        RealFile{"tinyobjloader_issue-140-zero-face-idx.obj", 4, 4, 1, 2, 6, {""}},
        RealFile{"tinyobjloader_issue-161-inconsistent-f.obj", 8, 4, 0, 12, 36, {"cube"}},
        RealFile{
            "tinyobjloader_issue-162-smoothing-group.obj", 8, 4, 6, 12, 36, {"test1", "test2"}},
        RealFile{"tinyobjloader_issue-319-002.obj", 20, 0, 0, 3, 20, {""}}),
    [](const testing::TestParamInfo<RealFile>& paramInfo) {
        // Test names may hold only letters, digits and underscores. The name is cut at the first
        // dot and other characters are replaced, so "tinyobjloader_issue-319-002.obj" becomes
        // "tinyobjloader_issue_319_002". Two files differing only in such characters would clash.
        std::string name = paramInfo.param.name;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            // The cast matters because std::isalnum is undefined for negative values, which a
            // plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// Reuses the folder check and PathOf for a plain TEST_F. Such a test has no parameter, so GetParam
// must not be called in it.
class RealFileDetails : public RealFiles {};

TEST_F(RealFileDetails, QuirksComeOutAsTheRulesSay) {
    WavefrontOBJ mesh;
    mesh.Load(PathOf("tinyobjloader_issue-140-zero-face-idx.obj"));
    ASSERT_EQ(mesh.faces.size(), 2u);
    // Index 0 is stored as -1 in each position, so "0/0/0 1/1/0 3/3/0" keeps all three corners.
    // The same zeros make this the line recorded as bad.
    EXPECT_EQ(mesh.faces[0], (std::vector<facePoint>{{-1, -1, -1}, {0, 0, -1}, {2, 2, -1}}));
    EXPECT_EQ(mesh.faceMaterials[0], "main");
    EXPECT_EQ(mesh.firstBadFaceLine, (ObjFileLine{16, "f 0/0/0 1/1/0 3/3/0"}));

    mesh.Load(PathOf("rapidobj_primitives.obj"));
    ASSERT_EQ(mesh.faces.size(), 2u);
    EXPECT_EQ(mesh.faces[1],
              (std::vector<facePoint>{{7, -1, -1}, {6, -1, -1}, {5, -1, -1}, {4, -1, -1}}));

    mesh.Load(PathOf("helix_line_continuation_multiple_breaks.obj"));
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.vertices[0], Vector(1, -1, -1));
    EXPECT_EQ(mesh.vertices[1], Vector(1, -1, 1));
    EXPECT_FALSE(mesh.firstBadFaceLine.has_value());

    mesh.Load(PathOf("tinyobjloader_cornell_box.obj"));
    ASSERT_EQ(mesh.faces.size(), 18u);
    // Relative indices count from the vertices read so far: 16 - 4 = 12. Counting from the
    // complete list of 76 would give 72.
    EXPECT_EQ(mesh.faces[3][0].vertexIndex, 12);  // "f -4 -3 -2 -1" after the 16th vertex
    EXPECT_EQ(mesh.faceMaterials[3], "light");
}

}  // namespace
