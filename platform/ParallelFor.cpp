#include "platform/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::atomic<int> workerThreads{0};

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
    const std::size_t ranges = (count + grain - 1) / grain;
    const int threads = workerThreads;
    // An exception must not leave a parallel region: each range keeps its own.
    std::vector<std::exception_ptr> failures(ranges);
    const std::thread::id caller = std::this_thread::get_id();
    auto run = [&](std::size_t r) {
        try {
            body(r * grain, std::min(count, (r + 1) * grain));
            if (onCallingThread && std::this_thread::get_id() == caller)
                onCallingThread();
        } catch (...) {
            failures[r] = std::current_exception();
        }
    };
    const auto last = static_cast<std::ptrdiff_t>(ranges);
    if (ranges <= 1 || threads == 1) {
        for (std::size_t r = 0; r < ranges; ++r) run(r);
    } else if (threads > 0) {
#ifdef _OPENMP
#pragma omp parallel for schedule(dynamic, 1) num_threads(threads)
#endif
        for (std::ptrdiff_t r = 0; r < last; ++r) run(static_cast<std::size_t>(r));
    } else {
#ifdef _OPENMP
#pragma omp parallel for schedule(dynamic, 1)
#endif
        for (std::ptrdiff_t r = 0; r < last; ++r) run(static_cast<std::size_t>(r));
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace platform
