/*
 * Opens the fix morph dialog from the main window's menu, plays the user in its grid and buttons,
 * and checks the weights in the main window and the file saved for the clothing. The fixture sets
 * up a figure pair with a defaults file and three weights in memory that differ from those
 * defaults, so a test can tell which source a value came from. A dialog's actions are queued as a
 * function before the click that opens it, and run while it is open. Ok is the way values leave
 * the dialog; after Cancel the main window and the file must be unchanged.
 */
#include "app/forms/FixMorphForm.h"

#include <gtest/gtest.h>

#include "app/FixMorphWeights.h"
#include "app/MainForm.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "tests/app/FixMorphShell.h"

namespace {

// The name is made of the source figure's prefix, the target figure and the clothing file, so
// weights are kept per pair and clothing.
constexpr const char* kClothingFile = "fix/figA - FigB - Shirt.cr2.txt";
constexpr TColor kLightBlue = 0xE6E6FF;

class FixMorphFormTest : public FixMorphShellTest {
  protected:
    FixMorphFormTest() {
        WriteNames();
        // The defaults come as a weight line followed by a name line. Whole Body gets 1 and Hips
        // 0.25; Chest is not listed, which makes its default 0.
        folder_.Write("figures/FigB/figA_fix.txt", "1\r\nWhole Body\r\n0.25\r\nHips\r\n");
        SelectFigures(0, 1);
        MainForm->fixMorphs = {{0.5, "Whole Body"}, {1.25, "Chest"}, {0, "Hips"}};
    }

    // Opens the dialog from the menu; act plays the user.
    void AdjustFixMorphs(std::function<void(TFixMorphForm&)> act) {
        // Has to be queued before the click, which does not return until the dialog has closed.
        // For the same reason a function may capture the test's locals by reference.
        Backend().ExpectModalAs<TFixMorphForm>("FixMorphForm", std::move(act));
        MainForm->TweakFixMorphs1->SetEnabled(true);
        MainForm->TweakFixMorphs1->UserClick();
    }

    // Gives the weights in catalogue order, which is also the order of the grid rows.
    std::vector<double> MainWeights() const {
        std::vector<double> weights;
        for (const FixMorph& f : MainForm->fixMorphs) weights.push_back(f.weight);
        return weights;
    }

    // Tells an absent file from an empty one; the two mean different things when the weights are
    // loaded.
    bool ClothingFileExists() const {
        return platform::FileExists(folder_.Path() + "\\fix\\figA - FigB - Shirt.cr2.txt");
    }
};

TEST_F(FixMorphFormTest, ShowsTheClothingFiguresAndWeights) {
    AdjustFixMorphs([](TFixMorphForm& form) {
        EXPECT_EQ(form.ClothingEdit->Text(), "Shirt.cr2");
        EXPECT_EQ(form.SourceEdit->Text(), "FigA");
        EXPECT_EQ(form.TargetEdit->Text(), "FigB");
        EXPECT_EQ(form.figurePrefix, "figA");
        ASSERT_EQ(form.MorphGrid->RowCount(), 3);
        const char* expected[3][2] = {{"Whole Body", "0.50"}, {"Chest", "1.25"}, {"Hips", "0.00"}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(form.MorphGrid->Cell(0, row), expected[row][0]);
            EXPECT_EQ(form.MorphGrid->Cell(1, row), expected[row][1]);
        }
        form.CancelBtn->UserClick();
    });
}

// The grid shows each weight with two decimals, and "Ok" takes the amounts as shown.
TEST_F(FixMorphFormTest, AmountsShowTwoDecimalsAndOkTakesThemAsShown) {
    // Rounding to the shown text can raise or lower a weight: 2.999 is shown as "3.00" and taken
    // as 3, while 0.004 is shown as "0.00" and taken as 0.
    const struct {
        double weight;
        const char* shown;
        double taken;
    } cases[] = {{0, "0.00", 0},           {0.5, "0.50", 0.5}, {1.25, "1.25", 1.25},
                 {0.123456, "0.12", 0.12}, {2.999, "3.00", 3}, {0.004, "0.00", 0},
                 {9.999, "10.00", 10}};
    MainForm->fixMorphs.clear();
    // The weights 0 and 0.004 produce the same name, "Morph 0.00". The checks go by row, so this
    // does no harm.
    for (const auto& c : cases)
        MainForm->fixMorphs.push_back({c.weight, "Morph " + std::string(c.shown)});
    AdjustFixMorphs([&cases](TFixMorphForm& form) {
        for (int row = 0; row < static_cast<int>(std::size(cases)); ++row)
            EXPECT_EQ(form.MorphGrid->Cell(1, row), cases[row].shown) << cases[row].weight;
        form.OkBtn->UserClick();
    });
    ASSERT_EQ(MainForm->fixMorphs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(MainForm->fixMorphs[i].weight, cases[i].taken) << cases[i].weight;
}

TEST_F(FixMorphFormTest, OkTakesTheTypedAmountsAndSavesThemForTheClothing) {
    AdjustFixMorphs([](TFixMorphForm& form) {
        // The arguments are column, row and text; column 1 holds the amounts.
        form.MorphGrid->UserEditCell(1, 1, "2.00");
        form.MorphGrid->UserEditCell(1, 2, "0.13");
        form.OkBtn->UserClick();
    });
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 2, 0.13}));
    // The file holds the numbers in their short form, so a typed "2.00" is saved as 2.
    EXPECT_EQ(folder_.Read(kClothingFile), "0.5\r\nWhole Body\r\n2\r\nChest\r\n0.13\r\nHips\r\n");
    EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(FixMorphFormTest, ZeroAllThenOkLeavesAnEmptyFileThatHidesThePairsDefaults) {
    AdjustFixMorphs([](TFixMorphForm& form) {
        form.ZeroBtn->UserClick();
        EXPECT_EQ(form.MorphGrid->Cell(1, 0), "0.00");
        form.OkBtn->UserClick();
    });
    EXPECT_EQ(MainWeights(), (std::vector<double>{0, 0, 0}));
    // An ASSERT on the file itself, because an empty text alone would not prove that the file was
    // written.
    ASSERT_TRUE(ClothingFileExists());
    EXPECT_EQ(folder_.Read(kClothingFile), "");
    // Loading again must keep the zeros. If the empty file were taken for none, the pair's
    // defaults 1, 0 and 0.25 would return.
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(MainWeights(), (std::vector<double>{0, 0, 0}));
}

