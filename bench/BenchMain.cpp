// Runs every registered benchmark, then prints one RATIO line per registered comparison:
// the reference's time per iteration over ours, so a value above 1 means we are faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/Ratio.h"

namespace {

class CapturingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as means are passed over, and so are failed runs, so a pair whose
            // setup check calls SkipWithError yields no ratio.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                // The time is in the benchmark's own unit, so both sides of a pair must use the
                // same one. Under repetitions the last run stays.
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& Times() const { return times_; }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

std::vector<RatioSpec>& RegisteredRatios() {
    // A local static is built on first use, so files that register during static initialisation
    // find it ready.
    static std::vector<RatioSpec> ratios;
    return ratios;
}

bool RegisterRatio(const std::string& name, const std::string& reference, const std::string& ours) {
    RegisteredRatios().push_back({name, reference, ours});
    // The constant result lets a namespace-scope variable chain registrations with &&.
    return true;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioSpec& ratio : RegisteredRatios()) {
        auto reference = reporter.Times().find(ratio.reference);
        auto ours = reporter.Times().find(ratio.ours);
        if (reference == reporter.Times().end() || ours == reporter.Times().end())
            continue;
        // A reference of 12 ms against our 3 ms prints 4.000.
        std::printf("RATIO %s %.3f\n", ratio.name.c_str(), reference->second / ours->second);
    }
    benchmark::Shutdown();
    return 0;
}
