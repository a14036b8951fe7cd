// Batch jobs through the headless shell on the figure kit: adding jobs (with the save dialogs
// of overridden outputs), their rows, setting a job back into the windows, removing and running.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "engine/runs/ConversionPaths.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/TestFiles.h"

namespace {

// Short names for the batch buttons and list. Jobs() refers to the window's own vector, so it
// shows the current state after each click, and references into it should not be kept while jobs
// are added or removed.
class BatchJobsTest : public KitShellTest {
  protected:
    void AddJob() { MainForm->BatchAddBtn->UserClick(); }
    void ClickJob(int row) { MainForm->BatchList->UserClickItem(row); }
    void RunBatch() { MainForm->BatchBtn->UserClick(); }
    const std::vector<BatchItem>& Jobs() const { return MainForm->batchItems; }
    // Where a conversion of the shirt to Figure B writes its figure file when no override applies.
    std::string DefaultCr2() const {
        return DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2");
    }
};

// The path is asked for and stored when the job is added, but whether it is used is settled at the
// run. With advanced options off the stored path stays in the job and the file goes to the default
// place.
TEST_F(BatchJobsTest, TheCr2OverrideIsAskedWithAdvancedOptionsOffAndTheDefaultPathUsedAtTheRun) {
    ChooseClothing(Garment("Shirt"));
    SettingsForm->UseAdvancedCheck->SetChecked(false);
    SettingsForm->OverrideCR2Check->SetChecked(true);
    const std::string chosen = dataFolder + "\\chosen.cr2";
    Backend().ExpectSaveDialog(chosen);
    AddJob();
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].cr2OutputPath, chosen);
    EXPECT_EQ(Jobs()[0].objOutputPath, "");

    // The backend's lists keep growing during a test, so the count before the run is the baseline
    // to compare with.
    const std::size_t modalSteps = Backend().FileDialogs().size() + Backend().ModalForms().size();
    RunBatch();
    EXPECT_EQ(Backend().FileDialogs().size() + Backend().ModalForms().size(), modalSteps)
        << "a batch opens no window";
    EXPECT_TRUE(platform::FileExists(DefaultCr2()));
    EXPECT_FALSE(platform::FileExists(chosen));
    EXPECT_EQ(Jobs()[0].statusText.rfind("Done(", 0), 0u) << Jobs()[0].statusText;
    EXPECT_FALSE(MainForm->batchMode);
}

// A first job is added and selected beforehand, so that the cancelled attempt has a selection to
// lose and an enabled button to disable.
TEST_F(BatchJobsTest, CancellingTheCr2DialogAsksNoObjPathAndAddsNoJob) {
    ChooseClothing(Garment("Shirt"));
    AddJob();
    ClickJob(0);
    ASSERT_TRUE(MainForm->BatchRemoveBtn->Enabled());
    SettingsForm->OverrideCR2Check->SetChecked(true);
    SettingsForm->OverrideOBJCheck->SetChecked(true);
    // Both overrides are ticked but only one answer is queued, for the CR2 dialog. The cancel must
    // end the attempt before a second dialog is needed.
    Backend().ExpectSaveDialogCancel();
    AddJob();
    EXPECT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(MainForm->BatchList->Items().size(), 1u);
    EXPECT_EQ(MainForm->BatchList->ItemIndex(), -1) << "the list was rebuilt";
    EXPECT_FALSE(MainForm->BatchRemoveBtn->Enabled());
}

// Pointers to members let one loop body drive either pair of check box and edit; they are applied
// to MainForm inside the loop.
struct TypedAmountCase {
    const char* what;
    TCheckBox* TMainForm::*box;
    TMaskEdit* TMainForm::*edit;
    bool ticked;
};

