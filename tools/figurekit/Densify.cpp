/*
 * Splits each four-cornered face of a garment into a grid of smaller quads while keeping vertices,
 * texture coordinates and morph deltas in step. Densified walks the source faces and asks two
 * grids, one for positions and one for texture coordinates, for the index of each grid point. A
 * grid hands back existing corners, finds shared edge points in its own map and appends new points
 * to the list it refers to. The position grid overrides the append step, so every morph gains one
 * delta with each new vertex.
 */
#include "tools/figurekit/Densify.h"

#include <array>
#include <map>
#include <tuple>

namespace figurekit {

namespace {

// The points of one list (positions or texture coordinates) on the n x n grid of each quad. An
// edge point is keyed by its edge from the lower index, so both faces of the edge find it.
class GridPoints {
  public:
    GridPoints(std::vector<Vector>& points, int n) : points_(points), n_(n) {}

    // The index of grid point (i, j) of the quad with corners c (counter-clockwise from (0, 0)).
    int At(const std::array<int, 4>& c, int i, int j) {
        // Corners add nothing and keep their old indices: with n = 2, (0, 0), (2, 0), (2, 2) and
        // (0, 2) give c[0] to c[3]. They must be caught before the edge tests, which would store a
        // second point at the same place.
        if ((i == 0 || i == n_) && (j == 0 || j == n_))
            return c[i == 0 ? (j == 0 ? 0 : 3) : (j == 0 ? 1 : 2)];
        if (j == 0)
            return OnEdge(c[0], c[1], i);
        if (i == n_)
            return OnEdge(c[1], c[2], j);
        if (j == n_)
            return OnEdge(c[3], c[2], i);
        if (i == 0)
            return OnEdge(c[0], c[3], j);
        // Interior points are not remembered: asking twice for one appends it twice, so the caller
        // asks once and keeps the index.
        return Add(Bilinear(c, i, j), c, i, j);
    }

    virtual ~GridPoints() = default;

  protected:
    virtual int Add(const Vector& point, const std::array<int, 4>&, int, int) {
        points_.push_back(point);
        return static_cast<int>(points_.size()) - 1;
    }
    // Passes the edge as a flat quad with j = 0, where the bilinear weights reduce to the plain
    // blend of from and to, so an overriding Add needs no case for edges.
    virtual int AddOnEdge(int from, int to, int k) {
        return Add(Lerp(points_[from], points_[to], k), {from, to, to, from}, k, 0);
    }

    Vector Lerp(const Vector& a, const Vector& b, int k) const {
        const double t = static_cast<double>(k) / n_;
        return a * (1 - t) + b * t;
    }
    Vector Bilinear(const std::array<int, 4>& c, int i, int j) const {
        const Vector bottom = Lerp(points_[c[0]], points_[c[1]], i);
        const Vector top = Lerp(points_[c[3]], points_[c[2]], i);
        const double v = static_cast<double>(j) / n_;
        return bottom * (1 - v) + top * v;
    }

    std::vector<Vector>& points_;
    int n_;

  private:
    int OnEdge(int a, int b, int k) {
        const int from = a < b ? a : b, to = a < b ? b : a;
        // Counts the step from the lower index: with n = 4, edge 7 to 3 at k = 1 becomes 3 to 7 at
        // step 3, the key that the face running 3 to 7 makes at k = 3.
        const int step = a < b ? k : n_ - k;
        const auto key = std::make_tuple(from, to, step);
        auto found = edges_.find(key);
        if (found == edges_.end())
            found = edges_.emplace(key, AddOnEdge(from, to, step)).first;
        return found->second;
    }
    std::map<std::tuple<int, int, int>, int> edges_;
};

// Vertex positions carry every morph's deltas along, interpolated with the same weights.
class VertexGrid : public GridPoints {
  public:
    VertexGrid(std::vector<Vector>& points, std::vector<GarmentMorph>& morphs, int n)
        : GridPoints(points, n), morphs_(morphs) {}

  protected:
    int Add(const Vector& point, const std::array<int, 4>& c, int i, int j) override {
        // The deltas grow in the same call as the positions, so one index means the same vertex in
        // both. This needs one delta per vertex in each morph at the start.
        for (GarmentMorph& morph : morphs_) {
            std::vector<Vector>& d = morph.deltas;
            const double u = static_cast<double>(i) / n_, v = static_cast<double>(j) / n_;
            d.push_back((d[c[0]] * (1 - u) + d[c[1]] * u) * (1 - v) +
                        (d[c[3]] * (1 - u) + d[c[2]] * u) * v);
        }
        return GridPoints::Add(point, c, i, j);
    }

  private:
    std::vector<GarmentMorph>& morphs_;
};

}  // namespace

Garment Densified(const Garment& garment, int n) {
    Garment dense = garment;
    if (n <= 1)
        return dense;
    WavefrontOBJ& mesh = dense.mesh;
    mesh.faces.clear();
    mesh.faceGroups.clear();
    mesh.faceMaterials.clear();
    VertexGrid vertices(mesh.vertices, dense.morphs, n);
    GridPoints uvs(mesh.textureCoords, n);
    const WavefrontOBJ& source = garment.mesh;
    for (std::size_t f = 0; f < source.faces.size(); ++f) {
        const std::vector<facePoint>& face = source.faces[f];
        // One corner without a texture index makes the whole face untextured, since there is
        // nothing to interpolate from.
        const bool textured = face.size() == 4 && face[0].textureIndex >= 0 &&
                              face[1].textureIndex >= 0 && face[2].textureIndex >= 0 &&
                              face[3].textureIndex >= 0;
        if (face.size() != 4) {
            mesh.faces.push_back(face);
            mesh.faceGroups.push_back(source.faceGroups[f]);
            mesh.faceMaterials.push_back(source.faceMaterials[f]);
            continue;
        }
        const std::array<int, 4> v{face[0].vertexIndex, face[1].vertexIndex, face[2].vertexIndex,
                                   face[3].vertexIndex};
        const std::array<int, 4> t{face[0].textureIndex, face[1].textureIndex, face[2].textureIndex,
                                   face[3].textureIndex};
        // The grid's points row by row, then its quads in the corners' turning order.
        std::vector<facePoint> grid;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                grid.push_back({vertices.At(v, i, j), textured ? uvs.At(t, i, j) : -1, -1});
        const auto point = [&](int i, int j) { return grid[j * (n + 1) + i]; };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                mesh.faces.push_back(
                    {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
                mesh.faceGroups.push_back(source.faceGroups[f]);
                mesh.faceMaterials.push_back(source.faceMaterials[f]);
            }
    }
    // These per-vertex lists still have the old length from the copy, so they are refilled for the
    // grown vertex list.
    mesh.scalingFlags.assign(mesh.vertices.size(), false);
    mesh.vertexFaces.assign(mesh.vertices.size(), -1);
    return dense;
}

}  // namespace figurekit
