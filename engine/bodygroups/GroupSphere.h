#pragma once
// A region of the figure (a sphere around a body part) with the bones that divide it.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/bodygroups/GroupBone.h"
#include "geometry/Vector.h"

struct GroupSphere {
    Vector center;        // model units (the file's hundredths divided by 100)
    double radius = 0.0;  // model units; a sphere whose radius is not above 0 is never nearest
    std::string name;
    std::vector<GroupBone> bones;  // in order of creation; the last one that holds a point wins

    // A loaded sphere's bones are not copied into it: they grow from the planes registered for
    // its name after it was read, the entries of Grouper::registeredPlanes[registeredList] from
    // firstRegistered on. Spheres that share a name share that list. They follow bones.
    static constexpr std::size_t kNoList = std::numeric_limits<std::size_t>::max();
    std::size_t registeredList = kNoList;
    std::size_t firstRegistered = 0;
};
