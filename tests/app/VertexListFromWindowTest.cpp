// The vertex-list reader with its head-hands-feet box and quality read from the main window.
#include <gtest/gtest.h>

#include "app/FigureVertexList.h"
#include "app/FormReports.h"
#include "app/MainForm.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/app/ShellFixture.h"

namespace {

class VertexListFromWindow : public ShellTest {
  protected:
    // A list of 15000 vertices in the file format: count, then three coordinates each.
    void WriteList(const std::string& name) {
        WavefrontOBJ mesh;
        mesh.vertices.assign(15000, Vector{0.25, 0.5, 0.75});
        ASSERT_TRUE(mesh.SaveVertexList(folder_.PathOf(name)));
    }
};

TEST_F(VertexListFromWindow, UncheckedBoxCutsToTheBodyOfTheChosenQuality) {
    WriteList("list.bob");
    MainForm->QualityCombo->SetItemIndex(1);
    MainForm->FingerCheck->SetChecked(false);

    WavefrontOBJ mesh;
    mesh.LoadVertexList(folder_.Path() + "\\list.bob", VertexListOptionsOf(MainForm),
                        ReportsToForm(MainForm));
    EXPECT_EQ(mesh.vertices.size(), 13054u);
    EXPECT_NE(folder_.Read("debug.txt").find("\tNot including head, hands, or feet\r\n"),
              std::string::npos);

    MainForm->FingerCheck->SetChecked(true);
    mesh.LoadVertexList(folder_.Path() + "\\list.bob", VertexListOptionsOf(MainForm),
                        ReportsToForm(MainForm));
    EXPECT_EQ(mesh.vertices.size(), 15000u);
}

// The reader's progress goes to the main window's bar, the last step at 14500 of 15000 vertices,
// and the bar is not moved to the end.
TEST_F(VertexListFromWindow, MovesTheProgressBarEveryFiveHundredVertices) {
    WriteList("list.bob");
    MainForm->FingerCheck->SetChecked(true);
    const int repaints = Backend().RepaintCount(*MainForm);

    WavefrontOBJ mesh;
    mesh.LoadVertexList(folder_.Path() + "\\list.bob", VertexListOptionsOf(MainForm),
                        ReportsToForm(MainForm));

    EXPECT_EQ(MainForm->ProgressBar->Position(), 96);
    EXPECT_GE(Backend().RepaintCount(*MainForm) - repaints, 30);
}

}  // namespace
