/*
 * Gathers a sphere's planes bone by bone, so that each further plane can only narrow what its bone
 * holds.
 */
#include "engine/GroupSphere.h"

void GroupSphere::AddPlane(const std::string& boneName, const JointPlane& plane) {
    bool found = false;
    for (GroupBone& bone : bones) {
        if (bone.name != boneName)
            continue;
        bone.planes.push_back(plane);
        found = true;
    }
    if (!found)
        bones.push_back({boneName, {plane}});
}
