#include "engine/ParallelInfluences.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/ParallelFor.h"

namespace {

constexpr std::size_t kGrain = 32;  // lists computed one after another on one thread
// Lists computed in parallel before they are appended: the lists waiting to be appended stay
// a small part of the table, and the table's store grows as the lists come.
constexpr std::size_t kWave = 256 * kGrain;

// Appends the lists of part one by one; false as soon as total passes maxInfluences.
bool AppendUntilLimit(const InfluenceTable& part, InfluenceTable& influences, std::size_t& total,
                      std::size_t maxInfluences) {
    for (InfluenceView list : part) {
        total += list.size();
        influences.Append(list);
        if (total > maxInfluences)
            return false;
    }
    return true;
}

class ListComputation {
  public:
    ListComputation(const InfluenceListSteps& steps, InfluenceTable& influences,
                    std::size_t maxInfluences)
        : steps_(steps), influences_(influences), maxInfluences_(maxInfluences) {}

    // Computes and appends the lists of clothing vertices first to first + count - 1; false
    // as soon as the table passes the limit.
    bool Wave(std::size_t first, std::size_t count) {
        // One table per range of ParallelFor (range r starts at r * kGrain).
        const std::size_t ranges = (count + kGrain - 1) / kGrain;
        std::vector<InfluenceTable> parts(ranges);
        std::vector<char> computed(ranges, 0);
        // Once the lists computed so far pass the limit the run stops somewhere before the
        // last, so the ranges not begun yet are left to the appending below, which stops where
        // one thread would: the memory stays bounded as it does on one thread.
        platform::ParallelFor(
            count, kGrain,
            [&](std::size_t begin, std::size_t end) {
                if (held_.load(std::memory_order_relaxed) > maxInfluences_)
                    return;
                InfluenceTable& part = parts[begin / kGrain];
                steps_.computeRange(first + begin, first + end, part);
                held_ += part.InfluenceCount();
                computed[begin / kGrain] = 1;
                done_ += end - begin;
            },
            [&] {
                if (steps_.progress)
                    steps_.progress(done_.load(std::memory_order_relaxed));
            });
        for (std::size_t r = 0; r < ranges; ++r) {
            if (computed[r]) {
                if (!AppendUntilLimit(parts[r], influences_, total_, maxInfluences_))
                    return false;
                parts[r] = InfluenceTable();
                continue;
            }
            for (std::size_t k = r * kGrain; k < std::min(count, (r + 1) * kGrain); ++k) {
                InfluenceTable one;
                steps_.computeRange(first + k, first + k + 1, one);
                if (!AppendUntilLimit(one, influences_, total_, maxInfluences_))
                    return false;
            }
        }
        return true;
    }

  private:
    const InfluenceListSteps& steps_;
    InfluenceTable& influences_;
    const std::size_t maxInfluences_;
    std::size_t total_ = 0;
    std::atomic<std::size_t> held_{0}, done_{0};
};

}  // namespace

bool ComputeInfluenceLists(std::size_t count, const InfluenceListSteps& steps,
                           InfluenceTable& influences, std::size_t maxInfluences) {
    influences.Reserve(influences.size() + count, influences.InfluenceCount());
    ListComputation computation(steps, influences, maxInfluences);
    for (std::size_t first = 0; first < count; first += kWave) {
        if (!computation.Wave(first, std::min(kWave, count - first)))
            return false;
    }
    return true;
}
