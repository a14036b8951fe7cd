// A whole run against the cost of its files: Convert Clothing and Add Morphs on the kit's shirt
// (each quad split 4 by 4: 43,840 vertices), Figure A to Figure B at High with Transfer morphs and
// Weld on, driven headless, beside the I/O floor of the same run: one plain buffered read of
// every file the run reads and one plain write of every file it writes, at the size it leaves.
//
// The files are found by running once on the kit: a file that was there before and is unchanged
// but was read (its access time, set back before the run, moved on) is an input; a file that is
// new or changed is an output. Both the run and its floor repeat the same steady state: the
// influence file saved by the first run is read by the later ones, and outputs are replaced.
// "uncached" drops the inputs from the page cache (posix_fadvise DONTNEED) before each iteration
// of either side; "cached" leaves them there. What a run writes stays cached in both, so a stage
// that reads back what the previous one wrote is not charged a disk read.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/Ratio.h"
#include "platform/Path.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/KitRun.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShirtDensity = 4;
constexpr std::size_t kChunk = 1 << 20;

struct FileSet {
    std::vector<std::string> inputs;  // native paths
    std::vector<std::pair<std::string, std::uintmax_t>> outputs;
    std::uintmax_t inputBytes = 0, outputBytes = 0;
};

struct Stamp {
    timespec mtime;
    std::uintmax_t size;
};

bool Same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Every file below the kit, its access time set two days before its change time, so that under
// relatime (or strictatime) any read moves it on.
std::map<std::string, Stamp> StampAndAge(const fs::path& root) {
    std::map<std::string, Stamp> stamps;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        struct stat st {};
        const std::string path = entry.path().string();
        if (::stat(path.c_str(), &st) != 0)
            continue;
        timespec times[2] = {st.st_mtim, st.st_mtim};
        times[0].tv_sec -= 2 * 24 * 3600;
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        stamps[path] = {st.st_mtim, static_cast<std::uintmax_t>(st.st_size)};
    }
    return stamps;
}

FileSet Classify(const fs::path& root, const std::map<std::string, Stamp>& before) {
    FileSet files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        struct stat st {};
        const std::string path = entry.path().string();
        if (::stat(path.c_str(), &st) != 0)
            continue;
        const auto old = before.find(path);
        const auto size = static_cast<std::uintmax_t>(st.st_size);
        if (old == before.end() || !Same(old->second.mtime, st.st_mtim) ||
            old->second.size != size) {
            files.outputs.emplace_back(path, size);
            files.outputBytes += size;
        } else if (st.st_atim.tv_sec > st.st_mtim.tv_sec - 24 * 3600) {
            files.inputs.push_back(path);
            files.inputBytes += size;
        }
    }
    return files;
}

void DropFromCache(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The least any program must do with these files.
void ReadAndWrite(const FileSet& files, const fs::path& scratch) {
    static std::vector<char> buffer(kChunk);
    for (const std::string& path : files.inputs) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (in == nullptr)
            continue;
        while (std::fread(buffer.data(), 1, buffer.size(), in) == buffer.size()) {
        }
        std::fclose(in);
    }
    int n = 0;
    for (const auto& [path, size] : files.outputs) {
        std::FILE* out = std::fopen((scratch / std::to_string(n++)).string().c_str(), "wb");
        if (out == nullptr)
            continue;
        for (std::uintmax_t left = size; left > 0;) {
            const std::size_t now = left < kChunk ? static_cast<std::size_t>(left) : kChunk;
            std::fwrite(buffer.data(), 1, now, out);
            left -= now;
        }
        std::fclose(out);
    }
}

enum class Pipeline { Convert, AddMorphs };

// A kit with the dense shirt in a temporary folder, removed at the end, and the files of each
// pipeline's steady-state run.
class Kit {
  public:
    Kit() : native_(fs::temp_directory_path() / ("fitloom-iofloor-" + std::to_string(::getpid()))) {
        fs::create_directories(native_ / "scratch");
        figurekit::UseShellScrambleAlphabet();
        figurekit::KitOptions options{Data(), Runtime()};
        options.shirtDensity = kShirtDensity;
        error_ = figurekit::WriteFigureKit(options).error;
        for (Pipeline pipeline : {Pipeline::Convert, Pipeline::AddMorphs}) {
            if (!error_.empty())
                break;
            Run(pipeline);  // the first run saves the influences that later runs read
            const auto before = StampAndAge(native_ / "kit");
            Run(pipeline);
            files_[pipeline] = Classify(native_ / "kit", before);
        }
    }
    ~Kit() {
        std::error_code ec;
        fs::remove_all(native_, ec);
    }

