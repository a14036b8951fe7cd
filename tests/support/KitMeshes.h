#pragma once
// The figure kit's meshes for the influence tests and benchmarks: Figure A's template at a
// quality and the shirt made for it, optionally refined (each quad split n by n).
#include <map>
#include <utility>
#include <vector>

#include "geometry/WavefrontOBJ.h"
#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/KitFigures.h"

namespace kitmeshes {

// quality: 0 Low, 1 Medium, 2 High.
inline std::vector<Vector> FigureATemplate(int quality) {
    return figurekit::BuildTemplate(figurekit::KitFigures()[0], quality,
                                    figurekit::TemplateSeed(1, 0))
        .mesh.vertices;
}

inline WavefrontOBJ Shirt() {
    return figurekit::MakeShirt(figurekit::MakeSkeleton(figurekit::KitFigures()[0])).mesh;
}

// Every vertex moved away from the vertices' mean by the factor: the same count, another shape.
inline void ScaleAboutMiddle(WavefrontOBJ& mesh, double factor) {
    Vector middle;
    for (const Vector& v : mesh.vertices) middle = middle + v;
    middle = middle / static_cast<double>(mesh.vertices.size());
    for (Vector& v : mesh.vertices) v = middle + (v - middle) * factor;
}

// The mesh's vertices, then n - 1 points on every edge of a quad and (n - 1)^2 inside every
// quad, bilinear; other faces are not split. Edge points are shared by both faces of an edge.
inline std::vector<Vector> RefinedVertices(const WavefrontOBJ& mesh, int n) {
    std::vector<Vector> points = mesh.vertices;
    std::map<std::pair<int, int>, bool> edges;
    auto lerp = [](const Vector& a, const Vector& b, double t) { return a + (b - a) * t; };
    for (const std::vector<facePoint>& face : mesh.faces) {
        if (face.size() != 4)
            continue;
        const Vector* c[4];
        for (int k = 0; k < 4; ++k) {
            c[k] = &mesh.vertices[face[k].vertexIndex];
            int a = face[k].vertexIndex, b = face[(k + 1) % 4].vertexIndex;
            std::pair<int, int> key = std::minmax(a, b);
            if (edges.emplace(key, true).second) {
                for (int s = 1; s < n; ++s) {
                    points.push_back(lerp(mesh.vertices[key.first], mesh.vertices[key.second],
                                          static_cast<double>(s) / n));
                }
            }
        }
        for (int u = 1; u < n; ++u) {
            for (int v = 1; v < n; ++v) {
                double tu = static_cast<double>(u) / n, tv = static_cast<double>(v) / n;
                points.push_back(lerp(lerp(*c[0], *c[1], tu), lerp(*c[3], *c[2], tu), tv));
            }
        }
    }
    return points;
}

}  // namespace kitmeshes
