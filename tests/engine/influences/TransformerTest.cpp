/*
 * Tests the grid that sorts template vertices into cubic cells and finds the influences of a
 * clothing vertex from the cells near it. The tests go from the cell index through the cell and
 * sphere lookups and the sorted positions to the finished, normalized lists. Several of them run
 * the same input through literal::Grid as a reference and expect the same result, order included.
 * A Transformer has to be built before it is asked; ComputeInfluences takes the template itself,
 * so those tests make no Build call.
 */
#include "engine/influences/Transformer.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/influences/TableComparison.h"
#include "tests/support/LiteralInfluences.h"
#include "tests/support/RecordingReports.h"

namespace {

// The index is the coordinate times the scale, rounded with halves towards positive infinity:
// 0.005 gives 0.5 and so cell 1, while -0.005 gives -0.5 and so cell 0. Huge coordinates stop at 2
// to the power of 30 on either side instead of overflowing the int.
TEST(TransformerTest, CellIsTheNearestIndexHalvesGoingUp) {
    struct Case {
        double coordinate;
        int cell;
    };
    const Case cases[] = {{0.004, 0},   {-0.004, 0},  {0.006, 1},          {-0.006, -1},
                          {-0.014, -1}, {-0.016, -2}, {0.005, 1},          {-0.005, 0},
                          {0.0, 0},     {1.234, 123}, {1e300, 1073741824}, {-1e300, -1073741824}};
    for (const Case& c : cases) {
        EXPECT_EQ(Transformer::CellIndex(c.coordinate, 100.0), c.cell) << c.coordinate;
    }
}

TEST(TransformerTest, EmptyGridHasNoCellsAndLooksCreateNone) {
    Transformer transformer;
    transformer.Build({});
    EXPECT_FALSE(transformer.HasCell(0, 0, 0));
    EXPECT_FALSE(transformer.HasCell(-3, 7, 1));
    EXPECT_TRUE(transformer.GetCell(0, 0, 0).empty());
    // Asked after HasCell and GetCell on absent cells, so a lookup that inserted an empty cell
    // would show here.
    EXPECT_TRUE(transformer.grid.cells.empty());
    EXPECT_TRUE(transformer.CellsNearSphere({0, 0, 0}, 1.0).empty());
    EXPECT_TRUE(transformer.NearestPositions({0, 0, 0}, 5).empty());
    EXPECT_TRUE(transformer.InfluencesForPoint({0, 0, 0}, ReportSink{}).empty());
}

// One vertex at the centre of each of the 27 cells around the origin, in (i, j, k) order.
std::vector<Vector> CubeOfCells() {
    std::vector<Vector> points;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            for (int k = -1; k <= 1; ++k) points.push_back({i * 0.01, j * 0.01, k * 0.01});
    return points;
}

// Position of cell (i, j, k) in CubeOfCells, which depends on the nesting of its loops: k runs
// fastest, so (0, 0, 0) is 13 and (-1, 0, 0) is 4.
int CubeIndex(int i, int j, int k) {
    return (i + 1) * 9 + (j + 1) * 3 + (k + 1);
}

TEST(TransformerTest, CellsNearSphereSelectsByIndexDistance) {
    struct Case {
        double radius;
        std::vector<int> cells;
    };
    // A cell is taken when its index distance less 0.8660254, half the diagonal of a unit cell, is
    // below the radius times the scale. Radius 0.005 becomes 0.5: face neighbours give 0.134 and
    // pass, edge neighbours give 1.414 - 0.866 = 0.548 and do not.
    const Case cases[] = {
        {0.0, {CubeIndex(0, 0, 0)}},  // a face neighbour at 1 - 0.8660254 is not below 0
        {0.005,  // the face neighbours, not the edge or corner ones (1.414 and more)
         {CubeIndex(-1, 0, 0), CubeIndex(0, -1, 0), CubeIndex(0, 0, -1), CubeIndex(0, 0, 0),
          CubeIndex(0, 0, 1), CubeIndex(0, 1, 0), CubeIndex(1, 0, 0)}},
    };
    Transformer transformer;
    transformer.Build(CubeOfCells());
    literal::Grid reference;
    reference.Build(CubeOfCells());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        std::vector<std::vector<meshVertex>> cells =
            transformer.CellsNearSphere({0, 0, 0}, c.radius);
        // Comparing the nested vectors fixes the order of the cells too, which is by i, then j,
        // then k.
        EXPECT_EQ(cells, reference.CellsNearSphere({0, 0, 0}, c.radius));
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t n = 0; n < cells.size(); ++n) {
            ASSERT_EQ(cells[n].size(), 1u);
            EXPECT_EQ(cells[n][0].index, c.cells[n]);
        }
    }
}

TEST(TransformerTest, CellsKeepTheirEntriesInTheOrderAdded) {
    Transformer transformer;
    // The second vertex falls into cell (50, 50, 50), so the first cell holds the indices 0, 2 and
    // 3: an index is the place in the input, not in the cell.
    transformer.Build({{0.001, 0, 0}, {0.5, 0.5, 0.5}, {-0.001, 0.002, 0}, {0.002, 0, 0.001}});
    EXPECT_TRUE(transformer.HasCell(0, 0, 0));
    EXPECT_TRUE(transformer.HasCell(50, 50, 50));
    EXPECT_FALSE(transformer.HasCell(0, 0, 1));
    std::vector<meshVertex> cell = transformer.GetCell(0, 0, 0);
    ASSERT_EQ(cell.size(), 3u);
    EXPECT_EQ(cell[0], (meshVertex{0, {0.001, 0, 0}}));
    EXPECT_EQ(cell[1].index, 2);
    EXPECT_EQ(cell[2].index, 3);
}