// Only a ticked box's amount is read by Convert Clothing, so only that one can refuse a job;
// a job with an unticked box's stray text runs as Convert Clothing does.
TEST_F(BatchJobsTest, OnlyATickedBoxsAmountMustBeANumber) {
    const TypedAmountCase cases[] = {
        {"ticked poke-through", &TMainForm::PokeCheck, &TMainForm::PokeEdit, true},
        {"ticked weld", &TMainForm::WeldCheck, &TMainForm::WeldEdit, true},
        {"unticked poke-through", &TMainForm::PokeCheck, &TMainForm::PokeEdit, false},
        {"unticked weld", &TMainForm::WeldCheck, &TMainForm::WeldEdit, false},
    };
    ChooseClothing(Garment("Shirt"));
    for (const TypedAmountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty batch, so the checks can expect either no job or exactly
        // one at index 0.
        MainForm->BatchRemAllBtn->UserClick();
        TCheckBox& box = *(MainForm->*c.box);
        TMaskEdit& edit = *(MainForm->*c.edit);
        box.SetChecked(c.ticked);
        edit.SetText("abc");
        SettingsForm->OverrideCR2Check->SetChecked(c.ticked);  // no dialog before the refusal
        // Reported exceptions pile up over the cases, so each case looks for one more than it
        // found at its start.
        const std::size_t shown = Backend().Exceptions().size();
        AddJob();
        // The window gets good values again before the job runs. The stray text is then held by
        // the job alone, and the next case starts clean.
        box.SetChecked(false);
        edit.SetText("1");
        if (c.ticked) {
            EXPECT_TRUE(Jobs().empty());
            ASSERT_EQ(Backend().Exceptions().size(), shown + 1);
            EXPECT_EQ(Backend().Exceptions().back(), "'abc' is not a valid floating point value");
            // A refused case has no job, so there is nothing to run and Jobs()[0] must not be
            // touched.
            continue;
        }
        ASSERT_EQ(Jobs().size(), 1u);
        EXPECT_EQ(Backend().Exceptions().size(), shown);
        RunBatch();
        EXPECT_FALSE(Jobs()[0].failed);
        EXPECT_EQ(Jobs()[0].statusText.rfind("Done(", 0), 0u) << Jobs()[0].statusText;
    }
    SettingsForm->OverrideCR2Check->SetChecked(false);
}

// Rows are built from the folder names, hence "FigureA" where the combo shows "Figure A". With no
// clothing chosen the file name is empty and the row starts with the colon.
TEST_F(BatchJobsTest, RowsNameTheClothingAndTheFigureFoldersOrAddMorphs) {
    AddJob();  // before any clothing
    ChooseClothing(Garment("Shirt"));
    AddJob();
    MainForm->ActionPages->UserSelectPage(1);
    MainForm->MorphList->SetSelected(0, true);
    AddJob();
    EXPECT_EQ(MainForm->BatchList->Items(),
              (std::vector<std::string>{": FigureA -> FigureB", "Shirt.cr2: FigureA -> FigureB",
                                        "Shirt.cr2: Add Morphs"}));
    EXPECT_EQ(Jobs()[2].action, "Add Morphs");
}

// The jobs are one for Figure B and then two for Figure C. Removing row 0 must therefore leave two
// equal Figure C rows, which tells it apart from removing any other row.
TEST_F(BatchJobsTest, RemoveSelectedFollowsTheSelectionAndRemoveAllEmptiesTheList) {
    ChooseClothing(Garment("Shirt"));
    AddJob();
    SelectFigure(*MainForm->ToCombo, "Figure C");
    AddJob();
    AddJob();
    EXPECT_FALSE(MainForm->BatchRemoveBtn->Enabled());
    // Adding a job leaves no row selected and the button disabled. It is enabled by force here to
    // reach its handler without a selection, where the item index is -1.
    MainForm->BatchRemoveBtn->SetEnabled(true);
    MainForm->BatchRemoveBtn->UserClick();  // no row selected: nothing happens
    EXPECT_EQ(Jobs().size(), 3u);

    ClickJob(0);
    EXPECT_TRUE(MainForm->BatchRemoveBtn->Enabled());
    MainForm->BatchRemoveBtn->UserClick();
    EXPECT_EQ(MainForm->BatchList->Items(),
              (std::vector<std::string>(2, "Shirt.cr2: FigureA -> FigureC")));
    MainForm->BatchRemAllBtn->UserClick();
    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(MainForm->BatchList->Items().empty());
}

// The caption set at the start acts as a marker: if either action ran a job or showed a job's
// status, "before" would be gone.
TEST_F(BatchJobsTest, AClickBelowTheLastRowOrAnEmptyBatchDoesNothing) {
    MainForm->ProgressLbl->SetCaption("before");
    RunBatch();
    EXPECT_EQ(Status(), "before");
    ChooseClothing(Garment("Shirt"));
    AddJob();
    // Index -1 means no row, which is what a click below the last row leaves. The handler is
    // called directly because there is no row to click.
    MainForm->BatchList->SetItemIndex(-1);
    MainForm->BatchListClick(MainForm->BatchList);
    EXPECT_EQ(Status(), "before");
    EXPECT_FALSE(MainForm->BatchRemoveBtn->Enabled());
}

