/*
 * Joins the data folder, both names and the chosen suffixes into one path; it neither opens the
 * file nor checks the names.
 */
#include "engine/influences/InfluenceFilePath.h"

#include "platform/DataFolder.h"

namespace {

const char* QualitySuffix(int qualityRow) {
    switch (qualityRow) {
        case 0:
            return "_low";
        case 1:
            return "_medium";
        case 2:
            return "_high";
        default:
            return "";
    }
}

}  // namespace

std::string InfluenceFilePath(const std::string& figureName, const std::string& objFileName,
                              int qualityRow, bool includeHeadHandsFeet) {
    // Figure "A" with mesh "b.obj", row 2 and no head, hands and feet gives a name ending "A -
    // b.obj_high_noHHF.inf".
    return dataFolder + "\\influences\\" + figureName + " - " + objFileName +
           QualitySuffix(qualityRow) + (includeHeadHandsFeet ? "" : "_noHHF") + ".inf";
}
