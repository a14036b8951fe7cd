/*
 * Checks the path rules of the conversion runs, mainly with tables of inputs and expected results:
 * which runtime folder owns a clothing file, where output goes by default, which mesh a figure
 * file points to and how a mesh path is written back into a figure. Two tests load small figure
 * files from a FigureTestFolder, and one of them also puts meshes on disk, because there the
 * answer depends on which files exist. The last test changes the global dataFolder, which the
 * support path functions read, and has to put it back.
 */
#include "engine/runs/ConversionPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"
#include "tests/figure/FigureTestFolder.h"
#include "tests/support/TestFiles.h"

namespace {

// The match has to end at a separator, and the last matching entry wins, not the last entry. With
// D:\A, C:\Poser and D:\B, clothing below C:\Poser gives 1, although a later entry exists.
TEST(FindRuntimeFolderTest, TheLastFolderThatHoldsTheClothingWins) {
    struct Case {
        std::vector<std::string> runtimes;
        const char* clothing;
        // Position in runtimes, or -1 when no entry holds the clothing.
        int index;
    };
    const Case cases[] = {
        // A folder holds only what lies below it: "C:\Poser" is not "C:\Poser 5".
        {{"C:\\Poser", "C:\\Poser 5"}, "C:\\Poser 5\\Runtime\\x.cr2", 1},
        {{"C:\\Poser 5", "C:\\Poser"}, "C:\\Poser 5\\Runtime\\x.cr2", 0},
        {{"C:\\Poser"}, "C:\\Poser 5\\Runtime\\x.cr2", -1},
        {{"\\k\\runtime"}, "\\k\\runtime-old\\Runtime\\x.cr2", -1},
        // Both hold it: the later one is used, whichever it is.
        {{"C:\\Poser", "C:\\Poser\\Sub"}, "C:\\Poser\\Sub\\Runtime\\x.cr2", 1},
        {{"C:\\Poser\\Sub", "C:\\Poser"}, "C:\\Poser\\Sub\\Runtime\\x.cr2", 1},
        {{"C:\\Poser"}, "C:\\Poser\\Runtime\\x.cr2", 0},
        // Case and separator kind do not count, nor a closing separator.
        {{"c:\\poser"}, "C:\\Poser\\Runtime\\x.cr2", 0},
        {{"\\k\\RUNTIME"}, "\\k\\runtime\\Runtime\\x.cr2", 0},
        {{"/k/runtime/"}, "\\k\\runtime\\Runtime\\x.cr2", 0},
        {{"C:\\Poser\\\\"}, "C:\\Poser/Runtime/x.cr2", 0},
        {{"\\"}, "\\k\\Runtime\\x.cr2", 0},  // the disk's root
        {{"\\"}, "k\\Runtime\\x.cr2", -1},
        {{"C:\\Poser\\Runtime\\x.cr2 and more"}, "C:\\Poser\\Runtime\\x.cr2", -1},  // longer
        {{"C:\\Poser"}, "", -1},  // no clothing chosen
        {{}, "C:\\Poser\\Runtime\\x.cr2", -1},
        {{"C:\\Poser", ""}, "C:\\Poser\\Runtime\\x.cr2", 0},  // an empty entry names no folder
        {{"D:\\A", "C:\\Poser", "D:\\B"}, "C:\\Poser\\Runtime\\x.cr2", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindRuntimeFolder(c.runtimes, c.clothing), c.index) << c.clothing;
}

// The comparison is exact, so Shirt.CR2 becomes Shirt.CR2.cr2, and a different extension is kept
// rather than replaced: shirt.cr2 asked for .obj gives shirt.cr2.obj. A path shorter than four
// characters, such as ab or the empty one, has nothing to compare and just gets the extension.
TEST(WithExtensionTest, AppendsUnlessTheLastFourCharactersAreExactlyIt) {
    struct Case {
        const char* path;
        const char* extension;
        const char* result;
    };
    const Case cases[] = {
        {"C:\\Out\\shirt", ".cr2", "C:\\Out\\shirt.cr2"},
        {"C:\\Out\\shirt.cr2", ".cr2", "C:\\Out\\shirt.cr2"},
        {"C:\\Out\\Shirt.CR2", ".cr2", "C:\\Out\\Shirt.CR2.cr2"},
        {"C:\\Out\\shirt", ".obj", "C:\\Out\\shirt.obj"},
        {"C:\\Out\\shirt.obj", ".obj", "C:\\Out\\shirt.obj"},
        {"C:\\Out\\shirt.cr2", ".obj", "C:\\Out\\shirt.cr2.obj"},
        {"ab", ".obj", "ab.obj"},
        {"", ".cr2", ".cr2"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithExtension(c.path, c.extension), c.result) << c.path;
}

// Output names join the target figure's name and the garment's file name with " - ", so one
// garment converted for two figures gives two files.
TEST(DefaultOutputPathsTest, UnderTheRuntimesConvertedFolders) {
    EXPECT_EQ(DefaultOutputCr2Path("C:\\Poser", "Figure B", "Shirt.cr2"),
              "C:\\Poser\\Runtime\\libraries\\character\\!Converted\\Figure B - Shirt.cr2");
    EXPECT_EQ(DefaultOutputObjPath("C:\\Poser", "Figure B", "Shirt.obj"),
              "C:\\Poser\\Runtime\\geometries\\!Converted\\Figure B - Shirt.obj");
    // The colon form of the place the call above returns, without the runtime folder, as a figure
    // file names its mesh. The two have to stay in step, or a converted figure would point to a
    // mesh that is not there.
    EXPECT_EQ(DefaultOutputGeometryPath("Figure B", "Shirt.obj"),
              ":Runtime:geometries:!Converted:Figure B - Shirt.obj");
}

// A path that starts with a backslash is appended to the runtime folder, one with a drive letter
// is taken whole. Only a component that is exactly ".." climbs, so ..b.obj is an ordinary file
// name.
TEST(FindClothingMeshPathTest, RelativeInTheRuntimeFolderDrivePathsAsTheyStand) {
    struct Case {
        const char* geometryPath;
        const char* objFileName;
        const char* objPath;
        // The file name handed back: the one passed in, or empty when that one is ".." or still
        // holds a slash.
        const char* usedFileName;
        // Tells a refused path from a missing geometry line. Both give the bare folder D:\P5 as
        // objPath, but only the refused one sets this flag.
        bool leaves;
    };
    const Case cases[] = {
        {"\\Runtime\\Geometries\\A\\b.obj", "b.obj", "D:\\P5\\Runtime\\Geometries\\A\\b.obj",
         "b.obj", false},
        {"E:\\Meshes\\b.obj", "b.obj", "E:\\Meshes\\b.obj", "b.obj", false},
        {"", "", "D:\\P5", "", false},  // no geometry line: loads as an empty mesh
        {"\\Runtime\\..b.obj", "..b.obj", "D:\\P5\\Runtime\\..b.obj", "..b.obj", false},
        {"\\Runtime\\.\\b.obj", "b.obj", "D:\\P5\\Runtime\\.\\b.obj", "b.obj", false},
        // A figure file may not point out of the runtime folder: the mesh is not found there.
        {"\\Runtime\\..\\..\\secret\\b.obj", "b.obj", "D:\\P5", "b.obj", true},
        {"\\..", "..", "D:\\P5", "", true},
        {"\\Runtime\\a/../../b.obj", "a/../../b.obj", "D:\\P5", "", true},
        {"\\Runtime\\sub/b.obj", "sub/b.obj", "D:\\P5", "", true},  // names no file of its own
        // A drive path is the figure's own full path, not one inside the runtime folder.
        {"E:\\Meshes\\..\\b.obj", "b.obj", "E:\\Meshes\\..\\b.obj", "b.obj", false},
    };
    for (const Case& c : cases) {
        ClothingMeshPath mesh = FindClothingMeshPath("D:\\P5", c.geometryPath, c.objFileName);
        EXPECT_EQ(mesh.objPath, c.objPath) << c.geometryPath;
        EXPECT_EQ(mesh.objFileName, c.usedFileName) << c.geometryPath;
        EXPECT_EQ(mesh.leavesRuntimeFolder, c.leaves) << c.geometryPath;
    }
}

// The same rules, reached through a loaded figure file. Colons, slashes, quotes and trailing
// blanks or tabs are evened out first: :Runtime:Geometries:A:b.obj and
// "Runtime/Geometries/A/b.obj" lead to one path. The slashes are gone before the file name is
// taken, so sub/../../b.obj yields b.obj here, where the raw strings of the test above yield an
// empty name.
TEST(FindClothingMeshPathTest, ReadsTheGeometryLineOfTheClothingFigureFile) {
    struct Case {
        // The whole line with its line end, so that an empty text leaves the figure file without
        // any geometry line.
        const char* geometryLine;
        const char* objPath;
        const char* objFileName;
    };
    const Case cases[] = {
        {"figureResFile :Runtime:Geometries:A:b.obj\n", "D:\\P5\\Runtime\\Geometries\\A\\b.obj",
         "b.obj"},
        {"figureResFile \"E:\\Meshes\\b.obj\"\n", "E:\\Meshes\\b.obj", "b.obj"},
        {"figureResFile :Runtime:..:..:b.obj\n", "D:\\P5", "b.obj"},
        {"", "D:\\P5", ""},
        {"figureResFile \"Runtime/Geometries/A/b.obj\"  \n",
         "D:\\P5\\Runtime\\Geometries\\A\\b.obj", "b.obj"},
        {"figureResFile Runtime/../../b.obj\t\n", "D:\\P5", "b.obj"},
        {"figureResFile \\Runtime\\sub/../../b.obj\n", "D:\\P5", "b.obj"},
    };
    FigureTestFolder folder;
    for (const Case& c : cases) {
        // A new tree for each row, so nothing read from the row before can answer for this one.
        cr2Node clothing;
        std::string error;
        ASSERT_TRUE(clothing.LoadCr2File(
            folder.Write("c.cr2", std::string("{\n") + c.geometryLine + "actor hip:1\n{\n}\n}\n"),
            error))
            << error;
        ClothingMeshPath mesh = FindClothingMeshPath("D:\\P5", clothing);
        EXPECT_EQ(mesh.objPath, c.objPath) << c.geometryLine;
        EXPECT_EQ(mesh.objFileName, c.objFileName) << c.geometryLine;
    }
}

// A rooted line names its file in full when the runtime folder holds no such file, as a figure
// written with its mesh outside every runtime does; it climbs out with ".." no more than before.
TEST(FindClothingMeshPathTest, ARootedLineNamesAFullPathWhenTheRuntimeHasNoSuchFile) {
    FigureTestFolder folder;
    // Creates the parent folders, writes a mesh of a single vertex and returns the path as it was
    // given. Only the file's existence matters to this test. The folder is made through
    // ToNativePath because the paths use backslashes, which std::filesystem takes as separators on
    // Windows only.
    const auto put = [](const std::string& path) {
        std::filesystem::create_directories(
            std::filesystem::path(platform::ToNativePath(path)).parent_path());
        WriteFile(path, "v 0 0 0\n");
        return path;
    };
    const std::string runtimeFolder = folder.PathOf("rt");
    const std::string outside = put(folder.PathOf("out\\b.obj"));
    // The same full path is put on disk twice, as it stands and below the runtime folder, so this
    // row has two candidates and shows which one is preferred.
    const std::string inBoth = put(folder.PathOf("in\\b.obj"));
    put(runtimeFolder + inBoth);
    // Every backslash turns into a colon: \tmp\out\b.obj would become :tmp:out:b.obj. The file
    // exists at the full path, yet the colon form must not reach it.
    std::string colonPath = outside;
    std::replace(colonPath.begin(), colonPath.end(), '\\', ':');
    struct Case {
        std::string geometryLine;
        std::string objPath;
    };
    // The row with ".." gives the bare runtime folder even though the file it leads to exists. The
    // row with gone.obj finds a file in neither place and falls back to the path below the runtime
    // folder.
    const Case cases[] = {
        {"figureResFile \"" + outside + "\"", outside},
        {"figureResFile " + outside + " ", outside},
        // The runtime folder's file comes first, as it always has.
        {"figureResFile \"" + inBoth + "\"", runtimeFolder + inBoth},
        // A colon path lies in the runtime folder whatever the disk holds.
        {"figureResFile " + colonPath, runtimeFolder + outside},
        {"figureResFile \"" + folder.PathOf("out\\..\\out\\b.obj") + "\"", runtimeFolder},
        {"figureResFile \"" + folder.PathOf("gone.obj") + "\"",
         runtimeFolder + folder.PathOf("gone.obj")},
    };
    for (const Case& c : cases) {
        cr2Node clothing;
        std::string error;
        ASSERT_TRUE(clothing.LoadCr2File(
            folder.Write("c.cr2", "{\n" + c.geometryLine + "\nactor hip:1\n{\n}\n}\n"), error))
            << error;
        EXPECT_EQ(FindClothingMeshPath(runtimeFolder, clothing).objPath, c.objPath)
            << c.geometryLine;
    }
}

TEST(GeometryPathOfMeshTest, TheRuntimesColonPathInsideItTheFullPathElsewhere) {
    struct Case {
        const char* runtimeFolder;
        const char* meshPath;
        // A colon inside a file name, as in a:b.obj, would read back as a separator, so such a
        // mesh keeps its full path. The runtime folder itself also stays as it is, since nothing
        // remains to write after the cut.
        const char* geometryPath;
    };
    const Case cases[] = {
        {"C:\\Poser", "C:\\Poser\\Runtime\\geometries\\Mine\\b.obj",
         ":Runtime:geometries:Mine:b.obj"},
        {"\\k\\RUNTIME\\", "\\k\\runtime\\Runtime\\b.obj", ":Runtime:b.obj"},
        {"C:\\Poser", "C:\\Out\\b.obj", "C:\\Out\\b.obj"},
        {"C:\\Poser", "C:\\Poser 5\\Runtime\\b.obj", "C:\\Poser 5\\Runtime\\b.obj"},
        {"\\k\\rt", "\\k\\out\\b.obj", "\\k\\out\\b.obj"},
        // What a colon path cannot say, the full path does.
        {"\\k\\rt", "\\k\\rt\\Runtime\\a:b.obj", "\\k\\rt\\Runtime\\a:b.obj"},
        {"\\k\\rt", "\\k\\rt\\Runtime\\..\\..\\b.obj", "\\k\\rt\\Runtime\\..\\..\\b.obj"},
        {"\\k\\rt", "\\k\\rt", "\\k\\rt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryPathOfMesh(c.runtimeFolder, c.meshPath), c.geometryPath) << c.meshPath;
}

// Both separators split the text, and a component has to be exactly two dots. "..." and "b.."
// contain the dots without being a step up, and so does "Figure B - ..", a name that only ends in
// them.
TEST(HasParentFolderComponentTest, OnlyAWholeComponentCounts) {
    struct Case {
        const char* text;
        bool parent;
    };
    const Case cases[] = {
        {"..", true},         {"a\\..", true},   {"..\\a", true},      {"a/../b", true},
        {"\\a\\..\\b", true}, {"a\\..b", false}, {"a\\b..\\c", false}, {"...", false},
        {".", false},         {"", false},       {"a\\\\b", false},    {"Figure B - ..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasParentFolderComponent(c.text), c.parent) << c.text;
}

// The number is 1, plus 1 without head, hands and feet, plus 2 without falloff zones, plus 4 when
// it is not a skirt. For {false, true, false} that is 1 + 1 + 2 + 4 = 8. It becomes the N of
// figureN.cr2 in TargetTemplatePath, so changing the order would load the wrong template.
TEST(TemplateVariantNumberTest, EveryCombinationOfTheThreeBoxes) {
    struct Case {
        bool includeHeadHandsFeet, noFalloffZones, skirt;
        int number;
    };
    const Case cases[] = {
        {true, false, true, 1}, {false, false, true, 2}, {true, true, true, 3},
        {false, true, true, 4}, {true, false, false, 5}, {false, false, false, 6},
        {true, true, false, 7}, {false, true, false, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemplateVariantNumber(c.includeHeadHandsFeet, c.noFalloffZones, c.skirt),
                  c.number);
    }
}

TEST(FigureSupportPathsTest, InTheToFiguresFolder) {
    const std::string saved = dataFolder;
    dataFolder = "C:\\data";
    // EXPECT and not ASSERT, because a failed ASSERT returns at once and would leave dataFolder at
    // C:\data for the tests that follow.
    EXPECT_EQ(TargetTemplatePath("FigureB", 6), "C:\\data\\figures\\FigureB\\figure6.cr2");
    EXPECT_EQ(TargetTemplatePath("FigureB", 1), "C:\\data\\figures\\FigureB\\figure1.cr2");
    EXPECT_EQ(BodyGroupFilePath("FigureB"), "C:\\data\\figures\\FigureB\\groups.txt");
    EXPECT_EQ(SkirtHandleMeshPath("FigureB"), "C:\\data\\figures\\FigureB\\skirt_bones.obj");
    dataFolder = saved;
}

}  // namespace
