// Where a garment's figure file says its mesh is, and where the figures the window writes say
// theirs is: each written figure is chosen again as clothing and runs without a prompt.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/WindowOptions.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/SettingsForm.h"
#include "engine/runs/ConversionPaths.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/TestFiles.h"

namespace {

class GarmentPathsTest : public KitShellTest {
  protected:
    std::string ShirtCr2() const { return Garment("Shirt"); }
    std::string KitMesh(const std::string& name) const {
        return runtime_ + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\" + name;
    }

    // The shirt's figure file with each figureResFile line replaced by line.
    void SetShirtGeometryLine(const std::string& line) {
        std::istringstream in(ReadFile(ShirtCr2()));
        std::string text;
        for (std::string each; std::getline(in, each);)
            text += (each.find("figureResFile") != std::string::npos ? line : each) + "\n";
        WriteFile(ShirtCr2(), text);
    }

    // The figureResFile lines of a written figure file.
    static std::vector<std::string> GeometryLines(const std::string& cr2Path) {
        std::istringstream in(ReadFile(cr2Path));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.find("figureResFile") != std::string::npos)
                lines.push_back(line.substr(line.find("figureResFile")));
        }
        return lines;
    }

    void OverrideOutputMesh(bool on) {
        SettingsForm->UseAdvancedCheck->SetChecked(on);
        SettingsForm->OverrideOBJCheck->SetChecked(on);
    }

    // The mesh is missing where the figure file says: the user says Yes and picks located.
    void ExpectLocating(const std::string& located) {
        Backend().ExpectMessageBox(IDYES);
        Backend().ExpectOpenDialog(located);
    }

    void Convert() {
        MainForm->ConvertBtn->UserClick();
        Backend().VerifyAllUsed();
        EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    }

    void AddMorphs() {
        MainForm->ActionPages->UserSelectPage(1);
        if (!MainForm->MorphList->Selected(0))
            MainForm->MorphList->UserClickItem(0, {.ctrl = true});
        Convert();
        MainForm->ActionPages->UserSelectPage(0);
    }

    // The written figure chosen as clothing, converted back to the figure the shirt was made for.
    void ConvertBackWithoutPrompt(const std::string& writtenCr2) {
        OverrideOutputMesh(false);
        ChooseClothing(writtenCr2);
        SelectFigure(*MainForm->FromCombo, "Figure B");
        SelectFigure(*MainForm->ToCombo, "Figure A");
        Convert();
    }
};

TEST_F(GarmentPathsTest, AnOverriddenOutputMeshIsNamedSoThatTheWrittenFigureFindsItAgain) {
    const struct {
        const char* label;
        std::string chosenMesh;
        std::string geometryLine;
    } cases[] = {
        {"InTheRuntime", KitMesh("Mine.obj"),
         "figureResFile \":Runtime:geometries:Fitloom Kit:Mine.obj\""},
        {"OutsideEveryRuntime", dataFolder + "\\outside\\Mine.obj",
         "figureResFile \"" + dataFolder + "\\outside\\Mine.obj\""},
    };
    std::filesystem::create_directories(folder_.Native("outside"));
    const std::string written = DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SelectFigure(*MainForm->FromCombo, "Figure A");
        SelectFigure(*MainForm->ToCombo, "Figure B");
        ChooseClothing(ShirtCr2());
        OverrideOutputMesh(true);
        Backend().ExpectSaveDialog(c.chosenMesh);
        Convert();
        EXPECT_TRUE(platform::FileExists(c.chosenMesh));
        EXPECT_EQ(GeometryLines(written),
                  (std::vector<std::string>{c.geometryLine, c.geometryLine}));

        ConvertBackWithoutPrompt(written);
    }
}

TEST_F(GarmentPathsTest, AddMorphsWithALocatedMeshNamesTheLocatedMesh) {
    std::filesystem::create_directories(folder_.Native("outside"));
    const std::string outside = dataFolder + "\\outside\\Shirt.obj";
    ASSERT_TRUE(platform::CopyFileBytes(KitMesh("Shirt.obj"), outside));
    const struct {
        const char* label;
        std::string located;
        std::string geometryLine;
    } cases[] = {
        {"InTheRuntime", KitMesh("Shirt.obj"),
         "figureResFile \":Runtime:geometries:Fitloom Kit:Shirt.obj\""},
        {"OutsideEveryRuntime", outside, "figureResFile \"" + outside + "\""},
    };
    const std::string written = DefaultOutputCr2Path(runtime_, "Morphing", "Shirt.cr2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetShirtGeometryLine("figureResFile :Runtime:geometries:Gone:Shirt.obj");
        ChooseClothing(ShirtCr2());
        ExpectLocating(c.located);
        AddMorphs();
        EXPECT_EQ(GeometryLines(written),
                  (std::vector<std::string>{c.geometryLine, c.geometryLine}));

        // The written figure is a garment of Figure A whose mesh is found.
        ChooseClothing(written);
        SelectFigure(*MainForm->FromCombo, "Figure A");
        AddMorphs();
    }
}

