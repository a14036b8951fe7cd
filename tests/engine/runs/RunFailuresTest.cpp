// Faults put in the way of both pipelines on the figure kit: each run ends with a clear error (in
// batch mode recorded in the running job), and "Done(" comes only after everything was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowRuns.h"
#include "app/forms/ErrorForm.h"
#include "engine/runs/AddMorphs.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/ConvertClothing.h"
#include "geometry/TextUtils.h"
#include "platform/Path.h"
#include "tests/app/KitShell.h"
#include "tests/support/RowOf.h"
#include "tests/support/TestFiles.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// One of the two pipelines and the figure file it writes.
struct Pipeline {
    const char* label;
    std::function<void()> run;
    std::function<std::string(const std::string& runtime)> outputCr2;
};

std::vector<Pipeline> BothPipelines() {
    return {
        {"ConvertClothing", [] { ConvertClothing(MainForm); },
         [](const std::string& runtime) {
             return DefaultOutputCr2Path(runtime, "Figure B", "Shirt.cr2");
         }},
        {"AddMorphs", [] { AddMorphs(MainForm, dataFolder); },
         [](const std::string& runtime) {
             return DefaultOutputCr2Path(runtime, "Morphing", "Shirt.cr2");
         }},
    };
}

class RunFailuresTest : public KitShellTest {
  protected:
    void SetUp() override {
        KitShellTest::SetUp();
        MainForm->ClothingOpenDialog->SetFileName(ShirtCr2());
        folder_.Write("error/no_clothing_obj.rtf", "{\\rtf1 Help.\\par}");
    }

    std::string Library() const { return runtime_ + "\\Runtime\\libraries\\character\\"; }
    std::string ShirtCr2() const { return Library() + "Fitloom Kit\\Shirt.cr2"; }
    std::string ShirtObj() const {
        return runtime_ + "\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj";
    }
    std::string DebugLog() const { return folder_.Read("debug.txt"); }
    std::string Native(const std::string& path) const { return platform::ToNativePath(path); }

    // The shirt's figure file with every line holding needle passed through edit.
    void EditShirtLines(const std::string& needle,
                        const std::function<std::string(const std::string&)>& edit) {
        std::istringstream in(ReadFile(ShirtCr2()));
        std::string text;
        for (std::string line; std::getline(in, line);)
            text += (line.find(needle) != std::string::npos ? edit(line) : line) + "\n";
        WriteFile(ShirtCr2(), text);
    }

    // Batch mode with one job, selected as the batch run selects it.
    void StartBatch() {
        MainForm->batchItems.assign(1, BatchItem{});
        MainForm->BatchList->SetItems({"job"});
        MainForm->BatchList->SetItemIndex(0);
        MainForm->batchMode = true;
    }
    const BatchItem& Job() const { return MainForm->batchItems.at(0); }

    void ExpectErrorWindow() {
        Backend().ExpectModalAs<TErrorForm>("ErrorForm",
                                            [](TErrorForm& form) { form.OkBtn->UserClick(); });
    }
};

// Without a usable geometry line the mesh path is the runtime folder itself: a mesh that did not
// load, so the user is asked to locate it (in batch mode the job records the error).
struct GeometryCase {
    const char* label;
    const char* geometryLine;  // "" removes the line
    const char* logLine;
};

TEST_F(RunFailuresTest, AGeometryPathNotFollowedGoesToTheLocatePrompt) {
    const GeometryCase cases[] = {
        {"NoGeometryLine", "", "\tThe clothing figure file names no geometry file."},
        {"LeavesTheRuntime", "figureResFile :Runtime:..:..:Shirt.obj",
         "\tGeometry path \"\\Runtime\\..\\..\\Shirt.obj\" not followed: "},
    };
    const std::string original = ReadFile(ShirtCr2());
    MainForm->MorphList->SetSelected(0, true);  // Add Morphs has a morph to add
    for (const GeometryCase& c : cases) {
        WriteFile(ShirtCr2(), original);
        EditShirtLines("figureResFile", [&](const std::string&) { return c.geometryLine; });
        for (const Pipeline& pipeline : BothPipelines()) {
            for (bool batch : {false, true}) {
                SCOPED_TRACE(std::string(c.label) + " " + pipeline.label + (batch ? " batch" : ""));
                if (batch) {
                    StartBatch();
                } else {
                    MainForm->batchMode = false;
                    Backend().ExpectMessageBox(IDNO);
                    ExpectErrorWindow();
                }
                const std::size_t boxes = Backend().MessageBoxes().size();

                EXPECT_NO_THROW(pipeline.run());

                Backend().VerifyAllUsed();
                EXPECT_EQ(Status(), "ERROR: Could not load clothing OBJ file.");
                EXPECT_NE(DebugLog().find(c.logLine), std::string::npos) << DebugLog();
                if (batch) {
                    EXPECT_EQ(Backend().MessageBoxes().size(), boxes);
                    EXPECT_TRUE(Job().failed);
                    EXPECT_EQ(Job().statusText, "ERROR: Could not load clothing OBJ file.");
                } else {
                    ASSERT_EQ(Backend().MessageBoxes().size(), boxes + 1);
                    // The path searched, as the file system writes it.
                    const std::string& text = Backend().MessageBoxes().back().text;
                    EXPECT_NE(text.find("at:\n\n" + Native(runtime_) + "\n"), std::string::npos)
                        << text;
                }
                EXPECT_FALSE(platform::FileExists(pipeline.outputCr2(runtime_)));
            }
        }
    }
}

