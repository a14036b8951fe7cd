// Saved influences on the figure kit, through the window: a run reads them back only for the
// very shirt and template they were calculated for, and a removed influences folder is made
// again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "engine/influences/InfluenceCheck.h"
#include "engine/runs/ConversionPaths.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/KitMeshes.h"
#include "tests/support/TestFiles.h"

namespace {

constexpr const char* kFound = "\tInfluences file found. Reading...";
constexpr const char* kMissing = "\tNo influences file found. Calculating...";
constexpr const char* kStale =
    "\tInfluences file not used: it was calculated for other meshes. Calculating...";

struct ConvertRun {
    std::string mesh;                  // the written .obj
    std::vector<std::string> reading;  // the log lines between "Loading influences" and "Done..."
};

class SavedInfluencesKitTest : public KitShellTest {
  protected:
    void SetUp() override {
        KitShellTest::SetUp();
        ChooseClothing(Garment("Shirt"));
    }

    std::string Mesh(const std::string& libraryFolder) const {
        return runtime_ + "\\Runtime\\geometries\\" + libraryFolder + "\\Shirt.obj";
    }
    std::string InfluenceFile() const {
        return dataFolder + "\\influences\\Figure A - Shirt.obj_low_noHHF.inf";
    }

    ConvertRun Convert() {
        const std::size_t logged = folder_.Read("debug.txt").size();
        MainForm->ConvertBtn->UserClick();
        EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
        const std::vector<std::string> lines = Lines(folder_.Read("debug.txt").substr(logged));
        ConvertRun run{ReadFile(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")), {}};
        bool inside = false;
        for (const std::string& line : lines) {
            if (line == "Done getting influences")
                break;
            if (inside)
                run.reading.push_back(line);
            inside = inside || line == "Loading influences";
        }
        return run;
    }

    void ForgetInfluences() const {
        platform::RemoveFile(InfluenceFile());
        platform::RemoveFile(InfluenceCheckPath(InfluenceFile()));
    }

    // The kit's shirt blown up a little about its middle: the same vertex count, every vertex
    // moved.
    static void WriteMovedShirt(const std::string& from, const std::string& to) {
        WavefrontOBJ shirt;
        shirt.Load(from);
        ASSERT_FALSE(shirt.vertices.empty());
        kitmeshes::ScaleAboutMiddle(shirt, 1.04);
        ASSERT_TRUE(shirt.Export(to));
    }

  public:
    void EditShirt() { WriteMovedShirt(Mesh("Fitloom Kit"), Mesh("Fitloom Kit")); }
    // A second garment of the same names in another library and geometry folder.
    void ChooseOtherGarment() {
        std::filesystem::create_directories(folder_.Native("runtime/Runtime/geometries/Other Kit"));
        WriteMovedShirt(Mesh("Fitloom Kit"), Mesh("Other Kit"));
        std::string figure = ReadFile(Garment("Shirt"));
        const std::string from = ":Fitloom Kit:";
        for (std::size_t at = figure.find(from); at != std::string::npos;
             at = figure.find(from, at))
            figure.replace(at, from.size(), ":Other Kit:");
        const std::string other = runtime_ + "\\Runtime\\libraries\\character\\Other Kit";
        platform::CreateFolder(other);
        WriteFile(other + "\\Shirt.cr2", figure);
        ChooseClothing(other + "\\Shirt.cr2");
    }
};

struct StaleCase {
    const char* name;
    // Puts a shirt of the same file name and vertex count but moved vertices in place of the
    // chosen one.
    void (SavedInfluencesKitTest::*change)();
};

class StaleInfluencesTest : public SavedInfluencesKitTest,
                            public testing::WithParamInterface<StaleCase> {};

TEST_P(StaleInfluencesTest, AreCalculatedAgainAsIfNoneHadBeenSaved) {
    const ConvertRun first = Convert();
    EXPECT_EQ(first.reading.at(0), kMissing);
    const ConvertRun unchanged = Convert();
    EXPECT_EQ(unchanged.reading,
              (std::vector<std::string>{kFound, "\tDone reading nfluences from file."}));
    const std::string oldInfluences = ReadFile(InfluenceFile());

    (this->*GetParam().change)();
    const ConvertRun changed = Convert();
    EXPECT_EQ(changed.reading.at(0), kStale);
    const std::string newCheck = ReadFile(InfluenceCheckPath(InfluenceFile()));
    ForgetInfluences();
    const ConvertRun fresh = Convert();
    EXPECT_EQ(fresh.reading.at(0), kMissing);
    EXPECT_TRUE(changed.mesh == fresh.mesh) << "the moved shirt was bound with other influences";
    const ConvertRun reread = Convert();
    EXPECT_EQ(reread.reading.at(0), kFound);

    // The old influences, had they been read for the moved shirt, would give another result.
    WriteFile(InfluenceFile(), oldInfluences);
    WriteFile(InfluenceCheckPath(InfluenceFile()), newCheck);
    const ConvertRun withOld = Convert();
    EXPECT_EQ(withOld.reading.at(0), kFound);
    EXPECT_FALSE(withOld.mesh == reread.mesh);
}

INSTANTIATE_TEST_SUITE_P(Shirts, StaleInfluencesTest,
                         testing::Values(StaleCase{"EditedShirt",
                                                   &SavedInfluencesKitTest::EditShirt},
                                         StaleCase{"SameMeshNameInAnotherFolder",
                                                   &SavedInfluencesKitTest::ChooseOtherGarment}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SavedInfluencesKitTest, ARemovedInfluencesFolderIsMadeAgainAndFilledForTheNextRun) {
    std::filesystem::remove_all(folder_.Native("influences"));
    const ConvertRun first = Convert();
    EXPECT_EQ(first.reading.back(), "Done writing influences to file.");
    EXPECT_TRUE(platform::FileExists(InfluenceFile()));
    EXPECT_TRUE(platform::FileExists(InfluenceCheckPath(InfluenceFile())));
    EXPECT_EQ(Convert().reading.at(0), kFound);
}

}  // namespace
