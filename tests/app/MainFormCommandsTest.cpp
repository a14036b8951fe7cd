// The main window's commands through the headless shell on the figure kit: choosing the
// clothing, the page switch, the menu, the morph chooser and the convert button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/StripFigureTemplate.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "engine/runs/ConversionPaths.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"

namespace {

using MainFormCommandsTest = KitShellTest;

std::vector<bool> Selection(const TListBox& list) {
    std::vector<bool> selected;
    for (int row = 0; row < static_cast<int>(list.Items().size()); ++row)
        selected.push_back(list.Selected(row));
    return selected;
}

std::vector<bool> CommandStates(const TMainForm& form) {
    return {form.ConvertClothing1->Enabled(), form.TweakFixMorphs1->Enabled(),
            form.MorphsMenuItem->Enabled(), form.MorphBtn->Enabled()};
}

TEST_F(MainFormCommandsTest, ThePageSwitchBeforeAndAfterAClothingIsChosen) {
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "after a clothing is chosen" : "before");
        if (chosen)
            ChooseClothing(Garment("Shirt"));
        EXPECT_EQ(CommandStates(*MainForm), std::vector<bool>(4, chosen));
        MainForm->ActionPages->UserSelectPage(1);
        EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Add Morphs");
        EXPECT_TRUE(MainForm->ConvertBtn->Enabled());
        EXPECT_TRUE(MainForm->BatchAddBtn->Enabled());
        MainForm->ActionPages->UserSelectPage(0);
        EXPECT_EQ(MainForm->ConvertBtn->Caption(), "Convert Clothing");
        EXPECT_TRUE(MainForm->ConvertBtn->Enabled()) << "the catalogue has a target figure";
        EXPECT_TRUE(MainForm->BatchAddBtn->Enabled());
    }
}

TEST_F(MainFormCommandsTest, TheClothingFieldAndHintShowThePathAsTheFileSystemWritesIt) {
    ChooseClothing(Garment("Shirt"));
    const std::string native = folder_.Native("runtime/Runtime/libraries/character/") +
                               figurekit::kKitLibraryFolder + "/Shirt.cr2";
    EXPECT_EQ(MainForm->ClothingEdit->Text(), native);
    EXPECT_EQ(MainForm->ChooseBtn->Hint(), native);
    EXPECT_EQ(MainForm->ShownClothingPath(), Garment("Shirt"));
    EXPECT_EQ(MainForm->ClothingOpenDialog->FileName(), Garment("Shirt"));
    EXPECT_EQ(MainForm->fixMorphs.size(), 7u) << "the weights were loaded for the clothing";
}

TEST_F(MainFormCommandsTest, ACancelledClothingDialogChangesNothing) {
    Backend().ExpectOpenDialogCancel();
    MainForm->ChooseBtn->UserClick();
    EXPECT_EQ(CommandStates(*MainForm), std::vector<bool>(4, false));
    EXPECT_EQ(MainForm->ClothingEdit->Text(), "");

    ChooseClothing(Garment("Shirt"));
    MainForm->transferMorphNames = {"Loose"};
    MainForm->transferMorphFlags = {false};
    MainForm->morphCachePath = Garment("Shirt");
    const std::string shown = MainForm->ClothingEdit->Text();
    Backend().ExpectOpenDialogCancel();
    MainForm->ChooseBtn->UserClick();
    EXPECT_EQ(MainForm->ClothingEdit->Text(), shown);
    EXPECT_EQ(MainForm->transferMorphFlags, std::vector<bool>{false});
    EXPECT_EQ(MainForm->morphCachePath, Garment("Shirt"));
}

// The chooser as a person uses it: checks what it lists, Ctrl+clicks rows (each click toggles
// one row, as in a desktop list), then a button.
struct ChooserVisit {
    std::vector<std::string> rows;
    std::vector<bool> selected;
    std::vector<int> clicks;
    bool ok = true;
};

