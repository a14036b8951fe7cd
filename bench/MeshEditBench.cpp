// Welding a garment whose faces each carry their own copies of the corner positions (as meshes
// exported with split vertices are), at the pipeline's default tolerance: our hash-grid weld
// beside the literal search over the kept positions (the same map and positions, checked before
// timing). The literal search is quadratic, so the comparison runs on 40,000 vertices (and on the
// same with one stray vertex far out, 40,001); ours also runs on 1,000,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "bench/Ratio.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/support/LiteralWeld.h"
#include "tests/support/SyntheticPoints.h"

namespace {

constexpr double kTolerance = 1e-7;  // the weld amount "1"

// A tube of quads, four vertices of its own per quad; every other copy moved by less than half
// the tolerance, so each grid point welds into one.
WavefrontOBJ SplitTube(std::size_t quads) {
    const std::size_t columns = 200;
    const std::size_t rows = quads / columns;
    synthetic::Random random(42);
    auto at = [&](std::size_t row, std::size_t column) {
        const double angle = 2.0 * M_PI * static_cast<double>(column % columns) / columns;
        return Vector{0.15 * std::cos(angle), 0.6 * static_cast<double>(row) / rows,
                      0.15 * std::sin(angle)};
    };
    WavefrontOBJ mesh;
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            const int first = static_cast<int>(mesh.vertices.size());
            for (auto [dr, dc] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
                Vector p = at(r + dr, c + dc);
                if (random.Below(2) == 0) {
                    const double j = 0.25 * kTolerance;
                    p +=
                        Vector{random.Uniform(-j, j), random.Uniform(-j, j), random.Uniform(-j, j)};
                }
                mesh.vertices.push_back(p);
            }
            mesh.faces.push_back(
                {{first, -1, -1}, {first + 1, -1, -1}, {first + 2, -1, -1}, {first + 3, -1, -1}});
            mesh.faceGroups.push_back("tube");
            mesh.faceMaterials.push_back("cloth");
        }
    mesh.groups = {"tube"};
    return mesh;
}

// The tube with one stray vertex far out, as one bad vertex of a garment leaves it: the extent
// grows a million times, the welding work does not.
WavefrontOBJ WithStray(WavefrontOBJ mesh) {
    mesh.vertices.push_back({1e6, 0, 0});
    return mesh;
}

const WavefrontOBJ& Tube(std::size_t vertices) {
    static const WavefrontOBJ small = SplitTube(40000 / 4);
    static const WavefrontOBJ large = SplitTube(1000000 / 4);
    static const WavefrontOBJ stray = WithStray(small);
    if (vertices == stray.vertices.size())
        return stray;
    return vertices == small.vertices.size() ? small : large;
}

void CheckSameAsLiteral() {
    static const bool checked = [] {
        for (std::size_t count : {40000, 40001}) {
            WavefrontOBJ ours = Tube(count);
            const std::vector<std::int32_t> map = ours.Weld(kTolerance);
            const literal::WeldResult reference = literal::Weld(Tube(count).vertices, kTolerance);
            if (map != reference.map || ours.vertices != reference.kept)
                throw std::runtime_error("the weld differs from the literal one");
            std::printf("weld: %zu vertices -> %zu\n", map.size(), ours.vertices.size());
        }
        return true;
    }();
    (void)checked;
}

void BM_WeldLiteral(benchmark::State& state) {
    CheckSameAsLiteral();
    for (auto _ : state) {
        state.PauseTiming();
        WavefrontOBJ mesh = Tube(static_cast<std::size_t>(state.range(0)));
        state.ResumeTiming();
        literal::WeldResult result = literal::Weld(mesh.vertices, kTolerance);
        mesh.RemapFaceVertices(result.map, std::move(result.kept));
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}

void BM_Weld(benchmark::State& state) {
    CheckSameAsLiteral();
    for (auto _ : state) {
        state.PauseTiming();
        WavefrontOBJ mesh = Tube(static_cast<std::size_t>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(mesh.Weld(kTolerance).data());
    }
}

BENCHMARK(BM_WeldLiteral)->Arg(40000)->Arg(40001)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Weld)
    ->Arg(40000)
    ->Arg(40001)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const bool kRatios =
    RegisterRatio("weld_vs_literal", "BM_WeldLiteral/40000/real_time", "BM_Weld/40000/real_time");
const bool kOutlierRatio = RegisterRatio(
    "weld_outlier_vs_literal", "BM_WeldLiteral/40001/real_time", "BM_Weld/40001/real_time");

}  // namespace
