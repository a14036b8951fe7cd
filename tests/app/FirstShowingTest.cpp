// The main window's first showing: catalogue, runtime folders, settings (asked for when they do
// not load), output folders, figure lists, the From figure's morph list and the convert button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"

namespace {

// Relative to a runtime folder, with parents listed before the folders inside them. Forward
// slashes are used because the names go through WorkingFolder::Native, not into the program.
const char* const kOutputFolders[] = {
    "Runtime",
    "Runtime/geometries",
    "Runtime/libraries",
    "Runtime/libraries/character",
    "Runtime/geometries/!Converted",
    "Runtime/libraries/character/!Converted",
};

// For a page that is not in the control this returns the number of pages, one past the last valid
// index.
int PageIndex(const TPageControl& pages, const TTabSheet* page) {
    const std::vector<TTabSheet*> all = pages.Pages();
    return static_cast<int>(std::find(all.begin(), all.end(), page) - all.begin());
}

// Also false when nothing exists at that path, so it serves for checking that a folder was not
// made.
bool IsFolder(const WorkingFolder& folder, const std::string& relative) {
    return std::filesystem::is_directory(folder.Native(relative));
}

// ---- The settings dialog at a start without settings.ini

class FirstStartTest : public ::testing::Test {
  protected:
    // The start needs a figure, or it would end with the message about an empty catalogue. The
    // content folder must exist because output folders are made only inside runtime folders that
    // are there. No settings.ini is written, which is what brings up the settings dialog.
    FirstStartTest() {
        folder_.Write("figure_list.txt", kOneFigureCatalogue);
        std::filesystem::create_directory(folder_.Native("content"));
        folder_.Write("runtime_list.txt", Root() + "\r\n");
    }
    // The runtime folder as runtime_list.txt spells it, and so also as the forms are expected to
    // hold it.
    std::string Root() const { return folder_.Path() + "\\content"; }

