/*
 * Rewrites one figure template in place with parts of its content removed. The window's check
 * boxes give the variant number and the selected row gives the folder; together they name the
 * file. The tree is loaded, stripped in memory step by step and saved only at the end, so an error
 * before the save leaves the file on disk as it was.
 */
#include "app/StripFigureTemplate.h"

#include <string>

#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "engine/files/DataFileName.h"
#include "engine/files/WriteFailure.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"

namespace {

// The lines whose nodes carry morphs.
constexpr const char* kMorphPrefixes[] = {"targetGeom", "groupNode Morphs", "groupNode Morphforms",
                                          "valueParm"};

// The four prefixes move the bar to 25, 50, 75 and 100. "groupNode Morphforms" needs its own
// entry, since it does not begin with "groupNode Morphs".
void RemoveMorphs(TMainForm& form, cr2Node& figure) {
    ShowStatus(&form, "Removing morphs from target cr2 file.");
    double progress = 0.25;
    for (const char* prefix : kMorphPrefixes) {
        figure.RemoveMatching(prefix, /*all=*/true, /*prefix=*/true);
        SetProgress(&form, progress);
        progress += 0.25;
    }
}

}  // namespace

// The steps of 1, 2 and 4 on top of the starting 1 give each of the eight combinations its own
// number from 1 to 8. Head included, no falloff zones and no skirt give 1 + 2 + 4 = 7.
int StripVariantNumber(bool includeHeadHandsFeet, bool noFalloffZones, bool skirt) {
    int variant = 1;
    if (!includeHeadHandsFeet)
        variant += 1;
    if (noFalloffZones)
        variant += 2;
    if (!skirt)
        variant += 4;
    return variant;
}

void StripFigureTemplate(TMainForm& form) {
    const int variant = StripVariantNumber(
        form.FingerCheck->Checked(), form.PoseFixCheck->Checked(), form.SkirtCheck->Checked());
    ShowStatus(&form, "Loading target cr2 file.");
    ShowStatus(&form, "Loading target figure cr2 file.");
    const int row = form.selectedFigureRow;
    // The sign test comes before the cast, which would turn -1 into a huge index, and the range
    // test before the folder is read. The name test keeps the path inside the figures folder.
    if (row < 0 || static_cast<std::size_t>(row) >= form.figures.size() ||
        !IsPlainNamePart(form.figures[static_cast<std::size_t>(row)].folder)) {
        ReportError(&form, "No figure selected.");
        return;
    }
    const std::string path = form.dataFolder + "\\figures\\" +
                             form.figures[static_cast<std::size_t>(row)].folder + "\\figure" +
                             std::to_string(variant) + ".cr2";
    cr2Node figure;
    std::string error;
    if (!figure.LoadCr2File(path, error, ReportsToForm(MainForm))) {
        ReportError(&form, "Could not load target CR2file: " + error);
        return;
    }
    ShowStatus(&form, "Removing materials from target cr2 file.");
    SetProgress(&form, 0.0);
    figure.RemoveMatching("material", /*all=*/true, /*prefix=*/true);
    RemoveMorphs(form, figure);
    ShowStatus(&form, "Zeroing joint parameters in target cr2 file.");
    figure.ZeroJointParameters();
    ShowStatus(&form, "Removing inverse kinematics from target cr2 file.");
    figure.RemoveInverseKinematics();
    // Showing the path after a failed write would read as success.
    if (!figure.SaveCr2File(path)) {
        ReportError(&form, WriteFailureMessage(path));
        return;
    }
    ShowStatus(&form, platform::ShownPath(path));
}
