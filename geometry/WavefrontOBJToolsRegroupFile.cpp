// Two regroupings that read their regions from a file of their own instead of a figure's
// groups.txt: half-spaces bounded by planes, or the nearest sphere relative to its radius.
//
// Plane file: records of a name line, nine numbers (points A, P and B, hundredths of a model
// unit, separated by any blanks or line ends; the rest of the last number line is ignored) and
// a second name line; they give the plane {name, P, A - P} and, with a second name, {second
// name, P, B - P}. Sphere file: records of a name line and the numbers x y z radius (model
// units) on the next line. Empty lines and "#SKIRT#" between records are skipped. Lines are read
// whole; numbers in the "C" format.
#include <algorithm>
#include <optional>

#include "geometry/FaceCentroid.h"
#include "geometry/TextCursor.h"
#include "geometry/TextUtils.h"
#include "geometry/UnlistedGroups.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/WholeFile.h"

namespace {

const char* const kSkirtGroups[] = {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"};
constexpr const char* kSkirtMark = "#SKIRT#";

struct RegionFile {
    std::vector<group> records;
    std::vector<std::string> groupNames;  // skirt groups first in skirt mode
    std::string brokenRecord;             // the record a number failed in; "" when none did
};

// In skirt mode only what follows the first "#SKIRT#" line counts (nothing when there is none).
void StartRecords(TextCursor& cursor, bool skirtMode, RegionFile& file) {
    if (!skirtMode)
        return;
    std::string line;
    while (cursor.ReadLine(line) && line != kSkirtMark) {
    }
    file.groupNames.assign(std::begin(kSkirtGroups), std::end(kSkirtGroups));
}

bool NextName(TextCursor& cursor, std::string& name) {
    while (cursor.ReadLine(name)) {
        if (!name.empty() && name != kSkirtMark)
            return true;
    }
    return false;
}

bool ReadNumbers(TextCursor& cursor, double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!cursor.ExtractDouble(values[i]))
            return false;
    }
    cursor.SkipLine();
    return true;
}

RegionFile ParsePlanes(std::string_view text, bool skirtMode) {
    RegionFile file;
    TextCursor cursor(text);
    StartRecords(cursor, skirtMode, file);
    std::string first;
    while (NextName(cursor, first)) {
        double n[9];
        if (!ReadNumbers(cursor, n, 9)) {
            file.brokenRecord = first;
            break;
        }
        std::string second;
        cursor.ReadLine(second);  // "" at the end of the file
        const Vector a = Vector(n[0], n[1], n[2]) / 100.0;
        const Vector p = Vector(n[3], n[4], n[5]) / 100.0;
        const Vector b = Vector(n[6], n[7], n[8]) / 100.0;
        file.records.push_back({first, p, a - p, 0.0});
        AddUniqueName(file.groupNames, first);
        if (!second.empty()) {
            file.records.push_back({second, p, b - p, 0.0});
            AddUniqueName(file.groupNames, second);
        }
    }
    return file;
}

RegionFile ParseSpheres(std::string_view text, bool skirtMode) {
    RegionFile file;
    TextCursor cursor(text);
    StartRecords(cursor, skirtMode, file);
    std::string name;
    while (NextName(cursor, name)) {
        double n[4];
        if (!ReadNumbers(cursor, n, 4)) {
            file.brokenRecord = name;
            break;
        }
        file.records.push_back({name, Vector(n[0], n[1], n[2]), zeroVector, n[3]});
        // Listed once even when several spheres share the name: the writer writes a group's
        // faces once per time the group is listed.
        AddUniqueName(file.groupNames, name);
    }
    return file;
}

// The file's regions, or nothing (said in the debug log) when it gives none to regroup by.
std::optional<RegionFile> LoadRegions(const std::string& path, bool skirtMode, bool planes,
                                      const ReportSink& reports) {
    const std::optional<std::string> text = platform::LoadWholeFile(path);
    if (!text) {
        reports.LogLine("\tCould not read " + path + "; the mesh keeps its groups");
        return std::nullopt;
    }
    RegionFile file = planes ? ParsePlanes(*text, skirtMode) : ParseSpheres(*text, skirtMode);
    if (!file.brokenRecord.empty()) {
        reports.LogLine("\tReading " + path + " stopped at \"" + file.brokenRecord +
                        "\" (a number did not read or the file ended); the records before "
                        "it are used");
    }
    if (file.records.empty()) {
        reports.LogLine("\tNo regions in " + path + "; the mesh keeps its groups");
        return std::nullopt;
    }
    return file;
}

// A chosen left name on a right face (or the reverse) keeps the face's side.
std::string OnSideOf(const std::string& current, std::string chosen) {
    if (current.empty() || chosen.empty())
        return chosen;
    const char c = current[0], n = chosen[0];
    if ((c == 'r' && n == 'l') || (c == 'l' && n == 'r') || (c == 'R' && n == 'L') ||
        (c == 'L' && n == 'R'))
        chosen[0] = c;
    return chosen;
}

