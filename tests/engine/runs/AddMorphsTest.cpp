// The "Add Morphs" pipeline end to end on the figure kit: Figure A's shirt gets Figure A's
// morphs, saved as "Morphing - Shirt.cr2" in the runtime's !Converted character folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowRuns.h"
#include "app/forms/ErrorForm.h"
#include "engine/runs/AddMorphs.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/FixMorphs.h"

namespace {

// Largest distance allowed between a vertex moved by the saved morph and the same vertex of the
// working mesh. It is a fiftieth of the 0.001 that the morph must move some vertex.
constexpr double kSixDigits = 2e-5;

class AddMorphsTest : public KitShellTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, because the next line already uses MainForm.
        KitShellTest::SetUp();
        MainForm->ClothingOpenDialog->SetFileName(Garment("Shirt"));
    }

    std::string Library() const { return runtime_ + "\\Runtime\\libraries\\character\\"; }
    std::string ShirtObj() const {
        return runtime_ + "\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj";
    }
    std::string OutputPath() const { return Library() + "!Converted\\Morphing - Shirt.cr2"; }

    // Selects the row by its exact text and leaves other selected rows as they are. A missing name
    // fails the test, but the ASSERT returns from this helper alone, so the calling test still
    // runs on.
    void SelectMorph(const std::string& name) {
        const auto& rows = MainForm->MorphList->Items();
        const auto row = std::find(rows.begin(), rows.end(), name);
        ASSERT_NE(row, rows.end()) << name;
        MainForm->MorphList->SetSelected(static_cast<int>(row - rows.begin()), true);
    }

    // Reads the file anew at each call, so call it after the run whose lines are wanted.
    std::string DebugLog() const { return folder_.Read("debug.txt"); }
};

TEST_F(AddMorphsTest, ASelectedFigureMorphIsSavedInTheMorphingCopyOfTheShirt) {
    SelectMorph("Muscles");
    AddMorphs(MainForm, dataFolder);
    const std::string status = MainForm->ProgressLbl->Caption();
    // Finding the text at position 0 means that the caption starts with it; an error caption would
    // fail here and be printed.
    EXPECT_EQ(status.rfind("Done(", 0), 0u) << status;
    EXPECT_NE(status.find(" polygons)  Converted in "), std::string::npos) << status;

    cr2Node original, saved;
    std::string error;
    ASSERT_TRUE(original.LoadCr2File(Library() + "Fitloom Kit\\Shirt.cr2", error)) << error;
    ASSERT_TRUE(saved.LoadCr2File(OutputPath(), error)) << error << DebugLog();
    // The shirt's own morphs must survive, in their order, with the new one behind them.
    std::vector<std::string> expected = original.GetMorphNames();
    expected.push_back("Muscles");
    EXPECT_EQ(saved.GetMorphNames(), expected);
    EXPECT_EQ(saved.GetFigureResFile(), original.GetFigureResFile());

    // The stored deltas bring the shirt to the working mesh the morph was read back from.
    WavefrontOBJ shirt;
    shirt.Load(ShirtObj());
    // Built before the copy, so that shirt and moved both carry the group vertices when the morph
    // is applied.
    shirt.BuildGroupVertices();
    WavefrontOBJ moved = shirt;
    saved.ApplyMorph("Muscles", shirt, moved);
    WavefrontOBJ working;
    working.Load(dataFolder + "\\figures\\FigureA\\morphs\\temp.obj");
    // Vertices are compared by index below, which needs equally long lists in the same order.
    ASSERT_EQ(working.vertices.size(), shirt.vertices.size());
    double worst = 0, largest = 0;
    for (std::size_t v = 0; v < shirt.vertices.size(); ++v) {
        worst = std::max(worst, (moved.vertices[v] - working.vertices[v]).Length());
        largest = std::max(largest, (moved.vertices[v] - shirt.vertices[v]).Length());
    }
    // Both bounds are needed. The first shows that the morph gives the right shape, the second
    // that it moves anything at all: a morph without deltas must not pass.
    EXPECT_LT(worst, kSixDigits);
    EXPECT_GT(largest, 0.001);  // the arms swell the sleeves
}

