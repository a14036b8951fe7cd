// Influences on the figure kit's High template (Figure A) with its shirt refined (each quad split
// 4 by 4): both modes of GetInfluences without a file, on one thread beside the literal
// references and an exact k-d tree search, and on every core beside themselves on one thread
// and beside the k-d tree search on as many threads; and reading the saved influence file beside
// a plain line copy, and the check of the meshes that a read begins with beside the read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Ratio.h"
#include "engine/influences/GetInfluences.h"
#include "engine/influences/InfluenceCheck.h"
#include "engine/influences/InfluenceFile.h"
#include "engine/influences/InfluenceScan.h"
#include "platform/ParallelFor.h"
#include "platform/Path.h"
#include "tests/support/KitMeshes.h"
#include "tests/support/LiteralInfluences.h"
#include "tests/support/SyntheticPoints.h"

#ifdef FITLOOM_HAVE_NANOFLANN
#include <nanoflann.hpp>
#endif

namespace {

struct Meshes {
    std::vector<Vector> figure = kitmeshes::FigureATemplate(2);
    std::vector<Vector> shirt = kitmeshes::RefinedVertices(kitmeshes::Shirt(), 4);
};

// Built on the first call and shared from then on, so every benchmark works on the same points.
// Callers fetch it ahead of their timed loop, which keeps the building of the meshes out of the
// measurements.
const Meshes& Data() {
    static const Meshes meshes;
    return meshes;
}

std::string Counts() {
    return std::to_string(Data().figure.size()) + " template x " +
           std::to_string(Data().shirt.size()) + " shirt vertices";
}

// Run passes this path to make GetInfluences compute instead of read, which holds only while no
// file of this name exists in the temporary folder.
std::string MissingFile() {
    return platform::FromNativePath(
        (std::filesystem::temp_directory_path() / "fitloom-bench-none.inf").string());
}

// threads 0 is every core.
void Run(benchmark::State& state, bool faster, int threads) {
    // The thread count is a setting of the platform layer that outlasts this function, so it must
    // be set before the loop and put back after it.
    platform::SetWorkerThreads(threads);
    const Meshes& data = Data();
    std::size_t influences = 0;
    for (auto _ : state) {
        // A fresh table for each iteration, so that no result carries over; its allocation and its
        // destruction both fall inside the measured time.
        InfluenceTable table;
        GetInfluences(MissingFile(), data.figure, data.shirt, table, false, faster, ReportSink{});
        influences = table.InfluenceCount();
        benchmark::DoNotOptimize(&table);
    }
    // Back to every core, since benchmarks that never set a count, such as BM_InfRead, would
    // otherwise inherit this one.
    platform::SetWorkerThreads(0);
    // The division is between integers and rounds down: 1,000 influences on 300 vertices are shown
    // as 3. The count is the one left by the last iteration.
    state.SetLabel(Counts() + ", " + std::to_string(influences / data.shirt.size()) +
                   " influences a shirt vertex");
}

void BM_InfluencesScan(benchmark::State& state) {
    Run(state, false, 1);
}
void BM_InfluencesGrid(benchmark::State& state) {
    Run(state, true, 1);
}
void BM_InfluencesScanAllCores(benchmark::State& state) {
    Run(state, false, 0);
}
void BM_InfluencesGridAllCores(benchmark::State& state) {
    Run(state, true, 0);
}

// Literal references on every stride-th shirt vertex, the time scaled to the whole shirt.
template <class Compute>
void RunLiteralOnPart(benchmark::State& state, std::size_t stride, Compute compute) {
    const Meshes& data = Data();
    // Picked before the loop, so choosing the vertices is not timed.
    std::vector<Vector> part = synthetic::EveryNth(data.shirt, stride);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        InfluenceTable table = compute(data.figure, part);
        benchmark::DoNotOptimize(&table);
        // Taken while the table is still alive, so freeing it is not counted here, unlike in Run.
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The factor is whole size over part size: 1,096 vertices out of 43,840 multiply the time
        // by 40. The product starts from a double, so nothing is cut off by integer division. The
        // scaling takes the cost to be proportional to the number of shirt vertices; work that
        // depends on the figure alone is multiplied too.
        state.SetIterationTime(elapsed.count() * data.shirt.size() / part.size());
    }
    state.SetLabel("measured on every " + std::to_string(stride) + "th shirt vertex (" +
                   std::to_string(part.size()) + " of " + std::to_string(data.shirt.size()) +
                   "), time scaled to the whole shirt; " + Counts());
}

