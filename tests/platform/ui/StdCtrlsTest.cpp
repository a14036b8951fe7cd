// The state rules of the standard controls, counted by handler calls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Supplies the application, a form to put controls on and a counting handler. Each test makes the
// controls it needs, so no state carries over between them.
class StdCtrlsTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TForm form{"TestForm"};

    // A handler that counts its calls and checks its sender.
    TNotifyEvent Counter(int& count, TObject* expectedSender) {
        // The count is held by reference, so the variable must live as long as the handler can be
        // called. The sender is a copied pointer, and the control must therefore exist before
        // Counter is called.
        return [&count, expectedSender](TObject* sender) {
            EXPECT_EQ(sender, expectedSender);
            ++count;
        };
    }
};

TEST_F(StdCtrlsTest, CheckBoxRunsClickOnlyWhenItsStateChanges) {
    auto* box = form.Make<TCheckBox>(&form, "Box");
    int clicks = 0;
    box->OnClick = Counter(clicks, box);

    struct Step {
        bool set;
        int clicksAfter;
    };
    // A new box is unchecked, so the first false changes nothing. After that only the steps from
    // false to true and from true to false count, which gives 1 and 2; the repeats add nothing.
    const Step steps[] = {{false, 0}, {true, 1}, {true, 1}, {false, 2}, {false, 2}};
    for (const Step& step : steps) {
        box->SetChecked(step.set);
        EXPECT_EQ(box->Checked(), step.set);
        EXPECT_EQ(clicks, step.clicksAfter) << "after SetChecked(" << step.set << ")";
    }

    // A person's click turns the box over from unchecked to checked and is the third change.
    box->UserClick();
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(StdCtrlsTest, CheckBoxClickFromCodePropagatesItsException) {
    auto* box = form.Make<TCheckBox>(&form, "Box");
    box->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
    // SetChecked runs the handler directly, so its exception reaches the calling code and the
    // backend records nothing. Code that sets a box must be ready for what its handler throws.
    EXPECT_THROW(box->SetChecked(true), std::runtime_error);
    EXPECT_TRUE(headless.Backend().Exceptions().empty());
}

TEST_F(StdCtrlsTest, DisabledControlsIgnoreThePerson) {
    auto* box = form.Make<TCheckBox>(&form, "Box");
    auto* button = form.Make<TButton>(&form, "Button");
    int clicks = 0;
    box->OnClick = Counter(clicks, box);
    button->OnClick = Counter(clicks, button);
    box->SetEnabled(false);
    button->SetEnabled(false);
    // The click on the disabled box neither turns it over nor runs its handler.
    box->UserClick();
    button->UserClick();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 0);
}

TEST_F(StdCtrlsTest, RadioButtonCheckedUnchecksItsPartnersOnly) {
    // All four buttons are made by the form, but the first argument of Make is their parent, and
    // the parent decides who is a partner: A, B and C share the group box, while the fourth sits
    // on the form.
    auto* group = form.Make<TGroupBox>(&form, "Group");
    auto* a = form.Make<TRadioButton>(group, "A");
    auto* b = form.Make<TRadioButton>(group, "B");
    auto* c = form.Make<TRadioButton>(group, "C");
    auto* elsewhere = form.Make<TRadioButton>(&form, "Elsewhere");
    int clicksA = 0, clicksB = 0, clicksC = 0, clicksElsewhere = 0;
    a->OnClick = Counter(clicksA, a);
    b->OnClick = Counter(clicksB, b);
    c->OnClick = Counter(clicksC, c);
    elsewhere->OnClick = Counter(clicksElsewhere, elsewhere);

    elsewhere->SetChecked(true);
    a->SetChecked(true);
    EXPECT_EQ(clicksA, 1);
    // Checking B unchecks A quietly. Only the button that becomes checked runs OnClick, so one
    // choice gives one call.
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(elsewhere->Checked()) << "a radio button on another parent is no partner";
    EXPECT_EQ(clicksA, 1) << "a partner being unchecked runs no handler";
    EXPECT_EQ(clicksB, 1);

    b->SetChecked(true);
    EXPECT_EQ(clicksB, 1) << "the same value again fires nothing";

    c->UserClick();
    EXPECT_TRUE(c->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(clicksC, 1);
    c->UserClick();
    EXPECT_EQ(clicksC, 1) << "clicking a checked radio button changes nothing";

    c->SetChecked(false);
    EXPECT_FALSE(c->Checked());
    EXPECT_EQ(clicksC, 1) << "becoming unchecked runs no handler";
    // Still the single call from its own SetChecked: nothing done inside the group reached it.
    EXPECT_EQ(clicksElsewhere, 1);
}

TEST_F(StdCtrlsTest, ComboBoxRunsChangeOnlyForThePerson) {
    auto* combo = form.Make<TComboBox>(&form, "Combo");
    int changes = 0;
    combo->OnChange = Counter(changes, combo);
    // Filling the list selects no row, so the index stays at -1 until code or the person picks
    // one.
    combo->SetItems({"Low", "Medium", "High"});
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");

    // Setting the row from code updates the text but runs no OnChange. Code that relies on the
    // handler's work must do that work itself.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "Medium");
    EXPECT_EQ(changes, 0);

    combo->UserSelect(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, 1);
    combo->UserSelect(2);
    EXPECT_EQ(changes, 1) << "the same row again fires nothing";

    // The rows are 0 to 2. Code asking for row 7 clears the selection without an error, whereas a
    // person's choice of row 3 throws, because nobody could pick a row that is not there.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1) << "a row that does not exist selects nothing";
    EXPECT_THROW(combo->UserSelect(3), std::out_of_range);
    EXPECT_EQ(changes, 1);
}

TEST_F(StdCtrlsTest, EditRunsChangeWhenItsTextChanges) {
    auto* edit = form.Make<TEdit>(&form, "Edit");
    int changes = 0;
    edit->OnChange = Counter(changes, edit);
    // Unlike the combo box, an edit runs OnChange for text set from code, but only when the text
    // differs: two equal calls make one change.
    edit->SetText("1.0");
    edit->SetText("1.0");
    EXPECT_EQ(changes, 1);

    edit->SetMaxLength(3);
    // "2.505" is cut to its first three characters, and the shortened text counts as one change.
    edit->UserSetText("2.505");
    EXPECT_EQ(edit->Text(), "2.5") << "a person cannot type past the limit";
    EXPECT_EQ(changes, 2);

    // Read-only stops the person's input entirely, so neither the text nor the count moves.
    edit->SetReadOnly(true);
    edit->UserSetText("9");
    EXPECT_EQ(edit->Text(), "2.5");
    EXPECT_EQ(changes, 2);
}

}  // namespace
