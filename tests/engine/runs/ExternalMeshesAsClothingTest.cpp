// Meshes nobody here made, worn as clothing: every file of the external OBJ folder put in place of
// the kit shirt's mesh (through a copy of its figure file) and run through both pipelines. Each
// run ends with "Done(" and keeps every face, or stops with an error; none throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowRuns.h"
#include "engine/runs/AddMorphs.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/ConvertClothing.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/RowOf.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// Sorted because a directory iterator gives no fixed order, so the files run in the same order
// everywhere. Only the lower-case extension is taken and subfolders are not searched. Each name
// thus ends in the four characters .obj, which the callers cut off to get the stem.
std::vector<std::string> ExternalObjFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".obj")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The corners of the file's face lines, counted from its text: tokens after an "f" keyword.
std::size_t FaceCornersInFile(const std::string& nativePath) {
    // Read without the mesh loader, so the count is an independent measure: a face that the loader
    // itself drops would still show up as a difference.
    std::ifstream in(nativePath, std::ios::binary);
    std::size_t corners = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream tokens(line);
        std::string token;
        // The keyword has to stand in the first column; an indented f is not counted. Reading a
        // token first also rules out an empty line before line[0] is used. For "f 1/1 2/2 3/3" the
        // loop below adds 3.
        if (!(tokens >> token) || token != "f" || line[0] != 'f')
            continue;
        while (tokens >> token) ++corners;
    }
    return corners;
}

// The counterpart for a loaded mesh; a triangle and a quad give 7. Corners show more than a count
// of faces, since a polygon that loses one corner is still one face.
std::size_t CornerCount(const WavefrontOBJ& mesh) {
    std::size_t corners = 0;
    for (const auto& face : mesh.faces) corners += face.size();
    return corners;
}

// Puts each external mesh on a copy of the kit's shirt figure, so both pipelines meet it as
// ordinary clothing.
class ExternalMeshesAsClothingTest : public KitShellTest {
  protected:
    void SetUp() override {
        // A native path, joined with a forward slash below, while the paths built on runtime_ use
        // backslashes and go through ToNativePath. The folder is checked before the base class
        // sets up the kit, so a skipped test does not pay for it.
        external_ = FITLOOM_EXTERNAL_OBJ_DIR;
        if (!std::filesystem::is_directory(external_))
            GTEST_SKIP() << "external OBJ folder not present: " << external_;
        KitShellTest::SetUp();
    }

    // Ends in a separator, so a file name can be appended directly.
    std::string Geometries() const { return runtime_ + "\\Runtime\\geometries\\Fitloom Kit\\"; }
    std::string Library() const {
        return runtime_ + "\\Runtime\\libraries\\character\\Fitloom Kit\\";
    }

    // A copy of the shirt's figure file naming the mesh name instead; returns its path.
    std::string WearAs(const std::string& name) {
        std::filesystem::copy_file(external_ + "/" + name,
                                   platform::ToNativePath(Geometries() + name),
                                   std::filesystem::copy_options::overwrite_existing);
        // Binary mode keeps the carriage return at the end of each line, so the copied lines stay
        // byte for byte as they were.
        std::ifstream in(platform::ToNativePath(Library() + "Shirt.cr2"), std::ios::binary);
        std::string text;
        for (std::string line; std::getline(in, line);) {
            // Everything from the keyword on is replaced, including the old carriage return, which
            // is why the new text brings its own. The indentation before the keyword is kept.
            if (line.find("figureResFile") != std::string::npos)
                line = line.substr(0, line.find("figureResFile")) +
                       "figureResFile :Runtime:geometries:Fitloom Kit:" + name + "\r";
            text += line + "\n";
        }
        const std::string stem = name.substr(0, name.size() - 4);
        const std::string cr2 = Library() + stem + ".cr2";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(platform::ToNativePath(cr2), std::ios::binary) << text;
        return cr2;
    }

    std::string external_;
};

TEST_F(ExternalMeshesAsClothingTest, EveryFileConvertsKeepingItsFacesOrStopsWithAnError) {
    // Morph transfer and welding are switched on so that the foreign meshes pass through those
    // stages too.
    MainForm->MorphCheck->SetChecked(true);
    MainForm->WeldCheck->SetChecked(true);
    MainForm->WeldEdit->SetText("1");
    for (const std::string& name : ExternalObjFiles(external_)) {
        SCOPED_TRACE(name);
        const std::string stem = name.substr(0, name.size() - 4);
        // The figure file has to exist and be chosen before the run starts. A throw is recorded as
        // a failure, and the loop still goes on to the check of the status.
        MainForm->ClothingOpenDialog->SetFileName(WearAs(name));
        EXPECT_NO_THROW(ConvertClothing(MainForm));

        const std::string status = Status();
        if (status.rfind("ERROR: ", 0) == 0)
            continue;  // a clear stop is acceptable
        ASSERT_EQ(status.rfind("Done(", 0), 0u) << status;
        WavefrontOBJ converted;
        converted.Load(DefaultOutputObjPath(runtime_, "Figure B", name));
        // Welding merges vertices but must not take corners from faces, so the count of the input
        // file has to come back unchanged.
        EXPECT_EQ(CornerCount(converted), FaceCornersInFile(external_ + "/" + name));
        cr2Node figure;
        std::string error;
        EXPECT_TRUE(
            figure.LoadCr2File(DefaultOutputCr2Path(runtime_, "Figure B", stem + ".cr2"), error))
            << error;
    }
}

TEST_F(ExternalMeshesAsClothingTest, EveryFileGetsFigureMorphsOrStopsWithAnError) {
    // Selects a figure morph once for all files; the loop only changes the clothing.
    MainForm->MorphList->SetSelected(RowOf(MainForm->MorphList->Items(), "Muscles"), true);
    for (const std::string& name : ExternalObjFiles(external_)) {
        SCOPED_TRACE(name);
        const std::string stem = name.substr(0, name.size() - 4);
        MainForm->ClothingOpenDialog->SetFileName(WearAs(name));

        EXPECT_NO_THROW(AddMorphs(MainForm, dataFolder));

        const std::string status = Status();
        if (status.rfind("ERROR: ", 0) == 0)
            continue;
        ASSERT_EQ(status.rfind("Done(", 0), 0u) << status;
        // The output of this pipeline carries "Morphing" where a conversion has the target
        // figure's name. Here the figure file only has to load; the faces are not counted.
        cr2Node figure;
        std::string error;
        EXPECT_TRUE(
            figure.LoadCr2File(DefaultOutputCr2Path(runtime_, "Morphing", stem + ".cr2"), error))
            << error;
    }
}

}  // namespace
