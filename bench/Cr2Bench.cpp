// Loading and saving a large figure file (a few hundred actors, many morph targets of delta
// lines, about 50 MB) against a plain line-by-line copy of the same file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Globals.h"
#include "bench/Ratio.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"

namespace {

namespace fs = std::filesystem;

// Together these make 300 * 5 * 1000 = 1.5 million delta lines, which outweigh all the other text.
constexpr int kActors = 300;
constexpr int kMorphsPerActor = 5;
constexpr int kDeltasPerMorph = 1000;

// The count after "indexes" equals the number of delta lines written below it, and each brace
// opened here is closed here.
void AppendMorph(std::string& text, int actor, int morph) {
    text += "\t\ttargetGeom Morph" + std::to_string(morph) + "\r\n\t\t\t{\r\n";
    text += "\t\t\tname Morph" + std::to_string(morph) + "\r\n\t\t\tinitValue 0\r\n";
    text += "\t\t\tkeys\r\n\t\t\t\t{\r\n\t\t\t\tstatic  0\r\n\t\t\t\tk  0  0\r\n\t\t\t\t}\r\n";
    text +=
        "\t\t\tindexes " + std::to_string(kDeltasPerMorph) + "\r\n\t\t\tdeltas\r\n\t\t\t\t{\r\n";
    // The longest line, at i = 999, takes 40 characters, well within the buffer.
    char line[96];
    for (int i = 0; i < kDeltasPerMorph; ++i) {
        // Computed rather than random, so each run measures the same file. Actor 1, morph 0, i = 2
        // gives 7919 + 62 = 7981, and the line reads d 6 0.007981 -0.103753 0.231449. The largest
        // product stays far below the int limit.
        const int seed = (actor * 7919 + morph * 104729 + i * 31) % 100000;
        std::snprintf(line, sizeof line, "\t\t\t\td %d 0.%06d -0.%06d 0.%06d\r\n", i * 3, seed,
                      (seed * 13) % 1000000, (seed * 29) % 1000000);
        text += line;
    }
    text += "\t\t\t\t}\r\n\t\t\t}\r\n";
}

// Lists the actors twice, first as short blocks with a storage offset, then in full with their
// channels and morphs. Every line ends in CR LF, as the line copy writes them.
std::string MakeFigureFile() {
    std::string text = "{\r\nversion\r\n\t{\r\n\tnumber 4.01\r\n\t}\r\n";
    text += "figureResFile :Runtime:Geometries:Bench:bench.obj\r\n";
    for (int a = 0; a < kActors; ++a) {
        text += "actor part" + std::to_string(a) + ":1\r\n\t{\r\n\tstorageOffset 0 0 0\r\n\t}\r\n";
    }
    text += "figureResFile :Runtime:Geometries:Bench:bench.obj\r\n";
    for (int a = 0; a < kActors; ++a) {
        text += "actor part" + std::to_string(a) + ":1\r\n\t{\r\n\tname part" + std::to_string(a) +
                "\r\n\tchannels\r\n\t\t{\r\n";
        for (int m = 0; m < kMorphsPerActor; ++m) AppendMorph(text, a, m);
        text += "\t\t}\r\n\t}\r\n";
    }
    text += "figure\r\n\t{\r\n\tname Bench\r\n\t}\r\n}\r\n";
    return text;
}

// A data folder with a figures folder and the generated file, removed at the end.
class BenchFolder {
  public:
    // The process id in the name keeps runs at the same time apart. The constructor also points
    // the global dataFolder at this folder, which Path builds on.
    BenchFolder()
        : native_(fs::temp_directory_path() / ("fitloom-cr2bench-" + std::to_string(::getpid()))) {
        fs::create_directories(native_ / "figures");
        dataFolder = platform::FromNativePath(native_.string());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a benchmark opens it. Binary mode keeps the line ends as generated.
        std::ofstream(native_ / "big.cr2", std::ios::binary) << MakeFigureFile();
    }
    ~BenchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(native_, ec);
    }
    // Two spellings of the same place: Path for the cr2Node calls, Native for the standard streams
    // and file_size.
    std::string Path(const std::string& name) const { return dataFolder + "\\" + name; }
    std::string Native(const std::string& name) const { return (native_ / name).string(); }

  private:
    fs::path native_;
};

// Created at the first call and shared by the benchmarks, which call it ahead of their timed
// loops, so generating the file is not measured.
const BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// The baseline for both ratios. Opening and closing the two files happens inside the loop and
// counts towards the time.
void BM_Cr2LineCopy(benchmark::State& state) {
    const BenchFolder& folder = Folder();
    for (auto _ : state) {
        std::ifstream in(folder.Native("big.cr2"), std::ios::binary);
        std::ofstream out(folder.Native("copy.cr2"), std::ios::binary | std::ios::trunc);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes the LF but leaves the CR; dropping it here avoids writing it twice
            // below.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.write("\r\n", 2);
        }
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(folder.Native("big.cr2"))));
}
BENCHMARK(BM_Cr2LineCopy)->Unit(benchmark::kMillisecond);

void BM_Cr2Load(benchmark::State& state) {
    const BenchFolder& folder = Folder();
    for (auto _ : state) {
        // A new tree for each iteration, so freeing it is part of the measured time as well.
        cr2Node root;
        std::string error;
        if (!root.LoadCr2File(folder.Path("big.cr2"), error))
            state.SkipWithError(error.c_str());
        // Uses the result, so the compiler cannot treat the loading as dead work.
        benchmark::DoNotOptimize(root.children.size());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(folder.Native("big.cr2"))));
}
BENCHMARK(BM_Cr2Load)->Unit(benchmark::kMillisecond);

void BM_Cr2Save(benchmark::State& state) {
    const BenchFolder& folder = Folder();
    cr2Node root;
    std::string error;
    // Loaded once outside the timed loop, so just the saving is measured. If this fails, the
    // skipped state keeps the loop from running.
    if (!root.LoadCr2File(folder.Path("big.cr2"), error))
        state.SkipWithError(error.c_str());
    for (auto _ : state) {
        if (!root.SaveCr2File(folder.Path("saved.cr2")))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(folder.Native("big.cr2"))));
}
BENCHMARK(BM_Cr2Save)->Unit(benchmark::kMillisecond);

// The names must equal the reported benchmark names exactly, or main finds no time for them and
// prints no line.
const bool kLoadRatio = RegisterRatio("cr2_load_vs_copy", "BM_Cr2LineCopy", "BM_Cr2Load");
const bool kSaveRatio = RegisterRatio("cr2_save_vs_copy", "BM_Cr2LineCopy", "BM_Cr2Save");

}  // namespace
