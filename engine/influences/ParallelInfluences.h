#pragma once
// The influence computations' loop over the clothing vertices, on every core: the lists are
// computed in parallel, then appended in clothing order, stopping where one thread would stop.
// The table is the one thread's, whatever the core count.
#include <cstddef>
#include <functional>

#include "engine/influences/InfluenceTable.h"

struct InfluenceListSteps {
    // Appends to out the lists of clothing vertices begin to end - 1, in order. Runs on several
    // threads at once, each call with a range and a table of its own; it must report nothing.
    std::function<void(std::size_t begin, std::size_t end, InfluenceTable& out)> computeRange;
    // On the calling thread, now and then while the lists are computed: how many are done (the
    // remaining-time display).
    std::function<void(std::size_t done)> progress;
};

// Appends one list per clothing vertex (count of them) to influences; false as soon as the
// appended lists hold more than maxInfluences in all, with the lists appended until then kept.
bool ComputeInfluenceLists(std::size_t count, const InfluenceListSteps& steps,
                           InfluenceTable& influences, std::size_t maxInfluences);
