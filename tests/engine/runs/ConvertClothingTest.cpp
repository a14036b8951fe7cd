// The whole Convert Clothing run on the figure kit, through the headless shell: Figure A's shirt
// refitted to Figure B, and the runs that stop before anything is written.
#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowRuns.h"
#include "app/forms/ErrorForm.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/ConvertClothing.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/KitMeshes.h"
#include "tests/support/RowOf.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// Starts each test with the kit's shirt chosen as clothing, so a test that changes nothing else
// converts Shirt.cr2.
class ConvertClothingTest : public KitShellTest {
  protected:
    void SetUp() override {
        KitShellTest::SetUp();
        // The base class has set up the shell by now. The small help texts written next carry the
        // names of the two topics whose errors open a window.
        MainForm->ClothingOpenDialog->SetFileName(ShirtCr2());
        for (const char* topic : {"no_runtime", "clothing_not_in_runtime"})
            folder_.Write(std::string("error/") + topic + ".rtf", "{\\rtf1 Help.\\par}");
    }

    std::string ShirtCr2() const { return Garment("Shirt"); }
    // Has to be called before the run, since it only registers what to do when the window opens:
    // compare the caption and press OK, which lets the modal window end. The caption is captured
    // by value because the handler runs after this method has returned.
    void ExpectErrorWindow(const std::string& caption) {
        Backend().ExpectModalAs<TErrorForm>("ErrorForm", [caption](TErrorForm& form) {
            EXPECT_EQ(form.ErrorLbl->Caption(), caption);
            form.OkBtn->UserClick();
        });
    }
};

