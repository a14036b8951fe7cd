// The drive box, the folder list and the rich-text view over real temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Members are built in this order and destroyed in reverse, so the headless application is there
// before the form and outlives it.
class FileCtrlTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TempFolder temp;
    TForm form{"FolderForm"};
};

TEST_F(FileCtrlTest, DirectoryListShowsSubFoldersByNameAndMovesOnOpen) {
    // The names mix case and include hidden ones. Ignoring case puts "alpha" before "Beta" and
    // "runtime" before "Runtime2"; plain byte order would put the capitals first.
    for (const char* name : {"runtime", "Beta", "alpha", "Runtime2", ".cache", ".Runtime"}) {
        fs::create_directory(fs::path(temp.Native()) / name);
    }
    WriteFile(temp.PathOf("notes.txt"), "not a folder");
    auto* dirs = form.Make<TDirectoryListBox>(&form, "Dirs");
    std::vector<std::string> seen;
    dirs->OnChange = [&](TObject*) { seen.push_back(dirs->Directory()); };

    dirs->SetDirectory(temp.Path());
    // Setting the same folder again must not run OnChange, so the folder appears just once at the
    // front of the recorded list.
    dirs->SetDirectory(temp.Path());
    EXPECT_EQ(dirs->SubFolders(),
              (std::vector<std::string>{"alpha", "Beta", "runtime", "Runtime2"}))
        << "hidden folders stay out, as in the desktop's folder choosers";

    dirs->UserOpen("runtime");
    EXPECT_EQ(dirs->Directory(), temp.Path() + "\\runtime");
    EXPECT_TRUE(dirs->SubFolders().empty());
    // ".." opens the parent, although SubFolders does not list it.
    dirs->UserOpen("..");
    EXPECT_EQ(dirs->Directory(), temp.Path());
    EXPECT_EQ(seen,
              (std::vector<std::string>{temp.Path(), temp.Path() + "\\runtime", temp.Path()}));

    // A missing folder gives an empty list instead of an exception.
    dirs->SetDirectory(temp.Path() + "\\missing");
    EXPECT_TRUE(dirs->SubFolders().empty());
}

TEST_F(FileCtrlTest, DriveBoxMovesItsFolderListToTheChosenRoot) {
    headless.Backend().SetDrives({"/", "/media/usb"});
    auto* drives = form.Make<TDriveComboBox>(&form, "Drives");
    auto* dirs = form.Make<TDirectoryListBox>(&form, "Dirs");
    // From here on, changing the drive also sets the folder shown in the list.
    drives->SetDirList(dirs);
    int changes = 0;
    drives->OnChange = [&](TObject*) { ++changes; };

    EXPECT_EQ(drives->Drives(), (std::vector<std::string>{"/", "/media/usb"}));
    drives->UserSelect("/media/usb");
    EXPECT_EQ(drives->Drive(), "/media/usb");
    // Drives are given as native roots, while the folder list reports the backslash form.
    EXPECT_EQ(dirs->Directory(), "\\media\\usb");
    drives->SetDrive("/");
    EXPECT_EQ(dirs->Directory(), "\\");
    // Choosing the current drive again is no change. The count of 2 comes from UserSelect and the
    // first SetDrive, so here a change made from code does run the handler.
    drives->SetDrive("/");
    EXPECT_EQ(changes, 2);
}

TEST_F(FileCtrlTest, RichEditLoadsRichTextByExtensionAndPlainTextOtherwise) {
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plain \\b bold\\b0\\par}";
    WriteFile(temp.PathOf("topic.rtf"), rtf);
    // The same markup under another extension must appear as raw text, with just CR LF turned into
    // a line feed.
    WriteFile(temp.PathOf("topic.txt"), rtf + "\r\nsecond");
    auto* view = form.Make<TRichEdit>(&form, "View");

    view->LoadFromFile(temp.Path() + "\\topic.rtf");
    EXPECT_EQ(view->PlainText(), "Plain bold\n");
    // Two runs at least, as the change to bold splits the line; the lines below index both.
    ASSERT_GE(view->Runs().size(), 2u);
    EXPECT_FALSE(view->Runs()[0].bold);
    EXPECT_TRUE(view->Runs()[1].bold);

    view->LoadFromFile(temp.Path() + "\\topic.txt");
    EXPECT_EQ(view->PlainText(), rtf + "\nsecond");

    view->Clear();
    EXPECT_EQ(view->PlainText(), "");
}

TEST_F(FileCtrlTest, RichEditRaisesTheFileOpenErrorForAMissingFile) {
    auto* view = form.Make<TRichEdit>(&form, "View");
    // Text put in beforehand shows whether a failed load leaves the view as it was.
    view->SetRuns({RichTextRun{"kept"}});
    try {
        view->LoadFromFile(temp.Path() + "\\error\\no_runtime.rtf");
        FAIL() << "no error raised";
    } catch (const platform::EFOpenError& error) {
        // Checks the start of the message up to the path, which must be in native form, and leaves
        // the reason open.
        EXPECT_NE(
            error.Message().find("Cannot open file \"" + temp.Native() + "/error/no_runtime.rtf\""),
            std::string::npos)
            << error.Message();
    }
    EXPECT_EQ(view->PlainText(), "kept");
}

}  // namespace
