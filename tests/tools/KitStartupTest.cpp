// The program started in a data folder that the figure kit wrote, as ./run.sh starts it in the
// demo folder: it comes straight up with the kit's three figures, without a dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/forms/AdminForm.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/app/ShellFixture.h"
#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace figurekit {
namespace {

TEST(KitStartupTest, TheMainWindowShowsTheKitsThreeFigures) {
    WorkingFolder folder;
    UseShellScrambleAlphabet();
    KitOptions options;
    options.dataFolder = folder.Path();
    options.runtimeFolder = folder.Path() + "\\runtime";
    options.lowOnly = true;  // the program starts at Low
    ASSERT_EQ(WriteFigureKit(options).error, "");

    HeadlessBackend backend;
    backend.QueueLoopAction([&] {
        const std::vector<std::string> names = {"Figure A", "Figure B", "Figure C"};
        EXPECT_EQ(MainForm->FromCombo->Items(), names);
        EXPECT_EQ(MainForm->ToCombo->Items(), names);
        EXPECT_EQ(MainForm->FromCombo->ItemIndex(), 0);
        EXPECT_EQ(MainForm->ToCombo->ItemIndex(), 0);
        EXPECT_EQ(AdminForm->FixFigCombo->Items(), names);
        std::vector<std::string> rows;
        for (const TListItem& item : MainForm->FigureList->Items()) rows.push_back(item.caption);
        EXPECT_EQ(rows, names);

        // Every figure's template is where the catalogue says, whole.
        ASSERT_EQ(MainForm->figures.size(), names.size());
        for (const FigureInfo& figure : MainForm->figures) {
            WavefrontOBJ mesh;
            mesh.LoadVertexList(figure.vertexListPath, {true, 0});
            EXPECT_EQ(static_cast<int>(mesh.vertices.size()), LayoutFor(0).vertexCount)
                << figure.vertexListPath;
        }
        EXPECT_EQ(MainForm->figures[2].intermediateName, "Figure B");
        MainForm->Close();
    });

    EXPECT_EQ(RunFitloom(backend), 0);

    EXPECT_TRUE(backend.MessageBoxes().empty());
    EXPECT_TRUE(backend.ModalForms().empty());
    EXPECT_TRUE(backend.Exceptions().empty());
    EXPECT_EQ(folder.Read("new_figure_list.txt"), "");
}

}  // namespace
}  // namespace figurekit
