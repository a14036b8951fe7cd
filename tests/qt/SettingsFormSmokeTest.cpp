// The settings dialog in a real window, showing the figure kit's runtime folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/SettingsLoad.h"
#include "app/Startup.h"
#include "app/forms/SettingsForm.h"
#include "tests/qt/QtTestApp.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

TEST(QtSmoke, SettingsDialogWithTheKitsRuntime) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // Named for this process: other builds may run the smoke test at the same time.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("fitloom_qt_smoke_settings_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    {
        QtTestApp test;
        test.App().SetTitle("Fitloom");
        CreateFitloomForms(test.App());
        figurekit::UseShellScrambleAlphabet();
        const std::string runtime = dataFolder + "\\content";
        ASSERT_EQ(figurekit::WriteFigureKit({dataFolder, runtime, true, 1}).error, "");
        ASSERT_TRUE(LoadSettings(*SettingsForm));

        // What showing the dialog does first, without a modal loop.
        MainForm->runtimes = {runtime};
        SettingsForm->FormShow(SettingsForm);
        EXPECT_EQ(SettingsForm->RuntimeDirBox->Directory(), runtime);
        EXPECT_EQ(SettingsForm->RuntimeLbl->Caption(), "1 Runtimes added.");
        SettingsForm->RuntimeDirBox->UserOpen("Runtime");
        EXPECT_FALSE(SettingsForm->AddRuntimeBtn->Enabled());  // its root is listed

        const QImage picture = PictureOf(test.Backend(), *SettingsForm);
        EXPECT_FALSE(IsBlank(picture));
        EXPECT_TRUE(std::filesystem::exists(SaveScreenshot(picture, "SettingsForm_kit")));
    }
    ForgetFitloomForms();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
