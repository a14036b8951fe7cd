// The help window behind every "?" button, the "Help Topics" command and the about box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/AboutForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/FailingAllocations.h"

namespace {

// The form and the button are held as functions, so the global form pointers are read when a test
// calls them, not when the table is built.
struct HelpButtonCase {
    std::function<TForm*()> form;
    std::function<TButton*()> button;
    // The member's identifier as text; the completeness test compares it with the component's own
    // Name().
    const char* name;
    // Serves twice: it is the button's Hint, and with ".rtf" added it is the file name looked up
    // in the help folder.
    const char* topic;
};

std::vector<HelpButtonCase> HelpButtons() {
    auto main = [] { return static_cast<TForm*>(MainForm); };
    auto settings = [] { return static_cast<TForm*>(SettingsForm); };
    auto fix = [] { return static_cast<TForm*>(FixMorphForm); };
// The #b turns the member into its own name, so the pointer and the text in a row cannot disagree.
// The lambdas capture nothing because the forms are globals.
#define MAIN_BTN(b, t)                          \
    {                                           \
        main, [] { return MainForm->b; }, #b, t \
    }
#define SETTINGS_BTN(b, t)                              \
    {                                                   \
        settings, [] { return SettingsForm->b; }, #b, t \
    }
#define FIX_BTN(b, t)                              \
    {                                              \
        fix, [] { return FixMorphForm->b; }, #b, t \
    }
    // MorphListHelpBtn stands here twice, once on the main form with "morph_list" and once on the
    // fix form with "fix_morphs", so a button's name identifies it only together with its form.
    return {
        MAIN_BTN(ChooseHelpBtn, "choose_clothing"),
        MAIN_BTN(FromHelpBtn, "from_figure"),
        MAIN_BTN(QualityHelpBtn, "quality"),
        MAIN_BTN(ToHelpBtn, "to_figure"),
        MAIN_BTN(SkirtHelpBtn, "skirt"),
        MAIN_BTN(HHFHelpBtn, "hhf"),
        MAIN_BTN(FixPoseHelpBtn, "falloff"),
        MAIN_BTN(PokeHelpBtn, "gen_poke_fix"),
        MAIN_BTN(TransferHelpBtn, "transfer"),
        MAIN_BTN(WeldHelpBtn, "weld"),
        MAIN_BTN(MorphListHelpBtn, "morph_list"),
        MAIN_BTN(FixMorphHelpBtn, "fix_morph"),
        MAIN_BTN(JCMHelpBtn, "jcm"),
        MAIN_BTN(ConvertHelpBtn, "converting"),
        MAIN_BTN(BatchAddHelpBtn, "batch_add"),
        MAIN_BTN(FigureHelpBtn, "figure_list"),
        MAIN_BTN(BatchListHelpBtn, "batch_list"),
        MAIN_BTN(BatchRunHelpBtn, "batch_run"),
        SETTINGS_BTN(RuntimeHelpBtn, "runtime"),
        SETTINGS_BTN(MatHelpBtn, "copy_mats"),
        SETTINGS_BTN(OBJ_CR2HelpBtn, "override"),
        SETTINGS_BTN(RegroupHelpBtn, "regroup"),
        SETTINGS_BTN(InfHelpBtn, "influences"),
        SETTINGS_BTN(FasterHelpBtn, "faster_algorithm"),
        SETTINGS_BTN(AdvancedHelpBtn, "advanced"),
        FIX_BTN(MorphListHelpBtn, "fix_morphs"),
        FIX_BTN(MorphParmsHelpBtn, "fix_morph_data"),
    };
#undef MAIN_BTN
#undef SETTINGS_BTN
#undef FIX_BTN
}

// Builds a one-paragraph topic with a bold run: "Skirts." becomes {\rtf1\ansi{\b Skirts.}\par} and
// is shown as "Skirts." plus a newline, which comes from \par. The words go in unescaped, so
// braces or backslashes in them would be read as markup.
std::string TopicRtf(const std::string& words) {
    return "{\\rtf1\\ansi{\\b " + words + "}\\par}";
}

using HelpWindowsTest = ShellTest;

TEST_F(HelpWindowsTest, EveryHelpButtonShowsItsTopicFromTheHelpFolder) {
    for (const HelpButtonCase& c : HelpButtons()) {
        SCOPED_TRACE(c.name);
        const std::string topic = c.topic;
        folder_.Write("help/" + topic + ".rtf", TopicRtf("About " + topic));
        TButton* button = c.button();
        // Whether a button may be pressed is its dialog's business; here only its click counts.
        button->SetEnabled(true);
        // The handler has to be registered before the click, because the click shows the window
        // modally and returns only after the handler has closed it. Capturing topic by reference
        // works since the handler runs within this pass of the loop.
        Backend().ExpectModalAs<THelpForm>("HelpForm", [&topic](THelpForm& form) {
            EXPECT_TRUE(form.Visible());
            EXPECT_EQ(form.topicPath, helpFolder + "\\" + topic + ".rtf");
            EXPECT_EQ(form.HelpRichEdit->PlainText(), "About " + topic + "\n");
            form.ExitBtn->UserClick();
        });
        button->UserClick();
        EXPECT_FALSE(HelpForm->Visible());
        // Checked in each pass, so a button that opened no window fails under its own trace name
        // and not at the end of the loop.
        Backend().VerifyAllUsed();
    }
    // One modal showing per row; a click that opened the window twice would make this count too
    // high.
    EXPECT_EQ(Backend().ModalForms().size(), HelpButtons().size());
    EXPECT_TRUE(Backend().Exceptions().empty());
}

// A "?" button added to a form without a case above would go untested and maybe unbound.
TEST_F(HelpWindowsTest, TheTableHoldsEveryHelpButtonOfTheThreeForms) {
    // The two sets are compared for equality, which fails both ways: for a "?" button that has no
    // row, and for a row whose button is not found on its form with the caption "?".
    std::set<std::string> listed, found;
    std::set<TForm*> forms;
    for (const HelpButtonCase& c : HelpButtons()) {
        listed.insert(std::string(c.form()->Name()) + "." + c.name);
        // Many rows share a form; the set keeps one pointer for each, so every form is searched
        // once.
        forms.insert(c.form());
        EXPECT_EQ(c.button()->Hint(), c.topic) << c.name;
        EXPECT_FALSE(c.button()->ShowHint()) << "the topic is no tooltip: " << c.name;
    }
    for (TForm* form : forms) {
        for (const auto& component : form->Components()) {
            // A form's components are of many kinds; the cast gives null for those that are not
            // buttons, and they are passed over.
            const auto* button = dynamic_cast<const TButton*>(component.get());
            if (button != nullptr && button->Caption() == "?")
                found.insert(form->Name() + "." + button->Name());
        }
    }
    EXPECT_EQ(listed, found);
}

TEST_F(HelpWindowsTest, EveryShowingReadsTheTopicAgain) {
    for (const char* words : {"First words.", "Second words."}) {
        // The second pass overwrites the file that the first has already shown, so a window that
        // kept its earlier text would still say "First words." and fail.
        folder_.Write("help/weld.rtf", TopicRtf(words));
        Backend().ExpectModalAs<THelpForm>("HelpForm", [words](THelpForm& form) {
            EXPECT_EQ(form.HelpRichEdit->PlainText(), std::string(words) + "\n");
            form.ExitBtn->UserClick();
        });
        MainForm->WeldHelpBtn->UserClick();
    }
}

// The file-open error ends the click; the window is hidden again and works at the next click.
TEST_F(HelpWindowsTest, AMissingTopicShowsTheFileOpenErrorAndLeavesTheWindowUsable) {
    // No skirt.rtf has been written, and no modal handler is registered because the window must
    // not get as far as being shown modally.
    MainForm->SkirtHelpBtn->UserClick();
    ASSERT_EQ(Backend().Exceptions().size(), 1u);
    const std::string& message = Backend().Exceptions().front();
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the message starts with these words.
    EXPECT_EQ(message.rfind("Cannot open file \"", 0), 0u) << message;
    EXPECT_NE(message.find("skirt.rtf"), std::string::npos) << message;
    EXPECT_TRUE(Backend().ModalForms().empty());
    EXPECT_FALSE(HelpForm->Visible());
    // The path stays set after the failure, so it must have been assigned before the file was
    // read.
    EXPECT_EQ(HelpForm->topicPath, helpFolder + "\\skirt.rtf");

    folder_.Write("help/skirt.rtf", TopicRtf("Skirts."));
    Backend().ExpectModalAs<THelpForm>("HelpForm", [](THelpForm& form) {
        EXPECT_EQ(form.HelpRichEdit->PlainText(), "Skirts.\n");
        form.ExitBtn->UserClick();
    });
    MainForm->SkirtHelpBtn->UserClick();
    // Still 1: that is the error from the first click, and the second click has added none.
    EXPECT_EQ(Backend().Exceptions().size(), 1u);
}

// Memory that runs out while a topic is read ends the click with the same file-open error.
TEST_F(HelpWindowsTest, ATopicThatDoesNotFitInMemoryShowsTheFileOpenError) {
    if (!FailingAllocations::Works())
        GTEST_SKIP() << "the sanitizer's allocator cannot be made to run out";
    // The file is only about 20 KB, so it is the 20000 nested groups, not the text, that have to
    // use up the 256 * 1024 allowed below. Only one group is closed, yet the later click shows
    // "Skirts." without an error; there is no \par, hence no newline at the end.
    folder_.Write("help/skirt.rtf", "{\\rtf1" + std::string(20000, '{') + "Skirts.}");
    {
        // The limit lasts for this block only. The checks that follow and the second click need
        // ordinary memory again.
        FailingAllocations memory(256 * 1024);
        MainForm->SkirtHelpBtn->UserClick();
    }
    ASSERT_EQ(Backend().Exceptions().size(), 1u);
    EXPECT_EQ(
        Backend().Exceptions().front(),
        "Cannot open file \"" + folder_.Native("help/skirt.rtf") + "\". Cannot allocate memory");
    EXPECT_TRUE(Backend().ModalForms().empty());
    EXPECT_FALSE(HelpForm->Visible());

    Backend().ExpectModalAs<THelpForm>("HelpForm", [](THelpForm& form) {
        EXPECT_EQ(form.HelpRichEdit->PlainText(), "Skirts.");
        form.ExitBtn->UserClick();
    });
    MainForm->SkirtHelpBtn->UserClick();
    EXPECT_EQ(Backend().Exceptions().size(), 1u);
}

// The settings dialog is modal itself; its help opens over it and closes back into it.
TEST_F(HelpWindowsTest, HelpOpensOverTheModalSettingsDialog) {
    folder_.Write("help/advanced.rtf", TopicRtf("Advanced."));
    // The handlers are registered in the order the windows open: settings first, then the help
    // window, which is opened from inside the settings handler.
    Backend().ExpectModalAs<TSettingsForm>("SettingsForm", [](TSettingsForm& form) {
        form.AdvancedHelpBtn->UserClick();
        // By now the help window has been closed again, and the settings dialog underneath must
        // not have closed with it.
        EXPECT_TRUE(form.Visible());
        form.CancelBtn->UserClick();
    });
    Backend().ExpectModalAs<THelpForm>("HelpForm", [](THelpForm& form) {
        EXPECT_EQ(form.HelpRichEdit->PlainText(), "Advanced.\n");
        form.ExitBtn->UserClick();
    });
    SettingsForm->ShowModal();
    EXPECT_EQ(Backend().ModalForms(), (std::vector<std::string>{"SettingsForm", "HelpForm"}));
}

TEST_F(HelpWindowsTest, TheHelpTextKeepsAMarginFromTheWindowsEdges) {
    const TRichEdit& view = *HelpForm->HelpRichEdit;
    EXPECT_GE(view.Left(), 8);
    EXPECT_GE(view.Top(), 8);
    // Left plus width is the right edge: in a client area 400 wide it may lie at 392 at most. The
    // bottom edge is measured against the Exit button, with a gap of at least 4.
    EXPECT_LE(view.Left() + view.Width(), HelpForm->ClientWidth() - 8);
    EXPECT_LE(view.Top() + view.Height(), HelpForm->ExitBtn->Top() - 4);
}

TEST_F(HelpWindowsTest, SettingsButton1ShowsTheRuntimeTopicUnderItsOwnCaption) {
    folder_.Write("help/runtime.rtf", TopicRtf("Runtimes."));
    Backend().ExpectModalAs<THelpForm>("HelpForm", [](THelpForm& form) {
        EXPECT_EQ(form.Caption(), "Poser Runtime Location");
        EXPECT_EQ(form.topicPath, helpFolder + "\\runtime.rtf");
        EXPECT_EQ(form.HelpRichEdit->PlainText(), "Runtimes.\n");
        form.ExitBtn->UserClick();
    });
    // The handler is called directly, with the form and not a button as the sender, so the topic
    // and the caption cannot depend on which "?" button was pressed.
    SettingsForm->Button1Click(SettingsForm);
}

TEST_F(HelpWindowsTest, HelpTopicsAsksTheShellToOpenTheCompiledHelpOfTheDataFolder) {
    folder_.Write("Fitloom.chm", "ITSF");
    MainForm->Topics1->UserClick();
    // The whole list is compared, so a second request to the shell would fail as well as a wrong
    // path.
    EXPECT_EQ(Backend().ShellOpened(), (std::vector<std::string>{dataFolder + "\\Fitloom.chm"}));
    EXPECT_EQ(dataFolder, folder_.Path());
    EXPECT_TRUE(Backend().Exceptions().empty());
    EXPECT_TRUE(Backend().MessageBoxes().empty());
}

// What the desktop cannot do it tells only its console: the program says it, naming the file
// as the file system writes it.
TEST_F(HelpWindowsTest, HelpTopicsSaysWhenTheHelpFileCannotBeOpened) {
    const std::string shownPath = folder_.Native("Fitloom.chm");
    struct Case {
        const char* name;
        bool fileThere;
        const char* says;
    };
    // "Missing" has to come first: the file written for "NoViewer" stays in the folder, and a
    // later case could no longer find it absent.
    for (const Case& c : {Case{"Missing", false, " is missing."},
                          Case{"NoViewer", true, ". Is a viewer for compiled help"}}) {
        SCOPED_TRACE(c.name);
        if (c.fileThere)
            folder_.Write("Fitloom.chm", "ITSF");
        Backend().SetShellOpenWorks(false);
        // The answer to the message box is queued before the click, since the box is shown while
        // the click is being handled.
        Backend().ExpectMessageBox(IDOK);
        MainForm->Topics1->UserClick();
        ASSERT_FALSE(Backend().MessageBoxes().empty());
        const std::string text = Backend().MessageBoxes().back().text;
        // The path and the reason are searched for as one piece, so the reason must follow the
        // file name directly, as in "Fitloom.chm is missing."
        EXPECT_NE(text.find(shownPath + c.says), std::string::npos) << text;
        EXPECT_EQ(Backend().MessageBoxes().back().flags, MB_OK | MB_ICONERROR);
        Backend().VerifyAllUsed();
    }
}

TEST_F(HelpWindowsTest, AboutShowsTheAboutBoxUntilOk) {
    Backend().ExpectModalAs<TAboutForm>("AboutForm", [](TAboutForm& form) {
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.VersionLbl->Caption(), "Version 3.0.1");
        form.OkBtn->UserClick();
    });
    MainForm->About1->UserClick();
    EXPECT_FALSE(AboutForm->Visible());
    // The result can still be read after the box has closed, and it tells OK from other ways of
    // closing.
    EXPECT_EQ(AboutForm->ModalResult(), mrOk);
}