// The locale gives the decimal separator first and the thousands separator second. The amounts are
// what is typed and what the edits must show once the job is set back.
struct AmountCase {
    const char* label;
    platform::NumberLocale locale;
    const char* poke;
    const char* pokeShown;
    const char* weldShown;
};

// Amounts come back reformatted, not as typed: 0.123456 is shown as 0.12346, and a weld amount of
// 1 as 1.0000000000, each with the separator of the current locale.
TEST_F(BatchJobsTest, AmountsComeBackInTheUsersNumberFormat) {
    const AmountCase cases[] = {
        {"Point", {'.', ','}, "0.123456", "0.12346", "1.0000000000"},
        {"Comma", {',', '.'}, "0,123456", "0,12346", "1,0000000000"},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The locale must be in force both when the job reads the typed text and when the click
        // writes it back, so it is set for the whole pass of the loop.
        const platform::ScopedNumberLocale locale(c.locale);
        MainForm->BatchRemAllBtn->UserClick();
        MainForm->PokeCheck->SetChecked(true);
        MainForm->PokeEdit->SetText(c.poke);
        MainForm->WeldEdit->SetText("1");
        AddJob();
        // The window is moved away from the job's values, so the checks below can pass only if the
        // click really restores them.
        MainForm->PokeEdit->SetText("1");
        MainForm->PokeCheck->SetChecked(false);
        ClickJob(0);
        EXPECT_EQ(MainForm->PokeEdit->Text(), c.pokeShown);
        EXPECT_EQ(MainForm->WeldEdit->Text(), c.weldShown);
        EXPECT_TRUE(MainForm->PokeCheck->Checked());
        EXPECT_TRUE(MainForm->PokeEdit->Enabled()) << "the box's click ran";
    }
}