class MorphChooserTest : public KitShellTest {
  protected:
    void Visit(const ChooserVisit& visit, const std::string& label) {
        Backend().ExpectModalAs<TMorphForm>("MorphForm", [visit, label](TMorphForm& form) {
            EXPECT_EQ(form.Cr2Lbl->Caption(), label);
            EXPECT_EQ(form.MorphList->Items(), visit.rows);
            EXPECT_EQ(Selection(*form.MorphList), visit.selected);
            for (int row : visit.clicks) {
                form.MorphList->UserClickItem(row, {.ctrl = true});
                EXPECT_EQ(form.morphFlags, Selection(*form.MorphList))
                    << "after a click on " << row;
            }
            (visit.ok ? form.OkBtn : form.CancelBtn)->UserClick();
        });
        MainForm->MorphBtn->UserClick();
        Backend().VerifyAllUsed();
    }
};

TEST_F(MorphChooserTest, EachClothingListsItsOwnMorphsAgainAllSelected) {
    const std::vector<std::string> shirt = {"Loose", "Belly"};
    ChooseClothing(Garment("Shirt"));
    Visit({shirt, {true, true}, {0}}, "Shirt.cr2");
    EXPECT_EQ(MainForm->transferMorphFlags, (std::vector<bool>{false, true}));

    ChooseClothing(Garment("Skirt"));
    EXPECT_TRUE(MainForm->transferMorphNames.empty());
    Visit({{"Flare", "Sway"}, {true, true}, {}}, "Skirt.cr2");

    ChooseClothing(Garment("Shirt"));
    Visit({shirt, {true, true}, {}}, "Shirt.cr2");
    EXPECT_EQ(Status(), "") << "the loading's status is cleared";
    EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
}

TEST_F(MorphChooserTest, TheSameFileKeepsTheChoiceAndCancelKeepsItToo) {
    ChooseClothing(Garment("Shirt"));
    Visit({{"Loose", "Belly"}, {true, true}, {1}}, "Shirt.cr2");
    ChooseClothing(Garment("Shirt"));
    Visit({{"Loose", "Belly"}, {true, false}, {0, 1}, /*ok=*/false}, "Shirt.cr2");
    EXPECT_EQ(MainForm->transferMorphFlags, (std::vector<bool>{true, false}));
    // The menu item opens the same chooser.
    Backend().ExpectModalAs<TMorphForm>("MorphForm", [](TMorphForm& form) {
        EXPECT_EQ(Selection(*form.MorphList), (std::vector<bool>{true, false}));
        form.OkBtn->UserClick();
    });
    MainForm->MainMenu->UserShortCut("Ctrl+M");
}

TEST_F(MorphChooserTest, AFileThatDidNotLoadIsReadAgainAtTheNextOpening) {
    const std::string relative =
        InRuntime("Runtime/libraries/character/") + figurekit::kKitLibraryFolder + "/Shirt.cr2";
    const std::string shirt = folder_.Read(relative);
    folder_.Write(relative, "");
    ChooseClothing(Garment("Shirt"));
    Visit({{}, {}, {}}, "Shirt.cr2");
    EXPECT_EQ(Status(), "");

    folder_.Write(relative, shirt);
    Visit({{"Loose", "Belly"}, {true, true}, {}}, "Shirt.cr2");
}

struct ShortCutCase {
    const char* shortCut;
    const char* form;  // the modal form it shows
};

TEST_F(MainFormCommandsTest, MenuShortCutsShowTheirDialogs) {
    const ShortCutCase cases[] = {
        {"Ctrl+P", "SettingsForm"}, {"Ctrl+A", "AboutForm"}, {"Alt+A", "AdminForm"},
        {"Ctrl+F", "FixMorphForm"}, {"Ctrl+M", "MorphForm"},
    };
    ChooseClothing(Garment("Shirt"));
    for (const ShortCutCase& c : cases) {
        SCOPED_TRACE(c.shortCut);
        Backend().ExpectModal(c.form, [](TForm& form) { form.SetModalResult(mrCancel); });
        EXPECT_TRUE(MainForm->MainMenu->UserShortCut(c.shortCut));
        Backend().VerifyAllUsed();
    }
    EXPECT_FALSE(MainForm->Admin1->Visible()) << "reached by its shortcut alone";
    folder_.Write("Fitloom.chm", "ITSF");  // opened by the desktop, so no box says it is missing
    MainForm->MainMenu->UserShortCut("F1");
    EXPECT_EQ(Backend().ShellOpened(), std::vector<std::string>{dataFolder + "\\Fitloom.chm"});
    MainForm->MainMenu->UserShortCut("Ctrl+X");
    EXPECT_FALSE(MainForm->Visible());
    EXPECT_TRUE(Backend().Terminated());
}

