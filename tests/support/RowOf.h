#pragma once
// The row of a list control that shows name, -1 when none does: how a test picks a figure or a
// morph by what a person reads.
#include <algorithm>
#include <string>
#include <vector>

inline int RowOf(const std::vector<std::string>& items, const std::string& name) {
    const auto found = std::find(items.begin(), items.end(), name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