TEST(TransformerTest, NearestPositionsReturnsEveryVertexOfTheSelectedCellsSorted) {
    Transformer transformer;
    transformer.Build(CubeOfCells());
    // The count is a minimum, not a limit: one position is asked for and whole cells come back.
    std::vector<Vector> positions = transformer.NearestPositions({0.001, 0, 0}, 1);
    ASSERT_EQ(positions.size(), 7u);  // the first radius already holds seven
    EXPECT_EQ(positions[0], Vector(0, 0, 0));
    EXPECT_EQ(positions[1], Vector(0.01, 0, 0));
    // Neighbours along y and z are equally far from the point, so equal lengths must pass.
    for (std::size_t n = 1; n < positions.size(); ++n) {
        EXPECT_LE((positions[n - 1] - Vector(0.001, 0, 0)).Length(),
                  (positions[n] - Vector(0.001, 0, 0)).Length());
    }
}

TEST(TransformerTest, InsertionWalksTiesAsItsStepsSay) {
    // A and B tie; they keep their order while nothing nearer follows, and a nearer vertex
    // met after them passes the first of them to the back: the walk exchanges only with
    // strictly farther ones.
    const Vector a{0.003, 0, 0}, b{-0.003, 0, 0}, nearer{0, 0.001, 0};
    struct Case {
        const char* what;
        std::vector<Vector> figure;
        std::vector<Vector> expected;
    };
    // In the last case nearer takes the place of a, and a is carried on. It does not displace b,
    // which is just as far, and so lands behind it.
    const Case cases[] = {
        {"tie alone", {a, b}, {a, b}},
        {"nearer one first", {nearer, a, b}, {nearer, a, b}},
        {"nearer one after the tie", {a, b, nearer}, {nearer, b, a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transformer transformer;
        transformer.Build(c.figure);  // all in cell (0, 0, 0), in this order
        EXPECT_EQ(transformer.NearestPositions({0, 0, 0}, 1), c.expected);
        literal::Grid reference;
        reference.Build(c.figure);
        EXPECT_EQ(reference.NearestPositions({0, 0, 0}, 1), c.expected);
    }
}

TEST(TransformerTest, InfluencesMatchTheLiteralGridInEdgeCases) {
    struct Case {
        const char* what;
        std::vector<Vector> figure;
        std::vector<Vector> clothing;
        double scale;  // coarse cells keep the literal grid's cube loops short for far points
    };
    std::vector<Vector> cube = CubeOfCells();
    // The cases cover points whose search must reach far beyond the first cells and templates with
    // fewer vertices than the five a full list holds. At scale 1 the point at -40 is about 40
    // cells from the cube; at scale 100 it would be about 4000.
    const Case cases[] = {
        {"near the cube", cube, {{0.001, 0.002, -0.003}, {0.02, 0.0, 0.0}, {0, 0, 0}}, 100.0},
        {"far outside the template", cube, {{-0.4, 0, 0}, {0.2, 0.3, -0.1}}, 100.0},
        {"very far outside the template", cube, {{3, -2, 5}, {-40, 0, 0}}, 1.0},
        {"fewer than five template vertices",
         {{0, 0, 0}, {0.02, 0, 0}, {0, 0.03, 0}},
         {{0.01, 0.01, 0}, {0.3, 0.3, 0.3}},
         100.0},
        {"a single template vertex at the clothing vertex",
         {{0.1, 0.2, 0.3}},
         {{0.1, 0.2, 0.3}},
         100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transformer transformer;
        // Set before ComputeInfluences, since the scale decides which cell each vertex falls into.
        transformer.scale = c.scale;
        InfluenceTable table;
        transformer.ComputeInfluences(c.figure, c.clothing, table, ReportSink{});
        literal::Grid reference;
        reference.scale = c.scale;
        EXPECT_TRUE(SameTable(table, reference.ComputeInfluences(c.figure, c.clothing)));
        // Two tables with the same empty list would compare equal, so this is checked on its own.
        for (InfluenceView list : table) EXPECT_FALSE(list.empty());
    }
}

TEST(TransformerTest, FiveCoincidentVerticesShareTheWeightInGridOrder) {
    // Indices 1 to 6 share the cell of the point. The five at distance zero fill the list with 1 /
    // 5 each, and the sixth, 0.001 away, gets no place.
    std::vector<Vector> figure = {{0.5, 0, 0}, {0, 0, 0}, {0, 0, 0},    {0, 0, 0},
                                  {0, 0, 0},   {0, 0, 0}, {0.001, 0, 0}};
    Transformer transformer;
    transformer.Build(figure);
    EXPECT_EQ(transformer.InfluencesForPoint({0, 0, 0}, ReportSink{}),
              (InfluenceList{{1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.2}}));
}

TEST(TransformerTest, EachPointSetsItsCaptionsWithoutRepainting) {
    Transformer transformer;
    transformer.Build(CubeOfCells());
    RecordingReports recorder;
    transformer.InfluencesForPoint({0.001, 0, 0}, recorder.Reports());
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"text: Scaling factor", "text: Get influences",
                                        "text: Calc total", "text: Normalize"}));
}

TEST(TransformerTest, ListsNameEachTemplateVertexOnce) {
    std::vector<Vector> figure = CubeOfCells();
    Transformer transformer;
    InfluenceTable table;
    // The second point lies 0.29 from the nearest vertex of the cube, so its list comes from a
    // widened search, where a vertex could be met again.
    transformer.ComputeInfluences(figure, {{0.004, 0.004, 0.004}, {0.3, 0, 0}}, table,
                                  ReportSink{});
    for (InfluenceView list : table) {
        std::set<int> seen;
        for (const influence& item : list) EXPECT_TRUE(seen.insert(item.vertexIndex).second);
    }
}

}  // namespace
