/*
 * Builds the influence cache path from plain values; the form overload reads its two settings and
 * passes them on.
 */
#include "engine/InfluenceFilePath.h"

#include "app/Globals.h"
#include "app/MainForm.h"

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
    // Figure "A", object "b.obj", row 1 and false give dataFolder followed by "\influences\A -
    // b.obj_medium_noHHF.inf".
    return dataFolder + "\\influences\\" + figureName + " - " + objFileName +
           QualitySuffix(qualityRow) + (includeHeadHandsFeet ? "" : "_noHHF") + ".inf";
}

std::string InfluenceFilePath(const TMainForm& form, const std::string& figureName,
                              const std::string& objFileName) {
    return InfluenceFilePath(figureName, objFileName, form.QualityCombo->ItemIndex(),
                             form.FingerCheck->Checked());
}
