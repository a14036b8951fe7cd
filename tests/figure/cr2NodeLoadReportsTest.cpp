// What a load reports: its status caption and at most about fifty progress steps, each more
// than 2% of the file past the last.
#include <gtest/gtest.h>

#include <string>

#include "figure/cr2Node.h"
#include "platform/DataFolder.h"
#include "tests/figure/FigureTestFolder.h"
#include "tests/support/RecordingReports.h"

namespace {

TEST(cr2NodeLoadReports, CaptionAndProgressSteps) {
    FigureTestFolder folder;
    std::string text = "{\n";
    for (int i = 0; i < 1000; ++i) text += "actor part" + std::to_string(i) + ":1\n";
    text += "}\n";
    folder.Write("figures/big.cr2", text);

    RecordingReports recorder;
    cr2Node root;
    std::string error;
    ASSERT_TRUE(root.LoadCr2File(dataFolder + "\\figures\\big.cr2", error, recorder.Reports()))
        << error;
    EXPECT_EQ(recorder.Caption(), "Processing CR2 file.");
    EXPECT_GE(recorder.BarPosition(), 97);
    const int steps = recorder.Repaints();
    EXPECT_GE(steps, 40);
    EXPECT_LE(steps, 50);
}

}  // namespace
