#pragma once
// Runs independent work over index ranges on every core (oneTBB; one thread where the build has
// none). Each index belongs to exactly one range and the ranges do not depend on the thread
// count, so work that writes only its own indices gives the same result on any number of cores.
#include <cstddef>
#include <functional>

namespace platform {

// body(begin, end) for consecutive ranges of at most grain indices covering [0, count), in any
// order and at once on several threads; onCallingThread, when given, after each range that the
// calling thread ran (there, and only there, the caller may report). An exception thrown by
// either is rethrown here, after every range has ended (the first in index order, when several
// threw).
void ParallelFor(std::size_t count, std::size_t grain,
                 const std::function<void(std::size_t begin, std::size_t end)>& body,
                 const std::function<void()>& onCallingThread = {});

// Threads for ParallelFor: 0 (the default) is every core; tests and benchmarks set 1 to compare
// with one thread.
void SetWorkerThreads(int threads);
int WorkerThreads();

}  // namespace platform
