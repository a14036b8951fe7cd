// The output paths as the settings dialog, the save dialogs and the running batch job choose
// them.
#include "app/WindowOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"

namespace {

// Passed without a trailing separator; the expected defaults are this folder plus the Runtime path
// below it.
const char* const kRuntime = "C:\\Poser";
const char* const kDefaultCr2 =
    "C:\\Poser\\Runtime\\libraries\\character\\!Converted\\Figure B - Shirt.cr2";
// The default file name joins the figure, " - " and the clothing file: "Figure B" and "Shirt.obj"
// give "Figure B - Shirt.obj".
const char* const kDefaultObj = "C:\\Poser\\Runtime\\geometries\\!Converted\\Figure B - Shirt.obj";

// One row sets the .cr2 and the .obj options alike, so a single overrideBox, dialogAnswer and
// jobPath serve both choices.
struct OverrideCase {
    const char* name;
    bool useAdvanced;
    bool overrideBox;
    bool batchMode;
    const char* dialogAnswer;  // null: no dialog may open
    const char* jobPath;
    const char* cr2Path;  // the chosen .cr2 (with the .cr2 extension rule)
    const char* objPath;
};

// googletest finds this by argument-dependent lookup and prints the case name in failures instead
// of the bytes of the struct.
void PrintTo(const OverrideCase& c, std::ostream* os) {
    *os << c.name;
}

const OverrideCase kOverrideCases[] = {
    {"Defaults", false, false, false, nullptr, "", kDefaultCr2, kDefaultObj},
    // The override box counts only under "Use advanced options".
    {"OverrideWithoutAdvanced", false, true, false, nullptr, "", kDefaultCr2, kDefaultObj},
    {"AdvancedWithoutOverride", true, false, false, nullptr, "", kDefaultCr2, kDefaultObj},
    {"DialogTyped", true, true, false, "C:\\Out\\shirt", "", "C:\\Out\\shirt.cr2",
     "C:\\Out\\shirt.obj"},
    {"BatchJobPath", true, true, true, nullptr, "D:\\Jobs\\dress", "D:\\Jobs\\dress.cr2",
     "D:\\Jobs\\dress.obj"},
    {"BatchWithoutOverride", false, true, true, nullptr, "D:\\Jobs\\dress", kDefaultCr2,
     kDefaultObj},
};

class OutputPathsTest : public ShellTest, public ::testing::WithParamInterface<OverrideCase> {
  protected:
    // The job under test sits at row 1 behind an empty one, so a choice that took the first job
    // instead of the selected row would fail the BatchJobPath case.
    void SetOptions(const OverrideCase& c) {
        SettingsForm->UseAdvancedCheck->SetChecked(c.useAdvanced);
        SettingsForm->OverrideCR2Check->SetChecked(c.overrideBox);
        SettingsForm->OverrideOBJCheck->SetChecked(c.overrideBox);
        MainForm->batchMode = c.batchMode;
        BatchItem job;
        job.cr2OutputPath = c.jobPath;
        job.objOutputPath = c.jobPath;
        MainForm->batchItems = {BatchItem{}, job};
        MainForm->BatchList->SetItems({"first", "second"});
        MainForm->BatchList->SetItemIndex(1);
    }
};

TEST_P(OutputPathsTest, DefaultDialogOrBatchJob) {
    const OverrideCase& c = GetParam();
    SetOptions(c);
    // The .cr2 and the .obj choice open a dialog each, so the same answer is queued twice, each
    // time just before the call that uses it. For "C:\\Out\\shirt" the first call gives shirt.cr2
    // and the second shirt.obj.
    if (c.dialogAnswer)
        Backend().ExpectSaveDialog(std::string(c.dialogAnswer));
    EXPECT_EQ(ChooseOutputCr2Path(*MainForm, kRuntime, "Figure B", "Shirt.cr2"), c.cr2Path);
    if (c.dialogAnswer)
        Backend().ExpectSaveDialog(std::string(c.dialogAnswer));
    std::optional<std::string> obj =
        ChooseOutputObjPath(*MainForm, kRuntime, "Figure B", "Shirt.obj");
    EXPECT_EQ(obj, c.objPath);

    // The figure file names the chosen mesh in full, or the default one as a colon path.
    const bool chosen = c.useAdvanced && c.overrideBox;
    // The call gets the path but none of the option flags. Given kDefaultObj it answers with the
    // colon path, given "D:\\Jobs\\dress.obj" it returns that path unchanged.
    EXPECT_EQ(
        OutputGeometryPath(kRuntime, "Figure B", "Shirt.obj", obj.value_or("")),
        chosen ? std::string(c.objPath) : ":Runtime:geometries:!Converted:Figure B - Shirt.obj");
}

// The case name becomes part of the test name, so it has to be unique in the table and hold
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Options, OutputPathsTest, ::testing::ValuesIn(kOverrideCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

using OutputPathsDialogTest = ShellTest;

// A cancelled dialog yields nullopt, not an empty path, so a caller can tell that the user gave
// up. Both kinds of file are tried, each with its own queued cancel.
TEST_F(OutputPathsDialogTest, ACancelledDialogEndsTheChoice) {
    SettingsForm->UseAdvancedCheck->SetChecked(true);
    SettingsForm->OverrideCR2Check->SetChecked(true);
    SettingsForm->OverrideOBJCheck->SetChecked(true);
    Backend().ExpectSaveDialogCancel();
    EXPECT_EQ(ChooseOutputCr2Path(*MainForm, kRuntime, "Figure B", "Shirt.cr2"), std::nullopt);
    Backend().ExpectSaveDialogCancel();
    EXPECT_EQ(ChooseOutputObjPath(*MainForm, kRuntime, "Figure B", "Shirt.obj"), std::nullopt);
}

TEST_F(OutputPathsDialogTest, TheDialogKeepsWhatItLastHeldAndBatchModeFillsIt) {
    SettingsForm->UseAdvancedCheck->SetChecked(true);
    SettingsForm->OverrideCR2Check->SetChecked(true);
    // The name is put into the dialog beforehand; the recorded dialog below must have opened with
    // it.
    MainForm->Cr2SaveDialog->SetFileName("C:\\Out\\earlier.cr2");
    Backend().ExpectSaveDialog(std::string("C:\\Out\\earlier.cr2"));
    EXPECT_EQ(ChooseOutputCr2Path(*MainForm, kRuntime, "Figure B", "Shirt.cr2"),
              "C:\\Out\\earlier.cr2");
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Backend().FileDialogs().empty());
    EXPECT_EQ(Backend().FileDialogs().back().fileName, "C:\\Out\\earlier.cr2");

    // No dialog answer is queued from here on: the path has to come from the job. The save
    // dialog's own file name still follows it, as the last check of this step shows.
    MainForm->batchMode = true;
    BatchItem job;
    job.cr2OutputPath = "D:\\Jobs\\dress.cr2";
    MainForm->batchItems = {job};
    MainForm->BatchList->SetItems({"job"});
    MainForm->BatchList->SetItemIndex(0);
    EXPECT_EQ(ChooseOutputCr2Path(*MainForm, kRuntime, "Figure B", "Shirt.cr2"),
              "D:\\Jobs\\dress.cr2");
    EXPECT_EQ(MainForm->Cr2SaveDialog->FileName(), "D:\\Jobs\\dress.cr2");

    // A batch run with no job at the selected row opens no dialog and writes nothing.
    MainForm->BatchList->SetItemIndex(-1);
    EXPECT_EQ(ChooseOutputCr2Path(*MainForm, kRuntime, "Figure B", "Shirt.cr2"), std::nullopt);
}

// Two settings in which each of the three boxes has the opposite state: only the pose fix box
// checked gives 8, the other two checked give 1.
TEST_F(OutputPathsDialogTest, TemplateVariantFromTheMainWindowsBoxes) {
    MainForm->FingerCheck->SetChecked(false);
    MainForm->PoseFixCheck->SetChecked(true);
    MainForm->SkirtCheck->SetChecked(false);
    EXPECT_EQ(TemplateVariantNumber(*MainForm), 8);
    MainForm->FingerCheck->SetChecked(true);
    MainForm->PoseFixCheck->SetChecked(false);
    MainForm->SkirtCheck->SetChecked(true);
    EXPECT_EQ(TemplateVariantNumber(*MainForm), 1);
}

}  // namespace
