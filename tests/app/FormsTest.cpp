// The eight forms as start-up creates them: class, caption, size, and a neat layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"

namespace {

using FormsTest = ShellTest;

// The form is reached through a function, so its global pointer is read when a test asks for it
// and not when the table is built.
struct FormShape {
    std::function<TForm*()> form;
    const char* name;
    const char* caption;
    int clientWidth, clientHeight;
};

// Both the shape test and the layout test walk this table, so a form without a row here is covered
// by neither.
std::vector<FormShape> Shapes() {
    return {
        {[] { return MainForm; }, "MainForm", "Fitloom 3.0.1", 581, 445},
        {[] { return SettingsForm; }, "SettingsForm", "Settings", 420, 404},
        {[] { return HelpForm; }, "HelpForm", "Fitloom Help", 516, 325},
        {[] { return AboutForm; }, "AboutForm", "About", 244, 232},
        {[] { return AdminForm; }, "AdminForm", "Fitloom Admin", 443, 301},
        {[] { return FixMorphForm; }, "FixMorphForm", "Fix Morphs", 300, 410},
        {[] { return ErrorForm; }, "ErrorForm", "Fitloom Error", 355, 166},
        {[] { return MorphForm; }, "MorphForm", "Choose Morphs", 260, 340},
    };
}

TEST_F(FormsTest, EachFormHasItsNameCaptionAndSize) {
    for (const FormShape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        TForm* form = shape.form();
        // The lines below dereference the form, so a null pointer has to end the test here.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Name(), shape.name);
        EXPECT_EQ(form->Caption(), shape.caption);
        EXPECT_EQ(form->ClientWidth(), shape.clientWidth);
        EXPECT_EQ(form->ClientHeight(), shape.clientHeight);
        // Creating a form must not show it.
        EXPECT_FALSE(form->Visible());
    }
}

// The room a container gives its controls; a sheet loses the height of its tabs.
void ExpectNeatLayout(const TWinControl& container, int width, int height) {
    // Positions count from the container's own top left corner, so each level of the recursion
    // starts again at 0, 0 with the size it was given.
    const auto& children = container.Controls();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const TControl& c = *children[i];
        // The sheets of a page control share one area, so comparing them with each other would
        // report overlaps. They skip both checks and only their contents are examined: in a page
        // control of 300 by 200, a sheet's controls must fit into 292 by 174.
        if (dynamic_cast<const TTabSheet*>(&c) != nullptr) {
            ExpectNeatLayout(dynamic_cast<const TWinControl&>(c), width - 8, height - 26);
            continue;
        }
        // An edge may lie exactly on the container's border, hence <= and not <.
        EXPECT_TRUE(c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= width &&
                    c.Top() + c.Height() <= height)
            << c.Name() << " leaves " << container.Name();
        // Starting at i + 1 compares each pair once and no control with itself.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            const TControl& d = *children[j];
            // Two rectangles overlap when they do so both across and down. The comparisons are
            // strict, so neighbours may touch: a control at 10 with width 20 ends at 30, and one
            // that starts at 30 does not overlap it.
            bool overlap = c.Left() < d.Left() + d.Width() && d.Left() < c.Left() + c.Width() &&
                           c.Top() < d.Top() + d.Height() && d.Top() < c.Top() + c.Height();
            EXPECT_FALSE(overlap) << c.Name() << " and " << d.Name();
        }
        // Group boxes and page controls are first checked as plain rectangles among their
        // siblings, then entered. A group's contents are measured against its full width and
        // height, with nothing taken off for its caption.
        auto* group = dynamic_cast<const TGroupBox*>(&c);
        if (group != nullptr)
            ExpectNeatLayout(*group, group->Width(), group->Height());
        auto* pages = dynamic_cast<const TPageControl*>(&c);
        if (pages != nullptr)
            ExpectNeatLayout(*pages, pages->Width(), pages->Height());
    }
}

TEST_F(FormsTest, ControlsFitTheirParentsWithoutOverlapping) {
    for (const FormShape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        TForm* form = shape.form();
        // The client size is used because controls are placed inside the window's border and title
        // bar.
        ExpectNeatLayout(*form, form->ClientWidth(), form->ClientHeight());
    }
}

TEST_F(FormsTest, TheErrorWindowShowsItsMessageInBoldRedAndClosesWithOk) {
    EXPECT_EQ(ErrorForm->ErrorLbl->Font().color, clRed);
    EXPECT_TRUE(ErrorForm->ErrorLbl->Font().bold);
    EXPECT_EQ(ErrorForm->ErrorLbl->Alignment(), TAlignment::Center);
    EXPECT_TRUE(ErrorForm->ErrorEdit->ReadOnly());
    EXPECT_EQ(ErrorForm->ErrorEdit->ScrollBars(), TScrollStyle::Vertical);
    EXPECT_EQ(ErrorForm->OkBtn->Caption(), "Ok");
    // The modal result on the button is what ends a modal showing, with no click handler needed.
    EXPECT_EQ(ErrorForm->OkBtn->ModalResult(), mrOk);
    EXPECT_EQ(ErrorForm->BorderStyle(), TBorderStyle::Dialog);
}

