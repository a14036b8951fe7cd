/*
 * Counts the faces of each unlisted group in one pass over mesh.faceGroups, looking names up in a
 * hash set of mesh.groups.
 */
#include "geometry/UnlistedGroups.h"

#include <algorithm>
#include <unordered_set>

#include "geometry/WavefrontOBJ.h"

std::vector<std::pair<std::string, std::size_t>> UnlistedFaceGroups(const WavefrontOBJ& mesh) {
    const std::unordered_set<std::string> listed(mesh.groups.begin(), mesh.groups.end());
    std::vector<std::pair<std::string, std::size_t>> unlisted;
    for (const std::string& group : mesh.faceGroups) {
        if (listed.count(group) != 0)
            continue;
        // Searching the result itself keeps first-use order; the cost grows with the number of
        // different unlisted groups.
        auto known = std::find_if(unlisted.begin(), unlisted.end(),
                                  [&group](const auto& entry) { return entry.first == group; });
        if (known == unlisted.end())
            unlisted.push_back({group, 1});
        else
            ++known->second;
    }
    return unlisted;
}
