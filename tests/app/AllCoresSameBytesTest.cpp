// The kit's conversions on one thread and on every core write the same files, byte for byte:
// Convert Clothing (morphs carried along, welded) and Add Morphs, with each influence algorithm
// computing the influences afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "figure/cr2Node.h"
#include "platform/ParallelFor.h"
#include "tests/app/KitShell.h"
#include "tests/support/TestFiles.h"

namespace {

using Files = std::map<std::string, std::string>;  // path in the data folder -> bytes

// One parameter set of the suite. The two flags are independent, so the four values at the end of
// the file pair each algorithm with each command.
struct RunCase {
    const char* name;
    bool fasterAlgorithm;
    bool addMorphs;  // else Convert Clothing
};

// Both runs of a test go through the same window with the same settings, so the thread count is
// the one input that differs between them.
class AllCoresSameBytes : public KitShellTest, public testing::WithParamInterface<RunCase> {
  protected:
    void SetUp() override {
        KitShellTest::SetUp();
        SettingsForm->NewAlgorithmCheck->SetChecked(GetParam().fasterAlgorithm);
        ChooseClothing(Garment("Shirt"));
        // The shirt is read a second time here just for its morph names. The flags are parallel to
        // the names, one for each, and all true so that every morph is carried along.
        cr2Node shirt;
        std::string error;
        ASSERT_TRUE(shirt.LoadCr2File(Garment("Shirt"), error)) << error;
        MainForm->transferMorphNames = shirt.GetMorphNames();
        MainForm->transferMorphFlags.assign(MainForm->transferMorphNames.size(), true);
        MainForm->MorphCheck->SetChecked(true);
        MainForm->WeldCheck->SetChecked(true);
        if (GetParam().addMorphs) {
            MainForm->ActionPages->UserSelectPage(1);
            // Ctrl is held so that each click adds its row to the selection and the run adds all
            // the morphs of the list.
            for (int item = 0; item < static_cast<int>(MainForm->MorphList->Items().size()); ++item)
                MainForm->MorphList->UserClickItem(item, TShiftState{.ctrl = true});
            MainForm->AddFixCheck->SetChecked(true);
        }
    }
    // The thread count outlives the window, so it goes back to 0, the value that stands for all
    // cores, before another test runs.
    void TearDown() override { platform::SetWorkerThreads(0); }

    // Runs with the given threads after removing every earlier output and cached influence
    // file; returns every file of the data folder but the debug log.
    Files RunOn(int threads) {
        const std::filesystem::path root = folder_.Native("");
        // Without the removal the second run could pick up the influence file of the first and
        // compare a computation with a copy. The folders themselves go too, so they are made again
        // empty.
        for (const char* folder : {"influences", "runtime/Runtime/geometries/!Converted",
                                   "runtime/Runtime/libraries/character/!Converted"}) {
            std::filesystem::remove_all(root / folder);
            std::filesystem::create_directories(root / folder);
        }
        platform::SetWorkerThreads(threads);
        MainForm->ConvertBtn->UserClick();
        // A match at position 0 means the status starts with this text. It is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename() == "debug.txt")
                continue;
            files[std::filesystem::relative(entry.path(), root).string()] =
                ReadNativeFile(entry.path().string());
        }
        return files;
    }
};

TEST_P(AllCoresSameBytes, AsOnOneThread) {
    const Files one = RunOn(1);
    const Files all = RunOn(0);
    // These counts keep the comparison from passing on nothing: the run must have written
    // converted files and exactly one influence file, which shows that the influences were
    // computed.
    std::size_t converted = 0, influenceFiles = 0;
    for (const auto& [path, bytes] : one) {
        converted += path.find("!Converted") != std::string::npos;
        influenceFiles += path.rfind("influences", 0) == 0 && path.ends_with(".inf");
    }
    EXPECT_GE(converted, 1u);
    EXPECT_EQ(influenceFiles, 1u);
    // With equal sizes, finding each path of one map in the other proves that both runs wrote the
    // same set of files.
    ASSERT_EQ(one.size(), all.size());
    for (const auto& [path, bytes] : one) {
        auto other = all.find(path);
        ASSERT_NE(other, all.end()) << path;
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the contents
        // of both files.
        EXPECT_TRUE(other->second == bytes) << path << " differs";
    }
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, AllCoresSameBytes,
                         testing::Values(RunCase{"ConvertByScan", false, false},
                                         RunCase{"ConvertByGrid", true, false},
                                         RunCase{"AddMorphsByScan", false, true},
                                         RunCase{"AddMorphsByGrid", true, true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