// Each output a run writes: for Convert Clothing its mesh, then the figure file's thumbnails and
// the figure file.
std::vector<std::string> OutputsOf(const Pipeline& pipeline, const std::string& runtime) {
    std::vector<std::string> outputs;
    if (std::string(pipeline.label) == "ConvertClothing")
        outputs.push_back(DefaultOutputObjPath(runtime, "Figure B", "Shirt.obj"));
    const std::string cr2 = pipeline.outputCr2(runtime);
    const std::string stem = cr2.substr(0, cr2.size() - 4);
    for (const char* extension : {".png", ".rsr", ".cr2"}) outputs.push_back(stem + extension);
    return outputs;
}

// A folder standing where a run would put one of its files. In the way of the figure file, the
// run fails and leaves every output as an earlier run left it (or absent); in the way of a
// thumbnail, which never fails a run, the others are replaced. Neither leaves a file written
// under a temporary name.
TEST_F(RunFailuresTest, ARunThatCannotPlaceItsFilesLeavesEveryOutputAsItWas) {
    WriteFile(Library() + "Fitloom Kit\\Shirt.rsr", "the shirt's rsr");
    const struct {
        const char* label;
        const char* blockedExtension;
        bool fails;
    } cases[] = {{"FigureFileBlocked", ".cr2", true}, {"ThumbnailBlocked", ".png", false}};
    for (const auto& c : cases) {
        for (const Pipeline& pipeline : BothPipelines()) {
            for (bool earlier : {false, true}) {
                SCOPED_TRACE(std::string(c.label) + " " + pipeline.label +
                             (earlier ? " over an earlier run" : " first run"));
                for (const char* folder : {"geometries", "libraries\\character"}) {
                    const std::string converted =
                        runtime_ + "\\Runtime\\" + folder + "\\!Converted";
                    std::filesystem::remove_all(Native(converted));
                    std::filesystem::create_directories(Native(converted));
                }
                const std::string cr2 = pipeline.outputCr2(runtime_);
                const std::string blocked = cr2.substr(0, cr2.size() - 4) + c.blockedExtension;
                const auto earlierBytes = [](const std::string& path) {
                    return "earlier " + FileNameOfPath(path);
                };
                std::vector<std::string> others;
                for (const std::string& output : OutputsOf(pipeline, runtime_))
                    if (output != blocked)
                        others.push_back(output);
                if (earlier)
                    for (const std::string& output : others)
                        WriteFile(output, earlierBytes(output));
                std::filesystem::create_directories(Native(blocked));
                MainForm->MorphList->SetSelected(0, true);

                pipeline.run();

                if (c.fails)
                    EXPECT_EQ(Status(),
                              "ERROR: Could not write " + platform::ShownPath(blocked) + ".");
                else
                    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
                for (const std::string& output : others) {
                    SCOPED_TRACE(output);
                    if (c.fails && earlier)
                        EXPECT_EQ(ReadFile(output), earlierBytes(output));
                    else if (c.fails)
                        EXPECT_FALSE(platform::FileExists(output));
                    else
                        EXPECT_NE(ReadFile(output).rfind("earlier ", 0), 0u);
                }
                EXPECT_TRUE(std::filesystem::is_empty(Native(blocked)));
                EXPECT_EQ(TemporaryFilesUnder(runtime_), std::vector<std::string>{});
            }
        }
    }
}

// Add Morphs with no morph chosen and neither "Fix" nor "JCM" ticked would add nothing: it says so
// as an error and writes nothing, so an earlier result stays.
TEST_F(RunFailuresTest, AddMorphsWithNothingToAddSaysSoAndWritesNothing) {
    ASSERT_FALSE(MainForm->AddFixCheck->Checked());
    ASSERT_FALSE(MainForm->AddJCMCheck->Checked());
    const std::string output = DefaultOutputCr2Path(runtime_, "Morphing", "Shirt.cr2");
    WriteFile(output, "earlier result");
    const std::string message = "ERROR: Nothing to add: select morphs or tick Fix or JCM.";
    for (bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "window");
        MainForm->batchMode = false;
        if (batch)
            StartBatch();

        AddMorphs(MainForm, dataFolder);

        EXPECT_EQ(Status(), message);
        EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);
        EXPECT_EQ(ReadFile(output), "earlier result");
        EXPECT_FALSE(platform::FileExists(output.substr(0, output.size() - 4) + ".png"));
        EXPECT_TRUE(std::filesystem::is_empty(Native(dataFolder + "\\influences")));
        if (batch) {
            EXPECT_TRUE(Job().failed);
            EXPECT_EQ(Job().statusText, message);
        }
    }
}

