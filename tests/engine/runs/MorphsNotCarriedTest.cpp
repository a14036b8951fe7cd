// Transfer morphs on the kit's shirt whose mesh is grouped otherwise than its figure file's
// actors: every morph that loses deltas says so in the debug log, once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "tests/app/KitShell.h"
#include "tests/support/TestFiles.h"

namespace {

// The group member is a plain function pointer, so the lambdas in the list of cases cannot capture
// anything.
struct GroupCase {
    const char* name;
    // The new text of a "g <group>" line of the shirt's mesh ("" drops the line).
    std::string (*group)(const std::string& name);
    std::vector<std::string> logged;  // the lines about morphs that lost deltas
};

// The groups in which "Loose" has deltas, in the order and quoting of the log line. The text must
// match exactly, so a change to the kit's morph needs a change here.
const std::string kLooseParts =
    "\"hip\", \"abdomen\", \"chest\", \"lCollar\", \"lShldr\", \"lForeArm\", \"rCollar\", "
    "\"rShldr\", \"rForeArm\"";
const std::string kBellyParts = "\"hip\", \"abdomen\", \"chest\", \"lCollar\", \"rCollar\"";

class MorphsNotCarriedTest : public KitShellTest, public testing::WithParamInterface<GroupCase> {
  protected:
    // Rewrites only the "g " lines and copies the others. For the prefixed case "g chest" passes
    // "chest" to group and becomes "g Shirt_chest"; an empty result leaves the line out, so its
    // faces fall under whatever group came before.
    void RegroupShirtMesh(std::string (*group)(const std::string&)) const {
        const std::string path =
            runtime_ + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\Shirt.obj";
        std::string text;
        for (const std::string& line : Lines(ReadFile(path))) {
            if (line.rfind("g ", 0) != 0) {
                text += line + "\r\n";
            } else if (std::string changed = group(line.substr(2)); !changed.empty()) {
                text += "g " + changed + "\r\n";
            }
        }
        WriteFile(path, text);
    }

    // Both wordings, for a morph lost entirely and for one lost in part, start with this prefix,
    // so either is caught.
    std::vector<std::string> MorphLines() const {
        std::vector<std::string> found;
        for (const std::string& line : Lines(folder_.Read("debug.txt")))
            if (line.rfind("\tThe morph \"", 0) == 0)
                found.push_back(line);
        return found;
    }
};

// The mesh must be changed before the run reads it. Losing morphs does not fail the run: the
// status still starts with "Done(". Comparing the whole list also catches repeated lines and a
// changed order.
TEST_P(MorphsNotCarriedTest, EachMorphThatLosesDeltasIsNamedOnce) {
    RegroupShirtMesh(GetParam().group);
    ChooseClothing(Garment("Shirt"));
    MainForm->MorphCheck->SetChecked(true);

    MainForm->ConvertBtn->UserClick();

    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    EXPECT_EQ(MorphLines(), GetParam().logged);
}

// The wording for a morph none of whose groups exist in the mesh.
std::string NotCarried(const std::string& morph, const std::string& parts) {
    return "\tThe morph \"" + morph + "\" found no group " + parts +
           " in the clothing mesh; it was not carried.";
}

// The kit's own groups log nothing. Three cases leave no matching group at all, so both morphs are
// lost whole. Renaming only the chest takes one of nine groups from "Loose" and one of five from
// "Belly", so the rest is carried and the line speaks of dropped deltas instead.
INSTANTIATE_TEST_SUITE_P(
    Meshes, MorphsNotCarriedTest,
    testing::Values(GroupCase{"KitGroups", [](const std::string& g) { return g; }, {}},
                    GroupCase{"AllDefault",
                              [](const std::string&) { return std::string("default"); },
                              {NotCarried("Loose", kLooseParts), NotCarried("Belly", kBellyParts)}},
                    GroupCase{"Prefixed",
                              [](const std::string& g) { return "Shirt_" + g; },
                              {NotCarried("Loose", kLooseParts), NotCarried("Belly", kBellyParts)}},
                    GroupCase{"NoGroupLines",
                              [](const std::string&) { return std::string(); },
                              {NotCarried("Loose", kLooseParts), NotCarried("Belly", kBellyParts)}},
                    GroupCase{
                        "ChestRenamed",
                        [](const std::string& g) { return g == "chest" ? "Shirt_chest" : g; },
                        {"\tThe morph \"Loose\" found no group \"chest\" in the clothing mesh; its "
                         "deltas there were dropped.",
                         "\tThe morph \"Belly\" found no group \"chest\" in the clothing mesh; its "
                         "deltas there were dropped."}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
