/*
 * Drives the settings dialog as a user would and checks its controls, the list of runtimes it
 * edits and the files it writes. Each showing works on a copy of MainForm's list: "Ok" hands the
 * copy back and writes runtime_list.txt and settings.ini, while Cancel drops it and puts the
 * option states back. Most tests register a handler through Show, which then runs the dialog until
 * that handler closes it; others use the form without showing it. The forms are globals, so what
 * one showing leaves behind is the starting point of the next within the same test.
 */
#include "app/forms/SettingsForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/SettingsLoad.h"
#include "platform/Path.h"
#include "tests/app/SettingsOptionStates.h"
#include "tests/app/ShellFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The dialog starts from a data folder without settings, as at the first start.
class SettingsFormTest : public ShellTest {
  protected:
    // The base class is constructed first, so folder_ is ready here. remove only returns false
    // when there is no such file.
    SettingsFormTest() { std::filesystem::remove(folder_.Native("settings.ini")); }

    TSettingsForm& Form() { return *SettingsForm; }

    // Shows the dialog modally; act plays the user and must close it.
    TModalResult Show(std::function<void(TSettingsForm&)> act) {
        // The handler must be registered before ShowModal, which runs it and does not return until
        // the dialog is closed.
        Backend().ExpectModalAs<TSettingsForm>("SettingsForm", std::move(act));
        return SettingsForm->ShowModal();
    }

    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(folder_.Native(relative));
    }

    // One digit per option, 1 for checked. The state is read from the live form at each call, so
    // it also works after the dialog has closed.
    std::string Checks() { return OptionChecks(Form()); }
    std::string Enabled() { return AdvancedEnabled(Form()); }
};

// One digit for each of the thirteen advanced controls, in the order AdvancedEnabled reports them.
constexpr const char* kAllEnabled = "1111111111111";
constexpr const char* kNoneEnabled = "0000000000000";

// The buttons and texts that follow the size of the list.
struct ListView {
    std::string label;
    // memo is the red text, shown while the list is empty. ok and del need at least one entry;
    // next and prev are off with a single entry, where there is nowhere to go.
    bool memo, ok, del, next, prev;
};

ListView ViewOf(const TSettingsForm& s) {
    // The values are matched to the fields by position, so this order has to stay that of
    // ListView: label, memo, ok, del, next, prev.
    return {s.RuntimeLbl->Caption(), s.RuntimeMemo->Visible(), s.OkBtn->Enabled(),
            s.DeleteBtn->Enabled(),  s.NextBtn->Enabled(),     s.PrevBtn->Enabled()};
}

// Compares field by field, so that a failure names the control that is wrong.
void ExpectView(const TSettingsForm& s, const ListView& expected) {
    const ListView view = ViewOf(s);
    EXPECT_EQ(view.label, expected.label);
    EXPECT_EQ(view.memo, expected.memo) << "red text";
    EXPECT_EQ(view.ok, expected.ok) << "Ok";
    EXPECT_EQ(view.del, expected.del) << "Delete";
    EXPECT_EQ(view.next, expected.next) << ">";
    EXPECT_EQ(view.prev, expected.prev) << "<";
}

const ListView kEmptyList = {"0 Runtimes added.", true, false, false, false, false};
const ListView kOneEntry = {"1 Runtimes added.", false, true, true, false, false};