void Assign(WavefrontOBJ& mesh, std::size_t face, const std::string& chosen, bool skirtMode) {
    std::string& current = mesh.faceGroups[face];
    if (skirtMode && current.compare(0, 5, "skirt") == 0)
        return;
    current = OnSideOf(current, chosen);
}

// The writer writes only listed groups: say which faces that leaves out, and how many.
void LogGroupsLeftOut(const WavefrontOBJ& mesh, const std::string& path,
                      const ReportSink& reports) {
    for (const auto& [name, count] : UnlistedFaceGroups(mesh)) {
        // Appended piece by piece: "\t" + std::to_string(...) trips a false -Wrestrict in GCC 12.
        std::string line = "\t";
        line += std::to_string(count);
        line += " faces of the group \"" + name + "\", which " + path +
                " does not name: they are not written";
        reports.LogLine(line);
    }
}

void ReportProgress(const ReportSink& reports, std::size_t face, std::size_t count) {
    if (face % 100 == 0)
        reports.SetProgress(static_cast<double>(face) / static_cast<double>(count));
}

std::size_t FaceCount(const WavefrontOBJ& mesh) {
    return std::min(mesh.faces.size(), mesh.faceGroups.size());
}

// The planes of each name of the list, by the name's position.
std::vector<std::vector<const group*>> PlanesByName(const RegionFile& file) {
    std::vector<std::vector<const group*>> planes(file.groupNames.size());
    for (const group& record : file.records) {
        for (std::size_t k = 0; k < file.groupNames.size(); ++k) {
            if (file.groupNames[k] == record.name)
                planes[k].push_back(&record);
        }
    }
    return planes;
}

// The last name of the list on the positive side of all its planes; -1 when none is.
int LastPassingName(const std::vector<std::vector<const group*>>& planes, const Vector& point) {
    for (std::size_t k = planes.size(); k-- > 0;) {
        bool passes = true;
        for (const group* plane : planes[k]) {
            if (Vector::Dot(point - plane->center, plane->direction) < 0.0) {
                passes = false;
                break;
            }
        }
        if (passes)
            return static_cast<int>(k);
    }
    return -1;
}

// The sphere nearest relative to its radius; in skirt mode a "hip" sphere wins outright for a
// point below its lowest point.
std::size_t ChosenSphere(const std::vector<group>& spheres, const Vector& point, bool skirtMode) {
    auto ratio = [&point](const group& s) { return (point - s.center).Length() / s.radius; };
    std::size_t choice = 0;
    double best = ratio(spheres[0]);
    for (std::size_t k = 0; k < spheres.size(); ++k) {
        const group& sphere = spheres[k];
        if (skirtMode && sphere.name == "hip" && sphere.center.y - sphere.radius > point.y) {
            choice = k;
            best = 0.0;
        }
        const double own = ratio(sphere);
        if (own < best) {
            choice = k;
            best = own;
        }
    }
    return choice;
}

}  // namespace

void WavefrontOBJ::RegroupByPlaneFile(const std::string& path, bool skirtMode,
                                      const ReportSink& reports) {
    const std::optional<RegionFile> file = LoadRegions(path, skirtMode, true, reports);
    if (!file)
        return;
    reports.SetProgress(0.0);
    groups = file->groupNames;
    const auto planes = PlanesByName(*file);
    const std::size_t count = FaceCount(*this);
    int previous = -1;  // the name chosen for the last face that had one
    for (std::size_t i = 0; i < count; ++i) {
        ReportProgress(reports, i, count);
        const std::optional<Vector> centroid = FaceCentroid(*this, faces[i]);
        if (!centroid)
            continue;  // no position to classify: the face keeps its group
        const int chosen = LastPassingName(planes, *centroid);
        if (chosen >= 0)
            previous = chosen;
        if (previous < 0)
            continue;  // nothing chosen yet: the face keeps its group
        Assign(*this, i, file->groupNames[previous], skirtMode);
    }
    LogGroupsLeftOut(*this, path, reports);
}

void WavefrontOBJ::RegroupBySphereFile(const std::string& path, bool skirtMode,
                                       const ReportSink& reports) {
    const std::optional<RegionFile> file = LoadRegions(path, skirtMode, false, reports);
    if (!file)
        return;
    reports.SetProgress(0.0);
    groups = file->groupNames;
    const std::size_t count = FaceCount(*this);
    for (std::size_t i = 0; i < count; ++i) {
        ReportProgress(reports, i, count);
        const std::optional<Vector> centroid = FaceCentroid(*this, faces[i]);
        if (!centroid)
            continue;  // no position to classify: the face keeps its group
        const group& sphere = file->records[ChosenSphere(file->records, *centroid, skirtMode)];
        Assign(*this, i, sphere.name, skirtMode);
    }
    LogGroupsLeftOut(*this, path, reports);
}
