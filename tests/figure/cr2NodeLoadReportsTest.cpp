// What a load shows in the main window: its status caption and at most about fifty progress
// steps, each more than 2% of the file past the last.
#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "figure/cr2Node.h"
#include "tests/app/ShellFixture.h"

namespace {

using cr2NodeLoadReports = ShellTest;

TEST_F(cr2NodeLoadReports, CaptionAndProgressSteps) {
    std::string text = "{\n";
    for (int i = 0; i < 1000; ++i) text += "actor part" + std::to_string(i) + ":1\n";
    text += "}\n";
    folder_.Write("figures/big.cr2", text);

    cr2Node root;
    std::string error;
    ASSERT_TRUE(root.LoadCr2File(dataFolder + "\\figures\\big.cr2", error)) << error;
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Processing CR2 file.");
    EXPECT_GE(MainForm->ProgressBar->Position(), 97);
    const int steps = Backend().RepaintCount(MainForm);
    EXPECT_GE(steps, 40);
    EXPECT_LE(steps, 50);
}

}  // namespace
