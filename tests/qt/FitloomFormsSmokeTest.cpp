// A picture of each of Fitloom's eight forms as the real window draws it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/qt/QtTestApp.h"

namespace {

// The main window opens its debug log in the working directory: give it a scratch one.
class ScratchWorkingDirectory {
  public:
    // previous_ is declared before folder_, so the old directory is noted before anything changes.
    // The process id in the name keeps two runs at the same time out of one another's folder.
    ScratchWorkingDirectory()
        : previous_(std::filesystem::current_path()),
          folder_(std::filesystem::temp_directory_path() /
                  ("fitloom-smoke-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~ScratchWorkingDirectory() {
        // Step back out before the delete, or the process would be left standing in a removed
        // directory.
        std::filesystem::current_path(previous_);
        std::error_code ec;
        // The error_code form reports a failed delete in ec instead of throwing, which matters
        // inside a destructor.
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST(QtSmoke, EveryFitloomForm) {
    ScratchWorkingDirectory scratch;
    {
        // This inner block ends the app before ForgetFitloomForms runs, while scratch, declared
        // outside it, outlasts both.
        QtTestApp test;
        CreateFitloomForms(test.App());
        // The form globals are copied here, so this must follow CreateFitloomForms.
        TForm* forms[] = {MainForm,  SettingsForm, HelpForm,  AboutForm,
                          AdminForm, FixMorphForm, ErrorForm, MorphForm};
        for (TForm* form : forms) {
            const QImage picture = PictureOf(test.Backend(), *form);
            const std::string path = SaveScreenshot(picture, form->Name());
            EXPECT_FALSE(IsBlank(picture)) << form->Name() << " drew nothing";
            EXPECT_GE(picture.width(), form->ClientWidth()) << form->Name();
            EXPECT_GE(picture.height(), form->ClientHeight()) << form->Name();
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        }
    }
    ForgetFitloomForms();
}

}  // namespace