    // The status line the run ended with.
    std::string Run(Pipeline pipeline) const {
        figurekit::KitShell shell(Data(), Runtime(), {});
        std::string status = pipeline == Pipeline::Convert ? shell.Convert() : shell.AddMorphs();
        if (status.rfind("Done", 0) != 0)
            error_ = status;
        return status;
    }

    const std::string& Error() const { return error_; }
    const FileSet& Files(Pipeline pipeline) const { return files_.at(pipeline); }
    fs::path Scratch() const { return native_ / "scratch"; }

  private:
    std::string Data() const {
        return platform::FromNativePath((native_ / "kit" / "data").string());
    }
    std::string Runtime() const {
        return platform::FromNativePath((native_ / "kit" / "runtime").string());
    }

    fs::path native_;
    mutable std::string error_;
    std::map<Pipeline, FileSet> files_;
};

const Kit& TheKit() {
    static const Kit kit;
    return kit;
}

std::string Label(const FileSet& files) {
    return std::to_string(files.inputs.size()) + " inputs " +
           std::to_string(files.inputBytes >> 10) + " KiB, " +
           std::to_string(files.outputs.size()) + " outputs " +
           std::to_string(files.outputBytes >> 10) + " KiB";
}

void BM_IoFloor(benchmark::State& state, Pipeline pipeline, bool uncached) {
    const Kit& kit = TheKit();
    if (!kit.Error().empty()) {
        state.SkipWithError(kit.Error().c_str());
        return;
    }
    const FileSet& files = kit.Files(pipeline);
    if (files.inputs.empty()) {
        state.SkipWithError("no input found: the file system does not record access times");
        return;
    }
    for (auto _ : state) {
        if (uncached) {
            state.PauseTiming();
            DropFromCache(files.inputs);
            state.ResumeTiming();
        }
        ReadAndWrite(files, kit.Scratch());
    }
    state.SetLabel(Label(files));
}

void BM_Run(benchmark::State& state, Pipeline pipeline, bool uncached) {
    const Kit& kit = TheKit();
    if (!kit.Error().empty()) {
        state.SkipWithError(kit.Error().c_str());
        return;
    }
    const FileSet& files = kit.Files(pipeline);
    for (auto _ : state) {
        if (uncached) {
            state.PauseTiming();
            DropFromCache(files.inputs);
            state.ResumeTiming();
        }
        const std::string status = kit.Run(pipeline);
        if (status.rfind("Done", 0) != 0)
            state.SkipWithError(status.c_str());
    }
    state.SetLabel(Label(files));
}

BENCHMARK_CAPTURE(BM_IoFloor, convert_uncached, Pipeline::Convert, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Run, convert_uncached, Pipeline::Convert, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_IoFloor, convert_cached, Pipeline::Convert, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Run, convert_cached, Pipeline::Convert, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_IoFloor, add_morphs_uncached, Pipeline::AddMorphs, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Run, add_morphs_uncached, Pipeline::AddMorphs, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_IoFloor, add_morphs_cached, Pipeline::AddMorphs, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Run, add_morphs_cached, Pipeline::AddMorphs, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

const bool kRatios[] = {
    RegisterRatio("convert_vs_io_floor_uncached", "BM_IoFloor/convert_uncached/real_time",
                  "BM_Run/convert_uncached/iterations:5/real_time"),
    RegisterRatio("convert_vs_io_floor_cached", "BM_IoFloor/convert_cached/real_time",
                  "BM_Run/convert_cached/iterations:5/real_time"),
    RegisterRatio("add_morphs_vs_io_floor_uncached", "BM_IoFloor/add_morphs_uncached/real_time",
                  "BM_Run/add_morphs_uncached/iterations:3/real_time"),
    RegisterRatio("add_morphs_vs_io_floor_cached", "BM_IoFloor/add_morphs_cached/real_time",
                  "BM_Run/add_morphs_cached/iterations:3/real_time"),
};

}  // namespace