// The output character folder replaced by a plain file: the figure file cannot be written.
TEST_F(RunFailuresTest, AnOutputFigureThatCannotBeWrittenStopsTheRunNamingIt) {
    const std::string converted = Library() + "!Converted";
    std::filesystem::remove_all(Native(converted));
    WriteFile(converted, "not a folder");
    for (const Pipeline& pipeline : BothPipelines()) {
        for (bool batch : {false, true}) {
            SCOPED_TRACE(std::string(pipeline.label) + (batch ? " batch" : ""));
            MainForm->batchMode = false;
            if (batch)
                StartBatch();
            if (std::string(pipeline.label) == "AddMorphs")
                MainForm->MorphList->SetSelected(0, true);

            pipeline.run();

            const std::string expected =
                "ERROR: Could not write " + platform::ShownPath(pipeline.outputCr2(runtime_)) + ".";
            EXPECT_EQ(Status(), expected);
            EXPECT_EQ(DebugLog().find("Clothing cr2 file saved."), std::string::npos);
            if (batch) {
                EXPECT_TRUE(Job().failed);
                EXPECT_EQ(Job().statusText, expected);
            }
        }
    }
}

// The output geometry folder replaced by a plain file: the converted mesh cannot be written.
TEST_F(RunFailuresTest, AnOutputMeshThatCannotBeWrittenStopsTheConversionNamingIt) {
    const std::string converted = runtime_ + "\\Runtime\\geometries\\!Converted";
    std::filesystem::remove_all(Native(converted));
    WriteFile(converted, "not a folder");
    StartBatch();

    ConvertClothing(MainForm);

    const std::string expected =
        "ERROR: Could not write " +
        platform::ShownPath(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")) + ".";
    EXPECT_EQ(Status(), expected);
    EXPECT_TRUE(Job().failed);
    EXPECT_EQ(Job().statusText, expected);
    EXPECT_FALSE(platform::FileExists(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2")));
}

TEST_F(RunFailuresTest, ARefusedScaleStopsTheConversionNamingTheFigures) {
    for (FigureInfo& figure : MainForm->figures)
        if (figure.name == "Figure B")
            figure.scale = Vector(0, 1, 1);

    ConvertClothing(MainForm);

    EXPECT_EQ(Status(),
              "ERROR: Could not scale the meshes from figure Figure A to figure Figure B: check "
              "the scale and translation of both in the catalogue.");
    EXPECT_EQ(DebugLog().find("Clothing mesh transformed"), std::string::npos);
    EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
}

// A delta that is not a number is found when the figure file is read, before anything is written.
TEST_F(RunFailuresTest, AMorphDeltaThatIsNotANumberStopsTheConversionBeforeAnyWrite) {
    bool broken = false;
    EditShirtLines("d ", [&](const std::string& line) {
        if (broken || line.find_first_not_of("\t ") != line.find("d "))
            return line;
        broken = true;
        return line.substr(0, line.rfind(' ')) + " 0.1x";
    });
    ASSERT_TRUE(broken);
    MainForm->MorphCheck->SetChecked(true);

    EXPECT_NO_THROW(ConvertClothing(MainForm));

    EXPECT_EQ(Status().rfind("ERROR: The morph \"", 0), 0u) << Status();
    EXPECT_NE(Status().find("0.1x"), std::string::npos) << Status();
    EXPECT_FALSE(platform::FileExists(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj")));
    EXPECT_FALSE(
        platform::FileExists(dataFolder + "\\influences\\Figure A - Shirt.obj_low_noHHF.inf"));
}

TEST_F(RunFailuresTest, AddMorphsWithoutAQualityRowReadsTheLowTargets) {
    MainForm->MorphList->SetSelected(RowOf(MainForm->MorphList->Items(), "Muscles"), true);
    MainForm->QualityCombo->SetItemIndex(-1);

    AddMorphs(MainForm, dataFolder);

    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
}

// A mesh grouped "default" names no actor of the figure file: the run keeps its result and the
// debug log says, per morph and group, that nothing was added there.
TEST_F(RunFailuresTest, AddMorphsLogsEachMorphAndGroupThatFoundNoActor) {
    std::istringstream in(ReadFile(ShirtObj()));
    std::string mesh;
    for (std::string line; std::getline(in, line);)
        mesh += (line.rfind("g ", 0) == 0 ? std::string("g default\r") : line) + "\n";
    WriteFile(ShirtObj(), mesh);
    MainForm->MorphList->SetSelected(RowOf(MainForm->MorphList->Items(), "Muscles"), true);

    AddMorphs(MainForm, dataFolder);

    EXPECT_EQ(Status().rfind("Done(", 0), 0u) << Status();
    EXPECT_NE(DebugLog().find("\tThe morph \"Muscles\" found no actor \"default:"),
              std::string::npos)
        << DebugLog();
}

}  // namespace
