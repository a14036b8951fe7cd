// settings.ini and runtime_list.txt, LoadSettings, and the runtime output folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/RuntimeFolders.h"
#include "app/SettingsFile.h"
#include "app/SettingsLoad.h"
#include "app/forms/SettingsForm.h"
#include "platform/Path.h"
#include "tests/app/SettingsOptionStates.h"
#include "tests/app/ShellFixture.h"
#include "tools/figurekit/FigureKit.h"

namespace {

// The ten values as a string of letters, so a table row shows a whole file's result:
// two words, then "1"/"0" for lines 3 to 10.
std::string Describe(const SettingsValues& v) {
    std::string flags;
    for (bool b : {v.useAdvanced, v.overrideCr2, v.overrideObj, v.copyMaterials, v.objOnly,
                   v.noRegroup, v.saveInfluences, v.fasterAlgorithm})
        flags += b ? '1' : '0';
    return v.reservedWords[0] + "|" + v.reservedWords[1] + "|" + flags;
}

// Runs a file's text through the parser from memory. The empty optional is passed on as it is, so
// a table row can tell a file that does not count at all from one whose flags are all "0".
std::optional<std::string> Parsed(const std::string& text) {
    std::istringstream in(text);
    const std::optional<SettingsValues> values = ParseSettings(in);
    if (!values)
        return std::nullopt;
    return Describe(*values);
}

// Items are separated by any white space, so line ends and the number of lines do not matter. At
// least one item makes the file count. The first item that is no 0 or 1 ends the reading: its own
// flag and all after it stay false, while the flags already read are kept. Items after the tenth
// are ignored.
TEST(SettingsFileTest, ReadsTwoWordsThenEightFlagsAsItems) {
    struct Case {
        const char* what;
        const char* text;
        std::optional<std::string> expected;
    };
    // Trace of "signed and padded integers": +1 gives 1, -0 gives 0, 01 gives 1, then +-1 is no
    // integer, so the result is 101 followed by five zeros although four good items remain. In "a
    // value cut short" only seven flags are there, so the eighth stays "0".
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"blank", " \r\n\t\r\n", std::nullopt},
        {"defaults", "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n",
         "<Blank>|<Blank>|00010010"},
        {"LF line ends", "a\nb\n1\n1\n1\n1\n1\n1\n1\n1\n", "a|b|11111111"},
        {"only the words", "<Blank>\r\n<Blank>\r\n", "<Blank>|<Blank>|00000000"},
        {"one word", "word", "word||00000000"},
        {"a 2 on line 3", "a b 2 1 1 1 1 1 1 1", "a|b|00000000"},
        {"a bad value mid-file", "a b 1 1 0 x 1 1 1 1", "a|b|11000000"},
        {"a fraction", "a b 1 1.0 1 1 1 1 1 1", "a|b|10000000"},
        {"a negative", "a b 1 1 -1 1 1 1 1 1", "a|b|11000000"},
        {"signed and padded integers", "a b +1 -0 01 +-1 1 1 1 1", "a|b|10100000"},
        {"a value cut short", "a b 1 1 1 1 1 1 1", "a|b|11111110"},
        {"fewer lines", "a b\r\n1 1 1\r\n\r\n1 1 1 1 1", "a|b|11111111"},
        {"more than ten items", "a b 0 0 0 0 0 0 0 1 1 1", "a|b|00000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.text), c.expected) << c.what;
}

// An empty word must still take up a line. The reader counts items, so a bare line would be passed
// over and the next word would move into its place. The placeholder is not turned back on reading:
// it comes back as the word "<Blank>".
TEST(SettingsFileTest, WritesTenCrLfLinesWithBlankForAnEmptyWord) {
    SettingsValues values;
    values.reservedWords = {"", "kept"};
    values.useAdvanced = values.copyMaterials = values.fasterAlgorithm = true;
    EXPECT_EQ(SettingsText(values), "<Blank>\r\nkept\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n1\r\n");

    // Each option on its own line comes back as itself.
    bool SettingsValues::*const options[] = {
        &SettingsValues::useAdvanced,    &SettingsValues::overrideCr2,
        &SettingsValues::overrideObj,    &SettingsValues::copyMaterials,
        &SettingsValues::objOnly,        &SettingsValues::noRegroup,
        &SettingsValues::saveInfluences, &SettingsValues::fasterAlgorithm};
    // With a single option set, a value written to one line and read from another shows up as a
    // "1" in the wrong place. Both words are filled so that the placeholder for an empty word does
    // not disturb the comparison.
    for (bool SettingsValues::*option : options) {
        SettingsValues one;
        one.reservedWords = {"x", "y"};
        one.*option = true;
        EXPECT_EQ(Parsed(SettingsText(one)), Describe(one));
    }
}

// Every root ends with CR LF, the last one too, and an empty list gives an empty text, not an
// empty line.
TEST(RuntimeListTest, WritesOneRootALine) {
    EXPECT_EQ(RuntimeListText({}), "");
    EXPECT_EQ(RuntimeListText({"\\a\\Content", "\\b"}), "\\a\\Content\r\n\\b\r\n");
}

// ---- LoadSettings on the shell's dialog

class LoadSettingsTest : public ShellTest {
  protected:
    // The dialog is the global one that the fixture's constructor creates, so it is valid only
    // within a test's lifetime.
    TSettingsForm& Form() { return *SettingsForm; }

