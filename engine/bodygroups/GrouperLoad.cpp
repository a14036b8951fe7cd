// Reading groups.txt. Lines are read whole, whatever their length; numbers are read as stream
// extraction reads them (any blanks or line ends between them), in the "C" format. A number that
// does not read ends the reading, as a failed stream would; the record it belongs to is dropped.
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/bodygroups/Grouper.h"
#include "geometry/TextCursor.h"
#include "geometry/TextUtils.h"
#include "platform/WholeFile.h"

namespace {

const char* const kSkirtGroups[] = {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"};

class GroupsFileParser {
  public:
    GroupsFileParser(Grouper& grouper, std::string_view text, bool skirtMode)
        : grouper_(grouper), cursor_(text), registering_(!skirtMode) {
        for (std::size_t i = 0; i < grouper_.boneNames.size(); ++i)
            boneOfName_.emplace(grouper_.boneNames[i], i);
        // Spheres of an earlier load take the planes of this one too.
        for (const GroupSphere& sphere : grouper_.spheres) {
            if (sphere.registeredList != GroupSphere::kNoList)
                listOfName_.emplace(sphere.name, sphere.registeredList);
        }
    }

    // Reads records until the text ends or a record breaks off; returns the broken record.
    std::string Run() {
        std::string line;
        while (cursor_.ReadLine(line)) {
            if (line == "MAPPING") {
                Mapping();
            } else if (line == "SPHERE") {
                if (!Sphere())
                    return broken_;
            } else if (line == "PLANE") {
                if (!Plane())
                    return broken_;
            } else if (line == "#SKIRT#") {
                registering_ = true;
            }
        }
        return "";
    }

  private:
    // The rows end at an empty line or at the end of the text.
    void Mapping() {
        std::string row;
        while (cursor_.ReadLine(row) && !row.empty()) {
            grouper_.mapFrom.push_back(GetField(row, ' ', 1));
            grouper_.mapTo.push_back(GetField(row, ' ', 2));
        }
    }

    bool Numbers(double* values, int count) {
        for (int i = 0; i < count; ++i) {
            if (!cursor_.ExtractDouble(values[i]))
                return false;
        }
        return true;
    }

    bool Break(const std::string& record) {
        broken_ = record;
        return false;
    }

    // Whatever follows the fourth number on its line is left to be read as the next line.
    bool Sphere() {
        std::string name;
        if (!cursor_.ReadLine(name))
            return Break("SPHERE");
        double n[4];
        if (!Numbers(n, 4))
            return Break("SPHERE \"" + name + "\"");
        GroupSphere sphere;
        sphere.center = Vector(n[0], n[1], n[2]) / 100.0;
        sphere.radius = n[3] * 0.01;
        sphere.name = name;
        JoinList(sphere);
        grouper_.spheres.push_back(std::move(sphere));
        return true;
    }

    // The sphere gets the planes registered for its name from now on.
    void JoinList(GroupSphere& sphere) {
        const auto [found, added] =
            listOfName_.emplace(sphere.name, grouper_.registeredPlanes.size());
        if (added)
            grouper_.registeredPlanes.emplace_back();
        sphere.registeredList = found->second;
        sphere.firstRegistered = grouper_.registeredPlanes[found->second].size();
    }

    std::size_t BoneId(const std::string& name) {
        const auto [found, added] = boneOfName_.emplace(name, grouper_.boneNames.size());
        if (added)
            grouper_.boneNames.push_back(name);
        return found->second;
    }

    bool Plane() {
        std::string nameA;
        if (!cursor_.ReadLine(nameA))
            return Break("PLANE");
        const std::string record = "PLANE \"" + nameA + "\"";
        double n[9];
        if (!Numbers(n, 9))
            return Break(record);
        std::string rest, nameB;
        if (!cursor_.ReadLine(rest) || !cursor_.ReadLine(nameB))
            return Break(record);
        if (!registering_)
            return true;  // the sphere names that follow are read as ordinary lines

        const Vector q = Vector(n[0], n[1], n[2]) / 100.0;
        const Vector p = Vector(n[3], n[4], n[5]) / 100.0;
        const Vector r = Vector(n[6], n[7], n[8]) / 100.0;
        const JointPlane planeA{nameA, p, q, q - p};
        const JointPlane planeB{nameB, p, r, r - p};
        AddUniqueName(grouper_.groupNames, nameA);
        AddUniqueName(grouper_.groupNames, nameB);
        const std::size_t boneA = BoneId(nameA), boneB = BoneId(nameB);
        // A sphere named twice in one record gets its planes once: the same plane again would
        // change no answer, only multiply the tables.
        std::unordered_set<std::string> named;
        std::string sphereName;
        while (cursor_.ReadLine(sphereName) && !sphereName.empty()) {
            const auto list = listOfName_.find(sphereName);
            if (list == listOfName_.end() || !named.insert(sphereName).second)
                continue;
            std::vector<RegisteredPlane>& planes = grouper_.registeredPlanes[list->second];
            planes.push_back({planeA, boneA});
            planes.push_back({planeB, boneB});
        }
        return true;
    }

    Grouper& grouper_;
    std::unordered_map<std::string, std::size_t> listOfName_;  // into registeredPlanes
    std::unordered_map<std::string, std::size_t> boneOfName_;  // into boneNames
    TextCursor cursor_;
    bool registering_;
    std::string broken_;
};

}  // namespace

GroupsFileReading Grouper::Parse(std::string_view text, bool skirtMode) {
    groupNames.clear();
    if (skirtMode)
        groupNames.assign(std::begin(kSkirtGroups), std::end(kSkirtGroups));
    GroupsFileReading reading;
    reading.opened = true;
    reading.brokenRecord = GroupsFileParser(*this, text, skirtMode).Run();
    return reading;
}

GroupsFileReading Grouper::Load(const std::string& path, bool skirtMode) {
    const std::optional<std::string> text = platform::LoadWholeFile(path);
    GroupsFileReading reading =
        Parse(text ? std::string_view(*text) : std::string_view(), skirtMode);
    reading.opened = text.has_value();
    if (!grouperDumpPath.empty())
        DumpTables(grouperDumpPath);
    return reading;
}
