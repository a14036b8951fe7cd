#include "engine/influences/ParallelInfluences.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/ParallelFor.h"

namespace {

constexpr std::size_t kGrain = 32;  // lists computed one after another on one thread
// Lists computed in parallel before they are appended: the lists waiting to be appended stay
// a small part of the table, and the table's store grows as the lists come.
constexpr std::size_t kWave = 256 * kGrain;

// Appends the lists of part; false as soon as total passes maxInfluences, with the lists up to
// the one that passed it appended.
bool AppendUntilLimit(const InfluenceTable& part, InfluenceTable& influences, std::size_t& total,
                      std::size_t maxInfluences) {
    if (part.InfluenceCount() <= maxInfluences - std::min(total, maxInfluences)) {
        total += part.InfluenceCount();
        influences.Append(part);
        return true;
    }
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
    ListComputation(std::size_t count, const InfluenceListSteps& steps, InfluenceTable& influences,
                    std::size_t maxInfluences)
        : count_(count), steps_(steps), influences_(influences), maxInfluences_(maxInfluences) {}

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
                // Room for the average list so far, and one more influence a list.
                const std::size_t lists = end - begin;
                const std::size_t average =
                    held_.load(std::memory_order_relaxed) / std::max<std::size_t>(done_.load(), 1);
                part.Reserve(lists, lists * (average + 1));
                steps_.computeRange(first + begin, first + end, part);
                held_ += part.InfluenceCount();
                computed[begin / kGrain] = 1;
                done_ += end - begin;
            },
            [&] {
                if (steps_.progress)
                    steps_.progress(done_.load(std::memory_order_relaxed));
            });
        ReserveAfter(parts, first + count);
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
    // Room for the lists computed up to vertex done, and for the ones to come at their average
    // so far and a quarter more: the store is rarely moved, and room never written to costs
    // address space only.
    void ReserveAfter(const std::vector<InfluenceTable>& parts, std::size_t done) {
        std::size_t computed = 0;
        for (const InfluenceTable& part : parts) computed += part.InfluenceCount();
        const std::size_t needed = influences_.InfluenceCount() + computed;
        if (needed <= influences_.InfluenceCapacity())
            return;
        const std::size_t ours = total_ + computed;
        const double coming = static_cast<double>(ours) / static_cast<double>(done) *
                              static_cast<double>(count_ - done) * 1.25;
        // Never more than the limit lets this run's lists hold.
        const double allowed =
            static_cast<double>(maxInfluences_ - std::min(total_, maxInfluences_));
        const double room = std::min(static_cast<double>(computed) + coming, allowed);
        influences_.Reserve(
            0, influences_.InfluenceCount() + std::max(computed, static_cast<std::size_t>(room)));
    }

    const std::size_t count_;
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
    ListComputation computation(count, steps, influences, maxInfluences);
    for (std::size_t first = 0; first < count; first += kWave) {
        if (!computation.Wave(first, std::min(kWave, count - first)))
            return false;
    }
    return true;
}
