// Adding a morph of a large mesh to a figure tree, against formatting the same delta lines as
// plain text (the least any writer of the block must do). Two sizes show that the cost grows
// with the vertex count alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Ratio.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"

namespace {

constexpr int kColumns = 300;
// An upper bound: Grid rounds the rows per band up, so fewer groups can come out. 100 rows give 99
// / 30 + 1 = 4 rows of quads per band and 25 groups; 400 rows give 14 and 29.
constexpr int kBands = 30;  // groups, each a band of rows sharing its seam rows

// A grid of quads kColumns wide and rows high, its rows split into kBands groups.
WavefrontOBJ Grid(int rows) {
    WavefrontOBJ mesh;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) mesh.vertices.emplace_back(c, r, 0.0);
    const int rowsPerBand = (rows - 1) / kBands + 1;
    for (int r = 0; r + 1 < rows; ++r) {
        const std::string group = "part" + std::to_string(r / rowsPerBand);
        for (int c = 0; c + 1 < kColumns; ++c) {
            // Vertices lie row by row, so a + kColumns is the same column one row on: row 1,
            // column 2 gives 302, 303, 603, 602, once round the quad.
            const int a = r * kColumns + c;
            mesh.faces.push_back({{a}, {a + 1}, {a + kColumns + 1}, {a + kColumns}});
            mesh.faceGroups.push_back(group);
            mesh.faceMaterials.push_back("");
        }
    }
    mesh.RebuildGroupList();
    return mesh;
}

WavefrontOBJ Morphed(const WavefrontOBJ& base) {
    WavefrontOBJ morph = base;
    for (std::size_t i = 0; i < morph.vertices.size(); ++i) {
        const double t = static_cast<double>(i);
        // The constant z part keeps every offset at least 0.001 long, so no vertex falls under the
        // 1e-12 limit in BM_MorphDeltaText.
        morph.vertices[i] += Vector(0.01 * std::sin(t), 0.02 * std::cos(t), 0.001);
    }
    return morph;
}

cr2Node Figure(const WavefrontOBJ& mesh) {
    cr2Node root;
    root.isRoot = true;
    for (const std::string& group : mesh.groups) {
        cr2Node actor;
        // The 1 after the colon is the figure number and has to match the one BM_AddMorph passes
        // to AddMorph.
        actor.lineText = "actor " + group + ":1";
        actor.AddChildLine("channels", false);
        root.AddChildNode(std::move(actor), false);
    }
    return root;
}

void BM_MorphDeltaText(benchmark::State& state) {
    WavefrontOBJ base = Grid(static_cast<int>(state.range(0)));
    const WavefrontOBJ morph = Morphed(base);
    base.BuildGroupVertices();
    char line[128];
    for (auto _ : state) {
        std::vector<std::string> lines;
        for (const auto& [group, vertices] : base.groupVertices) {
            int position = 0;
            for (const auto& [vertex, used] : vertices) {
                const Vector d = morph.vertices[vertex] - base.vertices[vertex];
                if (d.Length() > 1e-12) {
                    std::snprintf(line, sizeof line, "d %d %.6f %.6f %.6f", position, d.x, d.y,
                                  d.z);
                    lines.emplace_back(line);
                }
                // Advances for skipped vertices too, since a delta line names a vertex by its
                // place in the group's list, not by its mesh index.
                ++position;
            }
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(base.vertices.size()));
}
BENCHMARK(BM_MorphDeltaText)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_AddMorph(benchmark::State& state) {
    const WavefrontOBJ base = Grid(static_cast<int>(state.range(0)));
    const WavefrontOBJ morph = Morphed(base);
    const cr2Node figure = Figure(base);
    for (auto _ : state) {
        state.PauseTiming();
        // AddMorph changes the tree, so each pass starts from a copy of the bare figure; otherwise
        // morphs would pile up and later passes would measure a larger tree. Copying is off the
        // clock, but freeing the copies at the end of a pass is on it.
        cr2Node root = figure;
        root.isRoot = true;
        WavefrontOBJ morphMesh = morph;
        state.ResumeTiming();
        const std::string refused =
            root.AddMorph(base, morphMesh, "Bench", 1,
                          {.addBodyDial = true, .linkToBody = true, .computeDifferences = true});
        benchmark::DoNotOptimize(refused);
        benchmark::DoNotOptimize(root.children.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(base.vertices.size()));
}
BENCHMARK(BM_AddMorph)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The names carry the argument, so the comparison takes the 400-row runs, 120,000 vertices each.
const bool kAddMorphRatio =
    RegisterRatio("add_morph_vs_delta_text", "BM_MorphDeltaText/400", "BM_AddMorph/400");

}  // namespace
