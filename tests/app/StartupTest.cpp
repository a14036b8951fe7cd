/*
 * Runs the whole program through RunFitloom on a headless backend, each time in a working folder
 * that already holds a catalogue and settings, because start-up reads its data from there. Checks
 * on the live forms sit in an action queued before the run, since the form globals are null again
 * once RunFitloom returns. The action ends the loop by closing the main window, or in one test by
 * throwing. What outlives the run, such as the log file and the exceptions the backend collected,
 * is checked afterwards.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"

namespace {

TEST(StartupTest, TakesEveryDataPathFromTheWorkingDirectory) {
    WorkingFolder folder;
    folder.Write("figure_list.txt", kOneFigureCatalogue);
    folder.Write("settings.ini", kStartSettings);
    // Old log lines are left in place to show that start-up replaces the file; appending would
    // keep them in front of the new first line.
    folder.Write("debug.txt", "last run's line\r\nand another\r\n");
    HeadlessBackend backend;
    backend.QueueLoopAction([&] {
        EXPECT_EQ(Application->Title(), "Fitloom");
        EXPECT_EQ(Application->MainForm(), MainForm);
        EXPECT_TRUE(MainForm->Visible());
        EXPECT_EQ(dataFolder, folder.Path());
        EXPECT_EQ(MainForm->dataFolder, folder.Path());
        EXPECT_EQ(helpFolder, folder.Path() + "\\help");
        EXPECT_EQ(errorFolder, folder.Path() + "\\error");
        EXPECT_EQ(scrambleAlphabet.size(), 64u);
        EXPECT_EQ(folder.Read("debug.txt"), "Debug file opened\r\n");
        // Closing the main window ends the loop, which lets RunFitloom return.
        MainForm->Close();
    });

    EXPECT_EQ(RunFitloom(backend), 0);

    EXPECT_TRUE(backend.Terminated());
    EXPECT_TRUE(backend.Exceptions().empty());
    EXPECT_EQ(MainForm, nullptr);  // the forms are gone with the application
    EXPECT_EQ(folder.Read("debug.txt"), "Debug file opened\r\n");
}

TEST(StartupTest, CreatesTheEightFormsAndShowsOnlyTheMainWindow) {
    WorkingFolder folder;
    folder.Write("figure_list.txt", kOneFigureCatalogue);
    folder.Write("settings.ini", kStartSettings);
    HeadlessBackend backend;
    backend.QueueLoopAction([] {
        struct Created {
            const TForm* form;
            const char* name;
        };
        // The table is built inside the action because the globals point to forms only while the
        // program runs.
        const Created forms[] = {
            {MainForm, "MainForm"},   {SettingsForm, "SettingsForm"},
            {HelpForm, "HelpForm"},   {AboutForm, "AboutForm"},
            {AdminForm, "AdminForm"}, {FixMorphForm, "FixMorphForm"},
            {ErrorForm, "ErrorForm"}, {MorphForm, "MorphForm"},
        };
        for (const Created& created : forms) {
            ASSERT_NE(created.form, nullptr) << created.name;
            EXPECT_EQ(created.form->Name(), created.name);
            // Only the main window is shown by the loop; the dialogs wait hidden.
            EXPECT_EQ(created.form->Visible(), created.form == MainForm) << created.name;
        }
        MainForm->Close();
    });
    EXPECT_EQ(RunFitloom(backend), 0);
}

TEST(StartupTest, AnExceptionEscapingTheLoopIsShownAndTheProgramEnds) {
    WorkingFolder folder;
    folder.Write("figure_list.txt", kOneFigureCatalogue);
    folder.Write("settings.ini", kStartSettings);
    HeadlessBackend backend;
    backend.QueueLoopAction([] { throw std::runtime_error("Out of luck."); });

    // The exception does not reach the caller, and the exit code is 0 as after a normal close.
    EXPECT_EQ(RunFitloom(backend), 0);

    ASSERT_EQ(backend.Exceptions().size(), 1u);
    EXPECT_EQ(backend.Exceptions()[0], "Out of luck.");
    EXPECT_EQ(MainForm, nullptr);
}

TEST(StartupTest, RunsOnWhenTheDebugLogCannotBeCreated) {
    WorkingFolder folder;
    folder.Write("figure_list.txt", kOneFigureCatalogue);
    folder.Write("settings.ini", kStartSettings);
    // A folder with the log's name makes opening the file for writing fail, without relying on
    // access rights.
    std::filesystem::create_directory(folder.Native("debug.txt"));  // a folder in its way
    HeadlessBackend backend;
    backend.QueueLoopAction([] {
        // With no log open the line is dropped without an error, and the status label must go on
        // working.
        LogLine(MainForm, "lost");
        ShowStatus(MainForm, "Still here.");
        EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Still here.");
        MainForm->Close();
    });
    EXPECT_EQ(RunFitloom(backend), 0);
    EXPECT_TRUE(backend.Exceptions().empty());
}

}  // namespace
