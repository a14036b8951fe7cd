// A clothing mesh whose faces name vertices, texture coordinates or normals it does not have
// stops both commands of the window before anything is written, naming the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/TestFiles.h"

namespace {

// Runs both commands against a shirt mesh that is rewritten in the kit's own folder, and compares
// listings of the output folders to see whether anything was written.
class BadClothingFacesTest : public KitShellTest {
  protected:
    std::string ShirtObj() const {
        return runtime_ + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\Shirt.obj";
    }

    // Every file below the runtime's and the data folder's output folders.
    std::vector<std::string> Outputs() const {
        // The list is sorted because directory iteration has no fixed order, and two listings are
        // compared as whole vectors.
        std::vector<std::string> files;
        for (const char* folder :
             {"\\Runtime\\geometries\\!Converted", "\\Runtime\\libraries\\character\\!Converted"}) {
            AddFiles(platform::ToNativePath(runtime_ + folder), files);
        }
        AddFiles(platform::ToNativePath(dataFolder + "\\influences"), files);
        std::sort(files.begin(), files.end());
        return files;
    }

    // Opening the folder with an error code makes a missing folder count as empty instead of
    // throwing. Subfolders are listed along with files, so a newly made empty folder would show up
    // as a difference too.
    static void AddFiles(const std::string& nativeFolder, std::vector<std::string>& files) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(nativeFolder, ec))
            files.push_back(entry.path().string());
    }
};

// The line is both the text appended to the mesh and the text the error message must quote.
struct BadFace {
    const char* label;
    const char* line;
};

TEST_F(BadClothingFacesTest, BothCommandsStopNamingTheFileAndTheFirstBadLine) {
    const BadFace faces[] = {
        {"VertexPastTheList", "f 1 2 99999 3"},
        {"RelativeVertexBeforeTheFirst", "f -1 -2 -99999"},
        {"VertexZero", "f 1 0 2"},
        {"TextureCoordinatePastTheList", "f 1/99999 2/1 3/1"},
        {"NormalPastTheList", "f 1//99999 2 3"},
    };
    ChooseClothing(Garment("Shirt"));
    const std::string original = ReadFile(ShirtObj());
    ASSERT_TRUE(original.ends_with('\n'));
    const std::size_t badLineNumber = std::count(original.begin(), original.end(), '\n') + 1;
    const std::vector<std::string> before = Outputs();

    for (const BadFace& face : faces) {
        // The bad line comes first; a second one after it is not the one named.
        WriteFile(ShirtObj(), original + face.line + "\r\nf 1 0 1\r\n");
        for (int page : {0, 1}) {
            SCOPED_TRACE(std::string(face.label) + (page == 0 ? " convert" : " add morphs"));
            MainForm->ActionPages->UserSelectPage(page);
            // Add Morphs needs something to add, so a morph is selected; otherwise the run could
            // stop for that reason instead of for the bad face.
            if (page == 1)
                MainForm->MorphList->UserClickItem(0);

            MainForm->ConvertBtn->UserClick();

            const std::string message = "Clothing OBJ file " + platform::ShownPath(ShirtObj()) +
                                        ", line " + std::to_string(badLineNumber) +
                                        ": a face names a vertex, texture coordinate or normal "
                                        "the file does not have: " +
                                        face.line;
            EXPECT_EQ(Status(), "ERROR: " + message);
            // The whole log is searched, which works because no good mesh is converted until after
            // the loop. The missing load message shows that the command stopped while reading the
            // mesh.
            const std::string log = ReadFile(dataFolder + "\\debug.txt");
            EXPECT_NE(log.find("Aborting conversion: " + message), std::string::npos);
            EXPECT_EQ(log.find("Clothing object loaded"), std::string::npos);
            EXPECT_EQ(Outputs(), before);
        }
    }

    // With the good mesh back, the same window converts normally, so the ten refused runs left
    // nothing behind that blocks a later one.
    WriteFile(ShirtObj(), original);
    MainForm->ActionPages->UserSelectPage(0);
    MainForm->ConvertBtn->UserClick();
    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
}

}  // namespace
