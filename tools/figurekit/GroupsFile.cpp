#include "tools/figurekit/GroupsFile.h"

#include <algorithm>
#include <vector>

#include "tools/figurekit/KitText.h"

namespace figurekit {

namespace {

constexpr double kFileScale = 100.0;  // the file holds positions in hundredths
constexpr double kPlaneReach = 0.01;  // distance of the side points from the origin

std::string Scaled(const Vector& v) {
    return Num3(v * kFileScale);
}

struct PlaneRecord {
    std::string nameA;  // the group on the side of directionA
    std::string nameB;
    Vector origin;
    Vector directionA;
    Vector directionB;
    std::vector<std::string> spheres;
};

void Write(std::vector<std::string>& out, const PlaneRecord& r) {
    out.push_back("PLANE");
    out.push_back(r.nameA);
    out.push_back(Scaled(r.origin + r.directionA * kPlaneReach) + " " + Scaled(r.origin) + " " +
                  Scaled(r.origin + r.directionB * kPlaneReach));
    out.push_back(r.nameB);
    for (const std::string& sphere : r.spheres) out.push_back(sphere);
    out.push_back("");
}

// The plane between a part and the next one of its chain, at their joint, square to the joint's
// mean direction.
PlaneRecord ChainJoint(const Skeleton& s, int a, int b, std::vector<std::string> spheres) {
    const Vector d = (s.parts[a].Direction() + s.parts[b].Direction()).Normalize();
    return {PartName(a), PartName(b), s.parts[a].end, d * -1.0, d, std::move(spheres)};
}

PlaneRecord ChainJoint(const Skeleton& s, int a, int b) {
    return ChainJoint(s, a, b, {PartName(a), PartName(b)});
}

// Where the collars leave the chest: near the chest's side and above the armpit. Where the two
// disagree neither bone holds the point, and the sphere's mapping decides.
void ChestCollar(const Skeleton& s, int collar, std::vector<PlaneRecord>& records) {
    const double side = s.parts[collar].end.x > 0 ? 1.0 : -1.0;
    const std::vector<std::string> spheres = {"chest", PartName(collar)};
    const Vector flank{side * 0.95 * s.parts[kChest].rv1, s.parts[collar].start.y, 0.0};
    records.push_back({"chest", PartName(collar), flank, {-side, 0, 0}, {side, 0, 0}, spheres});
    const Vector armpit{0.0, s.parts[collar].start.y - s.parts[collar].ru0, 0.0};
    records.push_back({"chest", PartName(collar), armpit, yAxis * -1.0, yAxis, spheres});
}

// Where the thighs leave the hip.
PlaneRecord HipThigh(const Skeleton& s, int thigh) {
    const Vector origin{0.0, s.crotchY, 0.0};
    return {"hip", PartName(thigh), origin, yAxis, yAxis * -1.0, {"hip", PartName(thigh)}};
}

void UpperBody(const Skeleton& s, std::vector<PlaneRecord>& records) {
    records.push_back(ChainJoint(s, kAbdomen, kChest));
    records.push_back(ChainJoint(s, kChest, kNeck));
    records.push_back(ChainJoint(s, kNeck, kHead));
    for (int side = 0; side < 2; ++side) {
        const int collar = side == 0 ? kLCollar : kRCollar;
        ChestCollar(s, collar, records);
        records.push_back(ChainJoint(s, collar, collar + 1));
        records.push_back(ChainJoint(s, collar + 1, collar + 2));
        records.push_back(ChainJoint(s, collar + 2, collar + 3));
    }
}

const std::vector<std::string>& SkirtSpheres() {
    static const std::vector<std::string> spheres = {"hip", "lThigh", "rThigh", "lShin", "rShin"};
    return spheres;
}

// Outside skirt mode every record counts, also those after "#SKIRT#", and a later bone wins:
// the skirt groups are first given a plane that no point of the figure passes.
void CloseSkirtGroups(std::vector<PlaneRecord>& records) {
    const Vector far{0.0, 10.0, 0.0};
    for (auto [a, b] :
         {std::pair{"skirt", "skirtFront"}, {"skirtBack", "skirtLeft"}, {"skirtRight", "skirt"}})
        records.push_back({a, b, far, yAxis, yAxis, SkirtSpheres()});
    records.push_back({"skirt", "skirt", far, yAxis, yAxis, {"abdomen"}});
}

std::vector<PlaneRecord> BodyPlanes(const Skeleton& s) {
    std::vector<PlaneRecord> records;
    CloseSkirtGroups(records);
    records.push_back(ChainJoint(s, kHip, kAbdomen));
    UpperBody(s, records);
    for (int thigh : {kLThigh, kRThigh}) {
        records.push_back(HipThigh(s, thigh));
        records.push_back(ChainJoint(s, thigh, thigh + 1));
        records.push_back(ChainJoint(s, thigh + 1, thigh + 2));
    }
    records.push_back({"lThigh", "rThigh", {0, s.crotchY, 0}, xAxis, xAxis * -1.0, {"hip"}});
    return records;
}

std::vector<PlaneRecord> SkirtPlanes(const Skeleton& s) {
    std::vector<PlaneRecord> records;
    records.push_back(
        {"skirt", "abdomen", s.parts[kHip].end, yAxis * -1.0, yAxis, {"hip", "abdomen"}});
    UpperBody(s, records);

    // Below the band four panels, split by the diagonals through the body's axis.
    const std::vector<std::string>& skirtSpheres = SkirtSpheres();
    const Vector top{0.0, SkirtPanelTop(s), 0.0};
    for (const char* panel : {"skirtFront", "skirtBack", "skirtLeft", "skirtRight"})
        records.push_back({"skirt", panel, top, yAxis, yAxis * -1.0, skirtSpheres});
    const Vector f{0, 0, 1}, l{1, 0, 0};
    auto diagonal = [&](const char* a, Vector da, const char* b) {
        const Vector n = da.Normalize();
        records.push_back({a, b, top, n, n * -1.0, skirtSpheres});
    };
    diagonal("skirtFront", f - l, "skirtLeft");
    diagonal("skirtFront", f + l, "skirtRight");
    diagonal("skirtBack", (f + l) * -1.0, "skirtLeft");
    diagonal("skirtBack", l - f, "skirtRight");

    // The feet stay feet.
    records.push_back(ChainJoint(s, kLShin, kLFoot, {"lFoot"}));
    records.push_back(ChainJoint(s, kRShin, kRFoot, {"rFoot"}));
    return records;
}

}  // namespace

double SkirtPanelTop(const Skeleton& s) {
    return s.crotchY + 0.01;
}

std::string GroupsFileText(const Skeleton& s) {
    std::vector<std::string> out;
    for (int part = 0; part < kPartCount; ++part) {
        const Segment& segment = s.parts[part];
        const double half = (segment.end - segment.start).Length() / 2;
        const double radius = std::max({segment.ru0, segment.rv0, segment.ru1, segment.rv1});
        out.push_back("SPHERE");
        out.push_back(PartName(part));
        out.push_back(Scaled((segment.start + segment.end) / 2.0) + " " +
                      Num((half + radius) * kFileScale));
    }
    out.push_back("MAPPING");
    for (int part = 0; part < kPartCount; ++part)
        out.push_back(std::string(PartName(part)) + " " + PartName(part));
    out.push_back("");
    for (const PlaneRecord& record : BodyPlanes(s)) Write(out, record);
    out.push_back("#SKIRT#");
    for (const PlaneRecord& record : SkirtPlanes(s)) Write(out, record);
    return Lines(out);
}

}  // namespace figurekit
