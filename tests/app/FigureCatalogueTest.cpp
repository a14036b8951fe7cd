/*
 * Tests the path of the figure catalogue from its text files into the window. LoadFigureList reads
 * figure_list.txt into MainForm->figures and then, in a second call, merges new_figure_list.txt
 * into both the list and the file. SortFigureList orders the records, FillFigureLists shows them
 * in the combos and lists, and SaveFigureList writes them back. The steps share that one vector,
 * so their order matters: the main file has to be loaded before the new one, and sorting has to
 * come before the lists are filled.
 */
#include "app/FigureCatalogue.h"
#include "app/FigureVertexList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/FigureListText.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/forms/AdminForm.h"
#include "geometry/VertexListName.h"
#include "platform/Path.h"
#include "tests/app/ShellFixture.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// A record of the catalogue files; the folder tells two records of one name apart.
std::string Record(const std::string& name, const std::string& folder = "",
                   const std::string& numbers = "1 1 1\r\n0 0 0") {
    // An empty folder argument gives the name plus "Dir". Record("Ann") is the name line, a blank
    // line, "AnnDir^Base^fix" and two lines of numbers, each ending in CR LF.
    return name + "\r\n\r\n" + (folder.empty() ? name + "Dir" : folder) + "^Base^fix\r\n" +
           numbers + "\r\n";
}

// Makes a catalogue entry in memory, without a file. Fields other than the name and folder keep
// the defaults of FigureInfo.
FigureInfo Figure(const std::string& name, const std::string& folder = "") {
    FigureInfo f;
    f.name = name;
    f.folder = folder;
    return f;
}

std::vector<std::string> Names(const std::vector<FigureInfo>& figures) {
    std::vector<std::string> names;
    for (const FigureInfo& f : figures) names.push_back(f.name);
    return names;
}

std::vector<std::string> RowCaptions(const TListView& view) {
    std::vector<std::string> captions;
    for (const TListItem& item : view.Items()) captions.push_back(item.caption);
    return captions;
}

class FigureCatalogueTest : public ShellTest {
  protected:
    // The order decides who wins: the records of figure_list.txt are in the catalogue first, so a
    // record of the same name in the new file is dropped.
    void LoadBoth() {
        LoadFigureList(*MainForm, false);
        LoadFigureList(*MainForm, true);
    }
    bool Exists(const std::string& relative) const {
        return platform::FileExists(folder_.PathOf(relative));
    }
};

// One start of the program: the two files as found, then the catalogue and figure_list.txt as they
// must be afterwards. The optionals keep a missing file apart from an empty one.
struct MergeCase {
    const char* what;
    std::optional<std::string> figureList;  // nullopt: no such file
    std::optional<std::string> newList;
    std::vector<std::string> names;  // the catalogue, unsorted
    std::string figureListAfter;     // "" when the file must not exist
};

// Records that must lose carry the folder "OtherDir" or "Second", while those that must win have
// the default folder. That is how the test can tell which of two equal names was kept.
const MergeCase kMergeCases[] = {
    {"no new_figure_list.txt", Record("Ann"), std::nullopt, {"Ann"}, Record("Ann")},
    {"an empty new_figure_list.txt", Record("Ann"), "", {"Ann"}, Record("Ann")},
    {"a figure both files name: figure_list.txt's stays",
     Record("Ann"),
     Record("Ann", "OtherDir"),
     {"Ann"},
     Record("Ann")},
    {"a new figure is appended to figure_list.txt",
     Record("Ann") + Record("Cid"),
     Record("Bob") + Record("Ann", "OtherDir"),
     {"Ann", "Cid", "Bob"},
     Record("Ann") + Record("Cid") + Record("Bob")},
    {"figure_list.txt without a final line end",
     "Ann\r\n\r\nAnnDir^Base^fix\r\n1 1 1\r\n0 0 0",
     Record("Bob"),
     {"Ann", "Bob"},
     Record("Ann") + Record("Bob")},
    {"figure_list.txt with blank lines at its end",
     Record("Ann") + "\r\n\r\n",
     Record("Bob"),
     {"Ann", "Bob"},
     Record("Ann") + Record("Bob")},
    {"no figure_list.txt",
     std::nullopt,
     Record("Bob") + Record("Bob", "Second"),
     {"Bob"},
     Record("Bob")},
    {"the first of a name in one file wins",
     Record("Ann") + Record("Ann", "Second"),
     std::nullopt,
     {"Ann"},
     Record("Ann") + Record("Ann", "Second")},
    {"numbers keep every digit",
     Record("Ann"),
     Record("Bob", "", "0.1234567 1 1\r\n0 0 1e-07"),
     {"Ann", "Bob"},
     Record("Ann") + Record("Bob", "", "0.1234567 1 1\r\n0 0 1e-07")},
    {"neither file", std::nullopt, std::nullopt, {}, ""},
};