void BM_InfluencesScanLiteral(benchmark::State& state) {
    RunLiteralOnPart(state, 40, [](const std::vector<Vector>& f, const std::vector<Vector>& c) {
        return literal::ScanInfluences(f, c);
    });
}

void BM_InfluencesGridLiteral(benchmark::State& state) {
    // A stride of 4 measures ten times as many vertices as the scan's 40. The grid is made anew in
    // each call, so whatever it sets up is part of the time.
    RunLiteralOnPart(state, 4, [](const std::vector<Vector>& f, const std::vector<Vector>& c) {
        literal::Grid grid;
        return grid.ComputeInfluences(f, c);
    });
}

// The iteration count and the kind of clock become part of the benchmark's name, as in
// "/iterations:3/real_time". The RegisterRatio calls look benchmarks up by that full name, so a
// change here has to be repeated in their strings.
BENCHMARK(BM_InfluencesScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_InfluencesGrid)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_InfluencesScanAllCores)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_InfluencesGridAllCores)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
// The constant exists so that the registration runs during static initialisation, before main.
const bool kScanThreads =
    RegisterRatio("influences_threads", "BM_InfluencesScan/iterations:3/real_time",
                  "BM_InfluencesScanAllCores/iterations:5/real_time");
const bool kGridThreads =
    RegisterRatio("influences_grid_threads", "BM_InfluencesGrid/iterations:3/real_time",
                  "BM_InfluencesGridAllCores/iterations:5/real_time");
// Manual time makes the library report what SetIterationTime was given, here the scaled time, and
// ends the name in "/manual_time".
BENCHMARK(BM_InfluencesScanLiteral)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_InfluencesGridLiteral)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
const bool kScanRatio =
    RegisterRatio("influences_scan_vs_literal", "BM_InfluencesScanLiteral/iterations:1/manual_time",
                  "BM_InfluencesScan/iterations:3/real_time");
const bool kGridRatio =
    RegisterRatio("influences_grid_vs_literal", "BM_InfluencesGridLiteral/iterations:1/manual_time",
                  "BM_InfluencesGrid/iterations:3/real_time");

#ifdef FITLOOM_HAVE_NANOFLANN
// The point access that nanoflann asks of a data set. It holds a reference, not a copy, so the
// vector must outlive both the cloud and the tree built over it.
struct Cloud {
    const std::vector<Vector>& points;
    std::size_t kdtree_get_point_count() const { return points.size(); }
    double kdtree_get_pt(std::size_t i, std::size_t dim) const {
        return dim == 0 ? points[i].x : dim == 1 ? points[i].y : points[i].z;
    }
    template <class Box>
    bool kdtree_get_bbox(Box&) const {
        // False tells nanoflann to work out the bounding box itself from the points.
        return false;
    }
};
using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>,
                                                   Cloud, 3, std::uint32_t>;

