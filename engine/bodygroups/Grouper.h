#pragma once
// The body-group classifier of a figure, loaded from its groups.txt: regions (spheres), within
// each region candidate groups (bones) bounded by joint planes, a rule that keeps a garment's
// own side and finger segment, and a table from region names to groups for points that no bone
// holds. WavefrontOBJ::Regroup loads one per call (through FigureBodyGroups) and asks it for the
// group of every face.
//
// groups.txt is read line by line. A line that equals a keyword exactly starts a record:
//   "MAPPING"  rows "sphereName groupName" (fields split on single blanks) up to an empty line
//   "SPHERE"   a name line, then x y z radius (hundredths of a model unit)
//   "PLANE"    a name line A, nine numbers Q P R (hundredths), a name line B, then (while
//              planes are registered) the names of the spheres it divides, up to an empty line
//   "#SKIRT#"  planes are registered from here on
// Numbers are separated by any blanks or line ends, in the "C" format. Outside skirt mode planes
// are registered from the start, so every PLANE record counts; in skirt mode only those after
// "#SKIRT#" do. Every other line outside a record is ignored.
#include <string>
#include <string_view>
#include <vector>

#include "engine/bodygroups/GroupSphere.h"

// How a body-group file was read; Load and Parse report nothing themselves.
struct GroupsFileReading {
    bool opened = false;
    // The record at which reading stopped early, e.g. "SPHERE \"hip\"": its numbers did not read
    // or the file ended inside it. It is dropped; the records before it stay. "" when the file
    // was read to its end.
    std::string brokenRecord;
};

// A plane as a PLANE record registered it for a sphere name, with the bone it belongs to.
struct RegisteredPlane {
    JointPlane plane;
    std::size_t bone = 0;  // index into Grouper::boneNames
};

class Grouper {
  public:
    std::vector<std::string> groupNames;  // skirt groups first in skirt mode, then plane names
    std::vector<GroupSphere> spheres;     // in file order
    std::vector<std::string> mapFrom;     // sphere names of the MAPPING rows
    std::vector<std::string> mapTo;       // parallel to mapFrom: the groups they map to

    // Per sphere name, every plane registered for it, once per record, in file order: a file
    // that names a sphere again and again, or many spheres of one name, cannot multiply them.
    std::vector<std::vector<RegisteredPlane>> registeredPlanes;
    std::vector<std::string> boneNames;  // the distinct bone names of registeredPlanes

    // A sphere's bones in order of creation: its own bones, then those its registered planes
    // make (a bone per plane name, in order of first appearance, with every plane of its name).
    std::vector<GroupBone> BonesOf(std::size_t sphere) const;

    // Fills the classifier from a body-group file (Windows-form path). A file that cannot be
    // opened loads nothing but the skirt groups in skirt mode. Writes the debug dump when
    // grouperDumpPath is set, whether or not the file could be read.
    GroupsFileReading Load(const std::string& path, bool skirtMode);
    // The same from the file's text; empties only groupNames first.
    GroupsFileReading Parse(std::string_view text, bool skirtMode);

    // The sphere nearest to the point relative to its radius (the first of equal ratios), or -1
    // when there is none.
    int NearestSphere(const Vector& point) const;

    // The group for a point whose face now has currentGroup. sphereIndex -1 takes the nearest
    // sphere. Without a sphere to consult (none loaded, or an index outside the list) the face
    // keeps currentGroup, as it does when the winning bone is "NOBONE".
    std::string GroupFor(const Vector& point, const std::string& currentGroup,
                         int sphereIndex) const;

    // The tables as text, for debugging; false when the file could not be written whole.
    bool DumpTables(const std::string& path) const;

  private:
    // The name of the last bone made from the registered planes that holds the point, or null.
    const std::string* LastRegisteredBoneHolding(const GroupSphere& sphere,
                                                 const Vector& point) const;

    // Per-query scratch, per bone name: the query that last met it, where it was first met,
    // whether a plane of it failed.
    mutable std::vector<std::size_t> metInQuery_, firstMet_;
    mutable std::vector<char> failed_;
    mutable std::size_t query_ = 0;
};

// Where every Grouper::Load writes its debug dump (Windows form); "" (the default) writes none.
extern std::string grouperDumpPath;
