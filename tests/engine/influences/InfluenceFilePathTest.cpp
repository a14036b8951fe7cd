/*
 * Checks how the influence file's path is put together from the data folder, figure, mesh file,
 * quality row and head-hands-feet flag; rows outside 0 to 2 add no quality suffix.
 */
#include "engine/influences/InfluenceFilePath.h"

#include <gtest/gtest.h>

#include "platform/DataFolder.h"

namespace {

TEST(InfluenceFilePathTest, NamedBySourceFigureMeshFileQualityAndHeadHandsFeet) {
    struct Case {
        int qualityRow;
        bool includeHeadHandsFeet;
        const char* path;
    };
    const Case cases[] = {
        {0, true, "C:\\data\\influences\\Figure A - Shirt.obj_low.inf"},
        {1, false, "C:\\data\\influences\\Figure A - Shirt.obj_medium_noHHF.inf"},
        {2, true, "C:\\data\\influences\\Figure A - Shirt.obj_high.inf"},
        {-1, false, "C:\\data\\influences\\Figure A - Shirt.obj_noHHF.inf"},  // no row chosen
        {3, true, "C:\\data\\influences\\Figure A - Shirt.obj.inf"},
    };
    // The function reads this global, so it is set before the calls and cleared afterwards to keep
    // it from other tests.
    dataFolder = "C:\\data";
    for (const Case& c : cases) {
        EXPECT_EQ(InfluenceFilePath("Figure A", "Shirt.obj", c.qualityRow, c.includeHeadHandsFeet),
                  c.path);
    }
    dataFolder.clear();
}

}  // namespace
