// The classifier's answers: the nearest sphere, the last bone of it that holds the point, the
// rules that keep the garment's side and limb, and the mapping table as the fallback.
#include "engine/bodygroups/Grouper.h"

#include <algorithm>

namespace {

// Applied in this order, each to the first letter as the rules before it left it: a group of
// the opposite side takes the side of the current group in its own letter case.
struct SideRule {
    char current;
    char found;
    char becomes;
};
constexpr SideRule kSideRules[] = {{'r', 'l', 'r'}, {'l', 'r', 'l'}, {'R', 'L', 'R'},
                                   {'L', 'R', 'L'}, {'r', 'L', 'R'}, {'l', 'R', 'L'},
                                   {'R', 'l', 'r'}, {'L', 'r', 'l'}};

void KeepSide(const std::string& current, std::string& found) {
    for (const SideRule& rule : kSideRules) {
        if (current.front() == rule.current && found.front() == rule.found)
            found.front() = rule.becomes;
    }
}

// A side letter first and a segment number 1 to 4 last, as in "rIndex2".
bool IsSegmentOfASide(const std::string& group) {
    if (group.size() < 2)
        return false;
    const char first = group.front(), last = group.back();
    const bool side = first == 'r' || first == 'l' || first == 'R' || first == 'L';
    return side && last >= '1' && last <= '4';
}

// The face keeps its own limb (its finger) and takes the segment that the planes found.
void KeepLimb(const std::string& current, std::string& found) {
    if (!IsSegmentOfASide(current) || !IsSegmentOfASide(found))
        return;
    found = found.front() + current.substr(1, current.size() - 2) + found.back();
}

}  // namespace

std::vector<GroupBone> Grouper::BonesOf(std::size_t sphereIndex) const {
    const GroupSphere& sphere = spheres.at(sphereIndex);
    std::vector<GroupBone> bones = sphere.bones;
    if (sphere.registeredList >= registeredPlanes.size())
        return bones;
    const std::vector<RegisteredPlane>& planes = registeredPlanes[sphere.registeredList];
    std::vector<std::size_t> boneOfName(boneNames.size(), GroupSphere::kNoList);
    for (std::size_t i = sphere.firstRegistered; i < planes.size(); ++i) {
        std::size_t& bone = boneOfName[planes[i].bone];
        if (bone == GroupSphere::kNoList) {
            bone = bones.size();
            bones.push_back({boneNames[planes[i].bone], {}});
        }
        bones[bone].planes.push_back(planes[i].plane);
    }
    return bones;
}

const std::string* Grouper::LastRegisteredBoneHolding(const GroupSphere& sphere,
                                                      const Vector& point) const {
    if (sphere.registeredList >= registeredPlanes.size())
        return nullptr;
    const std::vector<RegisteredPlane>& planes = registeredPlanes[sphere.registeredList];
    if (metInQuery_.size() < boneNames.size()) {
        metInQuery_.resize(boneNames.size(), 0);
        firstMet_.resize(boneNames.size(), 0);
        failed_.resize(boneNames.size(), 0);
    }
    // Bones are made in order of their first plane; a bone holds the point when every one of
    // its planes does, and the last such bone wins.
    ++query_;
    for (std::size_t i = sphere.firstRegistered; i < planes.size(); ++i) {
        const std::size_t bone = planes[i].bone;
        if (metInQuery_[bone] != query_) {
            metInQuery_[bone] = query_;
            firstMet_[bone] = i;
            failed_[bone] = 0;
        }
        if (!failed_[bone] && !planes[i].plane.HasOnPositiveSide(point))
            failed_[bone] = 1;
    }
    const std::string* winner = nullptr;
    for (std::size_t i = sphere.firstRegistered; i < planes.size(); ++i) {
        const std::size_t bone = planes[i].bone;
        if (firstMet_[bone] == i && !failed_[bone])
            winner = &boneNames[bone];
    }
    return winner;
}

int Grouper::NearestSphere(const Vector& point) const {
    double best = 99999999.0;
    int index = -1;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const GroupSphere& sphere = spheres[i];
        // A radius of 0 or less measures nothing: with it the sphere would be infinitely near
        // (or, negative, nearer the farther the point).
        if (!(sphere.radius > 0.0))
            continue;
        const double ratio = (point - sphere.center).Length() / sphere.radius;
        if (ratio < best) {
            best = ratio;
            index = static_cast<int>(i);
        }
    }
    return index;
}

std::string Grouper::GroupFor(const Vector& point, const std::string& currentGroup,
                              int sphereIndex) const {
    if (sphereIndex == -1)
        sphereIndex = NearestSphere(point);
    if (sphereIndex < 0 || static_cast<std::size_t>(sphereIndex) >= spheres.size())
        return currentGroup;
    const GroupSphere& sphere = spheres[sphereIndex];

    const std::string* winner = nullptr;
    for (const GroupBone& bone : sphere.bones) {
        if (bone.Holds(point))
            winner = &bone.name;
    }
    if (const std::string* registered = LastRegisteredBoneHolding(sphere, point))
        winner = registered;
    std::string newGroup = winner != nullptr ? *winner : std::string();
    if (newGroup == "NOBONE")
        return currentGroup;
    if (!currentGroup.empty() && !newGroup.empty()) {
        KeepSide(currentGroup, newGroup);
        KeepLimb(currentGroup, newGroup);
    }
    if (newGroup.empty()) {
        const std::size_t rows = std::min(mapFrom.size(), mapTo.size());
        for (std::size_t i = 0; i < rows; ++i) {
            if (mapFrom[i] == sphere.name)
                newGroup = mapTo[i];
        }
    }
    return newGroup;
}