TEST_F(MainFormCommandsTest, AfterTheAdministrationFormTheWeightsAndMorphListFollowTheRowsShown) {
    MainForm->fixMorphs.clear();
    MainForm->MorphList->ClearItems();
    Backend().ExpectModal("AdminForm", [](TForm& form) { form.SetModalResult(mrCancel); });
    MainForm->MainMenu->UserShortCut("Alt+A");
    EXPECT_EQ(MainForm->fixMorphs.size(), 7u);
    EXPECT_FALSE(MainForm->MorphList->Items().empty());
}

TEST_F(MainFormCommandsTest, TheFromFigureChoosesTheMorphListAndJcm) {
    folder_.Write("figures/FigureB/morph_list.txt", "Tall\r\n\r\nWide");
    std::filesystem::remove(folder_.Native("figures/FigureB/jcm.txt"));
    MainForm->AddJCMCheck->SetChecked(true);
    SelectFigure(*MainForm->FromCombo, "Figure B");
    EXPECT_EQ(MainForm->MorphList->Items(), (std::vector<std::string>{"Tall", "", "Wide"}));
    EXPECT_FALSE(MainForm->AddJCMCheck->Enabled());
    EXPECT_FALSE(MainForm->AddJCMCheck->Checked());
    SelectFigure(*MainForm->FromCombo, "Figure A");
    EXPECT_TRUE(MainForm->AddJCMCheck->Enabled());
}

TEST_F(MainFormCommandsTest, TheConvertButtonConvertsAndOnTheAddMorphsPageTheMenuAddsMorphs) {
    ChooseClothing(Garment("Shirt"));
    MainForm->ConvertBtn->UserClick();
    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    EXPECT_TRUE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
    EXPECT_TRUE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")));

    MainForm->ActionPages->UserSelectPage(1);
    MainForm->MorphList->UserClickItem(0);
    MainForm->MainMenu->UserShortCut("Ctrl+R");
    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    cr2Node saved;
    std::string error;
    ASSERT_TRUE(saved.LoadCr2File(Converted("libraries\\character", "Morphing - Shirt.cr2"), error))
        << error;
    const std::vector<std::string> names = saved.GetMorphNames();
    EXPECT_NE(std::find(names.begin(), names.end(), MainForm->MorphList->Items()[0]), names.end());
}

struct StripCase {
    const char* label;
    bool skirt;
    bool includeHeadHandsFeet;
    bool noFalloffZones;
    int variant;
};

TEST(StripFigureTemplateVariant, FollowsTheOptions) {
    const StripCase cases[] = {
        {"Defaults", false, false, false, 6}, {"Skirt", true, false, false, 2},
        {"AllOn", true, true, true, 3},       {"NoSkirtWithHHF", false, true, false, 5},
        {"Every", false, false, true, 8},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(StripVariantNumber(c.includeHeadHandsFeet, c.noFalloffZones, c.skirt), c.variant);
    }
}

TEST_F(MainFormCommandsTest, StrippingATemplateRemovesMaterialsAndMorphsUnlessNoFigureIsSelected) {
    const std::string relative = "figures/FigureA/figure6.cr2";
    const std::string before = folder_.Read(relative);
    ASSERT_NE(before.find("material"), std::string::npos);
    MainForm->FigEditBtnClick(MainForm);
    EXPECT_EQ(folder_.Read(relative), before) << "the handler returns at once";

    MainForm->selectedFigureRow = -1;
    StripFigureTemplate(*MainForm);
    EXPECT_EQ(Status(), "ERROR: No figure selected.");
    EXPECT_EQ(folder_.Read(relative), before);

    MainForm->FigureList->UserSelect(0);  // bound to no handler: nothing changes
    EXPECT_EQ(MainForm->selectedFigureRow, -1);
    MainForm->FigureListChange(MainForm);
    ASSERT_EQ(MainForm->figures.at(0).folder, "FigureA");
    StripFigureTemplate(*MainForm);
    EXPECT_EQ(Status(), folder_.Native(relative));
    const std::string after = folder_.Read(relative);
    for (const char* gone : {"\tmaterial", "targetGeom", "valueParm", "groupNode Morphs"})
        EXPECT_EQ(after.find(gone), std::string::npos) << gone;
    EXPECT_EQ(MainForm->ProgressBar->Position(), 100);
}

}  // namespace