    // Outlives the run, so the tests can look at the files after RunFitloom has returned.
    WorkingFolder folder_;
};

// Cancelling has to end the start cleanly: no message, no exception, no message loop, and nothing
// written by the steps that would have followed.
TEST_F(FirstStartTest, CancellingTheSettingsEndsTheProgramBeforeAnythingElse) {
    HeadlessBackend backend;
    // The callback runs while the dialog is open, so its checks show the order of the start: the
    // runtime folders are read and handed to the dialog before it opens, and the figure lists are
    // still empty.
    backend.ExpectModalAs<TSettingsForm>("SettingsForm", [&](TSettingsForm& settings) {
        EXPECT_EQ(MainForm->runtimes, std::vector<std::string>{Root()});
        EXPECT_EQ(settings.runtimes, std::vector<std::string>{Root()});
        EXPECT_TRUE(MainForm->FromCombo->Items().empty());
        settings.CancelBtn->UserClick();
    });

    EXPECT_EQ(RunFitloom(backend), 0);

    EXPECT_TRUE(backend.Terminated());
    EXPECT_FALSE(backend.LoopRan());
    EXPECT_TRUE(backend.MessageBoxes().empty());
    EXPECT_TRUE(backend.Exceptions().empty());
    // Output folders are made only after the settings are accepted.
    EXPECT_FALSE(IsFolder(folder_, "content/Runtime"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Native("settings.ini")));
}

TEST_F(FirstStartTest, OkKeepsTheSettingsAndStartUpGoesOn) {
    HeadlessBackend backend;
    backend.ExpectModalAs<TSettingsForm>(
        "SettingsForm", [](TSettingsForm& settings) { settings.OkBtn->UserClick(); });
    // Runs inside the message loop, after the first showing is complete, so the lists and the
    // button can be checked in the state the user would meet. Closing the form comes last because
    // the checks need it open.
    backend.QueueLoopAction([&] {
        EXPECT_EQ(MainForm->FromCombo->Items(), std::vector<std::string>{"Figure A"});
        EXPECT_EQ(MainForm->runtimes, std::vector<std::string>{Root()});
        EXPECT_TRUE(MainForm->ConvertBtn->Enabled());
        MainForm->Close();
    });

    EXPECT_EQ(RunFitloom(backend), 0);

    EXPECT_TRUE(backend.LoopRan());
    // Exactly one entry: the dialog is shown once and no other modal form follows it.
    EXPECT_EQ(backend.ModalForms(), std::vector<std::string>{"SettingsForm"});
    EXPECT_TRUE(backend.MessageBoxes().empty());
    EXPECT_TRUE(std::filesystem::exists(folder_.Native("settings.ini")));
    for (const char* output : kOutputFolders)
        EXPECT_TRUE(IsFolder(folder_, std::string("content/") + output)) << output;
}

// The opposite of the two tests above: with a settings.ini that loads, the start reaches the loop
// without a dialog.
TEST_F(FirstStartTest, SettingsThatLoadAskForNothing) {
    folder_.Write("settings.ini", kStartSettings);
    HeadlessBackend backend;
    backend.QueueLoopAction([] { MainForm->Close(); });

    EXPECT_EQ(RunFitloom(backend), 0);

    EXPECT_TRUE(backend.ModalForms().empty());
    EXPECT_TRUE(backend.MessageBoxes().empty());
}

// ---- The rest of the sequence, shown without the loop

using FirstShowingTest = ShellTest;

// The list mixes blank lines, both kinds of line end, a folder that does not exist and a last line
// without an end. The result is one, gone, two: blanks are skipped, the order is kept, and the
// absent folder stays listed although nothing is made for it.
TEST_F(FirstShowingTest, CreatesTheOutputFoldersOfEveryListedRuntime) {
    // An existing Runtime folder is left as it is; the rest is made around it. A listed folder
    // that is not there is not made.
    folder_.Write("one/Runtime/keep.txt", "mine");
    std::filesystem::create_directory(folder_.Native("two"));
    const std::string one = folder_.Path() + "\\one";
    const std::string two = folder_.Path() + "\\two";
    const std::string gone = folder_.Path() + "\\gone";
    folder_.Write("runtime_list.txt", "\r\n" + one + "\r\n\r\n" + gone + "\n" + two);

    MainForm->Show();

    const std::vector<std::string> roots = {one, gone, two};
    EXPECT_EQ(MainForm->runtimes, roots);
    // The settings form keeps its own list, which must match the main form's.
    EXPECT_EQ(SettingsForm->runtimes, roots);
    for (const char* root : {"one/", "two/"})
        for (const char* output : kOutputFolders)
            EXPECT_TRUE(IsFolder(folder_, std::string(root) + output)) << root << output;
    // Shows that making the folders around an existing Runtime does not touch what it holds.
    EXPECT_EQ(folder_.Read("one/Runtime/keep.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(folder_.Native("gone")));
}

TEST_F(FirstShowingTest, WithoutARuntimeListNoFolderIsListed) {
    MainForm->Show();
    EXPECT_TRUE(MainForm->runtimes.empty());
    EXPECT_TRUE(SettingsForm->runtimes.empty());
}

// Unlike the runtime list, a morph list keeps its blank lines as rows: "Belly", an empty line and
// "Chest" make three rows. The final line end does not add a fourth.
TEST_F(FirstShowingTest, FillsTheMorphListOfTheFromFigure) {
    struct Case {
        const char* what;
        const char* morphList;  // nullptr: no file
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no file", nullptr, {}},
        {"empty file", "", {}},
        {"one row a line end", "Belly\r\nChest\r\n", {"Belly", "Chest"}},
        {"empty lines are rows", "Belly\n\nChest\n", {"Belly", "", "Chest"}},
        {"a last line without a line end", "Belly\r\nChest", {"Belly", "Chest"}},
    };
    // The first showing fills the figure lists, so that a From figure is selected when
    // LoadMorphList is called below.
    MainForm->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the case before, which the "no file" case depends on.
        std::filesystem::remove_all(folder_.Native("figures"));
        if (c.morphList != nullptr)
            folder_.Write("figures/FigureA/morph_list.txt", c.morphList);
        // Every load has to clear the old rows first, even when there is no file to read.
        MainForm->MorphList->AddItem("left over");

        MainForm->LoadMorphList();

        EXPECT_EQ(MainForm->MorphList->Items(), c.rows);
        // The list can be used only when it has rows, so an empty file and no file look the same
        // to the user.
        EXPECT_EQ(MainForm->MorphList->Enabled(), !c.rows.empty());
    }
}

// Only the presence of jcm.txt counts; the file written here is empty.
TEST_F(FirstShowingTest, JcmFollowsTheFromFiguresJcmFile) {
    MainForm->Show();
    for (const bool hasJcm : {true, false}) {
        SCOPED_TRACE(hasJcm ? "jcm.txt" : "no jcm.txt");
        std::filesystem::remove_all(folder_.Native("figures"));
        if (hasJcm)
            folder_.Write("figures/FigureA/jcm.txt", "");
        // Set to the opposite of the expected result, so the check passes only if LoadMorphList
        // really changes it.
        MainForm->AddJCMCheck->SetEnabled(!hasJcm);
        // Ticked in both passes: with the file the tick must survive, without it the tick must be
        // cleared.
        MainForm->AddJCMCheck->SetChecked(true);

        MainForm->LoadMorphList();

        EXPECT_EQ(MainForm->AddJCMCheck->Enabled(), hasJcm);
        EXPECT_EQ(MainForm->AddJCMCheck->Checked(), hasJcm);  // a tick stays only with the file
    }
}

// LoadMorphList is not called here, so the rows can come only from the first showing itself.
TEST_F(FirstShowingTest, TheFirstShowingLoadsTheMorphList) {
    folder_.Write("figures/FigureA/morph_list.txt", "Belly\r\n");
    MainForm->Show();
    EXPECT_EQ(MainForm->MorphList->Items(), std::vector<std::string>{"Belly"});
    EXPECT_TRUE(MainForm->MorphList->Enabled());
}

TEST_F(FirstShowingTest, AFigureFolderLeadingOutOfFiguresOffersNoMorphs) {
    // The folder field is "..", which would climb out of the figures folder.
    folder_.Write("figure_list.txt", "Figure A\r\n\r\n..^Figure A^FigA\r\n1 1 1\r\n0 0 0\r\n");
    folder_.Write("figures/morph_list.txt", "Outside\r\n");
    folder_.Write("figures/jcm.txt", "");

    MainForm->Show();

    EXPECT_TRUE(MainForm->MorphList->Items().empty());
    EXPECT_FALSE(MainForm->MorphList->Enabled());
    EXPECT_FALSE(MainForm->AddJCMCheck->Enabled());
}

// Caption and state must follow the page in both directions, and neither button waits for clothing
// to be chosen.
TEST_F(FirstShowingTest, TheConvertButtonFollowsTheActionPage) {
    MainForm->Show();
    EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Convert Clothing");
    EXPECT_TRUE(MainForm->ConvertBtn->Enabled());  // before any clothing is chosen
    EXPECT_TRUE(MainForm->BatchAddBtn->Enabled());

    struct Step {
        TTabSheet* page;
        const char* caption;
    };
    // The window starts on the convert page, so the add-morphs page comes first and each step is a
    // real change of page.
    const Step steps[] = {{MainForm->AddMorphPage, "Add Morphs"},
                          {MainForm->ConvertPage, "Convert Clothing"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        MainForm->ActionPages->UserSelectPage(PageIndex(*MainForm->ActionPages, step.page));
        EXPECT_EQ(MainForm->ConvertBtn->Caption(), step.caption);
        EXPECT_TRUE(MainForm->ConvertBtn->Enabled());
        EXPECT_TRUE(MainForm->BatchAddBtn->Enabled());
    }
}

// Converting needs a figure to convert to, while adding morphs does not. The same empty target
// list must therefore disable both buttons on one page and leave them enabled on the other.
TEST_F(FirstShowingTest, WithoutATargetFigureOnlyAddMorphsCanRun) {
    MainForm->Show();
    MainForm->toFigureIndex.clear();

    // Emptying the vector raises no event, so the handler is called by hand. It has to cope with a
    // null sender.
    MainForm->ActionPagesChange(nullptr);
    EXPECT_FALSE(MainForm->ConvertBtn->Enabled());
    EXPECT_FALSE(MainForm->BatchAddBtn->Enabled());

    MainForm->ActionPages->SetActivePageIndex(
        PageIndex(*MainForm->ActionPages, MainForm->AddMorphPage));
    // Called directly again, so the result does not depend on whether setting the page from code
    // raises the change event.
    MainForm->ActionPagesChange(nullptr);
    EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Add Morphs");
    EXPECT_TRUE(MainForm->ConvertBtn->Enabled());
    EXPECT_TRUE(MainForm->BatchAddBtn->Enabled());
}

TEST_F(FirstShowingTest, LaterShowingsDoNothing) {
    MainForm->Show();
    folder_.Write("runtime_list.txt", folder_.Path() + "\\late\r\n");
    // A start sequence that ran again would now find no settings and open the dialog, for which
    // the test has prepared no answer.
    std::filesystem::remove(folder_.Native("settings.ini"));
    MainForm->Hide();

    MainForm->Show();  // no settings dialog is expected

    // Still empty, although runtime_list.txt now names a folder: the list is read at the first
    // showing only.
    EXPECT_TRUE(MainForm->runtimes.empty());
    EXPECT_FALSE(IsFolder(folder_, "late"));
}

}  // namespace