TEST_F(FigureCatalogueTest, MergesNewFigureListIntoFigureListAndEmptiesIt) {
    for (const MergeCase& c : kMergeCases) {
        SCOPED_TRACE(c.what);
        // Both files are removed first because the cases share one folder and a file left by the
        // previous case would count as input.
        platform::RemoveFile(folder_.Path() + "\\figure_list.txt");
        platform::RemoveFile(folder_.Path() + "\\new_figure_list.txt");
        if (c.figureList)
            folder_.Write("figure_list.txt", *c.figureList);
        if (c.newList)
            folder_.Write("new_figure_list.txt", *c.newList);

        LoadBoth();

        EXPECT_EQ(Names(MainForm->figures), c.names);
        // A record that should have been dropped would show here, as its folder is not the name
        // plus "Dir".
        for (const FigureInfo& f : MainForm->figures) EXPECT_EQ(f.folder, f.name + "Dir");
        // The new file must exist and be empty after every case, even where it was missing at the
        // start.
        EXPECT_TRUE(Exists("new_figure_list.txt"));
        EXPECT_EQ(folder_.Read("new_figure_list.txt"), "");
        EXPECT_EQ(Exists("figure_list.txt"), !c.figureListAfter.empty());
        // Where the file must not exist the expected text is empty as well, so this check holds
        // for a missing file too.
        EXPECT_EQ(folder_.Read("figure_list.txt"), c.figureListAfter);

        // The next start finds the merged figures in figure_list.txt alone.
        const std::vector<FigureInfo> before = MainForm->figures;
        LoadBoth();
        EXPECT_EQ(Names(MainForm->figures), c.names);
        // The loop stops at the shorter of the two lists, so a wrong number of figures is reported
        // by the check above instead of reading past the end.
        for (std::size_t i = 0; i < before.size() && i < MainForm->figures.size(); ++i)
            EXPECT_EQ(MainForm->figures[i].scale, before[i].scale);
    }
}

TEST_F(FigureCatalogueTest, KeepsNewFigureListWhenFigureListCannotBeExtended) {
    platform::RemoveFile(folder_.Path() + "\\figure_list.txt");
    folder_.Write("figure_list.txt/blocked", "");  // a folder stands where the file would be
    folder_.Write("new_figure_list.txt", Record("Bob"));

    LoadBoth();

    // The new figure can be used in this session although it could not be saved. Its record stays
    // in the new file, so it is not lost and the next start can try the merge again.
    EXPECT_EQ(Names(MainForm->figures), std::vector<std::string>{"Bob"});
    EXPECT_EQ(folder_.Read("new_figure_list.txt"), Record("Bob"));
    EXPECT_NE(folder_.Read("debug.txt").find("new_figure_list.txt is kept"), std::string::npos);
}

// A catalogue file that is there but cannot be read is neither replaced nor emptied.
TEST_F(FigureCatalogueTest, KeepsBothFilesWhenOneCannotBeRead) {
    // Each of the two files takes a turn at being unreadable. Both are written afresh in each
    // pass, so the passes do not depend on each other.
    for (const char* unreadable : {"figure_list.txt", "new_figure_list.txt"}) {
        SCOPED_TRACE(unreadable);
        folder_.Write("figure_list.txt", Record("Ann"));
        folder_.Write("new_figure_list.txt", Record("Bob"));
        const std::filesystem::path path = folder_.Native(unreadable);
        // Leaving only the write right makes the case a sharp one: the file could be overwritten
        // or emptied, but not read.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write);
        // Some accounts, such as root, may read a file whatever its permissions. The case cannot
        // be set up then, so the rights are put back and the test is skipped.
        if (std::ifstream(path).is_open()) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
            GTEST_SKIP() << "the tests run with the right to read any file";
        }

        LoadBoth();

        // The rights must be restored before the checks, which read both files themselves.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        EXPECT_EQ(folder_.Read("figure_list.txt"), Record("Ann"));
        EXPECT_EQ(folder_.Read("new_figure_list.txt"), Record("Bob"));
    }
}

