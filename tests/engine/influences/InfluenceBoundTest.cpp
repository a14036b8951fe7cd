// The influence table's bound: the kit's garments stay far below it, a mesh that encloses the
// figure stops before anything is written, and an influence file holding more is not used.
#include "engine/influences/InfluenceBound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/influences/GetInfluences.h"
#include "engine/influences/InfluenceFile.h"
#include "engine/influences/Transformer.h"
#include "platform/Path.h"
#include "tests/support/KitMeshes.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/TempFolder.h"

namespace {

// Counts influences, not lists: an empty list adds nothing, so the sum can be set directly against
// InfluenceLimit, which bounds the same quantity for the whole table.
std::size_t Total(const InfluenceTable& table) {
    std::size_t total = 0;
    for (InfluenceView list : table) total += list.size();
    return total;
}

// The limit is used twice here. It is handed to ComputeInfluences, which must finish within it,
// and then compared with five times the count. Multiplying the count instead of dividing the limit
// keeps the comparison in whole numbers, with nothing rounded away.
TEST(InfluenceBound, KitGarmentsNeedAFifthOfTheLimitOrLessAtEveryQuality) {
    const figurekit::Skeleton skeleton = figurekit::MakeSkeleton(figurekit::KitFigures()[0]);
    const WavefrontOBJ garments[] = {figurekit::MakeShirt(skeleton).mesh,
                                     figurekit::MakeSkirt(skeleton).mesh};
    for (int quality = 0; quality < 3; ++quality) {
        const std::vector<Vector> figure = kitmeshes::FigureATemplate(quality);
        for (const WavefrontOBJ& garment : garments) {
            InfluenceTable table;
            // ASSERT rather than EXPECT, because a computation that stopped at the limit leaves no
            // table worth counting, and the small total would pass the next check.
            ASSERT_TRUE(Transformer().ComputeInfluences(
                figure, garment.vertices, table, ReportSink{},
                InfluenceLimit(figure.size(), garment.vertices.size())));
            EXPECT_LT(5 * Total(table), InfluenceLimit(figure.size(), garment.vertices.size()))
                << "quality " << quality << ", " << garment.vertices.size() << " vertices";
        }
    }
}

TEST(InfluenceBound, LimitIsASixteenthOfTheTemplatePerVertexAndAtLeast64) {
    // The division comes first and drops the remainder: 64011 / 16 = 4000.69 becomes 4000, then
    // times 1000 gives 4000000. Multiplying first would give 4000687.
    EXPECT_EQ(InfluenceLimit(64011, 1000), 4000u * 1000);
    // 100 / 16 = 6 lies under the floor, so 64 per vertex applies: 64 x 10 = 640.
    EXPECT_EQ(InfluenceLimit(100, 10), 640u);
    EXPECT_EQ(InfluenceLimit(64011, 0), 0u);
    // The product of 4000 and the largest size_t does not fit. The limit has to stay at the
    // maximum, since a wrapped product could be a small number that refuses ordinary input.
    EXPECT_EQ(InfluenceLimit(64011, std::numeric_limits<std::size_t>::max()),
              std::numeric_limits<std::size_t>::max());
}

// A closed shell three times the figure's size around it, as a mesh made for a far larger
// figure, worn on this one.
std::vector<Vector> EnclosingShell(const std::vector<Vector>& figure) {
    // The sum relies on a default Vector being zero, and the division below relies on the figure
    // having at least one vertex.
    Vector centre;
    for (const Vector& v : figure) centre = centre + v;
    centre = centre / static_cast<double>(figure.size());
    std::vector<Vector> shell;
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            // The half step keeps the rings off the poles, where all 40 points of a ring would
            // coincide: theta starts at 2.25 degrees and ends at 177.75. phi stops at 351 degrees,
            // so the first point of a ring is not repeated. That makes 1600 distinct points.
            const double theta = M_PI * (i + 0.5) / 40, phi = 2 * M_PI * j / 40;
            // The factor 1.5 scales the offset and not the centre, as the product binds before the
            // sum. The shell therefore reaches 1.5 units sideways and close to 1.2 x 1.5 = 1.8
            // units up and down from the centre.
            shell.push_back(centre + Vector(std::sin(theta) * std::cos(phi), std::cos(theta) * 1.2,
                                            std::sin(theta) * std::sin(phi)) *
                                         1.5);
        }
    }
    return shell;
}

