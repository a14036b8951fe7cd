/*
 * Checks that ReplacingFile leaves the target alone while new text is being written and swaps it
 * in on Commit. Text goes in through Stream(), and the outcome is read back from disk with the
 * standard library. The tests also count the entries of the folder, which shows up temporary files
 * left behind or a target created under a second name.
 */
#include "platform/ReplacingFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// A missing file gives nullopt, which differs from the empty string of an empty file. Binary mode
// keeps CR LF pairs as they are.
std::optional<std::string> ReadIfThere(const std::string& nativePath) {
    std::ifstream file(nativePath, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct ReplaceCase {
    const char* name;
    bool oldFileThere;
    bool commit;
    std::optional<std::string> afterwards;  // the target's content once the writer is gone
};

// Whatever happens to the writer, the target holds either its old text or the whole new one,
// and no temporary file is left beside it.
TEST(ReplacingFileTest, TheTargetIsReplacedOnlyByACommit) {
    const ReplaceCase cases[] = {
        {"new file, committed", false, true, "new\r\n"},
        {"new file, abandoned", false, false, std::nullopt},
        {"old file, committed", true, true, "new\r\n"},
        {"old file, abandoned", true, false, "old\r\n"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string target = temp.Native() + "/list.txt";
        if (c.oldFileThere)
            std::ofstream(target, std::ios::binary) << "old\r\n";
        {
            // The inner block ends the writer before the folder is checked, so its destructor has
            // run by then.
            platform::ReplacingFile file(temp.Path() + "\\list.txt");
            ASSERT_TRUE(file.IsOpen());
            file.Stream() << "new\r\n";
            // Text already sent to the stream must not show in the target before the commit.
            EXPECT_EQ(ReadIfThere(target),
                      c.oldFileThere ? std::optional<std::string>("old\r\n") : std::nullopt);
            if (c.commit) {
                EXPECT_TRUE(file.Commit());
            }
        }
        EXPECT_EQ(ReadIfThere(target), c.afterwards);
        // One entry if a target is expected, otherwise an empty folder; a leftover temporary file
        // would raise the count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()),
                                std::filesystem::directory_iterator()),
                  c.afterwards ? 1 : 0);
    }
}

TEST(ReplacingFileTest, AFolderThatIsMissingFailsTheCommitAndMakesNothing) {
    TempFolder temp;
    platform::ReplacingFile file(temp.Path() + "\\missing\\list.txt");
    // Opening fails without an exception, and Commit may still be called to report it.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_empty(temp.Native()));
}

TEST(ReplacingFileTest, ReplacesAFileWhoseCaseDiffers) {
    TempFolder temp;
    std::filesystem::create_directory(temp.Native() + "/Figures");
    std::ofstream(temp.Native() + "/Figures/List.txt", std::ios::binary) << "old\r\n";
    {
        platform::ReplacingFile file(temp.Path() + "\\figures\\list.txt");
        file.Stream() << "new\r\n";
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadIfThere(temp.Native() + "/Figures/List.txt"), "new\r\n");
    // One entry means that List.txt itself was replaced; a new list.txt beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native() + "/Figures"),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
