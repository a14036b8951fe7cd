// The settings dialog in a real window, showing the figure kit's runtime folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/SettingsLoad.h"
#include "app/forms/SettingsForm.h"
#include "tests/qt/QtTestApp.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

TEST(QtSmoke, SettingsDialogWithTheKitsRuntime) {
    QtFitloomForms test;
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

}  // namespace
