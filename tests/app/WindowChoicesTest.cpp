// What a run reads from the main window and the settings dialog before it starts.
#include "app/WindowChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AdvancedOptionsFromSettings.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/app/ShellFixture.h"

namespace {

using WindowChoicesTest = ShellTest;

// The faster algorithm is taken from its box in any case. The other five options keep their
// defaults until "Use advanced options" is checked, whatever their boxes say.
TEST_F(WindowChoicesTest, AdvancedOptionsCountOnlyUnderUseAdvancedButTheFasterAlgorithm) {
    // The expected values name only what differs from the defaults. "AdvancedWithoutBoxes" turns
    // off materials and influences but does not mention regroup: that box means "do not regroup",
    // so unchecked it gives the default true, and in "AdvancedWithBoxes" the same box gives false.
    const struct {
        const char* name;
        bool useAdvanced;
        bool boxes;  // every advanced box but "Faster influence algorithm"
        bool faster;
        AdvancedOptions expected;  // from the defaults, which are the plain meanings
    } cases[] = {
        {"Plain", false, false, false, {}},
        {"BoxesWithoutAdvanced", false, true, true, {.fasterInfluences = true}},
        {"AdvancedWithoutBoxes",
         true,
         false,
         false,
         {.copyMaterials = false, .saveInfluences = false}},
        {"AdvancedWithBoxes",
         true,
         true,
         false,
         {.regroup = false, .overrideCr2Path = true, .overrideObjPath = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets all seven boxes, so nothing is left over from the row before on the shared
        // dialog.
        SettingsForm->UseAdvancedCheck->SetChecked(c.useAdvanced);
        for (TCheckBox* box :
             {SettingsForm->MatCheck, SettingsForm->RegroupCheck, SettingsForm->InfluencesCheck,
              SettingsForm->OverrideCR2Check, SettingsForm->OverrideOBJCheck})
            box->SetChecked(c.boxes);
        SettingsForm->NewAlgorithmCheck->SetChecked(c.faster);
        const AdvancedOptions read = AdvancedOptionsOf(SettingsForm);
        // The fields are compared one by one, so a failure names the option that went wrong.
        EXPECT_EQ(read.copyMaterials, c.expected.copyMaterials);
        EXPECT_EQ(read.regroup, c.expected.regroup);
        EXPECT_EQ(read.saveInfluences, c.expected.saveInfluences);
        EXPECT_EQ(read.overrideCr2Path, c.expected.overrideCr2Path);
        EXPECT_EQ(read.overrideObjPath, c.expected.overrideObjPath);
        EXPECT_EQ(read.fasterInfluences, c.expected.fasterInfluences);
    }
    // Without a settings dialog: as without "Use advanced options".
    const AdvancedOptions none = AdvancedOptionsOf(nullptr);
    // A null dialog is allowed and gives the defaults: materials, regrouping and saved influences
    // on, both overrides and the faster algorithm off.
    EXPECT_TRUE(none.copyMaterials && none.regroup && none.saveInfluences);
    EXPECT_FALSE(none.overrideCr2Path || none.overrideObjPath || none.fasterInfluences);
}

// All of these come from the main window except regroup, which is passed in with the advanced
// options. The caller therefore has to read the settings dialog first.
TEST_F(WindowChoicesTest, FinishingOptionsAreTheWindowsBoxesAndTheAdvancedRegroup) {
    MainForm->MorphCheck->SetChecked(true);
    MainForm->transferMorphNames = {"A", "B"};
    // The flags run parallel to the names: "A" is not flagged and "B" is.
    MainForm->transferMorphFlags = {false, true};
    MainForm->WeldCheck->SetChecked(true);
    MainForm->WeldEdit->SetText("3");
    MainForm->SkirtCheck->SetChecked(true);
    MainForm->AddBonesCheck->SetChecked(true);
    AdvancedOptions advanced;
    advanced.regroup = false;

    const FinishingOptions options = FinishingOptionsOf(*MainForm, advanced);
    EXPECT_TRUE(options.transferMorphs);
    EXPECT_EQ(options.transferMorphNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(options.transferMorphFlags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(options.weld);
    // The weld amount is handed on as the text typed, not as a number, so converting it is left to
    // whoever uses the options.
    EXPECT_EQ(options.weldAmountText, "3");
    EXPECT_FALSE(options.regroup);
    EXPECT_TRUE(options.skirt);
    EXPECT_TRUE(options.addSkirtHandles);

    // The names, flags and weld text stay in the window, yet each operation follows its own box
    // and is off. Default advanced options give regrouping back.
    MainForm->MorphCheck->SetChecked(false);
    MainForm->WeldCheck->SetChecked(false);
    MainForm->SkirtCheck->SetChecked(false);
    const FinishingOptions plain = FinishingOptionsOf(*MainForm, AdvancedOptions{});
    EXPECT_FALSE(plain.transferMorphs || plain.weld || plain.skirt);
    EXPECT_TRUE(plain.regroup);
}

// Fills the window, then takes the choices for both kinds of run, a conversion and an adding of
// morphs. The rows, paths, lists and amounts must be those the window holds when each function is
// called.
TEST_F(WindowChoicesTest, TheRunsChoicesAreTheWindowsAtTheMoment) {
    MainForm->runtimes = {"C:\\Poser"};
    MainForm->ClothingOpenDialog->SetFileName("C:\\Poser\\Runtime\\shirt.cr2");
    MainForm->QualityCombo->SetItemIndex(2);
    MainForm->FingerCheck->SetChecked(false);
    MainForm->PokeCheck->SetChecked(true);
    MainForm->PokeEdit->SetText("4");
    MainForm->fixMorphs = {{0.5, "Chest"}};
    MainForm->batchMode = true;

    const ConversionChoices conversion = ConversionChoicesOf(*MainForm, AdvancedOptions{});
    EXPECT_EQ(conversion.runtimes, MainForm->runtimes);
    EXPECT_EQ(conversion.figures.size(), MainForm->figures.size());
    // The tests leave the two figure rows as the shell set them, so they are compared with the
    // window and not with fixed numbers.
    EXPECT_EQ(conversion.fromRow, MainForm->FromCombo->ItemIndex());
    EXPECT_EQ(conversion.toRow, MainForm->ToCombo->ItemIndex());
    EXPECT_EQ(conversion.clothingPath, "C:\\Poser\\Runtime\\shirt.cr2");
    EXPECT_EQ(conversion.qualityRow, 2);
    EXPECT_FALSE(conversion.includeHeadHandsFeet);
    EXPECT_TRUE(conversion.pokeThrough);
    EXPECT_EQ(conversion.pokeAmountText, "4");
    // The size is asserted, not just expected, because the next line indexes the list and must not
    // run when it is empty.
    ASSERT_EQ(conversion.fixMorphs.size(), 1u);
    EXPECT_EQ(conversion.fixMorphs[0].name, "Chest");
    EXPECT_TRUE(conversion.batchMode);

    MainForm->MorphList->SetItems({"Muscles", "Belly"});
    // Rows count from 0, so this selects "Belly". The choices below carry every name along with a
    // flag for each, giving false for "Muscles" and true for "Belly", not just the selected names.
    MainForm->MorphList->SetSelected(1, true);
    MainForm->AddFixCheck->SetChecked(true);
    const AddMorphsChoices addMorphs = AddMorphsChoicesOf(*MainForm, AdvancedOptions{});
    // Both kinds of run take the clothing from the same open dialog.
    EXPECT_EQ(addMorphs.clothingPath, conversion.clothingPath);
    EXPECT_EQ(addMorphs.morphNames, (std::vector<std::string>{"Muscles", "Belly"}));
    EXPECT_EQ(addMorphs.morphSelected, (std::vector<bool>{false, true}));
    EXPECT_TRUE(addMorphs.addFixMorphs);
}

}  // namespace