// Works in three steps: set unusual values and add a job, change the window to other values, then
// click the job and check that the first values are back. A setting that is not changed in the
// middle step would prove nothing.
TEST_F(BatchJobsTest, AJobIsSetBackIntoBothWindowsButOutsideABatchKeepsTheButton) {
    ChooseClothing(Garment("Shirt"));
    SettingsForm->UseAdvancedCheck->SetChecked(true);
    SettingsForm->MatCheck->SetChecked(false);
    MainForm->SkirtCheck->SetChecked(true);
    MainForm->QualityCombo->UserSelect(1);
    MainForm->transferMorphNames = {"Loose", "Belly"};
    MainForm->transferMorphFlags = {true, false};
    // The weight is changed in the window's list only, not in the figure's files. It has to
    // survive the switch to Figure C and the return to Figure A that the click brings about.
    MainForm->fixMorphs.at(0).weight = 0.75;
    MainForm->ActionPages->UserSelectPage(1);
    MainForm->MorphList->UserClickItem(1);
    AddJob();
    // The job was added on the Add Morphs page. Going back to page 0 here allows the check that
    // clicking the job changes neither the page nor the button's caption.
    MainForm->ActionPages->UserSelectPage(0);

    SettingsForm->UseAdvancedCheck->SetChecked(false);
    SettingsForm->MatCheck->SetChecked(true);
    MainForm->SkirtCheck->SetChecked(false);
    MainForm->QualityCombo->UserSelect(0);
    SelectFigure(*MainForm->FromCombo, "Figure C");
    MainForm->transferMorphNames.clear();
    MainForm->transferMorphFlags.clear();
    // The dialog's answer has to be queued before the click that opens it.
    Backend().ExpectOpenDialog(Garment("Skirt"));
    MainForm->ChooseBtn->UserClick();

    ClickJob(0);
    EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Convert Clothing");
    EXPECT_EQ(MainForm->ActionPages->ActivePageIndex(), 0);
    EXPECT_TRUE(SettingsForm->UseAdvancedCheck->Checked());
    EXPECT_TRUE(SettingsForm->MatCheck->Enabled()) << "the advanced controls follow their box";
    EXPECT_FALSE(SettingsForm->MatCheck->Checked());
    EXPECT_EQ(MainForm->ClothingOpenDialog->FileName(), Garment("Shirt"));
    EXPECT_EQ(MainForm->ShownClothingPath(), Garment("Shirt"));
    EXPECT_EQ(MainForm->FromCombo->Items()[MainForm->FromCombo->ItemIndex()], "Figure A");
    EXPECT_EQ(MainForm->QualityCombo->ItemIndex(), 1);
    EXPECT_TRUE(MainForm->SkirtCheck->Checked());
    // This box was not set by the test; it is expected to be enabled as a result of the skirt box
    // being ticked again.
    EXPECT_TRUE(MainForm->AddBonesCheck->Enabled());
    EXPECT_EQ(MainForm->transferMorphFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(MainForm->fixMorphs.at(0).weight, 0.75) << "the job's weights, not the files'";
    // Row 1 was the only one clicked when the job was added, so the selection must come back
    // exactly, with row 0 left out.
    EXPECT_FALSE(MainForm->MorphList->Selected(0));
    EXPECT_TRUE(MainForm->MorphList->Selected(1));
    EXPECT_TRUE(MainForm->BatchRemoveBtn->Enabled());
}

// The job knows the selection of the rows that existed when it was added. If the list had 2 rows
// then, the row added later has index 2, for which the job holds nothing, and it must show as
// unselected.
TEST_F(BatchJobsTest, RowsAFromFigureGainedAfterTheJobWasAddedStayUnselected) {
    MainForm->ActionPages->UserSelectPage(1);
    const std::size_t rows = MainForm->MorphList->Items().size();
    ASSERT_GE(rows, 1u);
    MainForm->MorphList->UserClickItem(0);
    AddJob();
    // The extra morph goes at the end, so the indexes of the earlier rows, and with them the job's
    // selection, keep their meaning.
    folder_.Write("figures/FigureA/morph_list.txt",
                  folder_.Read("figures/FigureA/morph_list.txt") + "Later\r\n");
    ClickJob(0);
    ASSERT_EQ(MainForm->MorphList->Items().size(), rows + 1);
    EXPECT_TRUE(MainForm->MorphList->Selected(0));
    EXPECT_FALSE(MainForm->MorphList->Selected(static_cast<int>(rows)));
}

// Add Morphs with no morph chosen and neither "Fix" nor "JCM" ticked is refused as an error, before
// any output path is asked for; with "Fix" ticked the job is added.
TEST_F(BatchJobsTest, AnAddMorphsJobWithNothingToAddIsRefused) {
    ChooseClothing(Garment("Shirt"));
    MainForm->ActionPages->UserSelectPage(1);
    SettingsForm->OverrideCR2Check->SetChecked(true);

    AddJob();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Status(), "ERROR: Nothing to add: select morphs or tick Fix or JCM.");
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);

    // The override is switched off again so that the job which is accepted needs no dialog answer.
    SettingsForm->OverrideCR2Check->SetChecked(false);
    MainForm->AddFixCheck->UserClick();
    AddJob();
    EXPECT_EQ(Jobs().size(), 1u);
}

// A job that cannot put its figure file in place leaves the mesh an earlier run wrote as it was,
// and the next job still runs.
TEST_F(BatchJobsTest, AFailingJobLeavesItsOutputsAsTheyWere) {
    // The first job converts the shirt and is the one made to fail; the second adds morphs and
    // writes to a different place, so the blocked path does not affect it.
    ChooseClothing(Garment("Shirt"));
    AddJob();
    MainForm->ActionPages->UserSelectPage(1);
    MainForm->MorphList->SetSelected(0, true);
    AddJob();
    MainForm->ActionPages->UserSelectPage(0);
    const std::string mesh = Converted("geometries", "Figure B - Shirt.obj");
    WriteFile(mesh, "earlier mesh");
    // A folder with the figure file's name stands in its place, so the file cannot be put there
    // whatever rights the tests run with.
    std::filesystem::create_directories(platform::ToNativePath(DefaultCr2()));

    RunBatch();

    ASSERT_EQ(Jobs().size(), 2u);
    EXPECT_TRUE(Jobs()[0].failed);
    EXPECT_EQ(Jobs()[0].statusText,
              "ERROR: Could not write " + platform::ShownPath(DefaultCr2()) + ".");
    EXPECT_EQ(ReadFile(mesh), "earlier mesh");
    EXPECT_EQ(Jobs()[1].statusText.rfind("Done(", 0), 0u) << Jobs()[1].statusText;
    // The failed job must also clean up: no temporary file may be left below the runtime, from it
    // or from the job that succeeded.
    EXPECT_EQ(TemporaryFilesUnder(runtime_), std::vector<std::string>{});
}

