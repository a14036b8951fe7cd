// The kit's groups.txt read by the body-group classifier, to check that it sorts the figure's own
// surface into its body parts and a skirt into the skirt groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/bodygroups/Grouper.h"
#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/GroupsFile.h"

namespace figurekit {
namespace {

// The classifier of the conversion, loaded from the kit's text; faces are asked with no current
// group, so only the planes and the mapping decide.
Grouper Classifier(const std::string& text, bool skirtMode) {
    Grouper grouper;
    const GroupsFileReading reading = grouper.Parse(text, skirtMode);
    EXPECT_EQ(reading.brokenRecord, "");
    return grouper;
}

Vector Centroid(const WavefrontOBJ& mesh, std::size_t face) {
    Vector sum;
    for (const facePoint& corner : mesh.faces[face]) sum += mesh.vertices[corner.vertexIndex];
    return sum / static_cast<double>(mesh.faces[face].size());
}

class GroupsFileForFigure : public testing::TestWithParam<int> {};

TEST_P(GroupsFileForFigure, SortsTheFiguresSurfaceIntoItsBodyParts) {
    const FigureSpec& figure = KitFigures()[GetParam()];
    const Grouper classifier = Classifier(GroupsFileText(MakeSkeleton(figure)), false);
    const BodyTemplate t = BuildTemplate(figure, 1, 1);
    std::size_t agree = 0;
    for (std::size_t f = 0; f < t.mesh.faces.size(); ++f)
        agree += classifier.GroupFor(Centroid(t.mesh, f), "", -1) == t.mesh.faceGroups[f];
    EXPECT_GT(static_cast<double>(agree) / t.mesh.faces.size(), 0.9) << figure.name;
    for (int part = 0; part < kPartCount; ++part)
        EXPECT_NE(
            std::find(classifier.groupNames.begin(), classifier.groupNames.end(), PartName(part)),
            classifier.groupNames.end())
            << PartName(part);
}

TEST_P(GroupsFileForFigure, PutsEveryFaceOfASkirtIntoARegisteredGroup) {
    const FigureSpec& figure = KitFigures()[GetParam()];
    const Grouper classifier = Classifier(GroupsFileText(MakeSkeleton(figure)), true);
    // The skirt made for the first figure, as a conversion brings it to this one.
    const Garment skirt = MakeSkirt(MakeSkeleton(figure));
    std::set<std::string> used;
    for (std::size_t f = 0; f < skirt.mesh.faces.size(); ++f) {
        const std::string group = classifier.GroupFor(Centroid(skirt.mesh, f), "", -1);
        ASSERT_NE(std::find(classifier.groupNames.begin(), classifier.groupNames.end(), group),
                  classifier.groupNames.end())
            << "face " << f << " gets \"" << group << "\"";
        used.insert(group);
    }
    for (const char* panel : {"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"})
        EXPECT_EQ(used.count(panel), 1u) << panel;
}

INSTANTIATE_TEST_SUITE_P(Figures, GroupsFileForFigure, testing::Values(0, 1, 2));

}  // namespace
}  // namespace figurekit
