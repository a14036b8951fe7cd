/*
 * Writes a kit of figures and garments into a temporary folder once per suite, then checks the
 * result from two sides: as plain bytes and lines, and through the program's own loaders. The
 * small kit is built by a fixture whose static members hold the folder and the result, and the
 * read-back fixture inherits that setup and points the global data folder at the kit. A third
 * fixture writes the full kit and repeats the count checks for each quality. Writing needs the
 * global scramble alphabet, so both suite setups install it first. Expected values come from the
 * kit's own tables and templates where they exist, otherwise from literals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/FigureVertexList.h"
#include "app/FixMorphWeights.h"
#include "app/Globals.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/fixmorphs/MorphRecipe.h"
#include "figure/cr2Node.h"
#include "geometry/IndexInList.h"
#include "geometry/TextUtils.h"
#include "geometry/VertexList.h"
#include "geometry/VertexListName.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/FixMorphs.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace figurekit {
namespace {

// One Low kit for the whole suite: writing it is the slow part.
class FigureKitTest : public testing::Test {
  protected:
    // The folder comes first because the options take their paths from it, and the alphabet must
    // be installed before the kit is written: with an empty one the writer reports an error.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        UseShellScrambleAlphabet();
        result_ = std::make_unique<KitResult>(WriteFigureKit(Options(*folder_, "kit")));
    }
    static void TearDownTestSuite() {
        result_.reset();
        folder_.reset();
    }

    // The folder is a parameter so that a test can write a second kit elsewhere with otherwise
    // equal options. Data and runtime lie side by side under the given name, which Data() and
    // Runtime() repeat for "kit".
    static KitOptions Options(const TempFolder& folder, const std::string& name) {
        KitOptions options;
        options.dataFolder = folder.Path() + "\\" + name + "\\data";
        options.runtimeFolder = folder.Path() + "\\" + name + "\\runtime";
        options.lowOnly = true;
        return options;
    }
    static std::string Data() { return folder_->Path() + "\\kit\\data"; }
    static std::string Runtime() { return folder_->Path() + "\\kit\\runtime"; }
    static std::string VertexListPath(const FigureSpec& figure, int quality) {
        return Data() + "\\figures\\" + MakeVertexListName(figure.name, quality);
    }

    // Static because googletest makes a new fixture object for each test; held by pointer so that
    // the folder can be removed when the suite ends.
    static std::unique_ptr<TempFolder> folder_;
    static std::unique_ptr<KitResult> result_;
};

std::unique_ptr<TempFolder> FigureKitTest::folder_;
std::unique_ptr<KitResult> FigureKitTest::result_;

TEST_F(FigureKitTest, WritesTheDataAndRuntimeFolders) {
    // An assertion, since after a failed write each missing file below would only repeat the same
    // failure.
    ASSERT_EQ(result_->error, "");
    // A sample from each kind of output, not the complete list of what is written.
    const std::vector<std::string> expected = {
        "\\data\\figure_list.txt",
        "\\data\\settings.ini",
        "\\data\\runtime_list.txt",
        "\\data\\figures\\FigureA\\figure1.cr2",
        "\\data\\figures\\FigureC\\figure8.cr2",
        "\\data\\figures\\FigureB\\groups.txt",
        "\\data\\figures\\FigureB\\skirt_bones.obj",
        "\\data\\figures\\FigureA\\morph_list.txt",
        "\\data\\figures\\FigureA\\morphs\\Belly.txt",
        "\\data\\figures\\FigureA\\morphs\\Belly_l.obj",
        "\\data\\figures\\FigureC\\jcm.txt",
        "\\data\\figures\\FigureB\\FigC_fix.txt",
        "\\data\\figures\\fix morphs\\default_fix.txt",
        "\\data\\figures\\fix morphs\\Whole Body_low.dif",
        "\\data\\figures\\fix morphs\\FigureB_ShldrUp_low.dif",
        "\\runtime\\Runtime\\libraries\\character\\Fitloom Kit\\Shirt.cr2",
        "\\runtime\\Runtime\\libraries\\character\\Fitloom Kit\\Shirt.png",
        "\\runtime\\Runtime\\libraries\\character\\Fitloom Kit\\Skirt.cr2",
        "\\runtime\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj",
        "\\runtime\\Runtime\\geometries\\Fitloom Kit\\Skirt.obj",
    };
    for (const std::string& file : expected)
        EXPECT_TRUE(platform::FileExists(folder_->Path() + "\\kit" + file)) << file;
    // No file in the list above lies in these two folders, so they are checked by themselves.
    for (const std::string folder : {"\\data\\fix", "\\data\\influences"})
        EXPECT_TRUE(platform::DirectoryExists(folder_->Path() + "\\kit" + folder)) << folder;
    // Only Low in a small kit.
    EXPECT_FALSE(platform::FileExists(VertexListPath(KitFigures()[0], 2)));
    EXPECT_FALSE(platform::FileExists(Data() + "\\figures\\fix morphs\\Whole Body_high.dif"));
}

TEST_F(FigureKitTest, VertexListsOfAQualityShareOneCountWithTheBodyFirst) {
    const int count = LayoutFor(0).vertexCount;
    // The loop must take references: the seed below gets the figure's position from the distance
    // between its address and that of the first figure, which a copy would spoil.
    for (const FigureSpec& figure : KitFigures()) {
        WavefrontOBJ whole, body;
        // The flag chooses between the whole list (true) and the body alone (false); the second
        // value is the quality, here 0 for Low.
        whole.LoadVertexList(VertexListPath(figure, 0), {true, 0});
        body.LoadVertexList(VertexListPath(figure, 0), {false, 0});
        ASSERT_EQ(static_cast<int>(whole.vertices.size()), count) << figure.name;
        ASSERT_EQ(body.vertices.size(), static_cast<std::size_t>(kBodyVertexCount[0]));
        // This form of std::equal takes its length from the body and trusts the whole list to be
        // at least as long, so both sizes are asserted first.
        EXPECT_TRUE(std::equal(body.vertices.begin(), body.vertices.end(), whole.vertices.begin()));
        // The list is the figure's template to six digits.
        const BodyTemplate t =
            BuildTemplate(figure, 0, TemplateSeed(1, &figure - &KitFigures()[0]));
        // Every 97th vertex (0, 97, 194 and so on) is enough to notice a changed order as well as
        // wrong positions, since both sides are read at the same index. The tolerance leaves room
        // for the rounding of the written digits.
        for (std::size_t i = 0; i < t.mesh.vertices.size(); i += 97)
            EXPECT_NEAR((whole.vertices[i] - t.mesh.vertices[i]).Length(), 0.0, 1e-5);
    }
}

TEST_F(FigureKitTest, CatalogueAndSettingsAreInTheirFileFormats) {
    // The line ends are spelled out because ReadFile returns the bytes unchanged; a file with bare
    // LF would fail here.
    EXPECT_EQ(ReadFile(Data() + "\\figure_list.txt"),
              "Figure A\r\n\r\nFigureA^Figure A^FigA\r\n1 1 1\r\n0 0 0\r\n"
              "Figure B\r\n\r\nFigureB^Figure B^FigB\r\n1 1 1\r\n0 0 0\r\n"
              "Figure C\r\n\r\nFigureC^Figure B^FigC\r\n1 1 1\r\n0 0 0\r\n");
    EXPECT_EQ(ReadFile(Data() + "\\settings.ini"),
              "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n");
    EXPECT_EQ(ReadFile(Data() + "\\runtime_list.txt"), Runtime() + "\r\n");
    EXPECT_EQ(Lines(ReadFile(Data() + "\\figures\\FigureA\\morph_list.txt")),
              (std::vector<std::string>{"Belly", "Muscles", "Slim"}));
}

TEST_F(FigureKitTest, SameOptionsWriteTheSameBytes) {
    TempFolder other;
    // The second kit has the same name in another temporary folder, so the paths of both agree
    // once the folder's own path is cut off.
    const KitResult again = WriteFigureKit(Options(other, "kit"));
    ASSERT_EQ(again.error, "");
    // The loop walks the first kit's list alone; equal sizes keep extra files of the second from
    // going unnoticed.
    ASSERT_EQ(again.written.size(), result_->written.size());
    for (const std::string& path : result_->written) {
        if (path.ends_with("runtime_list.txt"))
            continue;  // names its own runtime folder
        const std::string relative = path.substr(folder_->Path().size());
        // A file missing from the second kit reads as "" and so differs from any original that has
        // content.
        ASSERT_EQ(ReadFile(path), ReadFile(other.Path() + relative)) << relative;
    }
}

TEST_F(FigureKitTest, FixMorphFilesKeepTheWriterRules) {
    const int count = LayoutFor(0).vertexCount;
    // The general fix morphs come first, then one name for each pair of figure and group, so both
    // kinds are held to the same rules.
    std::vector<std::string> names = FixMorphNames();
    for (const FigureSpec& figure : KitFigures())
        for (const JcmGroup& group : JcmGroups())
            names.push_back(group.FixMorphName(figure.folder));
    for (const std::string& name : names) {
        const auto lines = Lines(ReadFile(Data() + "\\figures\\fix morphs\\" + name + "_low.dif"));
        ASSERT_FALSE(lines.empty()) << name;
        // Starting at -1 lets index 0 pass as the first record and rejects negative ones. After
        // that each index must exceed the last: 0, 5, 9 passes, while 0, 5, 5 fails at the repeat.
        int previous = -1;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            int index;
            Vector d;
            ASSERT_TRUE(in >> index >> d.x >> d.y >> d.z) << name << ": " << line;
            EXPECT_GT(index, previous) << name;
            EXPECT_LT(index, count) << name;
            // Records whose movement is this small or smaller must not be in the file at all.
            EXPECT_GT(d.Length(), 0.0001) << name;
            previous = index;
        }
    }
    // The names added per figure and group above are not listed in this file, hence the comparison
    // with FixMorphNames() and not with names.
    EXPECT_EQ(Lines(ReadFile(Data() + "\\figures\\fix morphs\\default_fix.txt")), FixMorphNames());
}

TEST_F(FigureKitTest, MorphTargetsFollowTheTemplateVertexOrder) {
    for (const FigureSpec& figure : KitFigures())
        for (const FigureMorph& morph : FigureMorphs()) {
            // A target is matched to the template by vertex index, so it must hold every vertex of
            // the layout, including those the morph does not move.
            WavefrontOBJ target;
            target.Load(Data() + "\\figures\\" + figure.folder + "\\morphs\\" + morph.name +
                        "_l.obj");
            EXPECT_EQ(static_cast<int>(target.vertices.size()), LayoutFor(0).vertexCount)
                << figure.name << " " << morph.name;
        }
}

// The positions of each actor's targetGeom deltas, as the garment's figure file holds them.
struct ActorMorphs {
    // Both maps go from morph name to number. A morph without any delta line has a count but no
    // highest position, so looking that up with at() would throw.
    std::map<std::string, int> numbDeltas;
    std::map<std::string, int> highestPosition;
};

// Works line by line with two pieces of state: the latest actor and the latest targetGeom, to
// which the counts and deltas that follow belong. An actor without morphs gets no entry, because
// the map is touched only at a count or a delta.
std::map<std::string, ActorMorphs> ReadMorphTargets(const std::string& text) {
    std::map<std::string, ActorMorphs> actors;
    std::string actor, morph;
    for (std::string line : Lines(text)) {
        // Nesting is shown by tabs, so they are dropped before the keyword is compared. In a line
        // of nothing but tabs the search gives npos, and the erase leaves it empty.
        line.erase(0, line.find_first_not_of('\t'));
        // The name lies between the keyword and the colon: in "actor chest:1" the colon is at 11,
        // so 11 - 6 = 5 characters give "chest".
        if (line.starts_with("actor "))
            actor = line.substr(6, line.find(':') - 6);
        else if (line.starts_with("targetGeom "))
            morph = line.substr(11);
        else if (line.starts_with("numbDeltas "))
            actors[actor].numbDeltas[morph] = std::stoi(line.substr(11));
        else if (line.starts_with("d ")) {
            // A new entry starts at 0, which is also the lowest position. std::stoi stops at the
            // first blank, so "d 12 0.1 0 0" gives 12.
            int& highest = actors[actor].highestPosition[morph];
            highest = std::max(highest, std::stoi(line.substr(2)));
        }
    }
    return actors;
}

TEST_F(FigureKitTest, GarmentMorphsAddressTheirActorsVertexLists) {
    for (const std::string garment : {"Shirt", "Skirt"}) {
        WavefrontOBJ mesh;
        mesh.Load(Runtime() + "\\Runtime\\geometries\\Fitloom Kit\\" + garment + ".obj");
        ASSERT_FALSE(mesh.vertices.empty()) << garment;
        EXPECT_FALSE(mesh.textureCoords.empty()) << garment;
        const std::string cr2 = ReadFile(
            Runtime() + "\\Runtime\\libraries\\character\\Fitloom Kit\\" + garment + ".cr2");
        EXPECT_NE(cr2.find("figureResFile \":Runtime:geometries:Fitloom Kit:" + garment + ".obj\""),
                  std::string::npos);
        const auto actors = ReadMorphTargets(cr2);
        std::set<std::string> morphs;
        for (const auto& [actor, targets] : actors) {
            // Delta positions count within the actor's own vertices, not within the whole mesh. An
            // actor with 50 vertices must therefore state 50 deltas and use positions 0 to 49.
            const auto vertices = GroupVertexList(mesh, actor);
            for (const auto& [morph, n] : targets.numbDeltas) {
                morphs.insert(morph);
                EXPECT_EQ(n, static_cast<int>(vertices.size())) << garment << " " << actor;
                EXPECT_LT(targets.highestPosition.at(morph), n) << garment << " " << actor;
            }
        }
        // The same morph occurs under several actors and the set merges them. The count also
        // guards the loops above, which would pass without a check if no morph had been read.
        EXPECT_EQ(morphs.size(), 2u) << garment;
    }
}

TEST_F(FigureKitTest, ShirtLiesALittleOutsideTheBody) {
    WavefrontOBJ shirt;
    shirt.Load(Runtime() + "\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj");
    // The same figure, quality and seed as the kit's first Low vertex list, so the shirt is
    // measured against the body that was written with it.
    const BodyTemplate body = BuildTemplate(KitFigures()[0], 0, TemplateSeed(1, 0));
    int outside = 0;
    for (const Vector& v : shirt.vertices) {
        // A plain search over all body vertices for each shirt vertex. Squared distances are
        // enough to compare, so the root is taken once, for the final limit.
        std::size_t nearest = 0;
        double best = 1e9;
        for (std::size_t i = 0; i < body.mesh.vertices.size(); ++i) {
            const double d = (v - body.mesh.vertices[i]).LengthSquared();
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        EXPECT_LT(std::sqrt(best), 0.02);
        // The offset from the nearest body vertex points along that vertex's normal when the shirt
        // lies outside, which makes the dot product positive.
        if ((v - body.mesh.vertices[nearest]).Dot(body.normals[nearest]) > 0)
            ++outside;
    }
    // The normal belongs to the nearest vertex, not to the nearest point of the surface, so the
    // sign can mislead at sharp curves. A share is required instead of all: of 1000 vertices, at
    // least 951.
    EXPECT_GT(outside, static_cast<int>(shirt.vertices.size() * 0.95));
}

// The kit's files as the system's own readers see them.
class FigureKitReadBack : public FigureKitTest {
  protected:
    // The inherited suite setup runs again for this suite, so these tests read a Low kit of their
    // own. The global data folder is saved before it is changed and put back after each test, or
    // later tests would look in a deleted folder.
    void SetUp() override {
        saved_ = dataFolder;
        dataFolder = Data();  // where the figure reader keeps its working copy
    }
    void TearDown() override { dataFolder = saved_; }

    // Uses EXPECT because a fatal assertion needs a function returning void; after a failed load
    // the caller still gets the node. The figure number must be 1, since actors are looked up
    // below with the suffix ":1".
    static cr2Node LoadFigureFile(const std::string& path) {
        cr2Node root;
        std::string error;
        EXPECT_TRUE(root.LoadCr2File(path, error)) << path << ": " << error;
        EXPECT_EQ(root.figureNum, 1) << path;
        return root;
    }
    // The actor that holds the channels (the later of the two actor lines) has a channels block.
    static bool HasActorWithChannels(cr2Node& root, const std::string& actor) {
        cr2Node* node = root.FindChild("actor " + actor + ":1", -1, false, false);
        // An actor that is not found gives false instead of a failure, so a caller can also check
        // that one is absent.
        return node != nullptr && node->FindChild("channels", 1, false, false) != nullptr;
    }
    // Returns the line as it stands, keyword included, which is why callers compare with "name "
    // in front. A missing figure or name line gives "".
    static std::string FigureName(cr2Node& root) {
        cr2Node* figure = root.FindChild("figure", -1, false, true);
        cr2Node* name = figure ? figure->FindChild("name ", 1, false, true) : nullptr;
        return name ? name->lineText : "";
    }

  private:
    std::string saved_;
};

// The order counts: the handle file's groups are compared with this list as a sequence.
const char* const kSkirtGroups[] = {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"};

TEST_F(FigureKitReadBack, TargetTemplatesAreFigureFilesOfTheirFigure) {
    for (const FigureSpec& figure : KitFigures())
        for (int n = 1; n <= 8; ++n) {
            const std::string path =
                Data() + "\\figures\\" + figure.folder + "\\figure" + std::to_string(n) + ".cr2";
            SCOPED_TRACE(path);
            cr2Node root = LoadFigureFile(path);
            EXPECT_EQ(root.GetObjFileName(), figure.folder + ".obj");
            EXPECT_EQ(FigureName(root), "name " + figure.name);
            EXPECT_NE(
                root.FindChild("figure", -1, false, true)->FindChild("material", 1, false, true),
                nullptr);
            EXPECT_TRUE(root.GetMorphNames().empty());
            EXPECT_TRUE(HasActorWithChannels(root, "BODY"));
            for (int part = 0; part < kPartCount; ++part)
                EXPECT_TRUE(HasActorWithChannels(root, PartName(part))) << PartName(part);
            // Skirts are converted with the first four, whose skirt groups have actors.
            for (const char* group : kSkirtGroups)
                EXPECT_EQ(HasActorWithChannels(root, group), n <= 4) << group;
        }
}

TEST_F(FigureKitReadBack, GarmentsAreFigureFilesWithTwoMorphsOverTheirMeshes) {
    const struct {
        const char* name;
        std::vector<std::string> morphs;
    } garments[] = {{"Shirt", {"Loose", "Belly"}}, {"Skirt", {"Flare", "Sway"}}};
    for (const auto& garment : garments) {
        SCOPED_TRACE(garment.name);
        const std::string name = garment.name;
        cr2Node root = LoadFigureFile(Runtime() + "\\Runtime\\libraries\\character\\Fitloom Kit\\" +
                                      name + ".cr2");
        // The file itself writes this path with colons, as ":Runtime:geometries:..."; the reader
        // returns it with backslashes. The leading one lets it be appended straight to the runtime
        // folder below.
        EXPECT_EQ(root.GetFigureResFile(), "\\Runtime\\geometries\\Fitloom Kit\\" + name + ".obj");
        EXPECT_EQ(root.GetObjFileName(), name + ".obj");
        EXPECT_EQ(FigureName(root), "name " + name);
        EXPECT_EQ(root.GetMorphNames(), garment.morphs);

        WavefrontOBJ mesh;
        mesh.Load(Runtime() + root.GetFigureResFile());
        ASSERT_FALSE(mesh.vertices.empty());
        EXPECT_FALSE(mesh.faceMaterials.empty());
        // A mesh group without an actor of the same name would leave its faces with no part of the
        // figure to belong to.
        for (const std::string& group : mesh.groups)
            EXPECT_TRUE(HasActorWithChannels(root, group)) << group;
    }
}

TEST_F(FigureKitReadBack, FixMorphsRecipesAndWeightsReadWhole) {
    const int count = LayoutFor(0).vertexCount;
    const std::string fixMorphs = Data() + "\\figures\\fix morphs\\";
    std::vector<std::string> names;
    // This loader and the path functions below are given no folder; they find the kit through the
    // global data folder set in SetUp.
    for (const FixMorph& entry : LoadFixMorphNames()) names.push_back(entry.name);
    ASSERT_EQ(names, FixMorphNames());
    for (const std::string& name : names) {
        const std::string text = ReadFile(FixMorphFilePath(name, 0));
        const auto records = ParseFixMorphRecords(text);
        // Each line holds one record, so a line the parser could not use would make the counts
        // differ.
        EXPECT_EQ(records.size(), Lines(text).size()) << name;  // every record whole
        for (const FixMorphRecord& record : records)
            ASSERT_TRUE(InList(record.index, count)) << name;
    }

    for (const FigureSpec& figure : KitFigures()) {
        for (const FigureMorph& morph : FigureMorphs()) {
            // Names, order and weights must all match. The weights are compared exactly, so the
            // recipe's text has to give back the same doubles.
            std::vector<std::pair<std::string, double>> read;
            for (const MorphRecipeEntry& entry :
                 ParseMorphRecipe(ReadFile(MorphRecipePath(figure.folder, morph.name))))
                read.push_back({entry.fixMorphName, entry.weight});
            EXPECT_EQ(read, morph.recipe) << figure.name << " " << morph.name;
        }
        // The figure pair's defaults name fix morphs of default_fix.txt.
        for (const FigureSpec& from : KitFigures()) {
            // One weight per entry of default_fix.txt, in the same order. The first is 0 from a
            // figure to itself and 1 between different figures.
            const auto weights = DefaultFixMorphWeights(from.fixPrefix, figure.folder, from.folder);
            ASSERT_EQ(weights.size(), names.size());
            EXPECT_EQ(weights[0].weight, from.name == figure.name ? 0.0 : 1.0)
                << from.name << " to " << figure.name;
        }
    }
}

TEST_F(FigureKitReadBack, SkirtHandlesAreOneBoxPerSkirtGroup) {
    for (const FigureSpec& figure : KitFigures()) {
        WavefrontOBJ handles;
        handles.Load(Data() + "\\figures\\" + figure.folder + "\\skirt_bones.obj");
        // Five groups with the eight corners of a box each make 40; boxes that shared corners
        // would give fewer.
        EXPECT_EQ(handles.vertices.size(), 40u) << figure.name;
        EXPECT_EQ(handles.groups,
                  std::vector<std::string>(std::begin(kSkirtGroups), std::end(kSkirtGroups)));
    }
}

// The full kit, as benchmarks and the demo write it: every quality.
class FullFigureKitTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        UseShellScrambleAlphabet();
        // Leaves lowOnly at its default, the one difference in kind from the small kit's options.
        KitOptions options;
        options.dataFolder = folder_->Path() + "\\data";
        options.runtimeFolder = folder_->Path() + "\\runtime";
        // Only the error text is kept; the test asserts it before it reads any file.
        error_ = WriteFigureKit(options).error;
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static std::string Figures() { return folder_->Path() + "\\data\\figures\\"; }

    static std::unique_ptr<TempFolder> folder_;
    static std::string error_;
};

std::unique_ptr<TempFolder> FullFigureKitTest::folder_;
std::string FullFigureKitTest::error_;

TEST_F(FullFigureKitTest, EveryQualityHasOneCountWithTheExactBodyFirst) {
    ASSERT_EQ(error_, "");
    for (int quality = 0; quality < 3; ++quality) {
        SCOPED_TRACE(quality);
        // The count differs between qualities but must be the same for all figures, morph targets
        // and fix morph indices within one.
        const std::size_t count = LayoutFor(quality).vertexCount;
        for (const FigureSpec& figure : KitFigures()) {
            const std::string list = Figures() + MakeVertexListName(figure.name, quality);
            WavefrontOBJ whole, body;
            whole.LoadVertexList(list, {true, quality});
            body.LoadVertexList(list, {false, quality});
            EXPECT_EQ(whole.vertices.size(), count) << figure.name;
            EXPECT_EQ(body.vertices.size(), static_cast<std::size_t>(kBodyVertexCount[quality]))
                << figure.name;
            for (const FigureMorph& morph : FigureMorphs()) {
                WavefrontOBJ target;
                target.Load(Figures() + figure.folder + "\\morphs\\" + morph.name +
                            MorphTargetSuffix(quality));
                EXPECT_EQ(target.vertices.size(), count) << figure.name << " " << morph.name;
            }
        }
        for (const std::string& name : FixMorphNames()) {
            const auto records = LoadFixMorphRecords(Figures() + "fix morphs\\" + name +
                                                     DifSuffix(quality) + ".dif");
            // Needed because the loop below accepts an empty list without checking anything.
            EXPECT_FALSE(records.empty()) << name;
            for (const FixMorphRecord& record : records)
                ASSERT_TRUE(InList(record.index, count)) << name;
        }
    }
}

// Googletest groups tests by suite name, so this one still shares the small kit of the first suite
// although it stands after other fixtures.
TEST_F(FigureKitTest, ThumbnailsArePngImages) {
    const std::string png =
        ReadFile(Runtime() + "\\Runtime\\libraries\\character\\Fitloom Kit\\Shirt.png");
    // The 8-byte signature and the 25-byte IHDR chunk (length 4, type 4, data 13, checksum 4) make
    // 33, and more must follow. This also keeps the offsets below inside the string.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The type follows the signature and the chunk's length field: 8 + 4 = 12.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The file closes with an empty chunk of length, type and checksum, 4 bytes each, so its type
    // starts 8 bytes before the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST_F(FigureKitTest, FailsClearlyWithoutTheAlphabet) {
    // The alphabet is global and other tests write kits too, so it must be restored. The check is
    // an EXPECT for that reason: an ASSERT would return before the last line.
    const std::string saved = scrambleAlphabet;
    scrambleAlphabet.clear();
    TempFolder other;
    EXPECT_NE(WriteFigureKit(Options(other, "kit")).error, "");
    scrambleAlphabet = saved;
}

}  // namespace
}  // namespace figurekit

namespace figurekit {
namespace {

TEST(ShellAlphabet, IsAPermutationOfThePlainAlphabet) {
    // Sorted, the two are equal only if they hold the same characters equally often, so a lost or
    // doubled character shows up whatever the order.
    std::string shell(kShellScrambleAlphabet), plain(kPlainAlphabet);
    std::sort(shell.begin(), shell.end());
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(shell, plain);
}

}  // namespace
}  // namespace figurekit
