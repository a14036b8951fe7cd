#pragma once
// The grid computation of influences: the template's vertices sorted into cubic cells
// 1 / scale model units wide, every clothing vertex answered from the cells around it.
// Cells are chosen by their index distance from the query point's cell, never by the
// entries' own distances; entries come in cell order (i, then j, then k ascending) and, inside
// a cell, in the order they were added (ascending template index).
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/influences/InfluenceTable.h"
#include "geometry/Vector.h"
#include "platform/ReportSink.h"

struct meshVertex {
    int index = 0;  // 0-based index into the list the grid was built from
    Vector position;

    bool operator==(const meshVertex&) const = default;
};

class Transformer {
  public:
    // The cells in one flat store: entries cell by cell, cells sorted by (i, j, k), and the
    // rows of cells sharing (i, j). Queries walk index ranges clipped to the occupied cells.
    struct Cell {
        int i, j, k;
        int begin, end;  // entries
    };
    struct Row {
        int i, j;
        int begin, end;  // cells
    };
    struct Grid {
        std::vector<meshVertex> entries;
        std::vector<Cell> cells;
        std::vector<Row> rows;
        int iMin = 0, iMax = -1, jMin = 0, jMax = -1, kMin = 0, kMax = -1;
        std::vector<int> rowTable;  // dense (i, j) -> row number or -1; empty when too large
    };

    Transformer() = default;

    // The cell index of a coordinate: the nearest integer to value * scale, halves going up
    // (floor of value * scale + 0.5), kept within +-2^30.
    static int CellIndex(double value, double scale);

    void Build(const std::vector<Vector>& vertices);
    bool HasCell(int i, int j, int k) const;
    std::vector<meshVertex> GetCell(int i, int j, int k) const;  // a copy; empty when absent
    // The non-empty cells whose index distance from the centre's cell, less half a cell
    // diagonal (0.8660254), is below radius * scale; in visiting order.
    std::vector<std::vector<meshVertex>> CellsNearSphere(const Vector& centre, double radius) const;
    std::vector<meshVertex> VerticesNearSphere(const Vector& centre, double radius) const;
    // Every position of the cells selected at the first radius 0.005 * 1.1^n that holds at
    // least k entries (or all entries, when the grid holds fewer), by ascending distance. Each
    // arrival walks the list exchanging itself with every strictly farther one, so it goes
    // behind its equals, and a nearer arrival moves the first of a tied group to its back.
    std::vector<Vector> NearestPositions(const Vector& point, int k) const;

    InfluenceList InfluencesForPoint(const Vector& point, const ReportSink& reports = {}) const;
    // Builds the grid from figureVertices and appends one list per clothing vertex.
    void ComputeInfluences(const std::vector<Vector>& figureVertices,
                           const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                           const ReportSink& reports = {});
    // The same, stopping (false) as soon as the appended lists hold more than maxInfluences in
    // all; the lists appended until then stay.
    bool ComputeInfluences(const std::vector<Vector>& figureVertices,
                           const std::vector<Vector>& clothingVertices, InfluenceTable& influences,
                           const ReportSink& reports, std::size_t maxInfluences);

    Grid grid;
    double scale = 100.0;  // cells per model unit; set before Build

  private:
    // Working lists reused from one clothing vertex to the next.
    struct Scratch {
        std::vector<const Cell*> cells;
        std::vector<std::pair<double, Vector>> found;
        std::vector<std::pair<double, Vector>> sorted;
        InfluenceList list;
    };

    const Row* FindRow(int i, int j) const;
    // visit(cell) for every selected cell, in visiting order.
    template <class Visit>
    void ForEachCellNearSphere(const Vector& centre, double radius, Visit&& visit) const;
    // The list of point, left in scratch.list.
    void ListForPoint(const Vector& point, const ReportSink& reports, Scratch& scratch) const;
    int NearestFive(const Vector& point, Vector (&nearest)[5], Scratch& scratch) const;
    void WeightedInHalfSpace(const Vector& point, const Vector& towards, double average,
                             Scratch& scratch) const;
    void Coincident(const Vector& point, InfluenceList& list) const;
    double FarthestDistance(const Vector& point) const;
};
