/*
 * Clicks through the admin form's jobs (adding a figure, creating a fix morph, making a test
 * morph) and its placement, over a generated data folder, and then checks the captions, the
 * catalogue in memory and the files on disk. The base fixture writes the data folder and shows the
 * main window; the derived ones add the templates and meshes their job needs. The jobs take their
 * input from fixed files under figures/temp and figures/test, so a test puts these in place before
 * the click. The failure tests also check that the catalogue or earlier files are unchanged, or
 * that no output has appeared.
 */
#include "app/forms/AdminForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/FigureCatalogue.h"
#include "app/FigureListText.h"
#include "app/MainForm.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "tests/app/ShellFixture.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// The index is the quality, 0 Low, 1 Medium, 2 High, the same number that QualityCombo and
// FigureVertexListPath use.
const char* const kTransformFiles[3] = {"figures/temp/low.obj", "figures/temp/medium.obj",
                                        "figures/temp/high.obj"};

// Without a precision, to_chars gives the fewest digits that read back as the same double,
// whatever the locale, so a mesh written as text loses nothing. It adds no terminating null, hence
// the string is built from the two pointers. The longest such text of a double fits well within 32
// characters.
std::string Shortest(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Writes vertex lines only, with no faces. An empty list gives an empty text.
std::string ObjText(const std::vector<Vector>& vertices) {
    std::string text;
    for (const Vector& v : vertices)
        text += "v " + Shortest(v.x) + " " + Shortest(v.y) + " " + Shortest(v.z) + "\r\n";
    return text;
}

// The kit's data folder (Low only) with the shell over it, first shown, so the catalogue is
// Figure A, Figure B, Figure C and FixFigCombo offers them.
class AdminFormTest : public ShellTest {
  protected:
    // The kit has to be on disk before Show, which is when the main window reads the catalogue.
    // The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    AdminFormTest() {
        figurekit::KitOptions options;
        options.dataFolder = folder_.Path();
        options.runtimeFolder = folder_.Path() + "\\runtime";
        options.lowOnly = true;
        EXPECT_EQ(figurekit::WriteFigureKit(options).error, "");
        MainForm->Show();
        MainForm->FingerCheck->SetChecked(true);
        MainForm->QualityCombo->SetItemIndex(0);
        // The handler is run explicitly after the index is set, so that the main window takes up
        // the quality and not just the box. Tests that need the shown quality to be in effect
        // repeat this pair.
        MainForm->QualityComboChange(MainForm->QualityCombo);
    }

    // Figure A's Low template, all vertices.
    std::vector<Vector> Template() const {
        WavefrontOBJ base;
        base.LoadVertexList(FigureVertexListPath("Figure A", 0), {true, 0});
        return base.vertices;
    }
    // The kit has Low templates only: Figure A gets the same list at Medium and High.
    void CopyTemplateToAllQualities() const {
        WavefrontOBJ base;
        base.vertices = Template();
        for (int q = 1; q < 3; ++q)
            ASSERT_TRUE(base.SaveVertexList(FigureVertexListPath("Figure A", q)));
    }

    // The six numbers all differ, so two swapped edits would show in the scale or the translation.
    // Each is exact in binary, which lets the tests compare vectors with plain equality: scale (1,
    // 1.5, 2), translation (0, -0.25, 3).
    void FillNewFigure(const std::string& name, const std::string& folder) {
        TAdminForm& form = *AdminForm;
        form.NameEdit->UserSetText(name);
        form.DirEdit->UserSetText(folder);
        const char* numbers[6] = {"1", "1.5", "2", "0", "-0.25", "3"};
        TEdit* edits[6] = {form.ScaleXEdit, form.ScaleYEdit, form.ScaleZEdit,
                           form.TransXEdit, form.TransYEdit, form.TransZEdit};
        for (int i = 0; i < 6; ++i) edits[i]->UserSetText(numbers[i]);
    }
    void WriteTransformMeshes() const {
        // The first vertex carries the quality as its x: 0, 1 or 2. A vertex list made from the
        // wrong mesh is recognised by that number.
        for (int q = 0; q < 3; ++q)
            folder_.Write(kTransformFiles[q], ObjText({{double(q), 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    }
    bool VertexListExists(const std::string& name, int q) const {
        return platform::FileExists(FigureVertexListPath(name, q));
    }
};

// ---- Add Figure

TEST_F(AdminFormTest, AddFigureAppendsTheFigureAndWritesItsThreeVertexLists) {
    WriteTransformMeshes();
    // Medium is chosen so that the later check means something: the job handles all three
    // qualities and must leave the box at 1.
    MainForm->QualityCombo->SetItemIndex(1);
    FillNewFigure("Figure New", "FigNew");
    AdminForm->NewFigBtn->UserClick();

    EXPECT_EQ(AdminForm->ProgressLbl->Caption(), "Done processing new figure.");
    EXPECT_EQ(MainForm->QualityCombo->ItemIndex(), 1);
    // An ASSERT, since the lines below read the last entry. The kit supplies three figures, the
    // new one is the fourth.
    ASSERT_EQ(MainForm->figures.size(), 4u);
    const FigureInfo& added = MainForm->figures.back();
    EXPECT_EQ(added.name, "Figure New");
    EXPECT_EQ(added.folder, "FigNew");
    EXPECT_EQ(added.scale, Vector(1, 1.5, 2));
    EXPECT_EQ(added.translation, Vector(0, -0.25, 3));
    // The entry is added without a vertex list path, although the three files have been written by
    // then.
    EXPECT_EQ(added.vertexListPath, "");
    // The file has to match the catalogue in memory as a whole, so the earlier figures are checked
    // along with the new one.
    EXPECT_EQ(folder_.Read("figure_list.txt"), FormatFigureList(MainForm->figures));
    EXPECT_EQ(AdminForm->FixFigCombo->Items().back(), "Figure New");
    // The new name goes to the end of the box while the selection stays on the first figure.
    EXPECT_EQ(AdminForm->FixFigCombo->ItemIndex(), 0);
    for (int q = 0; q < 3; ++q) {
        WavefrontOBJ list;
        list.LoadVertexList(FigureVertexListPath("Figure New", q), {true, q});
        ASSERT_EQ(list.vertices.size(), 3u) << q;
        EXPECT_EQ(list.vertices[0], Vector(q, 0, 0)) << q;  // each quality its own mesh
    }

    // The same name again: a second entry, the same files rewritten.
    folder_.Write(kTransformFiles[2], ObjText({{7, 0, 0}}));
    AdminForm->NewFigBtn->UserClick();
    ASSERT_EQ(MainForm->figures.size(), 5u);
    EXPECT_EQ(MainForm->figures[4].name, "Figure New");
    WavefrontOBJ high;
    high.LoadVertexList(FigureVertexListPath("Figure New", 2), {true, 2});
    EXPECT_EQ(high.vertices, (std::vector<Vector>{{7, 0, 0}}));
}

TEST_F(AdminFormTest, AddFigureReadsNumbersInTheUsersLocale) {
    // The decimal sign is a comma and the point groups thousands; the earlier locale returns when
    // the object goes out of scope.
    platform::ScopedNumberLocale comma({',', '.'});
    WriteTransformMeshes();
    FillNewFigure("Figure New", "FigNew");
    // FillNewFigure types "1.5" and "-0.25" with a point, which do not suit this locale, so
    // exactly these two edits are typed again. The other four hold whole numbers, which read the
    // same in both.
    AdminForm->ScaleYEdit->UserSetText("1,25");
    AdminForm->TransYEdit->UserSetText("-0,5");
    AdminForm->NewFigBtn->UserClick();
    EXPECT_TRUE(Backend().Exceptions().empty());
    EXPECT_EQ(MainForm->figures.back().scale, Vector(1, 1.25, 2));
    EXPECT_EQ(MainForm->figures.back().translation, Vector(0, -0.5, 3));
}

// A bad number raises the conversion error before anything is added or written.
TEST_F(AdminFormTest, AddFigureWithATextThatIsNotANumberChangesNothing) {
    // The meshes are in place, so the bad number is the only thing that can stop the job.
    WriteTransformMeshes();
    const std::string catalogue = folder_.Read("figure_list.txt");
    for (int bad = 0; bad < 6; ++bad) {
        SCOPED_TRACE(bad);
        // All edits are filled again in each pass, which mends the one spoilt in the pass before
        // and leaves a single bad text.
        FillNewFigure("Figure New", "FigNew");
        TEdit* edits[6] = {AdminForm->ScaleXEdit, AdminForm->ScaleYEdit, AdminForm->ScaleZEdit,
                           AdminForm->TransXEdit, AdminForm->TransYEdit, AdminForm->TransZEdit};
        edits[bad]->UserSetText("abc");
        AdminForm->NewFigBtn->UserClick();
        // The exceptions add up over the passes: the first pass expects 1, the last 6.
        ASSERT_EQ(Backend().Exceptions().size(), static_cast<std::size_t>(bad + 1));
        EXPECT_EQ(Backend().Exceptions().back(), "'abc' is not a valid floating point value");
        // The caption is set before the numbers are read, and the exception ends the job there, so
        // this text stays.
        EXPECT_EQ(AdminForm->ProgressLbl->Caption(), "Processing new figure...");
    }
    EXPECT_EQ(MainForm->figures.size(), 3u);
    EXPECT_EQ(folder_.Read("figure_list.txt"), catalogue);
    for (int q = 0; q < 3; ++q) EXPECT_FALSE(VertexListExists("Figure New", q));
}

// A figure without its three transform meshes could not work: nothing is added or written.
TEST_F(AdminFormTest, AddFigureChecksTheThreeTransformMeshesFirst) {
    const std::string catalogue = folder_.Read("figure_list.txt");
    // The faults are spread over the three qualities. With High missing, Low and Medium are good,
    // so the test passes only if all three meshes are checked before the first list is written.
    const struct {
        int quality;
        const char* text;  // null: no file
        const char* says;
    } cases[] = {{0, nullptr, "low.obj is missing."},
                 {1, "# nothing\r\n", "medium.obj holds no vertices."},
                 {2, nullptr, "high.obj is missing."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // Writes all three meshes anew, so that the fault of the previous case is gone and only
        // the one below remains.
        WriteTransformMeshes();
        std::filesystem::remove(folder_.Native(kTransformFiles[c.quality]));
        if (c.text != nullptr)
            folder_.Write(kTransformFiles[c.quality], c.text);
        FillNewFigure("Figure New", "FigNew");
        AdminForm->NewFigBtn->UserClick();
        // The message shows the path in the file system's own form, which is why the expected text
        // is built with Native.
        EXPECT_EQ(AdminForm->ProgressLbl->Caption(),
                  "The transform mesh " + folder_.Native("figures/temp/") + c.says);
        for (int q = 0; q < 3; ++q) EXPECT_FALSE(VertexListExists("Figure New", q)) << q;
    }
    EXPECT_EQ(MainForm->figures.size(), 3u);
    EXPECT_EQ(folder_.Read("figure_list.txt"), catalogue);
}

TEST_F(AdminFormTest, AddFigureRefusesEmptyNamesAndNamesThatLeaveTheirFolder) {
    WriteTransformMeshes();
    const std::string catalogue = folder_.Read("figure_list.txt");
    const char* const empty = "Name and directory must not be empty.";
    const char* const leaves = "Name and directory must not hold \\, / or be \"..\".";
    // Each bad text is tried as the name beside a good directory and as the directory beside a
    // good name, so a check that covered just one of the edits would fail. An empty text has its
    // own message, apart from the one for separators and "..".
    const struct {
        const char* name;
        const char* folder;
        const char* says;
    } cases[] = {{"", "FigNew", empty},
                 {"Figure New", "", empty},
                 {"", "", empty},
                 {"..", "FigNew", leaves},
                 {"a\\b", "FigNew", leaves},
                 {"a/b", "FigNew", leaves},
                 {"Figure New", "..", leaves},
                 {"Figure New", "x\\y", leaves},
                 {"Figure New", "x/y", leaves}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " | " + c.folder);
        FillNewFigure(c.name, c.folder);
        AdminForm->NewFigBtn->UserClick();
        EXPECT_EQ(AdminForm->ProgressLbl->Caption(), c.says);
        EXPECT_FALSE(VertexListExists(c.name, 0));
    }
    EXPECT_EQ(MainForm->figures.size(), 3u);
    EXPECT_EQ(folder_.Read("figure_list.txt"), catalogue);
}

// ---- Create Fix Morph

class AdminFixMorphTest : public AdminFormTest {
  protected:
    // The word that ends the name of a .dif file: quality 1 of "Belly" is "Belly_medium.dif".
    static std::string QualityName(int q) { return q == 0 ? "low" : q == 1 ? "medium" : "high"; }
    // Runs after the base constructor, which has written the Low template that is copied here.
    AdminFixMorphTest() { CopyTemplateToAllQualities(); }

    // The template with the given vertices moved, as the transform mesh of quality q.
    void WriteTransform(int q, const std::map<int, Vector>& moves) const {
        // Each entry maps a vertex index to the offset added to it; an empty map gives an exact
        // copy of the template. The index is not checked, so it has to lie within the template.
        std::vector<Vector> vertices = Template();
        for (const auto& [index, delta] : moves) vertices[index] += delta;
        folder_.Write(kTransformFiles[q], ObjText(vertices));
    }
    // An empty result can mean an empty file or no file at all; a test that must tell them apart
    // also asks FileExists.
    std::string Dif(const std::string& name, int q) const {
        return folder_.Read("figures/fix morphs/" + name + "_" + QualityName(q) + ".dif");
    }
    // An earlier fix morph of that name, the same record at every quality.
    void WriteEarlierDifs(const std::string& name) const {
        // The record moves vertex 1 by (1, 1, 1). The failure tests use transform meshes that
        // would give "1 1 0 0", so a file that was overwritten cannot pass for the earlier one.
        for (int q = 0; q < 3; ++q)
            folder_.Write("figures/fix morphs/" + name + "_" + QualityName(q) + ".dif",
                          "1 1 1 1\r\n");
    }
    void ExpectEarlierDifs(const std::string& name) const {
        for (int q = 0; q < 3; ++q) EXPECT_EQ(Dif(name, q), "1 1 1 1\r\n") << q;
    }
    // Goes through the same edits and button as a user. The result is left in the files and in the
    // main window's progress label, not in the admin form's.
    void CreateFixMorph(const std::string& name) {
        AdminForm->FixNameEdit->UserSetText(name);
        AdminForm->FixFigCombo->SetItemIndex(0);  // Figure A
        AdminForm->FixBtn->UserClick();
    }
};

TEST_F(AdminFixMorphTest, WritesOneDifPerQualityWithTheMovedVerticesOnly) {
    WriteTransform(0, {});  // identical: an empty file
    // Medium tries the limit below which a move counts as none: 0.00009 on vertex 0 is dropped,
    // 0.00011 on vertex 1 is written.
    WriteTransform(1, {{0, {0.00009, 0, 0}}, {1, {0, 0.00011, 0}}, {5, {0.5, -0.25, 1}}});
    // The move of 2e-05 on vertex 3 is dropped. Vertex 4 is kept for its y of 0.0001, and its x of
    // 1e-05 is then written too: the limit applies to the vertex, not to each coordinate.
    WriteTransform(2, {{3, {0, 0, -2e-05}}, {4, {1e-05, 1e-04, 0}}, {7, {123456.7, 0, 0}}});
    // High is shown during the job, so that the checks below can tell a quality put back from one
    // left at Low.
    MainForm->QualityCombo->SetItemIndex(2);
    MainForm->QualityComboChange(MainForm->QualityCombo);
    CreateFixMorph("Belly");

    EXPECT_EQ(Dif("Belly", 0), "");
    // A record is the vertex index and the three offsets, parted by spaces and ended by a carriage
    // return and line feed.
    EXPECT_EQ(Dif("Belly", 1), "1 0 0.00011 0\r\n5 0.5 -0.25 1\r\n");
    // Offsets are written with six significant digits, so 123456.7 becomes 123457.
    EXPECT_EQ(Dif("Belly", 2), "4 1e-05 0.0001 0\r\n7 123457 0 0\r\n");
    EXPECT_EQ(MainForm->QualityCombo->ItemIndex(), 2);
    // Restoring the box is not enough: the figure's vertex list path has to be the High one again
    // as well.
    EXPECT_EQ(MainForm->figures[0].vertexListPath, FigureVertexListPath("Figure A", 2));
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Calculating diff obj.");
}

TEST_F(AdminFixMorphTest, WithoutHeadHandsAndFeetOnlyTheBodyIsCompared) {
    // The test needs at least one vertex past the body; without this check a smaller template
    // would make the moves below reach outside the vector.
    ASSERT_GT(Template().size(), static_cast<std::size_t>(kBodyVertexCount[0]));
    const int lastBody = kBodyVertexCount[0] - 1;
    // Two neighbours on either side of the border move by the same amount. Only the last body
    // vertex may appear in the file, which fixes the border exactly.
    WriteTransform(0, {{lastBody, {1, 0, 0}}, {lastBody + 1, {1, 0, 0}}});
    // Medium and High need templates that reach past their own body counts.
    for (int q = 1; q < 3; ++q) {
        WavefrontOBJ padded;
        padded.vertices = Template();
        // Sized to one vertex more than the body count of that quality. The transform mesh below
        // gets the same vertices, so these two qualities have nothing to report.
        padded.vertices.resize(kBodyVertexCount[q] + 1);
        ASSERT_TRUE(padded.SaveVertexList(FigureVertexListPath("Figure A", q)));
        folder_.Write(kTransformFiles[q], ObjText(padded.vertices));
    }
    // Clearing this box is what limits the comparison to the body vertices.
    MainForm->FingerCheck->SetChecked(false);
    CreateFixMorph("Body");
    EXPECT_EQ(Dif("Body", 0), std::to_string(lastBody) + " 1 0 0\r\n");
}

// A transform mesh that cannot serve is reported, naming it as the file system writes it, and
// leaves the earlier files of every quality as they were; the progress bar does not stay where
// reading stopped.
TEST_F(AdminFixMorphTest, AMissingOrShortTransformMeshIsReportedAndWritesNothing) {
    // Each quality takes its turn at being the faulty one. A fault at High is the strictest case:
    // Low and Medium have good meshes by then, yet their earlier files must be unchanged.
    const struct {
        const char* name;
        int quality;
        const char* text;  // null: no file
        const char* says;
    } cases[] = {
        {"LowMissing", 0, nullptr, "low.obj is missing."},
        {"LowShort", 0, "v 0 0 0\r\n", "low.obj has fewer vertices than the template."},
        {"LowEmpty", 0, "# no vertices\r\n", "low.obj holds no vertices."},
        {"MediumMissing", 1, nullptr, "medium.obj is missing."},
        {"MediumShort", 1, "v 0 0 0\r\n", "medium.obj has fewer vertices than the template."},
        {"HighShort", 2, "v 0 0 0\r\n", "high.obj has fewer vertices than the template."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Good meshes for all qualities come first, then one is removed or replaced, so no fault
        // carries over from the case before.
        for (int q = 0; q < 3; ++q) WriteTransform(q, {{1, {1, 0, 0}}});
        WriteEarlierDifs("Belly");
        std::filesystem::remove(folder_.Native(kTransformFiles[c.quality]));
        if (c.text != nullptr)
            folder_.Write(kTransformFiles[c.quality], c.text);
        CreateFixMorph("Belly");
        EXPECT_EQ(MainForm->ProgressLbl->Caption(),
                  "ERROR: The transform mesh " + folder_.Native("figures/temp/") + c.says);
        // The bar is back at 0 after the error, wherever in the reading it came up.
        EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
        ExpectEarlierDifs("Belly");
        EXPECT_EQ(MainForm->QualityCombo->ItemIndex(), 0);
    }
}

TEST_F(AdminFixMorphTest, AnUnreadableTemplateIsReportedAndWritesNothing) {
    for (int q = 0; q < 3; ++q) WriteTransform(q, {{1, {1, 0, 0}}});
    WriteEarlierDifs("Belly");
    // High is the last quality, so Low and Medium could already have been compared when its
    // template turns out to be missing.
    const std::string highTemplate = FigureVertexListPath("Figure A", 2);
    std::filesystem::remove(platform::ToNativePath(highTemplate));
    CreateFixMorph("Belly");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(),
              "ERROR: Could not read the template " + platform::ShownPath(highTemplate) + ".");
    ExpectEarlierDifs("Belly");
}

// A .dif that cannot be put in place (a folder stands there) puts back the ones already moved:
// the set is never left half replaced, and no staged file stays behind.
TEST_F(AdminFixMorphTest, AFileThatCannotBeWrittenLeavesTheEarlierSetWhole) {
    // Starts at Medium, because at least one file has to be in place before the blocked one for
    // there to be something to put back. With High blocked there are two.
    for (int blocked = 1; blocked < 3; ++blocked) {
        SCOPED_TRACE(blocked);
        for (int q = 0; q < 3; ++q) WriteTransform(q, {{1, {1, 0, 0}}});
        WriteEarlierDifs("Belly");
        const std::string blockedPath = FixMorphFilePath("Belly", blocked);
        std::filesystem::remove(platform::ToNativePath(blockedPath));
        // A folder with the name of the .dif stands in the way, so the new file cannot replace it.
        std::filesystem::create_directory(platform::ToNativePath(blockedPath));
        CreateFixMorph("Belly");
        EXPECT_EQ(MainForm->ProgressLbl->Caption(),
                  "ERROR: Could not write " + platform::ShownPath(blockedPath) + ".");
        for (int q = 0; q < 3; ++q) {
            // The blocked path is a folder here and has no text to compare.
            if (q != blocked) {
                EXPECT_EQ(Dif("Belly", q), "1 1 1 1\r\n") << q;
            }
        }
        // Clears the way for the next pass, where WriteEarlierDifs writes all three files again.
        std::filesystem::remove(platform::ToNativePath(blockedPath));
        std::vector<std::string> left;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder_.Native("figures/fix morphs"))) {
            if (entry.path().filename().string().starts_with("Belly"))
                left.push_back(entry.path().filename().string());
        }
        // Two files are the untouched ones of the other qualities. A staged or set-aside file
        // whose name begins with "Belly" would raise the count to 3.
        EXPECT_EQ(left.size(), 2u) << ::testing::PrintToString(left);
    }
}

TEST_F(AdminFixMorphTest, RefusesANameThatLeavesTheFixMorphFolder) {
    // This test writes a Low mesh only, and still the message is about the name.
    WriteTransform(0, {{1, {1, 0, 0}}});
    for (const char* name : {"..", "..\\Belly", "../Belly", "sub/Belly"}) {
        SCOPED_TRACE(name);
        CreateFixMorph(name);
        EXPECT_EQ(MainForm->ProgressLbl->Caption(),
                  "ERROR: A fix morph name must not hold \\, / or be \"..\".");
    }
    // From the fix morph folder, "..\\Belly" would lead to this file in the folder above.
    EXPECT_FALSE(platform::FileExists(folder_.Path() + "\\figures\\Belly_low.dif"));
}

TEST_F(AdminFixMorphTest, NoChosenFigureIsReported) {
    AdminForm->FixNameEdit->UserSetText("Belly");
    AdminForm->FixFigCombo->SetItemIndex(-1);
    AdminForm->FixBtn->UserClick();
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "ERROR: Choose a figure first.");
    EXPECT_EQ(Dif("Belly", 0), "");
    // Needed beside the line above, because reading an absent file gives an empty text too.
    EXPECT_FALSE(platform::FileExists(FixMorphFilePath("Belly", 0)));
}

// ---- Test Figure Morph

class AdminTestMorphTest : public AdminFormTest {
  protected:
    // The High template holds the Low one's points in reverse order, so pairing the High
    // transform mesh with the wrong quality's template moves by differences of unrelated
    // points. The High transform mesh is the High template lifted by 0.1; the body suit is a few
    // points just off it.
    AdminTestMorphTest() {
        // The constructor replaces the High template and writes the High transform mesh. Both come
        // from the same reversed list, so their vertices pair up index by index.
        WavefrontOBJ high;
        high.vertices = Template();
        std::reverse(high.vertices.begin(), high.vertices.end());
        EXPECT_TRUE(high.SaveVertexList(FigureVertexListPath("Figure A", 2)));
        std::vector<Vector> lifted = high.vertices;
        for (Vector& v : lifted) v.y += 0.1;
        folder_.Write(kTransformFiles[2], ObjText(lifted));
        // Takes every 50th template vertex, 20 in all with indices 0 to 950, so the template must
        // hold at least 951. The shift of 0.001 in x keeps the suit points from coinciding with
        // template points.
        for (int i = 0; i < 20; ++i) suit_.push_back(high.vertices[i * 50] + Vector(0.001, 0, 0));
    }
    // The unmorphed body suit; tests write it as the input file and compare the result with it
    // point by point.
    std::vector<Vector> suit_;
};

TEST_F(AdminTestMorphTest, MorphsTheBodySuitAndSavesItsInfluencesAtEveryShownQuality) {
    // The body suit is found by the name of the chosen figure.
    folder_.Write("figures/test/Figure A.obj", ObjText(suit_));
    const std::string influences =
        folder_.Path() + "\\influences\\Figure A - bodysuit Test_high.inf";
    EXPECT_EQ(AdminForm->testMorphOutputPath, folder_.Path() + "\\figures\\test\\test_morph.obj");
    // The influence file is the High one in each pass, so the job works at High whatever is shown
    // and then returns to the shown quality.
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE(shown);
        // Removes the results of the previous pass, so that files found below were written by this
        // one. Removing a file that is absent is no error.
        std::filesystem::remove(platform::ToNativePath(influences));
        std::filesystem::remove(platform::ToNativePath(AdminForm->testMorphOutputPath));
        MainForm->QualityCombo->SetItemIndex(shown);
        MainForm->QualityComboChange(MainForm->QualityCombo);
        AdminForm->FixFigCombo->SetItemIndex(0);
        AdminForm->TestFigBtn->UserClick();

        EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Done making test morph.");
        EXPECT_EQ(MainForm->QualityCombo->ItemIndex(), shown);
        EXPECT_TRUE(platform::FileExists(influences));
        WavefrontOBJ morphed;
        morphed.Load(AdminForm->testMorphOutputPath);
        ASSERT_EQ(morphed.vertices.size(), suit_.size());
        for (std::size_t i = 0; i < suit_.size(); ++i) {
            // Compares the move of each point with (0, 0.1, 0). The whole mesh is lifted evenly,
            // so the expected move is the same whichever vertices influence a point. The tolerance
            // leaves room for rounding in the calculation and in the written file.
            EXPECT_NEAR((morphed.vertices[i] - suit_[i] - Vector(0, 0.1, 0)).Length(), 0, 1e-4)
                << i;
        }
    }
}