// Three jobs, the second on a clothing whose figure file is gone while the batch runs.
class ThreeJobBatchTest : public BatchJobsTest {
  protected:
    // Builds the batch before each test: convert the shirt, convert the spare, add morphs to the
    // shirt. The tests rely on this order, with the spare at index 1.
    void SetUp() override {
        BatchJobsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the window is used.
        if (HasFatalFailure())
            return;
        // The spare is a byte-for-byte copy of the shirt's figure file, so its job can fail only
        // because the file has been taken away.
        spare_ =
            InRuntime("Runtime/libraries/character/") + figurekit::kKitLibraryFolder + "/Spare.cr2";
        shirt_ = folder_.Read(InRuntime("Runtime/libraries/character/") +
                              figurekit::kKitLibraryFolder + "/Shirt.cr2");
        folder_.Write(spare_, shirt_);
        ChooseClothing(Garment("Shirt"));
        AddJob();
        ChooseClothing(Garment("Spare"));
        AddJob();
        ChooseClothing(Garment("Shirt"));
        MainForm->ActionPages->UserSelectPage(1);
        MainForm->MorphList->SetSelected(0, true);
        AddJob();
        MainForm->ActionPages->UserSelectPage(0);
    }

    std::string spare_;
    // The contents are kept so that a test can put the removed file back.
    std::string shirt_;
};

TEST_F(ThreeJobBatchTest, AFailingJobDoesNotStopTheBatchAndShowsRedUntilItsCauseIsFixed) {
    // The file goes after the jobs were added, so the failure comes up in the run and not when the
    // job is made.
    std::filesystem::remove(folder_.Native(spare_));
    const std::size_t modalSteps = Backend().ModalForms().size() + Backend().MessageBoxes().size();
    RunBatch();
    EXPECT_EQ(Backend().ModalForms().size() + Backend().MessageBoxes().size(), modalSteps);
    ASSERT_EQ(Jobs().size(), 3u);
    EXPECT_EQ(Jobs()[0].statusText.rfind("Done(", 0), 0u) << Jobs()[0].statusText;
    EXPECT_EQ(Jobs()[1].statusText.rfind("ERROR: ", 0), 0u) << Jobs()[1].statusText;
    EXPECT_TRUE(Jobs()[1].failed);
    EXPECT_EQ(Jobs()[2].statusText.rfind("Done(", 0), 0u) << Jobs()[2].statusText;
    EXPECT_FALSE(Jobs()[2].failed);
    EXPECT_TRUE(platform::FileExists(Converted("libraries\\character", "Morphing - Shirt.cr2")));
    EXPECT_FALSE(MainForm->batchMode);
    // The batch selects each job as it reaches it, so the last one, index 2, is left selected.
    EXPECT_EQ(MainForm->BatchList->ItemIndex(), 2) << "the last job stays selected";
    EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Convert Clothing")
        << "the button follows the page shown, not the last job";

    // Clicking a job shows its own stored status. The run ended on a job that succeeded, so the
    // error text and the red colour have to come from the job.
    ClickJob(1);
    EXPECT_EQ(Status(), Jobs()[1].statusText);
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);

    folder_.Write(spare_, shirt_);
    // The second run goes through all jobs again, including the failed one. Its failed flag and
    // red colour have to be reset by the success.
    RunBatch();
    EXPECT_FALSE(Jobs()[1].failed);
    ClickJob(1);
    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clBlack);
}

TEST_F(ThreeJobBatchTest, AnUnexpectedErrorEndsTheBatchAndBatchModeAndReachesTheApplication) {
    // A fault injected where the first job is set back into the windows.
    SettingsForm->MatCheck->SetChecked(false);
    // The handler is installed after the box was unticked, since changing the box runs its click.
    // Setting the job back ticks the box again, and that throws.
    SettingsForm->MatCheck->OnClick = [](TObject*) { throw std::runtime_error("broken"); };
    RunBatch();
    // The exception reaches the application's handler once. The batch ended at the first job, so
    // no second throw follows and no job got a status text.
    EXPECT_EQ(Backend().Exceptions(), std::vector<std::string>{"broken"});
    EXPECT_FALSE(MainForm->batchMode);
    for (const BatchItem& job : Jobs()) EXPECT_EQ(job.statusText, "");
}

}  // namespace
