// A figureResFile line of a million path components (2 MB), converted against a plain copy
// that swaps the separators; twice the components should take twice the time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/Ratio.h"
#include "figure/GeometryPath.h"

namespace {

std::string MacPath(std::int64_t components) {
    std::string rest = " ";
    rest.reserve(static_cast<std::size_t>(components) * 2 + 16);
    for (std::int64_t i = 0; i < components; ++i) rest += ":c";
    return rest + ":shirt.obj";
}

void BM_GeometryPathReplace(benchmark::State& state) {
    const std::string rest = MacPath(state.range(0));
    for (auto _ : state) {
        std::string path = rest.substr(1);
        std::replace(path.begin(), path.end(), ':', '\\');
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_GeometryPathReplace)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond);

void BM_ConvertGeometryPath(benchmark::State& state) {
    const std::string rest = MacPath(state.range(0));
    for (auto _ : state) {
        GeometryPath geometry = ConvertGeometryPath(rest);
        benchmark::DoNotOptimize(geometry.path.data());
    }
}
BENCHMARK(BM_ConvertGeometryPath)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond);

const bool kRatio = RegisterRatio("geometry_path_vs_replace", "BM_GeometryPathReplace/1000000",
                                  "BM_ConvertGeometryPath/1000000");

}  // namespace
