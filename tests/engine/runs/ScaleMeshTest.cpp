/*
 * Checks how mesh vertices are carried from one figure's scale and translation to another's, both
 * with plain placements and with the catalogue records that hold the same values. A vertex is
 * multiplied by target scale over source scale on each axis, then moved by the difference of the
 * translations. Values that cannot give a usable result are refused, and the vertices then stay as
 * they were.
 */
#include "engine/runs/ScaleMesh.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/RecordingReports.h"

namespace {

TEST(ScaleMeshTest, ScalesEachAxisThenMoves) {
    std::vector<Vector> vertices = {{1, 1, 1}, {0, 0, 0}};
    // On y: 1 * 2 / 1 + (1 - 0) = 3. The origin is only moved, to (0, 1, 0).
    ASSERT_TRUE(ScaleVerticesToFigure(vertices, {{1, 1, 1}, {0, 0, 0}}, {{2, 2, 2}, {0, 1, 0}}));
    EXPECT_EQ(vertices, (std::vector<Vector>{{2, 3, 2}, {0, 1, 0}}));

    std::vector<Vector> same = {{0.5, -2, 3}};
    const FigurePlacement figure{{0.9, 1.1, 1.3}, {0.1, 0.2, 0.3}};
    ASSERT_TRUE(ScaleVerticesToFigure(same, figure, figure));
    EXPECT_EQ(same, (std::vector<Vector>{{0.5, -2, 3}}));

    std::vector<Vector> axes = {{1, 1, 1}};
    // Three different scales catch mixed-up axes: 1/2 - 1 = -0.5, 1/4 - 1 = -0.75 and 1/8 - 1 =
    // -0.875.
    ASSERT_TRUE(ScaleVerticesToFigure(axes, {{2, 4, 8}, {1, 1, 1}}, {{1, 1, 1}, {0, 0, 0}}));
    EXPECT_EQ(axes[0], (Vector{-0.5, -0.75, -0.875}));
}

TEST(ScaleMeshTest, TakesTheCatalogueRecordsScaleAndTranslation) {
    FigureInfo from, to;
    to.scale = {2, 2, 2};
    to.translation = {0, 1, 0};
    std::vector<Vector> vertices = {{1, 1, 1}};
    ASSERT_TRUE(ScaleMeshToFigure(vertices, from, to));
    EXPECT_EQ(vertices[0], (Vector{2, 3, 2}));
    // The vertex still holds the first call's result, so the refused second call must leave (2, 3,
    // 2) alone.
    from.scale.y = 0;
    EXPECT_FALSE(ScaleMeshToFigure(vertices, from, to));
    EXPECT_EQ(vertices[0], (Vector{2, 3, 2}));
}

TEST(ScaleMeshTest, RefusesScalesThatWouldBreakTheMesh) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In the last row both scales are finite and not zero, but 1e300 / 1e-300 overflows a double
    // to infinity, so checking the inputs alone would not catch it.
    const struct {
        const char* name;
        FigurePlacement from, to;
    } cases[] = {
        {"zero from scale", {{1, 0, 1}, {}}, {}},
        {"zero to scale", {}, {{1, 1, 0}, {}}},
        {"scale not a number", {{nan, 1, 1}, {}}, {}},
        {"infinite scale", {}, {{1, inf, 1}, {}}},
        {"translation not a number", {}, {{1, 1, 1}, {0, nan, 0}}},
        {"ratio too large", {{1e-300, 1, 1}, {}}, {{1e300, 1, 1}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector> vertices = {{1, 2, 3}};
        EXPECT_FALSE(ScaleVerticesToFigure(vertices, c.from, c.to));
        EXPECT_EQ(vertices[0], (Vector{1, 2, 3}));
    }
}

TEST(ScaleMeshLogTest, ARefusedScaleIsLogged) {
    FigureInfo from, to;
    to.scale = {2, 0, 2};
    std::vector<Vector> vertices = {{1, 1, 1}};
    RecordingReports recorder;
    EXPECT_FALSE(ScaleMeshToFigure(vertices, from, to, recorder.Reports()));
    EXPECT_NE(recorder.LogText().find(
                  "\tCould not scale the mesh: a figure's scale has a zero component or "
                  "its scale or translation is not a number.\r\n"),
              std::string::npos);
}

}  // namespace
