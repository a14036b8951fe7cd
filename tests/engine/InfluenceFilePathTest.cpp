/*
 * Pins the influence file name: data folder, figure, mesh file name with its own extension, then a
 * quality suffix and a head, hands and feet suffix. One test passes the choices in directly, the
 * other lets the window overload take them from the controls.
 */
#include "app/WindowOptions.h"
#include "engine/InfluenceFilePath.h"

#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "tests/app/ShellFixture.h"

namespace {

TEST(InfluenceFilePathTest, NamedBySourceFigureMeshFileQualityAndHeadHandsFeet) {
    struct Case {
        int qualityRow;
        bool includeHeadHandsFeet;
        const char* path;
    };
    // Rows outside 0 to 2 add no quality suffix at either end, so -1 and 3 both go straight from
    // .obj to the optional _noHHF.
    const Case cases[] = {
        {0, true, "C:\\data\\influences\\Figure A - Shirt.obj_low.inf"},
        {1, false, "C:\\data\\influences\\Figure A - Shirt.obj_medium_noHHF.inf"},
        {2, true, "C:\\data\\influences\\Figure A - Shirt.obj_high.inf"},
        {-1, false, "C:\\data\\influences\\Figure A - Shirt.obj_noHHF.inf"},  // no row chosen
        {3, true, "C:\\data\\influences\\Figure A - Shirt.obj.inf"},
    };
    dataFolder = "C:\\data";
    for (const Case& c : cases) {
        EXPECT_EQ(InfluenceFilePath("Figure A", "Shirt.obj", c.qualityRow, c.includeHeadHandsFeet),
                  c.path);
    }
    // dataFolder is a global, so the value set above would otherwise stay for later tests.
    dataFolder.clear();
}

using InfluenceFilePathWindowTest = ShellTest;

TEST_F(InfluenceFilePathWindowTest, ReadsQualityAndHeadHandsFeetFromTheMainWindow) {
    MainForm->QualityCombo->SetItemIndex(1);
    MainForm->FingerCheck->SetChecked(false);
    EXPECT_EQ(InfluenceFilePath(*MainForm, "Figure B", "Dress.OBJ"),
              dataFolder + "\\influences\\Figure B - Dress.OBJ_medium_noHHF.inf");
    MainForm->QualityCombo->SetItemIndex(2);
    MainForm->FingerCheck->SetChecked(true);
    EXPECT_EQ(InfluenceFilePath(*MainForm, "Figure B", "Dress.OBJ"),
              dataFolder + "\\influences\\Figure B - Dress.OBJ_high.inf");
}

}  // namespace