TEST_F(SettingsFormTest, FirstStartAddsARuntimeAndOkWritesBothFilesAndTheFolders) {
    // The folder has to exist on disk, as "Ok" creates the !Converted folders below it.
    std::filesystem::create_directories(folder_.Native("content/Runtime"));
    const TModalResult result = Show([&](TSettingsForm& s) {
        ExpectView(s, kEmptyList);
        EXPECT_EQ(s.currentRuntime, -1);
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\");
        EXPECT_EQ(s.RuntimeDriveBox->Drive(), "/");  // the headless backend's one root
        EXPECT_FALSE(s.AddRuntimeBtn->Enabled());
        EXPECT_EQ(Checks(), kCreationChecks);
        EXPECT_EQ(Enabled(), kCreationEnabled);

        s.RuntimeDirBox->SetDirectory(folder_.PathOf("content\\Runtime"));
        ASSERT_TRUE(s.AddRuntimeBtn->Enabled());
        s.AddRuntimeBtn->UserClick();
        // What is listed is the parent of the Runtime folder: adding content\Runtime gives the
        // entry content.
        EXPECT_EQ(s.runtimes, Strings{folder_.PathOf("content")});
        ExpectView(s, kOneEntry);
        EXPECT_EQ(s.currentRuntime, 0);
        // Adding moves the folder list to the new entry, whose own name is not Runtime, and that
        // turns the Add button off again.
        EXPECT_EQ(s.RuntimeDirBox->Directory(), folder_.PathOf("content"));
        EXPECT_FALSE(s.AddRuntimeBtn->Enabled());
        EXPECT_TRUE(MainForm->runtimes.empty());  // only "Ok" hands the list back
        s.OkBtn->UserClick();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(MainForm->runtimes, Strings{folder_.PathOf("content")});
    EXPECT_EQ(folder_.Read("runtime_list.txt"), folder_.PathOf("content") + "\r\n");
    // Ten lines: the two reserved words, then eight flags of 0 or 1, each ended by a carriage
    // return and a line feed.
    EXPECT_EQ(folder_.Read("settings.ini"),
              "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n");
    EXPECT_EQ(Form().reservedWords[0], "<Blank>");
    EXPECT_EQ(Form().reservedWords[1], "<Blank>");
    EXPECT_TRUE(Exists("content/Runtime/geometries/!Converted"));
    EXPECT_TRUE(Exists("content/Runtime/libraries/character/!Converted"));
}

TEST_F(SettingsFormTest, AddIsEnabledOnlyForTheRuntimeFolderOfAnUnlistedRoot) {
    struct Case {
        const char* folder;
        bool enabled;
    };
    // Add needs a last folder named exactly Runtime or runtime, whose parent is neither listed nor
    // empty. In the third case the parent is \d\Content\Runtime, which is not an entry, although
    // \d\Content is.
    const Case cases[] = {
        {"\\d\\Other\\Runtime", true},
        {"\\d\\Other\\runtime", true},
        {"\\d\\Content\\Runtime\\Runtime", true},
        {"\\d\\Content\\Runtime", false},  // listed
        {"\\d\\content\\Runtime", false},  // no: listed is compared case-sensitively
        {"\\d\\Content\\RUNTIME", false},
        {"\\d\\Content\\MyRuntime", false},
        {"\\d\\Content", false},
        {"\\", false},            // the file system's root
        {"\\media\\usb", false},  // a drive's root
        {"\\Runtime", false},     // its root would be an empty entry
    };
    // Two entries that differ only in case, so that both spellings of the folder count as listed.
    TSettingsForm& s = Form();
    s.runtimes = {"\\d\\Content", "\\d\\content"};
    for (const Case& c : cases) {
        // Goes to a folder that cannot be added first, so each case arrives as a real change and
        // cannot pass on the button state left by the case before.
        s.RuntimeDirBox->SetDirectory("\\elsewhere");
        s.RuntimeDirBox->SetDirectory(c.folder);
        EXPECT_EQ(s.AddRuntimeBtn->Enabled(), c.enabled) << c.folder;
    }
    s.RuntimeDirBox->SetDirectory("\\d\\Other\\runtime");
    s.AddRuntimeBtn->UserClick();
    // The new root goes to the end of the list and becomes the current entry, index 2.
    EXPECT_EQ(s.runtimes, (Strings{"\\d\\Content", "\\d\\content", "\\d\\Other"}));
    EXPECT_EQ(s.currentRuntime, 2);
    EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\d\\Other");
    EXPECT_FALSE(s.AddRuntimeBtn->Enabled());
}

// The rule holds for the folder the dialog opens on, too.
TEST_F(SettingsFormTest, TheFolderShownAtOpeningDecidesAdd) {
    MainForm->runtimes = {"\\d\\X\\Runtime", "\\d\\X"};
    Show([](TSettingsForm& s) {
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\d\\X\\Runtime");
        EXPECT_FALSE(s.AddRuntimeBtn->Enabled());  // its root \d\X is listed
        s.CancelBtn->UserClick();
    });
    // With \d\X gone from the list, the same folder may now be added, though it is itself an
    // entry: what counts is its parent.
    MainForm->runtimes = {"\\d\\X\\Runtime"};
    Show([](TSettingsForm& s) {
        EXPECT_TRUE(s.AddRuntimeBtn->Enabled());
        s.CancelBtn->UserClick();
    });
}

TEST_F(SettingsFormTest, BrowsesAndDeletesTheWorkingCopy) {
    MainForm->runtimes = {"\\a", "\\b", "\\c"};
    struct Step {
        const char* what;
        // A pointer to member names the button without needing a form; the loop applies it to the
        // dialog being shown.
        TButton* TSettingsForm::*button;
        Strings list;
        int current;
    };
    // Each step starts from the state the one before it left, so the order matters. Delete moves
    // to the entry before the deleted one: from index 1 of three to 0. At index 0 it goes to the
    // last one left, and with nothing left the index is -1.
    const Step steps[] = {
        {">", &TSettingsForm::NextBtn, {"\\a", "\\b", "\\c"}, 1},
        {">", &TSettingsForm::NextBtn, {"\\a", "\\b", "\\c"}, 2},
        {"> wraps to the first", &TSettingsForm::NextBtn, {"\\a", "\\b", "\\c"}, 0},
        {"< wraps to the last", &TSettingsForm::PrevBtn, {"\\a", "\\b", "\\c"}, 2},
        {"<", &TSettingsForm::PrevBtn, {"\\a", "\\b", "\\c"}, 1},
        {"Delete shows the one before", &TSettingsForm::DeleteBtn, {"\\a", "\\c"}, 0},
        {"Delete of the first shows the last", &TSettingsForm::DeleteBtn, {"\\c"}, 0},
        {"Delete of the only one", &TSettingsForm::DeleteBtn, {}, -1},
    };
    const TModalResult result = Show([&](TSettingsForm& s) {
        EXPECT_EQ(s.currentRuntime, 0);
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\a");
        ExpectView(s, {"3 Runtimes added.", false, true, true, true, true});
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            (s.*step.button)->UserClick();
            EXPECT_EQ(s.runtimes, step.list);
            EXPECT_EQ(s.currentRuntime, step.current);
            // At -1 the list is empty and there is no entry to compare with; the check after the
            // loop expects "\" instead.
            if (step.current >= 0) {
                EXPECT_EQ(s.RuntimeDirBox->Directory(), step.list[step.current]);
            }
        }
        ExpectView(s, kEmptyList);
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\");
        s.OkBtn->UserClick();  // disabled: does nothing
        EXPECT_EQ(s.ModalResult(), mrNone);
        s.CancelBtn->UserClick();
    });
    EXPECT_EQ(result, mrCancel);
    // Three entries were deleted in the dialog, yet the main form still has them all, and neither
    // file has been written.
    EXPECT_EQ(MainForm->runtimes, (Strings{"\\a", "\\b", "\\c"}));
    EXPECT_FALSE(Exists("runtime_list.txt"));
    EXPECT_FALSE(Exists("settings.ini"));
}

// With two entries, the one left after a delete is both first and last. Three are needed to tell
// them apart: deleting index 0 must show index 1, not 0.
TEST_F(SettingsFormTest, DeletingTheFirstOfThreeShowsTheNewLast) {
    MainForm->runtimes = {"\\a", "\\b", "\\c"};
    Show([](TSettingsForm& s) {
        s.DeleteBtn->UserClick();
        EXPECT_EQ(s.runtimes, (Strings{"\\b", "\\c"}));
        EXPECT_EQ(s.currentRuntime, 1);
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\c");
        s.CancelBtn->UserClick();
    });
}

// An entry's drive is the longest listed root that holds it; the file system's root stands for
// the rest, missing folders included.
TEST_F(SettingsFormTest, ShowsEachEntryOnItsDrive) {
    Backend().SetDrives({"\\", "\\media\\usb", "\\media\\usb\\inner"});
    struct Case {
        const char* entry;
        const char* drive;
    };
    const Case cases[] = {
        {"\\media\\usb\\Content", "\\media\\usb"},
        {"\\media\\usb\\inner\\x", "\\media\\usb\\inner"},
        {"\\media\\usb2\\Content", "\\"},
        {"\\media\\usb", "\\media\\usb"},
        {"\\home\\missing", "\\"},
        {"C:\\Content", "\\"},  // a list from another system: shown, not dropped
    };
    // The entries are listed in the order of the cases, so pressing ">" once per pass keeps the
    // shown entry and the case in step. The last press wraps to the first.
    for (const Case& c : cases) MainForm->runtimes.push_back(c.entry);
    Show([&](TSettingsForm& s) {
        for (const Case& c : cases) {
            EXPECT_EQ(s.RuntimeDriveBox->Drive(), c.drive) << c.entry;
            EXPECT_EQ(s.RuntimeDirBox->Directory(), c.entry);
            s.NextBtn->UserClick();
        }
        EXPECT_EQ(s.runtimes.size(), std::size(cases));
        s.CancelBtn->UserClick();
    });
}

TEST_F(SettingsFormTest, ChoosingADriveMovesTheFolderListAndFocusesIt) {
    Backend().SetDrives({"\\", "\\media\\usb"});
    Show([&](TSettingsForm& s) {
        s.RuntimeDriveBox->UserSelect("\\media\\usb");
        EXPECT_EQ(s.RuntimeDirBox->Directory(), "\\media\\usb");
        // Choosing the drive hands the keyboard focus to the folder list, where the user goes on.
        EXPECT_TRUE(s.RuntimeDirBox->Focused());
        EXPECT_FALSE(s.AddRuntimeBtn->Enabled());
        s.CancelBtn->UserClick();
    });
}

TEST_F(SettingsFormTest, UseAdvancedEnablesTheAdvancedControlsAndChecksNothing) {
    // The dialog is not shown here: its controls react to clicks while it is hidden.
    TSettingsForm& s = Form();
    s.UseAdvancedCheck->UserClick();
    EXPECT_EQ(Enabled(), kAllEnabled);
    EXPECT_EQ(Checks(), "010001101");
    s.UseAdvancedCheck->UserClick();
    EXPECT_EQ(Enabled(), kNoneEnabled);  // "Faster influence algorithm" follows from now on
    EXPECT_EQ(Checks(), kCreationChecks);
    // Setting the box from code must have the same effect on the other controls as a click.
    s.UseAdvancedCheck->SetChecked(true);  // as a batch job sets it
    EXPECT_EQ(Enabled(), kAllEnabled);
}

TEST_F(SettingsFormTest, TheRadioPairStaysExclusive) {
    TSettingsForm& s = Form();
    s.UseAdvancedCheck->UserClick();
    s.OBJRadio->UserClick();
    EXPECT_TRUE(s.OBJRadio->Checked());
    EXPECT_FALSE(s.BothRadio->Checked());
    s.BothRadio->UserClick();
    EXPECT_FALSE(s.OBJRadio->Checked());
    EXPECT_TRUE(s.BothRadio->Checked());
    // The pair must hold when code sets a radio button too, not only when the user clicks.
    s.OBJRadio->SetChecked(true);
    EXPECT_FALSE(s.BothRadio->Checked());
}

TEST_F(SettingsFormTest, CancelTurnsTheOptionsBackAndDropsTheList) {
    struct Case {
        const char* what;
        std::function<void(TSettingsForm&)> close;
    };
    // Both ways of closing must end in mrCancel and undo the same changes.
    const Case cases[] = {
        {"Cancel", [](TSettingsForm& s) { s.CancelBtn->UserClick(); }},
        {"closed by the window manager", [](TSettingsForm& s) { s.UserClose(); }},
    };
    std::filesystem::create_directories(folder_.Native("content/Runtime"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TModalResult result = Show([&](TSettingsForm& s) {
            s.UseAdvancedCheck->UserClick();
            s.RegroupCheck->UserClick();
            s.OBJRadio->UserClick();
            // "Use advanced" alone gives 010001101. The OBJ radio swaps the first two digits, and
            // Regroup sets the fifth.
            EXPECT_EQ(Checks(), "100011101");
            s.RuntimeDirBox->SetDirectory(folder_.PathOf("content\\Runtime"));
            s.AddRuntimeBtn->UserClick();
            c.close(s);
        });
        EXPECT_EQ(result, mrCancel);
        EXPECT_EQ(Checks(), kCreationChecks);
        // All the advanced controls are off because "Use advanced" has been turned back off, and
        // they follow it.
        EXPECT_EQ(Enabled(), kNoneEnabled);
        EXPECT_TRUE(MainForm->runtimes.empty());
        EXPECT_FALSE(Exists("runtime_list.txt"));
        EXPECT_FALSE(Exists("settings.ini"));
    }
}

TEST_F(SettingsFormTest, CancelRestoresTheStatesAtShowingNotAtCreation) {
    TSettingsForm& s = Form();
    // Changed before the dialog is shown, so Cancel must return to these states and not to those
    // the form was created with.
    s.UseAdvancedCheck->SetChecked(true);
    s.MatCheck->SetChecked(false);
    s.OBJRadio->SetChecked(true);
    Show([&](TSettingsForm& shown) {
        shown.UseAdvancedCheck->UserClick();
        EXPECT_EQ(Enabled(), kNoneEnabled);
        shown.CancelBtn->UserClick();
    });
    // Compared with 010001101, the radio pair is swapped and the sixth digit, the materials box,
    // is off, just as set before the showing.
    EXPECT_EQ(Checks(), "100000101");
    EXPECT_EQ(Enabled(), kAllEnabled);
}

TEST_F(SettingsFormTest, OkWritesTheCurrentStatesAndKeepsTheReservedWords) {
    // All ten values stand on one line here, while "Ok" writes one to a line; LoadSettings reads
    // both layouts.
    folder_.Write("settings.ini", "alpha beta 1 0 0 0 0 0 0 0");
    ASSERT_TRUE(LoadSettings(Form()));
    // "Ok" is disabled while the list is empty, so the test needs an entry.
    MainForm->runtimes = {folder_.PathOf("content")};
    Show([](TSettingsForm& s) {
        s.OverrideCR2Check->UserClick();
        s.MatCheck->UserClick();
        s.NewAlgorithmCheck->UserClick();
        s.OkBtn->UserClick();
    });
    // The three clicks turn the second, fourth and eighth flags from 0 to 1. The other flags and
    // the two words stay as loaded.
    EXPECT_EQ(folder_.Read("settings.ini"),
              "alpha\r\nbeta\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n1\r\n");

    // What "Ok" wrote is what start-up reads back.
    const std::string written = Checks();
    // Two options are moved away from what was written, so a load that changed nothing would fail
    // the comparison.
    Form().UseAdvancedCheck->SetChecked(false);
    Form().MatCheck->SetChecked(false);
    ASSERT_TRUE(LoadSettings(Form()));
    EXPECT_EQ(Checks(), written);
}

// A file that cannot be written is reported; the choices hold for this run all the same, and the
// file that stood there is not cut short.
TEST_F(SettingsFormTest, OkReportsAFileItCouldNotWrite) {
    struct Case {
        const char* blocked;  // made a folder, so it cannot be replaced
        const char* written;
    };
    // Each file is blocked in turn, which shows that a failure with either one does not keep the
    // other from being written.
    const Case cases[] = {{"settings.ini", "runtime_list.txt"},
                          {"runtime_list.txt", "settings.ini"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        // The pass before left a folder under one name and a file under the other. remove_all
        // deletes both kinds and accepts a name that does not exist.
        std::filesystem::remove_all(folder_.Native("settings.ini"));
        std::filesystem::remove_all(folder_.Native("runtime_list.txt"));
        std::filesystem::create_directory(folder_.Native(c.blocked));
        MainForm->runtimes = {"\\a"};
        Backend().ExpectModalAs<TSettingsForm>("SettingsForm", [](TSettingsForm& s) {
            s.runtimes.push_back("\\b");  // as "Add" would
            s.OkBtn->UserClick();
        });
        // Exactly one of the two files fails in each pass, so one answer is queued.
        Backend().ExpectMessageBox(IDOK);
        // The failed write does not hold the dialog open: it still closes with mrOk, and the main
        // form gets the new list.
        EXPECT_EQ(SettingsForm->ShowModal(), mrOk);
        ASSERT_FALSE(Backend().MessageBoxes().empty());
        EXPECT_EQ(Backend().MessageBoxes().back().text,
                  "Could not save " + folder_.Native(c.blocked) + ".");
        EXPECT_EQ(MainForm->runtimes, (Strings{"\\a", "\\b"}));
        EXPECT_FALSE(folder_.Read(c.written).empty());
        EXPECT_TRUE(std::filesystem::is_directory(folder_.Native(c.blocked)));
    }
}

}  // namespace
