#pragma once
// One half of a joint between two body groups: the plane through the joint and the side of it
// that belongs to the group of the same name.
#include <string>

#include "geometry/Vector.h"

struct JointPlane {
    std::string name;  // the group on the positive side
    Vector origin;     // a point of the plane
    Vector point;      // a point on the positive side
    Vector normal;     // point - origin, not normalised

    // A point on the plane itself counts as on the positive side.
    bool HasOnPositiveSide(const Vector& p) const { return Vector::Dot(p - origin, normal) >= 0.0; }
};