    // Both strings are read afresh from the controls at each call, so they show the state after
    // the latest LoadSettings.
    std::string Checks() { return OptionChecks(Form()); }
    std::string Enabled() { return AdvancedEnabled(Form()); }
};

// LoadSettings returns false for these files and leaves the dialog as created, words included. The
// rows can share one dialog because none of them may change it.
TEST_F(LoadSettingsTest, AFileThatDoesNotCountChangesNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> content;  // no file when empty
    };
    const Case cases[] = {{"missing", std::nullopt}, {"empty", ""}, {"blank", "  \r\n\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture has already written a settings.ini that loads. Without this removal the
        // "missing" row would read that one, and the other rows need the file only as written
        // below.
        std::filesystem::remove(folder_.Native("settings.ini"));
        if (c.content)
            folder_.Write("settings.ini", *c.content);
        EXPECT_FALSE(LoadSettings(Form()));
        EXPECT_EQ(Checks(), kCreationChecks);
        EXPECT_EQ(Enabled(), kCreationEnabled);
        EXPECT_EQ(Form().reservedWords[0], "");
    }
}

// The rows run in turn on the same dialog, so each file must also clear what the one before it had
// checked. Options that a file leaves out are unchecked, not kept.
TEST_F(LoadSettingsTest, AppliesEveryLineToItsBoxAndTheEnabledStatesFollow) {
    struct Case {
        const char* what;
        const char* content;
        const char* checks;   // as Checks()
        const char* enabled;  // as Enabled()
    };
    const Case cases[] = {
        {"words only", "<Blank>\r\n<Blank>\r\n", "010000000", "0000000000000"},
        {"line 3 is 2", "a b 2 1 1 1 1 1 1 1", "010000000", "0000000000000"},
        {"advanced, OBJ only", "a b 1 0 0 0 1 0 0 0", "100000001", "1111111111111"},
        {"each box from its line", "a b 0 1 0 1 0 1 0 1", "010111010", "0000000000000"},
        {"the other lines", "a b 1 0 1 0 1 0 1 0", "101000101", "1111111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder_.Write("settings.ini", c.content);
        EXPECT_TRUE(LoadSettings(Form()));
        EXPECT_EQ(Checks(), c.checks);
        EXPECT_EQ(Enabled(), c.enabled);
    }
    // The words come from the last file loaded, in place of the "<Blank>" pair that the first row
    // brought in.
    EXPECT_EQ(Form().reservedWords[0], "a");
    EXPECT_EQ(Form().reservedWords[1], "b");
}

// The kit writes its settings into the same data folder as the fixture's. The fixture's file has
// only zeros and would give 010000000, so the creation checks expected here can come only from the
// kit's file.
TEST_F(LoadSettingsTest, ReadsTheFigureKitsSettings) {
    figurekit::KitOptions options;
    options.dataFolder = folder_.Path();
    options.runtimeFolder = folder_.Path() + "\\content";
    options.lowOnly = true;
    ASSERT_EQ(figurekit::WriteFigureKit(options).error, "");

    ASSERT_TRUE(LoadSettings(Form()));
    EXPECT_EQ(Checks(), kCreationChecks);
    EXPECT_EQ(Enabled(), "0000000000000");
    // The kit's runtime list must be byte for byte what the program itself would write for that
    // one root.
    EXPECT_EQ(folder_.Read("runtime_list.txt"), RuntimeListText({options.runtimeFolder}));
}

// ---- CreateRuntimeFolders

class RuntimeFoldersTest : public ::testing::Test {
  protected:
    // Takes a path with backslashes, relative to the temporary folder, and asks the platform
    // layer, which finds folders whatever the case of their names.
    bool Exists(const std::string& relative) const {
        return platform::DirectoryExists(temp_.PathOf(relative));
    }
    TempFolder temp_;
};

// Relative to a runtime root, with each parent before its children. The intermediate folders are
// listed too, so a failure names the level that is absent.
constexpr const char* kOutputFolders[] = {
    "Runtime",
    "Runtime\\geometries",
    "Runtime\\libraries",
    "Runtime\\libraries\\character",
    "Runtime\\geometries\\!Converted",
    "Runtime\\libraries\\character\\!Converted",
};

// A root that does not exist is passed over: it is not created, and it does not keep the root
// after it from getting its folders.
TEST_F(RuntimeFoldersTest, CreatesTheSixFoldersInEveryRoot) {
    std::filesystem::create_directory(temp_.Native() + "/one");
    std::filesystem::create_directory(temp_.Native() + "/two");
    CreateRuntimeFolders({temp_.PathOf("one"), temp_.PathOf("missing"), temp_.PathOf("two")});
    for (const char* folder : kOutputFolders) {
        EXPECT_TRUE(Exists(std::string("one\\") + folder)) << folder;
        EXPECT_TRUE(Exists(std::string("two\\") + folder)) << folder;
    }
    EXPECT_FALSE(Exists("missing"));
}

// The tree on disk differs in case from the names the program uses: "runtime" for "Runtime" and
// "Geometries" for "geometries". The file inside shows that the existing folder is kept with its
// content.
TEST_F(RuntimeFoldersTest, LeavesExistingFoldersAsTheyAre) {
    const std::string native = temp_.Native() + "/c/runtime/Geometries/!Converted";
    std::filesystem::create_directories(native);
    std::ofstream(native + "/kept.obj") << "v 0 0 0\n";
    CreateRuntimeFolders({temp_.PathOf("c")});
    // The existing folders are found whatever their case; nothing is made beside them.
    EXPECT_FALSE(std::filesystem::exists(temp_.Native() + "/c/Runtime"));
    // std::filesystem follows the system's own rules for case, unlike Exists, so this looks for a
    // second folder with the program's spelling beside the existing one.
    EXPECT_FALSE(std::filesystem::exists(temp_.Native() + "/c/runtime/geometries"));
    EXPECT_TRUE(std::filesystem::exists(native + "/kept.obj"));
    for (const char* folder : kOutputFolders) EXPECT_TRUE(Exists(std::string("c\\") + folder));

    CreateRuntimeFolders({temp_.PathOf("c")});  // all there: nothing changes, nothing is reported
    EXPECT_TRUE(std::filesystem::exists(native + "/kept.obj"));
}

}  // namespace
