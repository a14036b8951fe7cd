// The fix-morph dialog in a real window, filled with the figure kit's fix morphs and the
// default weights of Figure A's clothing on Figure B.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "app/FixMorphWeights.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "app/forms/FixMorphForm.h"
#include "tests/qt/QtTestApp.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/KitFigures.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

TEST(QtSmoke, FixMorphDialogWithTheKitsWeights) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // One folder per process: other checkouts may run this test on the same machine at once.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("fitloom_qt_smoke_fix_morphs_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    {
        QtTestApp test;
        test.App().SetTitle("Fitloom");
        CreateFitloomForms(test.App());
        figurekit::UseShellScrambleAlphabet();
        ASSERT_EQ(figurekit::WriteFigureKit({dataFolder, dataFolder + "\\runtime", true, 1}).error,
                  "");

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
    ForgetFitloomForms();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