TEST_F(FixMorphFormTest, RestoreDefaultsReadsThePairsFileOnly) {
    // A weight of 3 for Chest in the clothing's own file; a reset that also read this file would
    // show "3.00" instead of "0.00".
    folder_.Write(kClothingFile, "3\r\nChest\r\n");
    AdjustFixMorphs([](TFixMorphForm& form) {
        form.ResetBtn->UserClick();
        EXPECT_EQ(form.MorphGrid->Cell(1, 0), "1.00");
        EXPECT_EQ(form.MorphGrid->Cell(1, 1), "0.00");
        EXPECT_EQ(form.MorphGrid->Cell(1, 2), "0.25");
        form.CancelBtn->UserClick();
    });
    // Cancel: the main window's weights and the clothing's file stay as they were.
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 1.25, 0}));
    EXPECT_EQ(folder_.Read(kClothingFile), "3\r\nChest\r\n");

    // The same reset, now confirmed, shows that Ok is what carries the defaults into the main
    // window.
    AdjustFixMorphs([](TFixMorphForm& form) {
        form.ResetBtn->UserClick();
        form.OkBtn->UserClick();
    });
    EXPECT_EQ(MainWeights(), (std::vector<double>{1, 0, 0.25}));
}

TEST_F(FixMorphFormTest, ACommaLocaleShowsAndReadsCommas) {
    platform::ScopedNumberLocale comma({',', '.'});
    AdjustFixMorphs([](TFixMorphForm& form) {
        // The edit mask follows the locale's decimal sign, so that a comma can be typed.
        EXPECT_EQ(form.MorphGrid->EditMaskFor(1, 0), "0,00");
        EXPECT_EQ(form.MorphGrid->Cell(1, 0), "0,50");
        form.MorphGrid->UserEditCell(1, 2, "1,50");
        form.OkBtn->UserClick();
    });
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 1.25, 1.5}));
    // The file keeps the classic format.
    EXPECT_EQ(folder_.Read(kClothingFile), "0.5\r\nWhole Body\r\n1.25\r\nChest\r\n1.5\r\nHips\r\n");
}

TEST_F(FixMorphFormTest, APointLocaleMasksWithAPoint) {
    platform::ScopedNumberLocale point({'.', ','});
    // The mask is asked for on the form as it stands, without opening the dialog.
    EXPECT_EQ(FixMorphForm->MorphGrid->EditMaskFor(1, 0), "0.00");
}

