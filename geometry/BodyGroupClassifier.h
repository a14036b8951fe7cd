#pragma once
// What regrouping asks of a figure's body-group classifier, which lives above geometry: load the
// figure's body-group file, then name the group of each face by the face's centroid.
#include <string>
#include <vector>

#include "geometry/Vector.h"

// How loading a body-group file went; the classifier reports nothing itself.
struct BodyGroupsLoad {
    bool opened = false;      // the file could be read
    bool hasRegions = false;  // it gave regions to classify by; without them nothing changes
    // The record at which reading stopped early; "" when the file was read to its end.
    std::string brokenRecord;
    std::vector<std::string> groupNames;  // the mesh's group list once regrouped
};

class BodyGroupClassifier {
  public:
    virtual ~BodyGroupClassifier() = default;

    // Loads the file (Windows-form path) once, before any GroupFor.
    virtual BodyGroupsLoad Load(const std::string& path, bool skirtMode) = 0;
    // The group for a face centroid whose face now has currentGroup.
    virtual std::string GroupFor(const Vector& point, const std::string& currentGroup) const = 0;
};
