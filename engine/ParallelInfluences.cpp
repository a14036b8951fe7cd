#include "engine/ParallelInfluences.h"

#include <atomic>
#include <vector>

#include "platform/ParallelFor.h"

namespace {

constexpr std::size_t kGrain = 32;  // lists computed one after another on one thread

}  // namespace

bool ComputeInfluenceLists(std::size_t count, const InfluenceListSteps& steps,
                           InfluenceTable& influences, std::size_t maxInfluences) {
    std::vector<InfluenceList> lists(count);
    std::vector<char> computed(count, 0);
    // Once the lists computed so far pass the limit the run stops somewhere before the last,
    // so the ranges not begun yet are left to the appending below, which stops where one
    // thread would: the memory stays bounded as it does on one thread.
    std::atomic<std::size_t> held{0}, done{0};
    platform::ParallelFor(
        count, kGrain,
        [&](std::size_t begin, std::size_t end) {
            if (held.load(std::memory_order_relaxed) > maxInfluences)
                return;
            steps.computeRange(begin, end, lists.data() + begin);
            std::size_t added = 0;
            for (std::size_t k = begin; k < end; ++k) {
                added += lists[k].size();
                computed[k] = 1;
            }
            held += added;
            done += end - begin;
        },
        [&] {
            if (steps.progress)
                steps.progress(done.load(std::memory_order_relaxed));
        });
    influences.reserve(influences.size() + count);
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (!computed[k])
            steps.computeRange(k, k + 1, &lists[k]);
        total += lists[k].size();
        influences.push_back(std::move(lists[k]));
        if (total > maxInfluences)
            return false;
    }
    return true;
}
