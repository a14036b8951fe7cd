// The fix-morph dialog in a real window, filled with the figure kit's fix morphs and the
// default weights of Figure A's clothing on Figure B.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FixMorphWeights.h"
#include "app/Globals.h"
#include "app/forms/FixMorphForm.h"
#include "tests/qt/QtTestApp.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/KitFigures.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

TEST(QtSmoke, FixMorphDialogWithTheKitsWeights) {
    QtFitloomForms test;
    figurekit::UseShellScrambleAlphabet();
    ASSERT_EQ(figurekit::WriteFigureKit({dataFolder, dataFolder + "\\runtime", true, 1}).error, "");

    const figurekit::FigureSpec& from = figurekit::KitFigures().at(0);
    const figurekit::FigureSpec& to = figurekit::KitFigures().at(1);
    FixMorphForm->ClothingEdit->SetText("Shirt.cr2");
    FixMorphForm->SourceEdit->SetText(from.folder);
    FixMorphForm->TargetEdit->SetText(to.folder);
    FixMorphForm->figurePrefix = from.fixPrefix;
    FillMorphGrid(FixMorphForm, DefaultFixMorphWeights(from.fixPrefix, to.folder, from.folder));
    EXPECT_EQ(FixMorphForm->MorphGrid->RowCount(), 7);
    EXPECT_EQ(FixMorphForm->MorphGrid->Cell(0, 0), "Whole Body");

    const QImage picture = PictureOf(test.Backend(), *FixMorphForm);
    EXPECT_FALSE(IsBlank(picture));
    EXPECT_TRUE(std::filesystem::exists(SaveScreenshot(picture, "FixMorphForm_kit")));
}

}  // namespace
