#include "engine/ParallelInfluences.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/ParallelFor.h"

namespace {

constexpr std::size_t kGrain = 32;  // lists computed one after another on one thread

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

}  // namespace

bool ComputeInfluenceLists(std::size_t count, const InfluenceListSteps& steps,
                           InfluenceTable& influences, std::size_t maxInfluences) {
    // One table per range of ParallelFor (range r starts at r * kGrain), each sized exactly.
    const std::size_t ranges = (count + kGrain - 1) / kGrain;
    std::vector<InfluenceTable> parts(ranges);
    std::vector<char> computed(ranges, 0);
    // Once the lists computed so far pass the limit the run stops somewhere before the last,
    // so the ranges not begun yet are left to the appending below, which stops where one
    // thread would: the memory stays bounded as it does on one thread.
    std::atomic<std::size_t> held{0}, done{0};
    platform::ParallelFor(
        count, kGrain,
        [&](std::size_t begin, std::size_t end) {
            if (held.load(std::memory_order_relaxed) > maxInfluences)
                return;
            InfluenceTable part;
            steps.computeRange(begin, end, part);
            held += part.InfluenceCount();
            parts[begin / kGrain] = part;  // a copy without the growth's spare room
            computed[begin / kGrain] = 1;
            done += end - begin;
        },
        [&] {
            if (steps.progress)
                steps.progress(done.load(std::memory_order_relaxed));
        });
    std::size_t computedInfluences = 0;
    for (const InfluenceTable& part : parts) computedInfluences += part.InfluenceCount();
    influences.Reserve(influences.size() + count, influences.InfluenceCount() + computedInfluences);
    std::size_t total = 0;
    for (std::size_t r = 0; r < ranges; ++r) {
        if (computed[r]) {
            if (!AppendUntilLimit(parts[r], influences, total, maxInfluences))
                return false;
            parts[r] = InfluenceTable();
            continue;
        }
        for (std::size_t k = r * kGrain; k < std::min(count, (r + 1) * kGrain); ++k) {
            InfluenceTable one;
            steps.computeRange(k, k + 1, one);
            if (!AppendUntilLimit(one, influences, total, maxInfluences))
                return false;
        }
    }
    return true;
}
