/*
 * Checks the text that a mesh writes, byte for byte, from single vertex and face lines through
 * whole meshes to files on disk. The meshes are built by hand or read from text, then written to a
 * string stream or exported to a temporary folder. Faces reach the output only through the mesh's
 * group list, which also sets their order. The material last written is carried from one face line
 * to the next. Other tests cover the removal of unused entries, failed exports and a global locale
 * with other number signs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

std::string WriteText(const WavefrontOBJ& mesh) {
    // A string stream does no newline translation, so the \r\n that the mesh writes can be
    // compared exactly.
    std::ostringstream out;
    mesh.Write(out);
    return out.str();
}

// Adds one entry to each of the three parallel lists, so one index means the same face in all of
// them. It leaves mesh.groups alone: the caller must set that list, or Write puts out no face.
void AddFace(WavefrontOBJ& mesh, std::vector<facePoint> corners, std::string group,
             std::string material) {
    mesh.faces.push_back(std::move(corners));
    mesh.faceGroups.push_back(std::move(group));
    mesh.faceMaterials.push_back(std::move(material));
}

// Groups in alternating order, "Scaling_Square", a group outside the list, a group without
// faces, a face without corners, every corner form and the "usemtl" rules.
WavefrontOBJ SmallMesh() {
    WavefrontOBJ mesh;
    mesh.vertices = {{1, 2, 3}, {0.1234567, 1234567.891, 0.00001}, {-0.5, 0, -0.0}};
    mesh.textureCoords = {{0.5, 0.25, 0.75}};
    mesh.normals = {{0, 0, 1}};
    AddFace(mesh, {{0, 0, 0}, {1, -1, 0}, {2, -1, -1}}, "b", "");
    // Texture index 5 is outside the list of one, so this corner is written as a bare 1.
    AddFace(mesh, {{0, 5, -1}}, "a", "skin");
    AddFace(mesh, {{0, -1, -1}}, "Scaling_Square", "x");
    // The absent vertex becomes 0 and normal 7 is dropped, which leaves "0/1".
    AddFace(mesh, {{-1, 0, 7}}, "b", "skin");
    AddFace(mesh, {{1, -1, -1}}, "orphan", "skin");
    AddFace(mesh, {{2, -1, -1}}, "a", "skin");
    AddFace(mesh, {{1, -1, -1}}, "b", "");
    AddFace(mesh, {}, "c", "skin");
    AddFace(mesh, {{2, -1, -1}}, "d", "skin");
    // This order, not that of the faces, rules the output. The faces of "orphan" are left out
    // because it is not listed, "Scaling_Square" is skipped although it is, and the empty name
    // gives a "g " line without faces.
    mesh.groups = {"b", "Scaling_Square", "a", "", "c", "d"};
    return mesh;
}

// The third texture component is not written. Groups c and d name "skin" again although the group
// before ended with it, so the material is stated anew in each group that has faces.
const char* const kSmallMeshText =
    "v 1 2 3\r\n"
    "v 0.123457 1.23457e+06 1e-05\r\n"
    "v -0.5 0 -0\r\n"
    "vt 0.5 0.25\r\n"
    "vn 0 0 1\r\n"
    "g b\r\n"
    "usemtl \r\n"
    "f 1/1/1 2//1 3\r\n"
    "usemtl skin\r\n"
    "f 0/1\r\n"
    "usemtl \r\n"
    "f 2\r\n"
    "g a\r\n"
    "usemtl skin\r\n"
    "f 1\r\n"
    "f 3\r\n"
    "g \r\n"
    "g c\r\n"
    "usemtl skin\r\n"
    "f\r\n"
    "g d\r\n"
    "usemtl skin\r\n"
    "f 3\r\n";

TEST(WavefrontOBJWriteTest, WritesGroupByGroupByteForByte) {
    EXPECT_EQ(WriteText(SmallMesh()), kSmallMeshText);
}

TEST(WavefrontOBJWriteTest, MeshWithoutGroupsWritesOnlyItsLists) {
    WavefrontOBJ mesh = SmallMesh();
    // The nine faces are still in the mesh, but without a group list none of them is reached.
    mesh.groups.clear();
    EXPECT_EQ(WriteText(mesh),
              "v 1 2 3\r\nv 0.123457 1.23457e+06 1e-05\r\nv -0.5 0 -0\r\n"
              "vt 0.5 0.25\r\nvn 0 0 1\r\n");
}

TEST(WavefrontOBJWriteTest, NumbersUseSixSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // The rules are those of %g: the exponent form starts below 0.0001 and from 1e+06 on. Rounding
    // to six digits comes first, so 999999.4 stays plain while 999999.5 rounds up to a million and
    // changes form.
    const Case cases[] = {{0.5, "0.5"},
                          {1, "1"},
                          {0.1234567, "0.123457"},
                          {1234567.891, "1.23457e+06"},
                          {0.00001, "1e-05"},
                          {0.0001, "0.0001"},
                          {999999.4, "999999"},
                          {999999.5, "1e+06"},
                          {-2.5e-7, "-2.5e-07"},
                          {8219.830078, "8219.83"}};
    for (const Case& c : cases) {
        WavefrontOBJ mesh;
        mesh.vertices = {{c.value, 0, 0}};
        std::ostringstream out;
        mesh.WriteVertexLine(out, 0);
        EXPECT_EQ(out.str(), std::string("v ") + c.text + " 0 0\r\n");
    }
}

// Texture and normal parts appear only when the mesh has such a list and the index falls inside
// it. The vertex number has no such check and is simply the index plus one: 41 gives 42 and -1
// gives 0.
TEST(WavefrontOBJWriteTest, CornerFormsFollowWhatTheMeshHas) {
    struct Case {
        bool textures, normals;
        facePoint corner;
        const char* line;
    };
    const Case cases[] = {
        {true, true, {0, 0, 0}, "f 1/1/1"},   {true, true, {0, -1, 0}, "f 1//1"},
        {true, true, {0, 0, -1}, "f 1/1"},    {false, true, {0, 0, 0}, "f 1//1"},
        {true, false, {0, 0, 0}, "f 1/1"},    {false, false, {0, 0, 0}, "f 1"},
        {true, true, {0, 1, 1}, "f 1"},       {true, true, {-1, -2, 0}, "f 0//1"},
        {true, true, {41, 0, 0}, "f 42/1/1"},
    };
    for (const Case& c : cases) {
        WavefrontOBJ mesh;
        mesh.vertices = {zeroVector};
        if (c.textures)
            mesh.textureCoords = {zeroVector};
        if (c.normals)
            mesh.normals = {zAxis};
        AddFace(mesh, {c.corner}, "g", "m");
        // The same face is added twice so that face 1 can be written. Face 0 always names its
        // material, which would put a usemtl line before the one compared here.
        AddFace(mesh, {c.corner}, "g", "m");
        std::ostringstream out;
        std::string lastMaterial = "m";
        mesh.WriteFaceLine(out, 1, lastMaterial);
        EXPECT_EQ(out.str(), std::string(c.line) + "\r\n");
    }
}

TEST(WavefrontOBJWriteTest, FaceLineWritesTheMaterialWhenItChanges) {
    WavefrontOBJ mesh;
    mesh.vertices = {zeroVector};
    AddFace(mesh, {{0, -1, -1}}, "g", "m");
    AddFace(mesh, {{0, -1, -1}}, "g", "n");
    std::ostringstream out;
    // The caller owns this value and passes it to each call; the writer compares the face's
    // material with it and updates it after a change.
    std::string lastMaterial = "m";
    mesh.WriteFaceLine(out, 0, lastMaterial);  // the first face always names its material
    mesh.WriteFaceLine(out, 1, lastMaterial);
    mesh.WriteFaceLine(out, 1, lastMaterial);
    mesh.WriteFaceLine(out, 9, lastMaterial);  // no such face: nothing
    EXPECT_EQ(out.str(), "usemtl m\r\nf 1\r\nusemtl n\r\nf 1\r\nf 1\r\n");
    EXPECT_EQ(lastMaterial, "n");
}

TEST(WavefrontOBJWriteTest, ReadThenWriteKeepsAFileSortedByGroup) {
    // The round trip works because the text already has the writer's form: one block per group,
    // the material restated in chest, and numbers of at most six digits.
    const std::string text =
        "v 1 2 3\r\nv -1 0.5 2\r\nvt 0.5 0.25\r\nvn 0 1 0\r\ng hip\r\nusemtl skin\r\n"
        "f 1/1/1 2/1/1 1/1/1\r\nusemtl cloth\r\nf 2//1 1//1 2//1\r\ng chest\r\nusemtl cloth\r\n"
        "f 1/1 2/1 1/1\r\n";
    WavefrontOBJ mesh;
    std::istringstream in(text);
    mesh.Read(in);
    EXPECT_EQ(WriteText(mesh), text);
}

TEST(WavefrontOBJWriteTest, ExportWritesTheFileAndReportsSuccess) {
    TempFolder temp;
    std::ofstream(temp.Native() + "/out.obj", std::ios::binary) << "old contents";
    EXPECT_TRUE(SmallMesh().Export(temp.Path() + "\\out.obj"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/out.obj"), kSmallMeshText);
    // One entry in the folder means that the old file was replaced and nothing else was left
    // beside it. The {} is the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()), {}), 1);
}

TEST(WavefrontOBJWriteTest, FailedExportReportsFailureAndLeavesWhatStoodThere) {
    TempFolder temp;
    EXPECT_FALSE(SmallMesh().Export(temp.Path() + "\\no such folder\\out.obj"));
    EXPECT_FALSE(std::filesystem::exists(temp.Native() + "/no such folder"));

    // A folder cannot be replaced by the mesh: the folder and its contents stay.
    std::filesystem::create_directory(temp.Native() + "/taken.obj");
    std::ofstream(temp.Native() + "/taken.obj/inside.txt") << "keep";
    EXPECT_FALSE(SmallMesh().Export(temp.Path() + "\\taken.obj"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/taken.obj/inside.txt"), "keep");
    // Only taken.obj is left, so neither failed export leaves a file or folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()), {}), 1);
}

// Group a uses vertices 0 to 2, group b uses 3 and 4, and texture coordinate 1 belongs to no face.
// The tests below rely on these gaps.
WavefrontOBJ TwoGroupMesh() {
    WavefrontOBJ mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    mesh.scalingFlags.assign(5, false);
    mesh.vertexFaces.assign(5, -1);
    mesh.textureCoords = {{0, 0, 0}, {0.5, 0.5, 0}, {1, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 1, 0}};
    AddFace(mesh, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "a", "m");
    AddFace(mesh, {{4, 2, 1}, {3, -1, 1}, {4, 2, 1}}, "b", "n");
    AddFace(mesh, {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, "a", "m");
    mesh.groups = {"a", "b"};
    return mesh;
}

TEST(WavefrontOBJWriteTest, SaveOfOneGroupDropsUnusedEntriesAndRenumbers) {
    TempFolder temp;
    // Vertices 3 and 4 become 0 and 1, texture coordinate 2 and normal 1 become 0, so corner {4,
    // 2, 1} is written as 2/1/1. Group a keeps its line in the list without any face.
    EXPECT_TRUE(TwoGroupMesh().Save(temp.Path() + "\\b.obj", "b"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/b.obj"),
              "v 3 0 0\r\nv 4 0 0\r\nvt 1 1\r\nvn 0 1 0\r\ng a\r\ng b\r\nusemtl n\r\n"
              "f 2/1/1 1//1 2/1/1\r\n");

    // A name that no face has still counts as success, but the file is empty, without even the
    // group lines.
    EXPECT_TRUE(TwoGroupMesh().Save(temp.Path() + "\\none.obj", "c"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/none.obj"), "");
}

TEST(WavefrontOBJWriteTest, RemoveIfUnusedLowersEveryGreaterIndex) {
    WavefrontOBJ mesh = TwoGroupMesh();
    mesh.faces[0][0].vertexIndex = 9;  // outside the list: lowered like any greater index
    // Together with the line above this takes away both uses of vertex 0, so it can be removed
    // below.
    mesh.faces[2][0].vertexIndex = -1;
    EXPECT_FALSE(mesh.RemoveVertexIfUnused(1));
    EXPECT_FALSE(mesh.RemoveVertexIfUnused(7));
    // Vertex 1 is in use and 7 does not exist, so both are refused. Removing 0 shortens the lists
    // kept per vertex too and lowers 4 to 3 and 9 to 8.
    EXPECT_TRUE(mesh.RemoveVertexIfUnused(0));
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.scalingFlags.size(), 4u);
    EXPECT_EQ(mesh.vertexFaces.size(), 4u);
    EXPECT_EQ(mesh.vertices[0], Vector(1, 0, 0));
    EXPECT_EQ(mesh.faces[0][0].vertexIndex, 8);
    EXPECT_EQ(mesh.faces[1][0].vertexIndex, 3);

    EXPECT_FALSE(mesh.RemoveTextureCoordIfUnused(0));
    EXPECT_TRUE(mesh.RemoveTextureCoordIfUnused(1));
    EXPECT_EQ(mesh.faces[1][0].textureIndex, 1);
    // An absent index is not lowered; it stays -1.
    EXPECT_EQ(mesh.faces[1][1].textureIndex, -1);
    EXPECT_FALSE(mesh.RemoveNormalIfUnused(1));
    // Group b was the only user of normal 1, so pointing its corners at 0 frees that normal.
    for (auto& corner : mesh.faces[1]) corner.normalIndex = 0;
    EXPECT_TRUE(mesh.RemoveNormalIfUnused(1));
    EXPECT_EQ(mesh.normals, std::vector<Vector>{zAxis});
}

TEST(WavefrontOBJWriteTest, LineWritersWriteLongLinesWhole) {
    WavefrontOBJ mesh;
    mesh.vertices = {{-1234.5, 0.000123, 98765.4}};
    mesh.textureCoords = {zeroVector};
    mesh.normals = {zAxis};
    // 300 corners of 11 characters make a line of more than 3000, so a line buffer of modest fixed
    // size would cut it. Index 123456 is not in the mesh and is still written, plus one.
    std::vector<facePoint> corners(300, facePoint{123456, 0, 0});
    AddFace(mesh, corners, "g", std::string(400, 'm'));
    std::ostringstream out;
    std::string lastMaterial;
    mesh.WriteFaceLine(out, 0, lastMaterial);
    mesh.WriteVertexLine(out, 0);
    std::string expected = "usemtl " + std::string(400, 'm') + "\r\nf";
    for (int i = 0; i < 300; ++i) expected += " 123457/1/1";
    expected += "\r\nv -1234.5 0.000123 98765.4\r\n";
    EXPECT_EQ(out.str(), expected);
}

// A user's locale with a decimal comma and a point between thousands must not reach the file.
class CommaLocale {
  public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new locale owns the Punct and deletes it.
    CommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new Punct))) {}
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // later tests do not inherit the comma.
    ~CommaLocale() { std::locale::global(previous_); }

  private:
    struct Punct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character has the value 3, not the digit '3': groups of three, so 1001 would print
        // as 1.001.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous_;
};

TEST(WavefrontOBJWriteTest, NumbersStayInTheCFormatUnderACommaLocale) {
    // Must come before any stream is made, because a stream takes the global locale at
    // construction. With these signs 1234.5 would print as 1.234,5, and the four-digit 1001 in the
    // face line shows whether indices are grouped.
    CommaLocale comma;
    const std::string text =
        "v 1234.5 -0.25 1e-05\r\nvt 0.5 0.75\r\nvn 0 0.6 0.8\r\ng a\r\nusemtl m\r\n"
        "f 1001/1/1\r\n";
    WavefrontOBJ mesh;
    std::istringstream in(text);
    mesh.Read(in);
    ASSERT_EQ(mesh.vertices.size(), 1u);
    EXPECT_EQ(mesh.vertices[0], Vector(1234.5, -0.25, 1e-05));
    EXPECT_EQ(mesh.textureCoords[0], Vector(0.5, 0.75, 0));
    EXPECT_EQ(mesh.faces[0][0].vertexIndex, 1000);
    EXPECT_EQ(WriteText(mesh), text);
    EXPECT_EQ(FormatDouble(1234.5), "1234.500000");

    TempFolder temp;
    ASSERT_TRUE(mesh.Export(temp.Path() + "\\comma.obj"));
    EXPECT_EQ(ReadNativeFile(temp.Native() + "/comma.obj"), text);
    WavefrontOBJ loaded;
    loaded.Load(temp.Path() + "\\comma.obj");
    // Exact comparison is possible because these numbers fit in six digits, so both reads parse
    // the same text.
    EXPECT_EQ(loaded.vertices, mesh.vertices);
    EXPECT_EQ(loaded.normals, mesh.normals);
}

}  // namespace