// Until "Use advanced options" first runs its handler, only "Faster influence algorithm" of
// the advanced controls is enabled.
TEST_F(FormsTest, TheSettingsDialogStartsWithTheCreationStates) {
    // The table mixes check boxes and radio buttons, so it holds their common base class.
    struct Option {
        TWinControl* control;
        bool checked;
        bool enabled;
    };
    // Each row must hold a check box or a radio button: whatever is not the first is taken to be
    // the second, and the result of that cast is used without a test.
    auto checked = [](const TWinControl* control) {
        if (auto* box = dynamic_cast<const TCheckBox*>(control))
            return box->Checked();
        return dynamic_cast<const TRadioButton*>(control)->Checked();
    };
    const TSettingsForm& s = *SettingsForm;
    // Tick and enabled state are independent. MatCheck, for example, starts ticked although it
    // cannot be clicked yet.
    const Option options[] = {
        {s.OBJRadio, false, false},         {s.BothRadio, true, false},
        {s.OverrideOBJCheck, false, false}, {s.OverrideCR2Check, false, false},
        {s.RegroupCheck, false, false},     {s.MatCheck, true, false},
        {s.InfluencesCheck, true, false},   {s.NewAlgorithmCheck, false, true},
        {s.UseAdvancedCheck, false, true},
    };
    for (const Option& o : options) {
        EXPECT_EQ(checked(o.control), o.checked) << o.control->Name();
        EXPECT_EQ(o.control->Enabled(), o.enabled) << o.control->Name();
    }
    const std::pair<TButton*, const char*> helpButtons[] = {
        {s.RuntimeHelpBtn, "runtime"},   {s.OBJ_CR2HelpBtn, "override"},
        {s.RegroupHelpBtn, "regroup"},   {s.MatHelpBtn, "copy_mats"},
        {s.InfHelpBtn, "influences"},    {s.FasterHelpBtn, "faster_algorithm"},
        {s.AdvancedHelpBtn, "advanced"},
    };
    // The hint holds the key of a help topic, not text meant for reading.
    for (const auto& [button, topic] : helpButtons) EXPECT_EQ(button->Hint(), topic);
    EXPECT_EQ(s.OkBtn->ModalResult(), mrOk);
    EXPECT_EQ(s.CancelBtn->ModalResult(), mrCancel);
    EXPECT_FALSE(s.BorderIcons().systemMenu);
}

// Enter presses a dialog's "Ok", Esc its "Cancel" or its only closing button; a dialog whose
// "Ok" cannot be pressed (settings without a runtime folder) ignores Enter.
struct DialogKey {
    const char* name;
    std::function<TForm*()> form;
    bool enter;  // false: Esc
    bool taken;
    TModalResult result;  // of the showing, after the key (and Esc when Enter was not taken)
};

std::vector<DialogKey> DialogKeys() {
    auto about = [] { return static_cast<TForm*>(AboutForm); };
    auto error = [] { return static_cast<TForm*>(ErrorForm); };
    auto settings = [] { return static_cast<TForm*>(SettingsForm); };
    auto admin = [] { return static_cast<TForm*>(AdminForm); };
    auto help = [] { return static_cast<TForm*>(HelpForm); };
    auto fix = [] { return static_cast<TForm*>(FixMorphForm); };
    return {
        {"AboutEnter", about, true, true, mrOk},
        {"AboutEsc", about, false, true, mrOk},
        {"ErrorEnter", error, true, true, mrOk},
        {"ErrorEsc", error, false, true, mrOk},
        {"SettingsEnterWithoutRuntimes", settings, true, false, mrCancel},
        {"SettingsEsc", settings, false, true, mrCancel},
        {"AdminEsc", admin, false, true, mrOk},
        {"AdminEnterHasNoOk", admin, true, false, mrOk},
        {"HelpEsc", help, false, true, mrCancel},
        {"FixMorphsEsc", fix, false, true, mrCancel},
        {"MorphChooserEnter", [] { return static_cast<TForm*>(MorphForm); }, true, true, mrOk},
        {"MorphChooserEsc", [] { return static_cast<TForm*>(MorphForm); }, false, true, mrCancel},
    };
}

TEST_F(FormsTest, EnterAndEscPressTheDialogsButtons) {
    folder_.Write("help/topic.rtf", "{\\rtf1 Words.\\par}");
    HelpForm->topicPath = helpFolder + "\\topic.rtf";
    ErrorForm->topicPath = HelpForm->topicPath;
    for (const DialogKey& key : DialogKeys()) {
        SCOPED_TRACE(key.name);
        TForm* form = key.form();
        Backend().ExpectModal(form->Name(), [&key](TForm& shown) {
            const bool taken = key.enter ? shown.UserPressEnter() : shown.UserPressEscape();
            EXPECT_EQ(taken, key.taken);
            if (!taken) {
                EXPECT_EQ(shown.ModalResult(), mrNone) << "the dialog stays open";
                EXPECT_TRUE(shown.UserPressEscape());
            }
        });
        EXPECT_EQ(form->ShowModal(), key.result);
        Backend().VerifyAllUsed();
    }
}

}  // namespace
