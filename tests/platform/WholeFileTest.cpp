// The one whole-file reader: every byte as it is on disk but a leading byte-order mark, and a
// reason for each way it fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(WholeFileTest, ReadsEveryByteWithLineEndsAndNulsAsTheyAre) {
    TempFolder temp;
    // The length of 8 is given because the text holds a NUL; counting from the literal alone would
    // stop after five bytes.
    const std::string bytes("a\r\nb\n\0c\r", 8);
    std::ofstream(temp.Native() + "/Mixed.TXT", std::ios::binary) << bytes;
    // The name asked for differs in case from the file on disk.
    const platform::WholeFileRead read = platform::ReadWholeFile(temp.Path() + "\\mixed.txt");
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(*read.bytes, bytes);
    // 0 stands for success; failures carry an errno value.
    EXPECT_EQ(read.error, 0);
}

TEST(WholeFileTest, AByteOrderMarkAtTheStartIsNoPartOfTheText) {
    // Exactly one complete mark is removed, and only at the very start. Two marks in a row leave
    // the second, two of its three bytes are ordinary content, and a mark after "a" stays. The
    // literals are split before "first" because "f" is a hex digit and would join the escape.
    const struct Case {
        std::string onDisk, read;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "first\r\n",
         "first\r\n"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        {"\xEF\xBB"
         "first",
         "\xEF\xBB"
         "first"},
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        // The file is reused, so it is truncated each time. The stream is a temporary, closed at
        // the end of the statement, so the bytes are on disk before the read.
        std::ofstream(temp.Native() + "/marked.txt", std::ios::binary | std::ios::trunc)
            << c.onDisk;
        EXPECT_EQ(platform::LoadWholeFile(temp.Path() + "\\marked.txt"), c.read) << c.onDisk;
    }
}

TEST(WholeFileTest, AnEmptyFileIsReadAsNoBytes) {
    TempFolder temp;
    std::ofstream(temp.Native() + "/empty.txt", std::ios::binary);
    // An empty string is not the same as no value: a result of nullopt would fail this comparison.
    EXPECT_EQ(platform::LoadWholeFile(temp.Path() + "\\empty.txt"), std::string());
}

TEST(WholeFileTest, MissingFileAndFolderGiveTheirReasonAndTheCannotOpenText) {
    TempFolder temp;
    std::filesystem::create_directory(temp.Native() + "/folder");
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {temp.Path() + "\\missing.txt", ENOENT},
        {temp.Path() + "\\folder", EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The same failure is checked in three forms: an errno value from ReadWholeFile, no value
        // from LoadWholeFile, and an exception from LoadWholeFileOrThrow. A folder must be
        // reported as EISDIR, not as an empty file.
        const platform::WholeFileRead read = platform::ReadWholeFile(c.path);
        EXPECT_FALSE(read.bytes.has_value());
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(platform::LoadWholeFile(c.path).has_value());
        try {
            platform::LoadWholeFileOrThrow(c.path);
            ADD_FAILURE() << "read " << c.path;
        } catch (const platform::EFOpenError& error) {
            // The message shows the native path, not the backslash form that was passed in.
            EXPECT_EQ(error.Message(), "Cannot open file \"" + platform::ToNativePath(c.path) +
                                           "\". " + std::strerror(c.error));
        }
    }
}

}  // namespace
