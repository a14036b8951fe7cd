/*
 * Checks the text written for the difference between a base mesh and a corrected one, and that the
 * fix-morph parser reads it back. Output goes to a string stream, so line ends and number format
 * are compared exactly.
 */
#include "engine/fixmorphs/FixMorphDifWrite.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/fixmorphs/FixMorphFile.h"

namespace {

std::string Written(const std::vector<Vector>& base, const std::vector<Vector>& corrected,
                    std::vector<double>* fractions = nullptr) {
    std::ostringstream out;
    WriteFixMorphDif(out, base, corrected, [fractions](double f) {
        if (fractions != nullptr)
            fractions->push_back(f);
    });
    return out.str();
}

TEST(FixMorphDifWriteTest, WritesMovedVerticesInIndexOrder) {
    const std::vector<Vector> base = {{1, 2, 3}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}};
    // In the third case index 2 moves by 0.25 in y, so its z change of 1e-06 is written too,
    // although alone it would be under the limit. 1234567 comes out with six significant digits.
    const struct {
        std::vector<Vector> corrected;
        const char* expected;
    } cases[] = {
        {base, ""},
        {{{1, 2, 3}, {0.0001, 0, 0}, {-1, 0, 0}, {0, 0, 0}}, ""},  // not more than the limit
        {{{1, 2, 3.5}, {0, 0, 0}, {-1, 0.25, 1e-06}, {0, 1234567, 0}},
         "0 0 0 0.5\r\n2 0 0.25 1e-06\r\n3 0 1.23457e+06 0\r\n"},
        // Vertices past the template are not compared.
        {{{1, 2, 3}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {5, 5, 5}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(base, c.corrected), c.expected);
}

TEST(FixMorphDifWriteTest, ReadsBackAndReportsProgressEveryHundredVertices) {
    std::vector<Vector> base(250), corrected(250);
    corrected[120] = {0.5, 0, 0};
    std::vector<double> fractions;
    const std::string text = Written(base, corrected, &fractions);
    // Reports come at vertices 0, 100 and 200 of 250, as in 100 / 250 = 0.4. There is no closing
    // report of 1.
    EXPECT_EQ(fractions, (std::vector<double>{0, 0.4, 0.8}));
    const std::vector<FixMorphRecord> records = ParseFixMorphRecords(text);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].index, 120);
    EXPECT_EQ(records[0].delta, Vector(0.5, 0, 0));
}

}  // namespace