// Reading figure_list.txt starts a new catalogue, so Ann must be gone after the second call and
// not stand next to Bob.
TEST_F(FigureCatalogueTest, ReadingAgainReplacesTheCatalogue) {
    folder_.Write("figure_list.txt", Record("Ann"));
    LoadFigureList(*MainForm, false);
    folder_.Write("figure_list.txt", Record("Bob"));
    LoadFigureList(*MainForm, false);
    EXPECT_EQ(Names(MainForm->figures), std::vector<std::string>{"Bob"});
}

TEST_F(FigureCatalogueTest, VertexListPathsFollowTheSelectedQuality) {
    folder_.Write("figure_list.txt", Record("Ann") + Record("Figure B"));
    folder_.Write("new_figure_list.txt", Record("Cid"));
    // The quality is set before loading, so the paths have to take it from the combo at that
    // moment. Records from both files are checked, since they come in through separate calls.
    MainForm->QualityCombo->SetItemIndex(1);  // as a batch job leaves it
    LoadBoth();
    for (const FigureInfo& f : MainForm->figures)
        EXPECT_EQ(f.vertexListPath, folder_.Path() + "\\figures\\" + MakeVertexListName(f.name, 1));
}

// Only the vertex-list paths change, and of each file name only the quality suffix.
TEST_F(FigureCatalogueTest, AQualityChangeAltersOnlyTheVertexListPaths) {
    folder_.Write("figure_list.txt", Record("Ann", "", "0.9 1 1.1\r\n0 0.5 0") + Record("Bob"));
    LoadBoth();
    // This is a copy, because the change of quality alters the entries of the window's catalogue
    // in place.
    const std::vector<FigureInfo> low = MainForm->figures;

    MainForm->QualityCombo->UserSelect(2);

    ASSERT_EQ(MainForm->figures.size(), low.size());
    for (std::size_t i = 0; i < low.size(); ++i) {
        const FigureInfo& high = MainForm->figures[i];
        SCOPED_TRACE(high.name);
        EXPECT_EQ(high.name, low[i].name);
        EXPECT_EQ(high.folder, low[i].folder);
        EXPECT_EQ(high.intermediateName, low[i].intermediateName);
        EXPECT_EQ(high.fixPrefix, low[i].fixPrefix);
        EXPECT_EQ(high.scale, low[i].scale);
        EXPECT_EQ(high.translation, low[i].translation);
        std::string expected = low[i].vertexListPath;
        // The last six characters are the quality suffix and the extension. Replacing two
        // characters from there turns "_l.bob" into "_h.bob" and leaves the rest of the path
        // alone, even if it holds "_l" elsewhere.
        ASSERT_EQ(expected.substr(expected.size() - 6), "_l.bob");
        expected.replace(expected.size() - 6, 2, "_h");
        EXPECT_EQ(high.vertexListPath, expected);
    }
}

// Upper case sorts before lower case, and the name starting with byte C3 comes last. As a signed
// char that byte would be negative and the name would come before "Ann".
TEST(FigureCatalogueSortTest, SortsByUnsignedBytesKeepingEqualNamesInOrder) {
    const std::vector<std::string> given = {"anna", "Anna", "\xC3\xA9va", "Ann", "B",
                                            "ann",  "Anna", "",           "Zed"};
    std::vector<FigureInfo> figures;
    // The folder holds the position in the given order, which makes equal names distinguishable:
    // the two "Anna" entries are numbers 1 and 6 and must stay in that order.
    for (std::size_t i = 0; i < given.size(); ++i)
        figures.push_back(Figure(given[i], std::to_string(i)));

    SortFigureList(figures);

    EXPECT_EQ(Names(figures), (std::vector<std::string>{"", "Ann", "Anna", "Anna", "B", "Zed",
                                                        "ann", "anna", "\xC3\xA9va"}));
    EXPECT_EQ(figures[2].folder, "1");  // the first "Anna" stays first; records move whole
    EXPECT_EQ(figures[3].folder, "6");
}

