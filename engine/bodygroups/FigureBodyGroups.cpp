/*
 * Adapts Grouper to the classifier interface; Load fills the grouper that GroupFor queries.
 */
#include "engine/bodygroups/FigureBodyGroups.h"

BodyGroupsLoad FigureBodyGroups::Load(const std::string& path, bool skirtMode) {
    const GroupsFileReading reading = grouper_.Load(path, skirtMode);
    // The second value tells whether at least one sphere was loaded.
    return {reading.opened, !grouper_.spheres.empty(), reading.brokenRecord, grouper_.groupNames};
}

std::string FigureBodyGroups::GroupFor(const Vector& point, const std::string& currentGroup) const {
    return grouper_.GroupFor(point, currentGroup, -1);  // the nearest sphere
}
