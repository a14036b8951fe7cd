// The debug dump of a loaded classifier: per sphere its name, center and radius, under it a
// tab-indented line per bone and under each bone a line per plane (name, origin, point, normal).
#include <ostream>

#include "engine/bodygroups/Grouper.h"
#include "engine/files/StreamNumberText.h"
#include "platform/ReplacingFile.h"

std::string grouperDumpPath;

namespace {

std::string VectorText(const Vector& v) {
    std::string text = "<";
    text.append(StreamNumberText(v.x)).append(",").append(StreamNumberText(v.y));
    text.append(",").append(StreamNumberText(v.z)).append(">");
    return text;
}

}  // namespace

bool Grouper::DumpTables(const std::string& path) const {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    std::ostream& out = file.Stream();
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const GroupSphere& sphere = spheres[i];
        out << sphere.name << ' ' << VectorText(sphere.center) << ' '
            << StreamNumberText(sphere.radius) << "\r\n";
        for (const GroupBone& bone : BonesOf(i)) {
            out << '\t' << bone.name << "\r\n";
            for (const JointPlane& plane : bone.planes)
                out << "\t\t" << plane.name << ' ' << VectorText(plane.origin) << ' '
                    << VectorText(plane.point) << ' ' << VectorText(plane.normal) << "\r\n";
        }
    }
    return file.Commit();
}