// Fills table[begin] up to but not including table[end] and touches no other element, so calls on
// separate ranges can run at once without a lock. The table must already have its full size, and
// the figure needs at least five points, because all five slots are read below.
void KdTreeRange(const std::vector<Vector>& figure, const std::vector<Vector>& clothing,
                 const KdTree& tree, std::size_t begin, std::size_t end,
                 std::vector<InfluenceList>& table) {
    // Kept outside the loop so that its memory is reused from one vertex to the next.
    std::vector<std::pair<std::uint32_t, double>> matches;
    for (std::size_t i = begin; i < end; ++i) {
        const Vector& p = clothing[i];
        const double query[3] = {p.x, p.y, p.z};
        std::uint32_t nearest[5];
        double squared[5];
        nanoflann::KNNResultSet<double, std::uint32_t> five(5);
        five.init(nearest, squared);
        tree.findNeighbors(five, query, nanoflann::SearchParams());
        std::pair<double, std::uint32_t> slots[5];
        // Lengths are recomputed from the vectors instead of taking roots of the squared
        // distances. Sorting the pairs fixes the order of the sums below; floating-point sums
        // depend on it, and RunKdTree compares the lists exactly.
        for (int t = 0; t < 5; ++t) slots[t] = {(figure[nearest[t]] - p).Length(), nearest[t]};
        std::sort(slots, slots + 5);
        double sum = 0.0;
        Vector directions = zeroVector;
        for (const auto& slot : slots) {
            sum += slot.first;
            directions += Vector::Normalize(figure[slot.second] - p);
        }
        double average = sum / 5;
        // The general direction of the five nearest points. Each one adds a unit vector, so a near
        // point counts as much as a far one. It stays fixed while the search below widens.
        Vector towards = Vector::Normalize(directions);
        InfluenceList list;
        // Repeats until some candidate is accepted. With five distances of 1, 2, 3, 4 and 5 the
        // average is 3 and the first radius 4.5; if nothing there passes both tests, the average
        // doubles to 6 and the radius to 9. The doubled average also goes into the weights.
        while (list.empty()) {
            double bound = 1.5 * average;
            matches.clear();
            // This metric works in squared distances, so the radius is squared as well. The tiny
            // enlargement keeps rounding from losing a point right on the edge; what it lets in
            // must still pass the tests below. The false turns off sorting by distance, as the
            // matches are sorted by index next.
            tree.radiusSearch(query, bound * bound * (1 + 1e-12), matches,
                              nanoflann::SearchParams(32, 0, false));
            std::sort(matches.begin(), matches.end());
            for (const auto& match : matches) {
                Vector v = figure[match.first] - p;
                // Keeps the half space that faces the nearest points, its boundary plane included.
                if (Vector::Dot(v, towards) >= 0) {
                    double weight = InfluenceWeight(v.Length(), average);
                    if (weight > 0)
                        list.push_back({static_cast<int>(match.first), weight});
                }
            }
            average *= 2.0;
        }
        NormalizeWeights(list);
        table[i] = std::move(list);
    }
}

// The scan's job by k-d tree: the five nearest (ties by index), then the radius candidates in
// ascending index order, weighed and normalised as the scan does. Through ParallelFor with its
// threads, as ours, into one list per vertex.
std::vector<InfluenceList> KdTreeInfluences(const std::vector<Vector>& figure,
                                            const std::vector<Vector>& clothing) {
    // The tree refers to the cloud and the cloud to the figure, so both locals have to live until
    // the searches are over. The index is built before the threads start and is only searched
    // after that; building it is part of the measured time.
    Cloud cloud{figure};
    KdTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    tree.buildIndex();
    std::vector<InfluenceList> table(clothing.size());
    platform::ParallelFor(clothing.size(), 32, [&](std::size_t begin, std::size_t end) {
        KdTreeRange(figure, clothing, tree, begin, end, table);
    });
    return table;
}

void RunKdTree(benchmark::State& state, int threads) {
    platform::SetWorkerThreads(threads);
    const Meshes& data = Data();
    // Declared outside the loop so that the last result is still there for the comparison.
    std::vector<InfluenceList> table;
    for (auto _ : state) {
        table = KdTreeInfluences(data.figure, data.shirt);
        benchmark::DoNotOptimize(table.data());
    }
    // Same table as ours, or the ratio compares different work.
    InfluenceTable ours;
    ComputeInfluencesByScan(data.figure, data.shirt, ours, ReportSink{});
    std::size_t differing = 0;
    // Each comparison adds 0 or 1. A difference does not stop the benchmark; it shows up only as a
    // count in the label.
    for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != InfluenceView(table[i]);
    platform::SetWorkerThreads(0);
    state.SetLabel(Counts() + ", " + std::to_string(differing) + " lists differ from the scan's");
}

void BM_InfluencesKdTree(benchmark::State& state) {
    RunKdTree(state, 1);
}
void BM_InfluencesKdTreeAllCores(benchmark::State& state) {
    RunKdTree(state, 0);
}

BENCHMARK(BM_InfluencesKdTree)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_InfluencesKdTreeAllCores)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
const bool kKdParallel = RegisterRatio("influences_vs_kdtree_parallel",
                                       "BM_InfluencesKdTreeAllCores/iterations:5/real_time",
                                       "BM_InfluencesScanAllCores/iterations:5/real_time");