// Compares each point with the whole figure, so the expected number owes nothing to the search
// under test. An empty figure gives infinity, and an empty point list gives 0 / 0, which is NaN.
double MeanNearestDistance(const std::vector<Vector>& figure, const std::vector<Vector>& points) {
    double total = 0;
    for (const Vector& p : points) {
        double best = std::numeric_limits<double>::infinity();
        for (const Vector& f : figure) best = std::min(best, (f - p).Length());
        total += best;
    }
    return total / points.size();
}

TEST(InfluenceBound, ClothingThatDoesNotSitOnTheFigureStopsBeforeAnythingIsWritten) {
    TempFolder folder;
    // The folder has to exist, or the missing file checked at the end would prove nothing: a write
    // could have failed for want of a folder.
    ASSERT_TRUE(platform::CreateFolder(folder.Path() + "\\influences"));
    const std::string path = folder.Path() + "\\influences\\Figure A - spot.obj_low.inf";
    const std::vector<Vector> figure = kitmeshes::FigureATemplate(0);
    const std::vector<Vector> shell = EnclosingShell(figure);
    std::ostringstream mean;
    // Default stream formatting, six significant digits. The message is compared as a whole
    // string, so the mean in it must be formatted the same way.
    mean << MeanNearestDistance(figure, shell);
    // Both settings have to stop with the same text and leave neither a table nor a file behind.
    for (bool faster : {false, true}) {
        RecordingReports recorder;
        InfluenceTable table;
        const std::string error =
            GetInfluences(path, figure, shell, table, true, faster, recorder.Reports());
        EXPECT_EQ(error, "The clothing does not sit on the From figure: its vertices are " +
                             mean.str() +
                             " units from the figure's body on average. Choose the figure it was "
                             "made for.");
        EXPECT_TRUE(table.empty());
        EXPECT_EQ(recorder.Logs().back(), "\t" + error);
        EXPECT_FALSE(platform::FileExists(path));
    }
}

// The limit in the messages comes from the floor: 200 / 16 = 12 is raised to 64, and 64 x 10
// vertices = 640. The indices and weights are valid in themselves, so the count alone is the
// reason for refusal.
TEST(InfluenceBound, AFileHoldingMoreThanTheLimitIsNotUsed) {
    // Every one of 10 clothing vertices bound to all 200 template vertices: 2000 > 640.
    std::string text = "10\n";
    for (int i = 0; i < 10; ++i) {
        text += "200\n";
        for (int v = 0; v < 200; ++v) text += std::to_string(v) + " 0.005\n";
    }
    InfluenceTable table;
    EXPECT_EQ(ParseInfluenceText(text, 200, 10, table),
              "it holds more than 640 influences for 10 clothing vertices");
    EXPECT_TRUE(table.empty());
    std::istringstream stream(text);
    EXPECT_EQ(ReadInfluenceStream(stream, 200, 10, table),
              "it holds more than 640 influences for 10 clothing vertices");
}

TEST(InfluenceBound, StreamReaderAgreesWithTheTextReaderAcrossChunks) {
    // Over 64 KiB, so tokens cross the reader's chunks.
    std::string text = "3000\n";
    // The remainders stay below 97 and 89, inside the template of 100, and 6000 influences are far
    // under the limit of 64 x 3000 = 192000, so neither reader has a reason to refuse.
    for (int i = 0; i < 3000; ++i)
        text += "2\n" + std::to_string(i % 97) + " 0.25\n" + std::to_string(i % 89) + " 0.75\n";
    InfluenceTable fromText, fromStream;
    ASSERT_EQ(ParseInfluenceText(text, 100, 3000, fromText), "");
    std::istringstream stream(text);
    ASSERT_EQ(ReadInfluenceStream(stream, 100, 3000, fromStream), "");
    EXPECT_EQ(fromStream, fromText);

    // A single weight of 100002 characters. The message quotes its first 40, "0." and 38 fives, so
    // a damaged file cannot produce an error text of its own size.
    std::istringstream longToken("1\n1\n0 0." + std::string(100000, '5') + "\n");
    EXPECT_EQ(ReadInfluenceStream(longToken, 100, 1, fromStream),
              "list 1 holds the weight \"0." + std::string(38, '5') + "\"");
}

}  // namespace
