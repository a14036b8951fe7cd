// A folder where a reader expects its file is a file that does not open, and a file that stops
// reading is one that was not read: no reader throws on either or reads it as an empty file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/FixMorphWeights.h"
#include "app/RuntimeList.h"
#include "engine/bodygroups/Grouper.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/influences/Cage.h"
#include "figure/cr2Node.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

struct ReaderCase {
    const char* label;
    // True when the reader treated the path as a file that does not open.
    std::function<bool(const std::string& path)> notOpened;
};

TEST(FolderAtReaderPathTest, EveryReaderTreatsAFolderAsAFileThatDoesNotOpen) {
    const ReaderCase cases[] = {
        {"OpenInputFile",
         [](const std::string& p) {
             std::ifstream file = platform::OpenInputFile(p);
             return !file.is_open() && !file.good();
         }},
        {"WavefrontOBJ::Load",
         [](const std::string& p) {
             WavefrontOBJ mesh;
             mesh.vertices.push_back({1, 2, 3});
             mesh.Load(p);
             return mesh.vertices.empty() && mesh.faces.empty();
         }},
        {"WavefrontOBJ::LoadVertexList",
         [](const std::string& p) {
             WavefrontOBJ mesh;
             mesh.LoadVertexList(p, VertexListOptions{});
             return mesh.vertices.empty();
         }},
        {"WavefrontOBJ::ListGroups",
         [](const std::string& p) { return WavefrontOBJ().ListGroups(p).empty(); }},
        {"cr2Node::LoadCr2File",
         [](const std::string& p) {
             cr2Node root;
             std::string error;
             return !root.LoadCr2File(p, error);
         }},
        {"LoadWholeFile",
         [](const std::string& p) { return !platform::LoadWholeFile(p).has_value(); }},
        {"Grouper::Load", [](const std::string& p) { return !Grouper().Load(p, false).opened; }},
        {"ReadRuntimeList", [](const std::string& p) { return ReadRuntimeList(p).empty(); }},
        {"LoadFixMorphRecords",
         [](const std::string& p) { return LoadFixMorphRecords(p).empty(); }},
        {"LoadCageFile", [](const std::string& p) { return LoadCageFile(p).empty(); }},
        {"ApplyFixMorphWeightFile",
         [](const std::string& p) {
             std::vector<FixMorph> weights = {{1.0, "Whole Body"}};
             return !ApplyFixMorphWeightFile(p, weights) && weights[0].weight == 1.0;
         }},
    };
    TempFolder temp;
    const std::string folder = temp.Path() + "\\shirt.obj";
    ASSERT_TRUE(platform::CreateFolder(folder));
    // Reading this one fails at the first byte (an I/O error), where the system has it.
    const std::string unreadable = platform::FromNativePath("/proc/self/mem");
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        bool notOpened = false;
        EXPECT_NO_THROW(notOpened = c.notOpened(folder));
        EXPECT_TRUE(notOpened);
        if (!platform::FileExists(unreadable) || std::string(c.label) == "OpenInputFile")
            continue;
        SCOPED_TRACE("a file that cannot be read");
        notOpened = false;
        EXPECT_NO_THROW(notOpened = c.notOpened(unreadable));
        EXPECT_TRUE(notOpened);
    }
}

}  // namespace
