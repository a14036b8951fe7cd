#pragma once
// A region of the figure (a sphere around a body part) with the bones that divide it.
#include <string>
#include <vector>

#include "engine/GroupBone.h"
#include "geometry/Vector.h"

struct GroupSphere {
    Vector center;        // model units (the file's hundredths divided by 100)
    double radius = 0.0;  // model units; a sphere whose radius is not above 0 is never nearest
    std::string name;
    std::vector<GroupBone> bones;  // in order of creation; the last one that holds a point wins

    // Appends the plane to every bone named boneName, or appends a new bone (boneName, [plane])
    // when the sphere has none of that name.
    void AddPlane(const std::string& boneName, const JointPlane& plane);
};
