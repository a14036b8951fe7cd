/*
 * Cuts an index range into blocks of grain indices and runs a callback on each, on several threads
 * through oneTBB or in a plain loop on the calling thread. ParallelFor fixes the blocks first, so
 * the thread setting decides who runs a block but not where it begins or ends. Exceptions are
 * parked in one slot per block and looked at after the last block has finished.
 */
#include "platform/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#ifdef FITLOOM_HAVE_TBB
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#endif

namespace platform {

namespace {

std::atomic<int> workerThreads{0};

// Every range once, on threads (0: every core) that take one range at a time; the calling thread
// takes ranges too.
template <class Run>
void RunRanges(std::size_t ranges, int threads, const Run& run) {
#ifdef FITLOOM_HAVE_TBB
    auto loop = [&] {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, ranges, 1),
            [&](const tbb::blocked_range<std::size_t>& part) {
                for (std::size_t r = part.begin(); r != part.end(); ++r) run(r);
            },
            tbb::simple_partitioner());
    };
    if (threads > 0) {
        // The arena caps the loop at this many threads; outside it oneTBB uses its default.
        tbb::task_arena arena(threads);
        arena.execute(loop);
    } else {
        loop();
    }
#else
    (void)threads;
    for (std::size_t r = 0; r < ranges; ++r) run(r);
#endif
}

}  // namespace

void SetWorkerThreads(int threads) {
    workerThreads = std::max(threads, 0);
}

int WorkerThreads() {
    return workerThreads;
}

void ParallelFor(std::size_t count, std::size_t grain,
                 const std::function<void(std::size_t begin, std::size_t end)>& body,
                 const std::function<void()>& onCallingThread) {
    grain = std::max<std::size_t>(grain, 1);
    // Rounds up: count 10 with grain 4 gives 13 / 4 = 3 ranges, [0,4), [4,8) and [8,10). Count 0
    // gives none, and body is not called.
    const std::size_t ranges = (count + grain - 1) / grain;
    const int threads = workerThreads;
    // Every range runs even when another throws: each keeps its own failure.
    std::vector<std::exception_ptr> failures(ranges);
    const std::thread::id caller = std::this_thread::get_id();
    auto run = [&](std::size_t r) {
        try {
            body(r * grain, std::min(count, (r + 1) * grain));
            // Inside the try, so a throw here lands in the range's slot too; skipped when body
            // threw.
            if (onCallingThread && std::this_thread::get_id() == caller)
                onCallingThread();
        } catch (...) {
            failures[r] = std::current_exception();
        }
    };
    // One range or one thread needs no scheduler; the ranges then run in index order.
    if (ranges <= 1 || threads == 1) {
        for (std::size_t r = 0; r < ranges; ++r) run(r);
    } else {
        RunRanges(ranges, threads, run);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace platform
