/*
 * Checks how a run settles where its figure file and mesh go and how the figure file then names
 * that mesh. Scripted answers stand in for the save dialogs and count the questions, so a test
 * sees both the resulting path and whether anyone was asked. The chosen mesh path is passed on to
 * the geometry path, as that depends on whether the mesh lies inside the runtime folder.
 */
#include "engine/runs/OutputPaths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const char* const kRuntime = "C:\\Poser";
const char* const kDefaultCr2 =
    "C:\\Poser\\Runtime\\libraries\\character\\!Converted\\Figure B - Shirt.cr2";
const char* const kDefaultObj = "C:\\Poser\\Runtime\\geometries\\!Converted\\Figure B - Shirt.obj";
const char* const kDefaultGeometry = ":Runtime:geometries:!Converted:Figure B - Shirt.obj";

// The save dialogs' answers, and how often each was asked.
struct ScriptedDialogs {
    std::optional<std::string> answer;
    int asked = 0;

    // The lambdas hold this object's address, so it must outlive the returned dialogs. Both
    // dialogs share one counter: 2 means one question for each path.
    RunDialogs Dialogs() {
        RunDialogs dialogs;
        dialogs.chooseOutputCr2Path = [this] {
            ++asked;
            return answer;
        };
        dialogs.chooseOutputObjPath = dialogs.chooseOutputCr2Path;
        return dialogs;
    }
};

TEST(OutputPathChoice, TheDialogsAnswerOnlyForAnOverriddenPath) {
    // An extension is added unless the right one is there: "shirt.cr2" stays for the figure file
    // but becomes "shirt.cr2.obj" for the mesh.
    const struct {
        const char* name;
        bool overridden;
        std::optional<std::string> answer;
        std::optional<std::string> cr2, obj;
        const char* geometry;  // for the chosen mesh path
        int asked;
    } cases[] = {
        {"Defaults", false, "C:\\Out\\shirt", kDefaultCr2, kDefaultObj, kDefaultGeometry, 0},
        {"Chosen", true, "C:\\Out\\shirt", "C:\\Out\\shirt.cr2", "C:\\Out\\shirt.obj",
         "C:\\Out\\shirt.obj", 2},
        // Inside the runtime folder the figure file names the chosen mesh by its colon path.
        {"ChosenInTheRuntime", true, "C:\\Poser\\Runtime\\geometries\\Mine\\shirt",
         "C:\\Poser\\Runtime\\geometries\\Mine\\shirt.cr2",
         "C:\\Poser\\Runtime\\geometries\\Mine\\shirt.obj", ":Runtime:geometries:Mine:shirt.obj",
         2},
        {"ChosenWithTheExtension", true, "C:\\Out\\shirt.cr2", "C:\\Out\\shirt.cr2",
         "C:\\Out\\shirt.cr2.obj", "C:\\Out\\shirt.cr2.obj", 2},
        {"Cancelled", true, std::nullopt, std::nullopt, std::nullopt, "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvancedOptions options;
        options.overrideCr2Path = options.overrideObjPath = c.overridden;
        ScriptedDialogs scripted{c.answer};
        const RunDialogs dialogs = scripted.Dialogs();

        EXPECT_EQ(ChooseOutputCr2Path(options, dialogs, kRuntime, "Figure B", "Shirt.cr2"), c.cr2);
        const std::optional<std::string> obj =
            ChooseOutputObjPath(options, dialogs, kRuntime, "Figure B", "Shirt.obj");
        EXPECT_EQ(obj, c.obj);
        EXPECT_EQ(scripted.asked, c.asked);
        // A cancelled choice has no mesh path to name.
        if (obj) {
            EXPECT_EQ(OutputGeometryPath(options, kRuntime, "Figure B", "Shirt.obj", *obj),
                      c.geometry);
        }
    }
}

// Only the figure path is overridden, so the mesh still gets its default path although no dialog
// exists.
TEST(OutputPathChoice, WithoutDialogsAnOverriddenPathIsCancelled) {
    AdvancedOptions options;
    options.overrideCr2Path = true;
    EXPECT_EQ(ChooseOutputCr2Path(options, RunDialogs{}, kRuntime, "Figure B", "Shirt.cr2"),
              std::nullopt);
    EXPECT_EQ(ChooseOutputObjPath(options, RunDialogs{}, kRuntime, "Figure B", "Shirt.obj"),
              kDefaultObj);
}

}  // namespace