// Geometry lines as hand-edited files hold them: each finds the kit's shirt mesh.
TEST_F(GarmentPathsTest, GeometryLinesWithTrailingBlanksOrSlashesFindTheMesh) {
    const char* const lines[] = {
        "figureResFile \":Runtime:geometries:Fitloom Kit:Shirt.obj\"  ",
        "figureResFile \":Runtime:geometries:Fitloom Kit:Shirt.obj\"\t",
        "figureResFile :Runtime:geometries:Fitloom Kit:Shirt.obj \t ",
        "figureResFile Runtime\\geometries\\Fitloom Kit\\Shirt.obj  ",
        "figureResFile \"Runtime/geometries/Fitloom Kit/Shirt.obj\"",
        "figureResFile Runtime/geometries\\Fitloom Kit/Shirt.obj",
    };
    const std::string mesh = DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj");
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        platform::RemoveFile(mesh);
        SetShirtGeometryLine(line);
        ChooseClothing(ShirtCr2());
        Convert();
        EXPECT_TRUE(platform::FileExists(mesh));
        EXPECT_EQ(GeometryLines(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")).at(0),
                  "figureResFile \":Runtime:geometries:!Converted:Figure B - Shirt.obj\"");
    }
}

// Whatever the figure file's line gave, a located mesh names the outputs after its own file.
TEST_F(GarmentPathsTest, ALocatedMeshNamesTheOutputsWhateverTheLineGave) {
    const std::string located = KitMesh("Located Shirt.obj");
    ASSERT_TRUE(platform::CopyFileBytes(KitMesh("Shirt.obj"), located));
    const char* const lines[] = {
        "figureResFile :Runtime:geometries:..",        // refused: no name
        "figureResFile :Runtime:geometries:Gone.obj",  // a name, but no such file
        "figureResFile \"Runtime\\geometries\\\"",     // names a folder
    };
    const std::string written = DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2");
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        SetShirtGeometryLine(line);
        ChooseClothing(ShirtCr2());
        ExpectLocating(located);
        Convert();
        EXPECT_TRUE(
            platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Located Shirt.obj")));
        EXPECT_TRUE(
            platform::FileExists(InfluenceFilePath(*MainForm, "Figure A", "Located Shirt.obj")));
        EXPECT_EQ(GeometryLines(written).at(0),
                  "figureResFile \":Runtime:geometries:!Converted:Figure B - Located Shirt.obj\"");
        EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "")));
    }
}

TEST_F(GarmentPathsTest, AClothingInARuntimeThatIsNotListedIsRefused) {
    // A copy of the runtime whose folder name begins with the listed one's.
    std::filesystem::copy(folder_.Native("runtime"), folder_.Native("runtime-old"),
                          std::filesystem::copy_options::recursive);
    folder_.Write("error/clothing_not_in_runtime.rtf", "{\\rtf1 Help.\\par}");
    const std::string unlisted = dataFolder + "\\runtime-old\\Runtime\\libraries\\character\\" +
                                 figurekit::kKitLibraryFolder + "\\Shirt.cr2";
    ChooseClothing(unlisted);
    Backend().ExpectModalAs<TErrorForm>("ErrorForm",
                                        [](TErrorForm& form) { form.OkBtn->UserClick(); });
    MainForm->ConvertBtn->UserClick();
    Backend().VerifyAllUsed();
    EXPECT_EQ(Status(), "ERROR: Clothing not in valid Runtime directory.");
    EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));

    // Listed in another case and with a closing separator, the runtime still holds its shirt.
    std::string listed = runtime_;
    for (char& c : listed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    MainForm->runtimes = {listed + "/"};
    ChooseClothing(ShirtCr2());
    Convert();
}

}  // namespace
