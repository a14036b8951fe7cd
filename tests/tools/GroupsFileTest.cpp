// The kit's groups.txt read by the rules of the body-group file, to check that it sorts the
// figure's own surface into its body parts and a skirt into the skirt groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/GroupsFile.h"

namespace figurekit {
namespace {

struct Classifier {
    struct Plane {
        Vector origin, normal;
    };
    struct Bone {
        std::string name;
        std::vector<Plane> planes;
    };
    struct Sphere {
        std::string name;
        Vector center;
        double radius;
        std::vector<Bone> bones;
    };
    std::vector<std::string> names;
    std::vector<Sphere> spheres;
    std::vector<std::pair<std::string, std::string>> mapping;

    static std::string Line(std::istream& in) {
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }
    void Register(const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    void AddPlane(const std::string& sphereName, const std::string& bone, const Plane& plane) {
        for (Sphere& s : spheres) {
            if (s.name != sphereName)
                continue;
            bool found = false;
            for (Bone& b : s.bones)
                if (b.name == bone) {
                    b.planes.push_back(plane);
                    found = true;
                }
            if (!found)
                s.bones.push_back({bone, {plane}});
        }
    }

    Classifier(const std::string& text, bool skirt) {
        std::istringstream in(text);
        bool registering = !skirt;
        if (skirt)
            names = {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"};
        while (in) {
            const std::string keyword = Line(in);
            if (keyword == "SPHERE") {
                Sphere s;
                s.name = Line(in);
                in >> s.center.x >> s.center.y >> s.center.z >> s.radius;
                Line(in);
                s.center = s.center / 100.0;
                s.radius *= 0.01;
                spheres.push_back(s);
            } else if (keyword == "MAPPING") {
                for (std::string row = Line(in); in && !row.empty(); row = Line(in))
                    mapping.push_back(
                        {row.substr(0, row.find(' ')), row.substr(row.find(' ') + 1)});
            } else if (keyword == "PLANE") {
                const std::string a = Line(in);
                Vector q, p, r;
                in >> q.x >> q.y >> q.z >> p.x >> p.y >> p.z >> r.x >> r.y >> r.z;
                Line(in);
                const std::string b = Line(in);
                if (!registering)
                    continue;
                p = p / 100.0;
                const Plane planeA{p, q / 100.0 - p}, planeB{p, r / 100.0 - p};
                Register(a);
                Register(b);
                for (std::string sphere = Line(in); in && !sphere.empty(); sphere = Line(in)) {
                    AddPlane(sphere, a, planeA);
                    AddPlane(sphere, b, planeB);
                }
            } else if (keyword == "#SKIRT#") {
                registering = true;
            }
        }
    }

    std::string GroupFor(const Vector& point) const {
        int best = -1;
        double ratio = 99999999.0;
        for (std::size_t i = 0; i < spheres.size(); ++i) {
            const double r = (point - spheres[i].center).Length() / spheres[i].radius;
            if (r < ratio) {
                ratio = r;
                best = static_cast<int>(i);
            }
        }
        if (best < 0)
            return "";
        std::string group;
        for (const Bone& bone : spheres[best].bones)
            if (std::all_of(bone.planes.begin(), bone.planes.end(),
                            [&](const Plane& p) { return (point - p.origin).Dot(p.normal) >= 0; }))
                group = bone.name;
        if (group.empty())
            for (const auto& [from, to] : mapping)
                if (from == spheres[best].name)
                    group = to;
        return group;
    }
};

Vector Centroid(const WavefrontOBJ& mesh, std::size_t face) {
    Vector sum;
    for (const facePoint& corner : mesh.faces[face]) sum += mesh.vertices[corner.vertexIndex];
    return sum / static_cast<double>(mesh.faces[face].size());
}

class GroupsFileForFigure : public testing::TestWithParam<int> {};

TEST_P(GroupsFileForFigure, SortsTheFiguresSurfaceIntoItsBodyParts) {
    const FigureSpec& figure = KitFigures()[GetParam()];
    const Classifier classifier(GroupsFileText(MakeSkeleton(figure)), false);
    const BodyTemplate t = BuildTemplate(figure, 1, 1);
    std::size_t agree = 0;
    for (std::size_t f = 0; f < t.mesh.faces.size(); ++f)
        agree += classifier.GroupFor(Centroid(t.mesh, f)) == t.mesh.faceGroups[f];
    EXPECT_GT(static_cast<double>(agree) / t.mesh.faces.size(), 0.9) << figure.name;
    for (int part = 0; part < kPartCount; ++part)
        EXPECT_NE(std::find(classifier.names.begin(), classifier.names.end(), PartName(part)),
                  classifier.names.end())
            << PartName(part);
}

TEST_P(GroupsFileForFigure, PutsEveryFaceOfASkirtIntoARegisteredGroup) {
    const FigureSpec& figure = KitFigures()[GetParam()];
    const Classifier classifier(GroupsFileText(MakeSkeleton(figure)), true);
    // The skirt made for the first figure, as a conversion brings it to this one.
    const Garment skirt = MakeSkirt(MakeSkeleton(figure));
    std::set<std::string> used;
    for (std::size_t f = 0; f < skirt.mesh.faces.size(); ++f) {
        const std::string group = classifier.GroupFor(Centroid(skirt.mesh, f));
        ASSERT_NE(std::find(classifier.names.begin(), classifier.names.end(), group),
                  classifier.names.end())
            << "face " << f << " gets \"" << group << "\"";
        used.insert(group);
    }
    for (const char* panel : {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"})
        EXPECT_EQ(used.count(panel), 1u) << panel;
}

INSTANTIATE_TEST_SUITE_P(Figures, GroupsFileForFigure, testing::Values(0, 1, 2));

}  // namespace
}  // namespace figurekit
