#pragma once
// A candidate body group within one region of the figure, bounded by joint planes.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/bodygroups/JointPlane.h"

struct GroupBone {
    std::string name;  // the group it yields
    std::vector<JointPlane> planes;

    // On the positive side of every plane; a bone without planes holds every point.
    bool Holds(const Vector& p) const {
        return std::all_of(planes.begin(), planes.end(),
                           [&p](const JointPlane& plane) { return plane.HasOnPositiveSide(p); });
    }
};