TEST_F(FixMorphFormTest, OkRefusesAnAmountThatIsNotANumberAndCancelStillCloses) {
    AdjustFixMorphs([this](TFixMorphForm& form) {
        // A good amount in the row above the bad one: if Ok took weights row by row, the first
        // would already be 0.75 when the second fails.
        form.MorphGrid->UserEditCell(1, 0, "0.75");
        form.MorphGrid->UserEditCell(1, 1, "");
        // The answer must be queued before Ok, since the message box comes up during that click.
        Backend().ExpectMessageBox(IDOK);
        form.OkBtn->UserClick();
        EXPECT_EQ(form.ModalResult(), mrNone);        // still open
        EXPECT_EQ(form.fixMorphs.at(0).weight, 0.5);  // no weight taken
        form.CancelBtn->UserClick();
    });
    ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
    // Rows are counted from 1 in the message, so grid row 1 is "Row 2".
    EXPECT_EQ(Backend().MessageBoxes()[0].text,
              "Row 2 (Chest): '' is not a valid floating point value");
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 1.25, 0}));
    EXPECT_FALSE(ClothingFileExists());
}

// A refused Ok leaves the dialog usable: the second click, after the text is corrected, takes all
// the weights.
TEST_F(FixMorphFormTest, OkAfterMendingTheBadAmount) {
    AdjustFixMorphs([this](TFixMorphForm& form) {
        form.MorphGrid->UserEditCell(1, 2, "x.00");
        Backend().ExpectMessageBox(IDOK);
        form.OkBtn->UserClick();
        form.MorphGrid->UserEditCell(1, 2, "3.00");
        form.OkBtn->UserClick();
    });
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 1.25, 3}));
}

TEST_F(FixMorphFormTest, RowsWithAnAmountAreDrawnLightBlue) {
    FillMorphGrid(FixMorphForm, {{0.5, "Whole Body"}, {0, "Chest"}, {0, "Hips"}});
    TStringGrid& grid = *FixMorphForm->MorphGrid;
    grid.UserEditCell(1, 2, ",");  // half typed: drawn as an amount of 0
    // Both columns are checked, since the whole row takes the colour and not just the amount.
    for (int col = 0; col < 2; ++col) {
        SCOPED_TRACE(col);
        const TCellPaint weighted = grid.PaintCell(col, 0);
        EXPECT_EQ(weighted.background, kLightBlue);
        EXPECT_EQ(weighted.font.color, clBlack);
        EXPECT_EQ(weighted.text, grid.Cell(col, 0));
        EXPECT_EQ(grid.PaintCell(col, 1).background, clWindow);
        EXPECT_EQ(grid.PaintCell(col, 2).background, clWindow);
    }
    // The smallest amount above zero that two decimals can show already colours the row.
    grid.UserEditCell(1, 1, "0.01");
    EXPECT_EQ(grid.PaintCell(0, 1).background, kLightBlue);
}

TEST_F(FixMorphFormTest, AFileThatCannotBeWrittenIsReported) {
    // A plain file named "fix" keeps the folder of that name from being created, so saving must
    // fail.
    folder_.Write("fix", "a file where the folder should be");
    AdjustFixMorphs([this](TFixMorphForm& form) {
        form.MorphGrid->UserEditCell(1, 2, "2.00");
        form.OkBtn->UserClick();
        Backend().ExpectMessageBox(IDOK);  // shown once the dialog has closed
    });
    ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
    EXPECT_EQ(Backend().MessageBoxes()[0].text,
              "Could not save the fix morph weights to " +
                  folder_.Native("fix/figA - FigB - Shirt.cr2.txt") + ".");
    EXPECT_EQ(MainWeights(), (std::vector<double>{0.5, 1.25, 2}));  // taken all the same
}

TEST_F(FixMorphFormTest, SavingCreatesTheFixFolder) {
    // Confirms the starting point; with the folder already there the test would prove nothing.
    ASSERT_FALSE(platform::DirectoryExists(folder_.Path() + "\\fix"));
    AdjustFixMorphs([](TFixMorphForm& form) { form.OkBtn->UserClick(); });
    // Hips has a weight of 0 and is left out of the file.
    EXPECT_EQ(folder_.Read(kClothingFile), "0.5\r\nWhole Body\r\n1.25\r\nChest\r\n");
}

TEST_F(FixMorphFormTest, TheShortcutOpensTheDialog) {
    MainForm->TweakFixMorphs1->SetEnabled(true);
    Backend().ExpectModalAs<TFixMorphForm>(
        "FixMorphForm", [](TFixMorphForm& form) { form.CancelBtn->UserClick(); });
    // The result tells whether the menu handled the key; the queued function closes the dialog
    // that it opens.
    EXPECT_TRUE(MainForm->MainMenu->UserShortCut("Ctrl+F"));
}

}  // namespace