// Every input is checked before anything is written, and the message says which is missing.
TEST_F(AdminTestMorphTest, AMissingInputIsReportedAndWritesNothing) {
    const std::string influences =
        folder_.Path() + "\\influences\\Figure A - bodysuit Test_high.inf";
    const struct {
        const char* name;
        bool bodySuit;
        bool transform;
        std::string says;
    } cases[] = {
        {"NoBodySuit", false, true,
         "ERROR: The body suit " + folder_.Native("figures/test/Figure A.obj") + " is missing."},
        {"NoTransformMesh", true, false,
         "ERROR: The transform mesh " + folder_.Native("figures/temp/high.obj") + " is missing."},
    };
    // Read once before the loop, since the cases delete the mesh that the constructor wrote.
    const std::string transformText = folder_.Read(kTransformFiles[2]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both inputs are removed first and those that the case allows are put back, so a case
        // does not depend on the one before it.
        std::filesystem::remove(folder_.Native("figures/test/Figure A.obj"));
        std::filesystem::remove(folder_.Native(kTransformFiles[2]));
        if (c.bodySuit)
            folder_.Write("figures/test/Figure A.obj", ObjText(suit_));
        if (c.transform)
            folder_.Write(kTransformFiles[2], transformText);
        AdminForm->FixFigCombo->SetItemIndex(0);
        AdminForm->TestFigBtn->UserClick();
        EXPECT_EQ(MainForm->ProgressLbl->Caption(), c.says);
        EXPECT_FALSE(platform::FileExists(influences)) << "no influence file of 0 entries";
        EXPECT_FALSE(platform::FileExists(AdminForm->testMorphOutputPath));
    }
}