TEST_F(AddMorphsTest, FixAndJointControlledMorphsFollowTheFigureMorphs) {
    SelectMorph("Slim");
    MainForm->AddFixCheck->SetChecked(true);
    // Every fix morph becomes a morph, whatever its weight.
    MainForm->fixMorphs.clear();
    for (const std::string& name : figurekit::FixMorphNames())
        MainForm->fixMorphs.push_back({0.0, name});
    // An empty list would let the test pass without adding a single fix morph.
    ASSERT_FALSE(MainForm->fixMorphs.empty());
    ASSERT_TRUE(MainForm->AddJCMCheck->Enabled());
    MainForm->AddJCMCheck->SetChecked(true);
    AddMorphs(MainForm, dataFolder);

    cr2Node original;
    std::string error;
    ASSERT_TRUE(original.LoadCr2File(Library() + "Fitloom Kit\\Shirt.cr2", error)) << error;
    std::vector<std::string> expected = original.GetMorphNames();
    expected.push_back("Slim");
    for (const FixMorph& fix : MainForm->fixMorphs) expected.push_back(fix.name);
    // Each group stands for two morphs, one per side: ^ becomes the capital letter and _ the small
    // one, so a pattern ^x_ would give Lxl and Rxr.
    for (const figurekit::JcmGroup& group : figurekit::JcmGroups())
        for (const auto& side : {std::pair{"L", "l"}, std::pair{"R", "r"}})
            expected.push_back(
                ReplaceAll(ReplaceAll(group.pattern, "^", side.first), "_", side.second));
    cr2Node saved;
    ASSERT_TRUE(saved.LoadCr2File(OutputPath(), error)) << error << DebugLog();
    // Names come back in the order of the actors that hold them.
    std::vector<std::string> names = saved.GetMorphNames();
    // Sorting both lists drops the order but keeps duplicates, so a morph saved twice still fails
    // the comparison.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(AddMorphsTest, MorphNamesAndJcmEntriesThatHoldAPathAreSkipped) {
    // Two of the three names would lead out of a folder if they were used in a file path. The
    // plain one shows that a skipped name does not end the run.
    MainForm->MorphList->SetItems({"..", "..\\..\\Slim", "Slim"});
    for (int row = 0; row < 3; ++row) MainForm->MorphList->SetSelected(row, true);
    // Gives the figure a joint-controlled entry whose name pattern holds a path, written before
    // the run that reads it.
    folder_.Write("figures/FigureA/jcm.txt", "..\\^x\r\nBODY\r\np\r\n1\r\n1\r\n");
    MainForm->AddJCMCheck->SetChecked(true);
    AddMorphs(MainForm, dataFolder);

    cr2Node saved;
    std::string error;
    ASSERT_TRUE(saved.LoadCr2File(OutputPath(), error)) << error << DebugLog();
    // Loose and Belly are the shirt's own morphs, so Slim is the one addition.
    EXPECT_EQ(saved.GetMorphNames(), (std::vector<std::string>{"Loose", "Belly", "Slim"}));
    const std::string log = DebugLog();
    EXPECT_NE(log.find("\tSkipped the morph \"..\": its name holds a path."), std::string::npos);
    EXPECT_NE(log.find("\tSkipped the morph \"..\\..\\Slim\": its name holds a path."),
              std::string::npos);
    // The message shows the pattern with its ^ still in place, not a name for the left or right
    // side.
    EXPECT_NE(log.find("\tSkipped the joint-controlled morph \"..\\^x\": its fix morph name "
                       "holds a path."),
              std::string::npos);
}

// The two flags choose what is broken before the run; logLine and status are what the run must
// leave behind, and topic names the help text put into the error folder for it.
struct FailureCase {
    const char* label;
    bool clothingOutsideRuntime;
    bool meshMissing;
    const char* logLine;
    const char* status;
    const char* topic;
};

class AddMorphsFailureTest : public AddMorphsTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AddMorphsFailureTest, EndsTheRunWithItsErrorAndWritesNothing) {
    const FailureCase c = GetParam();
    // The help text and the answers to the dialogs are set up before AddMorphs, because the
    // dialogs open and must be answered while that call is still running.
    folder_.Write(std::string("error/") + c.topic + ".rtf", "{\\rtf1 Help.\\par}");
    SelectMorph("Belly");
    if (c.clothingOutsideRuntime)
        MainForm->ClothingOpenDialog->SetFileName(dataFolder + "\\elsewhere\\Shirt.cr2");
    if (c.meshMissing) {
        // Asserted because with the mesh still in place the run would have no reason to ask for
        // it.
        ASSERT_TRUE(platform::RemoveFile(ShirtObj()));
        // Answers No to the question about locating the mesh, which is the refusal the log line
        // reports.
        Backend().ExpectMessageBox(IDNO);
    }
    // The callback presses OK in the error form, so that the modal form ends and AddMorphs can
    // return.
    Backend().ExpectModalAs<TErrorForm>("ErrorForm",
                                        [](TErrorForm& form) { form.OkBtn->UserClick(); });
    AddMorphs(MainForm, dataFolder);

    EXPECT_EQ(MainForm->ProgressLbl->Caption(), c.status);
    EXPECT_NE(DebugLog().find(c.logLine), std::string::npos) << DebugLog();
    // A run that fails must not leave a figure file behind, not even a partial one.
    EXPECT_FALSE(platform::FileExists(OutputPath()));
    if (c.meshMissing) {
        // The question is asked once; a refusal is not followed by a second box.
        ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
        EXPECT_EQ(Backend().MessageBoxes()[0].caption, "Could not locate clothing OBJ file");
        EXPECT_NE(Backend().MessageBoxes()[0].text.find("\"Shirt.obj\""), std::string::npos);
    }
}

// Each case sets one flag, so its messages can be traced to one cause, and the label becomes part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Failures, AddMorphsFailureTest,
    ::testing::Values(FailureCase{"OutsideRuntime", true, false,
                                  "Aborting conversion: clothing not in valid runtime folder",
                                  "ERROR: Clothing not in valid Runtime directory.",
                                  "clothing_not_in_runtime"},
                      FailureCase{"MeshDeclined", false, true,
                                  "\tUser declined to locate clothing object.",
                                  "ERROR: Could not load clothing OBJ file.", "no_clothing_obj"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

}  // namespace