TEST_F(FigureCatalogueTest, OneFigureIsSelectedInBothLists) {
    folder_.Write("figure_list.txt", Record("Ann"));
    LoadBoth();
    // Counts the change events of both combos. Filling the lists selects a row by program, and
    // that must not run the handlers meant for a user's choice.
    int changes = 0;
    MainForm->FromCombo->OnChange = [&](TObject*) { ++changes; };
    MainForm->ToCombo->OnChange = [&](TObject*) { ++changes; };

    FillFigureLists(*MainForm);

    const std::vector<std::string> ann = {"Ann"};
    EXPECT_EQ(MainForm->FromCombo->Items(), ann);
    EXPECT_EQ(MainForm->ToCombo->Items(), ann);
    EXPECT_EQ(MainForm->FromCombo->ItemIndex(), 0);
    EXPECT_EQ(MainForm->ToCombo->ItemIndex(), 0);
    EXPECT_TRUE(MainForm->ToCombo->Enabled());
    EXPECT_EQ(RowCaptions(*MainForm->FigureList), ann);
    EXPECT_EQ(AdminForm->FixFigCombo->Items(), ann);
    EXPECT_EQ(AdminForm->FixFigCombo->ItemIndex(), 0);
    // These vectors translate a combo row into a position in MainForm->figures. With one figure,
    // row 0 stands for figure 0 in both combos.
    EXPECT_EQ(MainForm->fromFigureIndex, std::vector<int>{0});
    EXPECT_EQ(MainForm->toFigureIndex, std::vector<int>{0});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(FigureCatalogueTest, RefillingReplacesEveryList) {
    folder_.Write("figure_list.txt", Record("Ann"));
    LoadBoth();
    FillFigureLists(*MainForm);
    // The new entry goes straight into the vector, so the second filling has to work from the
    // catalogue in memory and not from the files.
    MainForm->figures.push_back(Figure("Zed"));  // as "Add Figure" appends one

    FillFigureLists(*MainForm);

    const std::vector<std::string> both = {"Ann", "Zed"};
    EXPECT_EQ(MainForm->FromCombo->Items(), both);
    EXPECT_EQ(MainForm->ToCombo->Items(), both);
    EXPECT_EQ(RowCaptions(*MainForm->FigureList), both);
    EXPECT_EQ(AdminForm->FixFigCombo->Items(), both);
    EXPECT_EQ(MainForm->fromFigureIndex, (std::vector<int>{0, 1}));
    EXPECT_EQ(MainForm->toFigureIndex, (std::vector<int>{0, 1}));
}

// Zed comes before Ann on purpose: saving must keep the order of the vector and not sort it.
TEST_F(FigureCatalogueTest, SavesTheCatalogueInItsOrder) {
    FigureInfo zed = Figure("Zed", "Z");
    // The record has no place for the vertex list path, which is worked out again on loading, so
    // this text must not turn up in the file.
    zed.vertexListPath = "not written";
    zed.intermediateName = "Ann";
    zed.fixPrefix = "z";
    // One third has no exact decimal form. It is written as 0.3333333333333333, enough digits to
    // read back the very same double, which the last check of the test compares exactly.
    zed.scale = {1.0 / 3, 1, 1};
    zed.translation = {0, -0.5, 2};
    FigureInfo ann = Figure("Ann", "A");
    // Ann's other fields are left at their defaults: the empty intermediate name and prefix still
    // leave their separators, as in "A^^", and the translation is written as zeros.
    ann.scale = {1, 1, 1};
    MainForm->figures = {zed, ann};

    ASSERT_TRUE(SaveFigureList(*MainForm));

    EXPECT_EQ(folder_.Read("figure_list.txt"),
              "Zed\r\n\r\nZ^Ann^z\r\n0.3333333333333333 1 1\r\n0 -0.5 2\r\n"
              "Ann\r\n\r\nA^^\r\n1 1 1\r\n0 0 0\r\n");
    const std::vector<FigureInfo> saved = MainForm->figures;
    LoadFigureList(*MainForm, false);
    ASSERT_EQ(Names(MainForm->figures), Names(saved));
    EXPECT_EQ(MainForm->figures[0].scale, saved[0].scale);
}

// The first showing reads, merges, sorts and shows the catalogue; later showings do nothing.
TEST_F(FigureCatalogueTest, FirstShowingFillsTheListsSorted) {
    folder_.Write("figure_list.txt", Record("bob") + Record("Bob"));
    folder_.Write("new_figure_list.txt", Record("Ann"));
    // A leftover row number, so that the first showing has something to reset to -1.
    MainForm->selectedFigureRow = 3;

    MainForm->Show();

    // Byte order puts "Bob" before "bob", the reverse of their order in the file, so the sorted
    // result differs from plain reading.
    const std::vector<std::string> sorted = {"Ann", "Bob", "bob"};
    EXPECT_TRUE(MainForm->firstShowDone);
    EXPECT_EQ(MainForm->selectedFigureRow, -1);
    EXPECT_EQ(Names(MainForm->figures), sorted);
    EXPECT_EQ(MainForm->FromCombo->Items(), sorted);
    EXPECT_EQ(MainForm->ToCombo->Items(), sorted);
    EXPECT_EQ(RowCaptions(*MainForm->FigureList), sorted);
    EXPECT_EQ(folder_.Read("new_figure_list.txt"), "");
    // figure_list.txt gains the new figure but is not rewritten in sorted order.
    EXPECT_EQ(folder_.Read("figure_list.txt"), Record("bob") + Record("Bob") + Record("Ann"));

    // The file now names a different figure. If the second showing read the catalogue again, the
    // combo would show "Other".
    folder_.Write("figure_list.txt", Record("Other"));
    MainForm->Hide();
    MainForm->Show();
    EXPECT_EQ(MainForm->FromCombo->Items(), sorted);
}

// Runs the whole program start instead of a single form, so it sets up its own folder, settings
// and backend rather than using the fixture.
TEST(FigureCatalogueStartTest, AnEmptyCatalogueEndsTheProgramAfterAMessage) {
    WorkingFolder folder;
    // The file exists but holds just a line end, so reading succeeds and finds no record.
    folder.Write("figure_list.txt", "\r\n");
    folder.Write("settings.ini", kStartSettings);
    HeadlessBackend backend;
    // The answer is queued before the start, because the message box is shown while RunFitloom is
    // still running.
    backend.ExpectMessageBox(IDOK);

    EXPECT_EQ(RunFitloom(backend), 0);

    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    const MessageBoxCall& box = backend.MessageBoxes()[0];
    EXPECT_EQ(box.text,
              "You do not have any figures support installed.\n"
              "Install at least one figure support pack in order to use FL.\n");
    EXPECT_EQ(box.caption, "Fitloom");
    EXPECT_EQ(box.flags, MB_OK);
    // The program asks to end before the message loop is entered, so no window ever waits for
    // input; even so the new file has been created empty by then.
    EXPECT_TRUE(backend.Terminated());
    EXPECT_FALSE(backend.LoopRan());
    EXPECT_EQ(folder.Read("new_figure_list.txt"), "");
}

// The figure kit's catalogue names vertex lists that are where the catalogue looks for them.
TEST_F(FigureCatalogueTest, FindsTheVertexListsOfTheFigureKit) {
    // The kit writes its catalogue and vertex lists into the same folder the catalogue is read
    // from. Low quality lists are enough, since the paths end in "_l.bob" until another quality is
    // chosen.
    figurekit::KitOptions options;
    options.dataFolder = folder_.Path();
    options.runtimeFolder = folder_.Path() + "\\runtime";
    options.lowOnly = true;
    // An empty error text means the kit was written. The test stops otherwise, as the checks below
    // would only fail for want of files.
    ASSERT_EQ(figurekit::WriteFigureKit(options).error, "");

    LoadBoth();
    SortFigureList(MainForm->figures);

    EXPECT_EQ(Names(MainForm->figures),
              (std::vector<std::string>{"Figure A", "Figure B", "Figure C"}));
    for (const FigureInfo& f : MainForm->figures)
        EXPECT_TRUE(platform::FileExists(f.vertexListPath)) << f.vertexListPath;
}

}  // namespace