// A catalogue name read from figure_list.txt must not lead the test out of its folders.
TEST_F(AdminTestMorphTest, RefusesAFigureNameThatLeavesItsFolder) {
    folder_.Write("figures/test/Figure A.obj", ObjText(suit_));
    for (const char* name : {"..", "..\\Figure A", "../Figure A"}) {
        SCOPED_TRACE(name);
        // The name is changed in memory only; refilling the lists carries it into the combo box.
        // No row is picked afterwards, so the click relies on the first figure being selected
        // after the refill.
        MainForm->figures[0].name = name;
        FillFigureLists(*MainForm);
        AdminForm->TestFigBtn->UserClick();
        EXPECT_EQ(MainForm->ProgressLbl->Caption(),
                  "ERROR: The figure name must not hold \\, / or be \"..\".");
        EXPECT_FALSE(platform::FileExists(AdminForm->testMorphOutputPath));
    }
}

// ---- Placement

struct AdminPlacementCase {
    const char* what;
    int mainLeft, mainTop;
    int left, top;  // where the form opens; -1: right beside the main window
};

// On a 1280 by 1024 screen whose top 24 pixels a panel takes.
TEST_F(AdminFormTest, OpensBesideTheMainWindowWhereItFitsElseWhollyOnTheScreen) {
    // The sides are left, top, right and bottom, so the usable height runs from 24 to 1024.
    Backend().SetWorkArea({0, 24, 1280, 1024});
    const int width = AdminForm->ClientWidth(), height = AdminForm->ClientHeight();
    // The second case leaves 100 pixels to the right of the main window, too few for the form, so
    // it is pushed back until its right edge is at 1280. The third does the same downwards, ending
    // at 1024. In the last, the main window's top of 0 becomes 24 for the form.
    const AdminPlacementCase cases[] = {
        {"room on the right", 40, 30, -1, 30},
        {"no room on the right", 1280 - MainForm->Width() - 100, 30, 1280 - width, 30},
        {"no room below", 40, 1024 - 100, -1, 1024 - height},
        {"main window partly above the work area", 40, 0, -1, 24},
    };
    for (const AdminPlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainForm->SetBounds(c.mainLeft, c.mainTop, MainForm->Width(), MainForm->Height());
        // A left of -1 stands for the main window's right edge, 40 plus its width in the first
        // case.
        const int left = c.left >= 0 ? c.left : c.mainLeft + MainForm->Width();
        // Queued before ShowModal, because the function runs while the form is open. It has to
        // close the form itself, or ShowModal would not return.
        Backend().ExpectModalAs<TAdminForm>("AdminForm", [&](TAdminForm& form) {
            EXPECT_EQ(form.Left(), left);
            EXPECT_EQ(form.Top(), c.top);
            form.CloseBtn->UserClick();
        });
        EXPECT_EQ(AdminForm->ShowModal(), mrOk);
    }
}

}  // namespace
