#pragma once
// A mesh with every quad split n by n (bilinear), for runs on a garment of realistic density.
// The mesh's own vertices keep their indices and the new ones follow, so the ascending vertex
// list of every group starts with the group's old vertices and a morph written for the old mesh
// still names the same vertices. Points on an edge are shared by both faces of the edge; other
// faces stay as they are. Texture and normal indices are dropped.
#include <map>
#include <utility>
#include <vector>

#include "geometry/WavefrontOBJ.h"

namespace benchmesh {

inline WavefrontOBJ RefinedMesh(const WavefrontOBJ& mesh, int n) {
    WavefrontOBJ refined = mesh;
    refined.faces.clear();
    refined.faceGroups.clear();
    refined.faceMaterials.clear();
    refined.textureCoords.clear();
    refined.normals.clear();
    std::vector<Vector>& points = refined.vertices;
    auto lerp = [](const Vector& a, const Vector& b, double t) { return a + (b - a) * t; };
    // The first of the n - 1 points of an edge, running from its lower corner index up.
    std::map<std::pair<int, int>, int> edgeStart;
    auto edgePoint = [&](int from, int to, int s) {  // s steps of n from corner 'from'
        const auto key = std::minmax(from, to);
        auto [entry, added] = edgeStart.try_emplace(key, static_cast<int>(points.size()));
        if (added) {
            for (int k = 1; k < n; ++k)
                points.push_back(lerp(mesh.vertices[key.first], mesh.vertices[key.second],
                                      static_cast<double>(k) / n));
        }
        return entry->second + (from < to ? s : n - s) - 1;
    };
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const std::vector<facePoint>& face = mesh.faces[f];
        auto keep = [&](std::vector<facePoint> corners) {
            refined.faces.push_back(std::move(corners));
            refined.faceGroups.push_back(mesh.faceGroups[f]);
            refined.faceMaterials.push_back(mesh.faceMaterials[f]);
        };
        if (face.size() != 4) {
            std::vector<facePoint> corners;
            for (const facePoint& corner : face) corners.push_back({corner.vertexIndex, -1, -1});
            keep(corners);
            continue;
        }
        const int c[4] = {face[0].vertexIndex, face[1].vertexIndex, face[2].vertexIndex,
                          face[3].vertexIndex};
        std::vector<int> grid((n + 1) * (n + 1));
        auto at = [&](int u, int v) -> int& { return grid[v * (n + 1) + u]; };
        for (int u = 1; u < n; ++u)
            for (int v = 1; v < n; ++v) {
                const double tu = static_cast<double>(u) / n, tv = static_cast<double>(v) / n;
                at(u, v) = static_cast<int>(points.size());
                points.push_back(lerp(lerp(mesh.vertices[c[0]], mesh.vertices[c[1]], tu),
                                      lerp(mesh.vertices[c[3]], mesh.vertices[c[2]], tu), tv));
            }
        at(0, 0) = c[0];
        at(n, 0) = c[1];
        at(n, n) = c[2];
        at(0, n) = c[3];
        for (int s = 1; s < n; ++s) {
            at(s, 0) = edgePoint(c[0], c[1], s);
            at(n, s) = edgePoint(c[1], c[2], s);
            at(s, n) = edgePoint(c[3], c[2], s);
            at(0, s) = edgePoint(c[0], c[3], s);
        }
        for (int v = 0; v < n; ++v)
            for (int u = 0; u < n; ++u)
                keep({{at(u, v), -1, -1},
                      {at(u + 1, v), -1, -1},
                      {at(u + 1, v + 1), -1, -1},
                      {at(u, v + 1), -1, -1}});
    }
    return refined;
}

}  // namespace benchmesh