TEST_F(HelpWindowsTest, TheAboutPictureFillsItsImageAndIsNotBlank) {
    const TImage& image = *AboutForm->AboutImage;
    // The picture must match the control exactly, with one pixel value for each position.
    ASSERT_EQ(image.PictureWidth(), image.Width());
    ASSERT_EQ(image.PictureHeight(), image.Height());
    ASSERT_EQ(image.Pixels().size(),
              static_cast<std::size_t>(image.PictureWidth() * image.PictureHeight()));
    // A set keeps each colour once, so a picture of a single colour would give a size of 1 and
    // fail the check below.
    const std::set<std::uint32_t> colours(image.Pixels().begin(), image.Pixels().end());
    EXPECT_GT(colours.size(), 10u);
}

// The topics that ship in data/help, one per hint, shown as the user sees them.
TEST_F(HelpWindowsTest, EveryHintHasAShippedTopicInPlainWordsWithABoldHeading) {
    // Without options, copy creates the target folder and takes the files directly inside the
    // source, not its subfolders. It throws if the source is absent, which fails the test.
    std::filesystem::copy(std::string(FITLOOM_SOURCE_DIR) + "/data/help", folder_.Native("help"));
    for (const HelpButtonCase& c : HelpButtons()) {
        SCOPED_TRACE(c.topic);
        c.button()->SetEnabled(true);
        Backend().ExpectModalAs<THelpForm>("HelpForm", [](THelpForm& form) {
            const std::string text = form.HelpRichEdit->PlainText();
            EXPECT_GT(text.size(), 150u) << "a topic explains the option";
            // Nothing of the markup may reach the reader (paths keep their backslashes).
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
            // Some of the words end in a blank so that they match the control word and not the
            // start of a path: "\b " is not found in "\bin".
            for (const char* word : {"\\rtf", "\\par", "\\b ", "\\i ", "\\f0", "\\fs"})
                EXPECT_EQ(text.find(word), std::string::npos) << word;
            // Checked first because front() on an empty list is undefined.
            ASSERT_FALSE(form.HelpRichEdit->Runs().empty());
            EXPECT_TRUE(form.HelpRichEdit->Runs().front().bold);
            form.ExitBtn->UserClick();
        });
        c.button()->UserClick();
        Backend().VerifyAllUsed();
    }
    EXPECT_TRUE(Backend().Exceptions().empty());
}

}  // namespace
