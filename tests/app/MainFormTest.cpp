#include "app/MainForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ShellFixture.h"

namespace {

using MainFormTest = ShellTest;

// None marks a control whose tick is not examined. Off and On also require the control to be a
// check box.
enum class Tick { None, Off, On };

// The tick comes last and has a default, so rows for labels, buttons and pages can leave it out.
struct ControlState {
    const char* name;
    const char* caption;
    bool enabled;
    Tick tick = Tick::None;
};

// The window as created, before its first showing fills the lists.
TEST_F(MainFormTest, StartsInItsInitialState) {
    // Caption, enabled state and tick are listed separately because they do not follow from each
    // other: AddBonesCheck starts ticked but disabled, as its parent option Skirt is off.
    const ControlState controls[] = {
        {"ClothingLbl", "Clothing", true},
        {"ChooseBtn", "...", true},
        {"FromLbl", "From", true},
        {"QualityLbl", "Quality", true},
        {"ToLbl", "To", true},
        {"ToCombo", "", false},
        {"SkirtCheck", "Skirt", true, Tick::Off},
        {"AddBonesCheck", "Add skirt handles", false, Tick::On},
        {"FingerCheck", "Include head, hands, feet", true, Tick::Off},
        {"PoseFixCheck", "No spherical falloff zones", true, Tick::Off},
        {"PokeCheck", "Fix poke-through", true, Tick::Off},
        {"PokeEdit", "", false},
        {"MorphCheck", "Transfer morphs", true, Tick::Off},
        {"MorphBtn", "Choose...", false},
        {"WeldCheck", "Weld clothing", true, Tick::Off},
        {"WeldEdit", "", false},
        {"MorphList", "", false},
        {"AddFixCheck", "Fix", true, Tick::Off},
        {"AddJCMCheck", "JCM", false, Tick::Off},
        {"ConvertBtn", "Convert Clothing", false},
        {"BatchAddBtn", "Add To Batch -->", false},
        {"ConvertPage", "Convert", true},
        {"AddMorphPage", "Add Morphs", true},
        {"FiguresPage", "Installed Figures", true},
        {"BatchPage", "Batch Jobs", true},
        {"BatchBtn", "Run Batch", true},
        {"BatchRemoveBtn", "<-- Remove Selected", true},
        {"BatchRemAllBtn", "Remove All", true},
        {"ProgressLbl", "", true},
    };
    for (const ControlState& c : controls) {
        SCOPED_TRACE(c.name);
        // The cast gives null both for an unknown name and for a component that is not a visible
        // control, so the assertion below catches a misspelt row as well as a wrong type.
        auto* control = dynamic_cast<TControl*>(MainForm->FindComponent(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Caption(), c.caption);
        EXPECT_EQ(control->Enabled(), c.enabled);
        // Options that are not available yet are greyed, not hidden, so each listed control must
        // be visible.
        EXPECT_TRUE(control->Visible());
        if (c.tick != Tick::None) {
            auto* box = dynamic_cast<TCheckBox*>(control);
            // Fails a row that gives a tick to something other than a check box, before the
            // pointer is used.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Checked(), c.tick == Tick::On);
        }
    }

    EXPECT_EQ(MainForm->Caption(), "Fitloom 3.0.1");
    EXPECT_EQ(MainForm->ClientWidth(), 581);
    EXPECT_EQ(MainForm->ClientHeight(), 445);
    EXPECT_FALSE(MainForm->BorderIcons().maximize);
    EXPECT_TRUE(MainForm->ClothingEdit->ReadOnly());
    EXPECT_EQ(MainForm->ClothingEdit->Text(), "");
    EXPECT_EQ(MainForm->ChooseBtn->Hint(), "");
    EXPECT_EQ(MainForm->QualityCombo->Items(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(MainForm->QualityCombo->Text(), "Low");
    EXPECT_TRUE(MainForm->FromCombo->Items().empty());
    // Both amounts start disabled, so they have the grey of a button face in place of the window
    // colour. A maximum length of 0 means that the length is not limited.
    for (TMaskEdit* edit : {MainForm->PokeEdit, MainForm->WeldEdit}) {
        EXPECT_EQ(edit->Text(), "1");
        EXPECT_EQ(edit->MaxLength(), 0);
        EXPECT_EQ(edit->Color(), clBtnFace);
    }
    EXPECT_TRUE(MainForm->MorphList->MultiSelect());
    EXPECT_EQ(MainForm->ActionPages->ActivePage(), MainForm->ConvertPage);
    EXPECT_EQ(MainForm->PageControl1->ActivePage(), MainForm->FiguresPage);
    // The size is asserted first because the next line reads element 0, which must exist.
    ASSERT_EQ(MainForm->FigureList->Columns().size(), 1u);
    EXPECT_EQ(MainForm->FigureList->Columns()[0].caption, "Figure");
    EXPECT_EQ(MainForm->ConvertBtn->Font().name, "Times New Roman");
    EXPECT_TRUE(MainForm->ConvertBtn->Font().bold && MainForm->ConvertBtn->Font().italic);
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clBlack);
    EXPECT_EQ(MainForm->ProgressBar->Min(), 0);
    EXPECT_EQ(MainForm->ProgressBar->Max(), 100);

    EXPECT_FALSE(MainForm->firstShowDone);
    EXPECT_FALSE(MainForm->batchMode);
    // Row 0 is a real row of the list, so an empty selection needs a value outside the range.
    EXPECT_EQ(MainForm->selectedFigureRow, -1);
    EXPECT_TRUE(MainForm->figures.empty() && MainForm->runtimes.empty() &&
                MainForm->batchItems.empty() && MainForm->fixMorphs.empty());
    EXPECT_TRUE(MainForm->morphCachePath.empty() && MainForm->transferMorphNames.empty());
}

// The topic key travels in the button's hint, so changing a hint to a friendlier wording would
// break the link between button and topic that is checked here.
TEST_F(MainFormTest, EveryHelpButtonCarriesItsTopic) {
    const std::pair<const char*, const char*> buttons[] = {
        {"ChooseHelpBtn", "choose_clothing"},
        {"FromHelpBtn", "from_figure"},
        {"QualityHelpBtn", "quality"},
        {"ToHelpBtn", "to_figure"},
        {"SkirtHelpBtn", "skirt"},
        {"HHFHelpBtn", "hhf"},
        {"FixPoseHelpBtn", "falloff"},
        {"PokeHelpBtn", "gen_poke_fix"},
        {"TransferHelpBtn", "transfer"},
        {"WeldHelpBtn", "weld"},
        {"MorphListHelpBtn", "morph_list"},
        {"FixMorphHelpBtn", "fix_morph"},
        {"JCMHelpBtn", "jcm"},
        {"ConvertHelpBtn", "converting"},
        {"BatchAddHelpBtn", "batch_add"},
        {"FigureHelpBtn", "figure_list"},
        {"BatchListHelpBtn", "batch_list"},
        {"BatchRunHelpBtn", "batch_run"},
    };
    for (const auto& [name, topic] : buttons) {
        auto* button = dynamic_cast<TButton*>(MainForm->FindComponent(name));
        // The button's name is added to each message by hand because this loop sets no trace;
        // without it a failure would not tell which button is meant.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->Caption(), "?") << name;
        EXPECT_EQ(button->Hint(), topic) << name;
    }
}

TEST_F(MainFormTest, TheMenuHasItsItemsShortcutsAndInitialStates) {
    // Enabled and visible are separate columns because Admin1 is enabled but hidden, which the
    // shortcut check at the end of the test builds on.
    struct Item {
        const char* name;
        const char* caption;
        const char* shortCut;
        bool enabled;
        bool visible;
    };
    // In a caption, & marks the letter that is underlined as the access key, and a lone "-" draws
    // a separator line, which is why N1 has no shortcut.
    const Item items[] = {
        {"ConvertClothing1", "&Convert Clothing", "Ctrl+R", false, true},
        {"Admin1", "&Admin", "Alt+A", true, false},
        {"N1", "-", "", true, true},
        {"Exit1", "E&xit", "Ctrl+X", true, true},
        {"Settings1", "&Settings...", "Ctrl+P", true, true},
        {"TweakFixMorphs1", "&Adjust Fix Morphs...", "Ctrl+F", false, true},
        {"MorphsMenuItem", "&Choose Morphs to Transfer...", "Ctrl+M", false, true},
        {"Topics1", "&Help Topics", "F1", true, true},
        {"About1", "&About...", "Ctrl+A", true, true},
    };
    for (const Item& c : items) {
        SCOPED_TRACE(c.name);
        auto* item = dynamic_cast<TMenuItem*>(MainForm->FindComponent(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption(), c.caption);
        EXPECT_EQ(item->ShortCut(), c.shortCut);
        EXPECT_EQ(item->Enabled(), c.enabled);
        EXPECT_EQ(item->Visible(), c.visible);
    }
    // Items() gives the top-level menus here, so this checks the order of the menu bar and not the
    // entries below it.
    std::vector<std::string> menus;
    for (const TMenuItem* menu : MainForm->MainMenu->Items()) menus.push_back(menu->Caption());
    EXPECT_EQ(menus, (std::vector<std::string>{"&Program", "&Options", "&Help"}));
    // The menu component must also be attached to the form; owning it is not enough to display it.
    EXPECT_EQ(MainForm->Menu(), MainForm->MainMenu);
    // The hidden item still answers its shortcut.
    EXPECT_EQ(MainForm->MainMenu->FindShortCut("Alt+A"), MainForm->Admin1);
}

TEST_F(MainFormTest, TheDialogsCarryTheirFilters) {
    // A filter is a list of description and pattern pairs separated by bars. Each text here holds
    // two pairs, and the first is the one a dialog offers by default.
    const std::string figures = "Poser Figures (*.cr2)|*.cr2|All Files (*.*)|*.*";
    const std::string objects = "Wavefront Objects (*.obj)|*.obj|All Files (*.*)|*.*";
    EXPECT_EQ(MainForm->ClothingOpenDialog->Filter(), figures);
    EXPECT_EQ(MainForm->Cr2SaveDialog->Filter(), figures);
    EXPECT_EQ(MainForm->ObjOpenDialog->Filter(), objects);
    EXPECT_EQ(MainForm->ObjSaveDialog->Filter(), objects);
}

TEST_F(MainFormTest, SkirtEnablesItsHandlesWithoutChangingTheirTick) {
    MainForm->SkirtCheck->UserClick();
    EXPECT_TRUE(MainForm->AddBonesCheck->Enabled());
    // The handles start ticked, so this click clears them. The cleared tick differs from the
    // initial one, so the later checks would notice if disabling or enabling the box reset it.
    MainForm->AddBonesCheck->UserClick();
    MainForm->SkirtCheck->SetChecked(false);  // from code, as a batch job sets it
    EXPECT_FALSE(MainForm->AddBonesCheck->Enabled());
    EXPECT_FALSE(MainForm->AddBonesCheck->Checked());
    MainForm->SkirtCheck->SetChecked(true);
    EXPECT_TRUE(MainForm->AddBonesCheck->Enabled());
    EXPECT_FALSE(MainForm->AddBonesCheck->Checked());
}

// Holds pointers to members instead of pointers to controls, because the parameter values are
// built when the tests are registered, before a fixture has set up the window they belong to.
struct AmountCase {
    const char* name;
    TCheckBox* TMainForm::*check;
    TMaskEdit* TMainForm::*edit;
};

// Combines the shell fixture with a parameter, so that one test body serves each pair of box and
// edit.
class AmountEditTest : public ShellTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountEditTest, FollowsItsBoxInStateAndColour) {
    // The member pointers are applied to MainForm here, inside the test body, where the window
    // exists.
    TCheckBox& check = *(MainForm->*GetParam().check);
    TMaskEdit& edit = *(MainForm->*GetParam().edit);

    // The box starts clear, so the first click ticks it and the second one clears it again.
    check.UserClick();
    EXPECT_TRUE(edit.Enabled());
    EXPECT_EQ(edit.Color(), clWindow);

    check.UserClick();
    EXPECT_FALSE(edit.Enabled());
    EXPECT_EQ(edit.Color(), clBtnFace);

    check.SetChecked(true);  // from code the handler runs too
    EXPECT_TRUE(edit.Enabled());
    // Red serves as a marker. The handler sets the window colour for a ticked box, so if it ran
    // again on the next line the red would be lost.
    edit.SetColor(clRed);
    check.SetChecked(true);  // the same state again runs nothing
    EXPECT_EQ(edit.Color(), clRed);
}

INSTANTIATE_TEST_SUITE_P(
    Options, AmountEditTest,
    ::testing::Values(AmountCase{"Poke", &TMainForm::PokeCheck, &TMainForm::PokeEdit},
                      AmountCase{"Weld", &TMainForm::WeldCheck, &TMainForm::WeldEdit}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