TEST_F(ConvertClothingTest, ShirtFromFigureAToFigureBWritesMeshFigureAndThumbnail) {
    // The source mesh is read before the run, as the measure for the converted one.
    WavefrontOBJ shirt;
    shirt.Load(runtime_ + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\Shirt.obj");
    ASSERT_FALSE(shirt.vertices.empty());

    ConvertClothing(MainForm);

    // rfind with position 0 is a test for a prefix. The counts and the time in the rest of the
    // text are not fixed, so only the constant pieces are compared.
    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    EXPECT_NE(Status().find(" polygons)  Converted in "), std::string::npos) << Status();
    const std::string objPath = DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj");
    const std::string cr2Path = DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2");
    WavefrontOBJ converted;
    converted.Load(objPath);
    EXPECT_EQ(converted.vertices.size(), shirt.vertices.size());
    // Refitting keeps the number of vertices, so the two meshes are compared index by index. One
    // vertex moved by more than 1e-6 is enough; a plain copy of the shirt, or an empty mesh,
    // leaves this false and fails.
    bool moved = false;
    for (std::size_t v = 0; v < converted.vertices.size() && !moved; ++v)
        moved = (converted.vertices[v] - shirt.vertices[v]).Length() > 1e-6;
    EXPECT_TRUE(moved) << "the shirt was not refitted";

    // Loading the figure shows that the written file is readable, and its geometry line must name
    // the mesh inside the runtime folder, not by full path.
    cr2Node figure;
    std::string error;
    ASSERT_TRUE(figure.LoadCr2File(cr2Path, error)) << error;
    // The reader gives the colon path in backslash form.
    EXPECT_EQ(figure.GetFigureResFile(), "\\Runtime\\geometries\\!Converted\\Figure B - Shirt.obj");
    EXPECT_TRUE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.png")));
}

// One way to make the run stop at the look-up of the runtime folder.
struct StopCase {
    const char* label;
    bool noRuntimes;
    const char* clothingPath;  // "" keeps the kit's shirt
    // Expected twice: as the caption of the error window and as the status text after the run.
    const char* status;
    const char* topic;
};

TEST_F(ConvertClothingTest, RunsThatStopBeforeWritingReportTheirTopicError) {
    const StopCase cases[] = {
        {"NoRuntimeFolders", true, "", "ERROR: No Runtime directories are defined.", "no_runtime"},
        {"ClothingOutsideEveryRuntime", false, "C:\\elsewhere\\Shirt.cr2",
         "ERROR: Clothing not in valid Runtime directory.", "clothing_not_in_runtime"},
        {"NoClothingChosen", false, "\x01", "ERROR: Clothing not in valid Runtime directory.",
         "clothing_not_in_runtime"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A copy, because a row may clear the list. It is put back at the end of the pass together
        // with the shirt, so every row starts from the same window.
        const std::vector<std::string> runtimes = MainForm->runtimes;
        if (c.noRuntimes)
            MainForm->runtimes.clear();
        // An empty string already means that the shirt stays, so a row without chosen clothing
        // needs a marker of its own, \x01, which clears the dialog. Any other text is set as the
        // file name.
        const std::string path = c.clothingPath;
        if (path == "\x01")
            MainForm->ClothingOpenDialog->SetFileName("");
        else if (!path.empty())
            MainForm->ClothingOpenDialog->SetFileName(path);
        // Registered before the run, because the window opens inside ConvertClothing.
        ExpectErrorWindow(c.status);

        ConvertClothing(MainForm);

        Backend().VerifyAllUsed();
        EXPECT_EQ(Status(), c.status);
        // All rows would write under these same two names, so a file left by one row would also
        // fail the rows after it.
        EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
        EXPECT_FALSE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")));
        MainForm->runtimes = runtimes;
        MainForm->ClothingOpenDialog->SetFileName(ShirtCr2());
    }
}

}  // namespace

namespace {

// A stop that is checked through the status text alone, with no error window registered.
struct PlainStopCase {
    const char* label;
    const char* pokeAmount;  // nullptr: poke-through off
    bool sameFigure;
    const char* status;  // "" : any error text
};

// Stops without a help topic; none of them leaves an influence file or an output.
TEST_F(ConvertClothingTest, StopsWithoutTopicLeaveNothingWritten) {
    const PlainStopCase cases[] = {
        {"SameFigure", nullptr, true, "ERROR: Converting between same figure."},
        {"PokeAmountNotANumber", "thick", false, ""},
    };
    for (const PlainStopCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Set in every row, on or off, so a row does not inherit the state of the one before.
        MainForm->PokeCheck->SetChecked(c.pokeAmount != nullptr);
        if (c.pokeAmount != nullptr)
            MainForm->PokeEdit->SetText(c.pokeAmount);
        // The run converts from Figure A, so picking Figure A here as well makes both ends the
        // same figure.
        MainForm->ToCombo->SetItemIndex(
            RowOf(MainForm->ToCombo->Items(), c.sameFigure ? "Figure A" : "Figure B"));

        ConvertClothing(MainForm);

        // The prefix is checked for every row; the full text only where the row gives one. An
        // amount that is not a number is free in its wording.
        EXPECT_EQ(Status().rfind("ERROR: ", 0), 0u) << Status();
        if (*c.status != '\0') {
            EXPECT_EQ(Status(), c.status);
        }
        // The influence file is named after the From figure and the mesh. Its absence shows that
        // the run stopped before saving an intermediate result, not only before the outputs.
        EXPECT_FALSE(
            platform::FileExists(dataFolder + "\\influences\\Figure A - Shirt.obj_low_noHHF.inf"));
        EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
        EXPECT_FALSE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")));
    }
}

// The shirt blown up three times about its middle, worn as if made for Figure A: it binds its
// vertices to most of the template, so the run stops at the influences with nothing written.
TEST_F(ConvertClothingTest, ClothingThatDoesNotSitOnTheFromFigureStopsAtTheInfluences) {
    const std::string objPath =
        runtime_ + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\Shirt.obj";
    WavefrontOBJ shirt;
    shirt.Load(objPath);
    ASSERT_FALSE(shirt.vertices.empty());
    // Scaling moves the vertices and leaves the faces alone: a vertex 1 unit from the middle ends
    // up 3 units from it, well off the body the shirt was made for.
    kitmeshes::ScaleAboutMiddle(shirt, 3.0);
    // Written over the kit's own mesh, since Shirt.cr2 names it by that place and so wears the
    // enlarged shirt without being changed.
    ASSERT_TRUE(shirt.Export(objPath));

    ConvertClothing(MainForm);

    // The message has a measured distance in its middle, so the text before and after it is
    // compared separately. substr copes with a shorter status by returning what there is.
    const std::string expected =
        "ERROR: The clothing does not sit on the From figure: its vertices are ";
    EXPECT_EQ(Status().substr(0, expected.size()), expected) << Status();
    EXPECT_NE(Status().find(" units from the figure's body on average."), std::string::npos);
    EXPECT_FALSE(
        platform::FileExists(dataFolder + "\\influences\\Figure A - Shirt.obj_low_noHHF.inf"));
    EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
    EXPECT_FALSE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")));
}

}  // namespace