const bool kScanKd =
    RegisterRatio("influences_scan_vs_kdtree", "BM_InfluencesKdTree/iterations:3/real_time",
                  "BM_InfluencesScan/iterations:3/real_time");
const bool kGridKd =
    RegisterRatio("influences_grid_vs_kdtree", "BM_InfluencesKdTree/iterations:3/real_time",
                  "BM_InfluencesGrid/iterations:3/real_time");
#endif

// The influence file of the whole shirt, written once.
const std::string& InfluenceFilePath() {
    // Computed and written on the first call, so benchmarks must call this before their timed
    // loop. A failed write is reported on stderr and the path is returned all the same. The path
    // is in the platform layer's Windows form; direct file access needs ToNativePath first.
    static const std::string path = [] {
        std::string native =
            (std::filesystem::temp_directory_path() / "fitloom-bench-influences.inf").string();
        InfluenceTable table;
        ComputeInfluencesByScan(Data().figure, Data().shirt, table, ReportSink{});
        const std::string windowsPath = platform::FromNativePath(native);
        if (!WriteInfluenceFile(windowsPath, table) ||
            !WriteInfluenceCheck(InfluenceCheckPath(windowsPath),
                                 InfluenceCheckText(Data().figure, Data().shirt)))
            std::fprintf(stderr, "could not write %s\n", native.c_str());
        return windowsPath;
    }();
    return path;
}

std::string FileLabel() {
    // Throws if the file does not exist. Megabytes are decimal and rounded down: 12,900,000 bytes
    // read as 12 MB.
    auto bytes = std::filesystem::file_size(platform::ToNativePath(InfluenceFilePath()));
    return std::to_string(bytes / 1000000) + " MB influence file of " +
           std::to_string(Data().shirt.size()) + " lists";
}

void BM_InfRead(benchmark::State& state) {
    const Meshes& data = Data();
    const std::string& path = InfluenceFilePath();
    for (auto _ : state) {
        InfluenceTable table;
        // The same call as in Run, but with a path where the influence file and its check have
        // been saved.
        GetInfluences(path, data.figure, data.shirt, table, false, false, ReportSink{});
        benchmark::DoNotOptimize(&table);
    }
    state.SetLabel(FileLabel());
}

void BM_InfLineCopy(benchmark::State& state) {
    const std::string native = platform::ToNativePath(InfluenceFilePath());
    const std::string copy = native + ".copy";
    for (auto _ : state) {
        // Both streams are opened and closed within the iteration, so the final flush is timed and
        // each pass overwrites the copy.
        std::ifstream in(native, std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) out << line << '\n';
    }
    std::filesystem::remove(copy);
    state.SetLabel(FileLabel());
}

void BM_InfWrite(benchmark::State& state) {
    InfluenceTable table;
    ComputeInfluencesByScan(Data().figure, Data().shirt, table, ReportSink{});
    // A name of its own, so the file that the read benchmarks use stays untouched.
    const std::string path = InfluenceFilePath() + ".written";
    for (auto _ : state) benchmark::DoNotOptimize(WriteInfluenceFile(path, table));
    std::filesystem::remove(platform::ToNativePath(path));
    state.SetLabel(FileLabel());
}

// What every read adds: the hash of both meshes' positions.
void BM_InfCheck(benchmark::State& state) {
    const Meshes& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(InfluenceCheckText(data.figure, data.shirt));
    state.SetLabel(Counts());
}

// Without UseRealTime these names carry no clock suffix, and the ratio strings below leave it out
// too.
BENCHMARK(BM_InfRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfCheck)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InfLineCopy)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfWrite)->Unit(benchmark::kMillisecond)->Iterations(5);
const bool kReadRatio =
    RegisterRatio("inf_read_vs_copy", "BM_InfLineCopy/iterations:5", "BM_InfRead/iterations:5");
// Above 1: the check costs that fraction's inverse of a cached read.
const bool kCheckRatio =
    RegisterRatio("inf_read_vs_check", "BM_InfRead/iterations:5", "BM_InfCheck/iterations:20");

}  // namespace
