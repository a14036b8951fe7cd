// Reading runtime_list.txt.
#include "app/RuntimeList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

TEST(RuntimeListTest, TakesTheNonEmptyLinesWhole) {
    // The root is 303 characters long, 3 for the drive and 300 for the name, so a reader with a
    // 254-character line buffer would split it.
    const std::string longRoot = "D:\\" + std::string(300, 'x');
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> roots;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"only line ends", "\r\n\n\r\n", {}},
        {"CR LF", "C:\\a\r\nC:\\b\r\n", {"C:\\a", "C:\\b"}},
        {"LF, empty lines, no last line end", "\nC:\\a\n\n\nC:\\b", {"C:\\a", "C:\\b"}},
        {"spaces belong to the folder", "C:\\My Content \r\n", {"C:\\My Content "}},
        {"a line longer than 254 characters", longRoot + "\r\nC:\\b\r\n", {longRoot, "C:\\b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        EXPECT_EQ(ParseRuntimeList(in), c.roots);
    }
}

TEST(RuntimeListTest, AMissingFileListsNoFolder) {
    TempFolder folder;
    // A missing file gives an empty list, the same result as an empty file, and no exception.
    EXPECT_TRUE(ReadRuntimeList(folder.Path() + "\\runtime_list.txt").empty());
}

TEST(RuntimeListTest, ReadsTheFileAsTheStreamReaderDoes) {
    TempFolder folder;
    const std::string text = "C:\\a\r\n\r\nC:\\b";
    // Binary mode keeps the CR LF pairs as written, and the temporary stream closes at the end of
    // the statement, so the whole text is on disk before it is read back.
    std::ofstream(folder.Native() + "/runtime_list.txt", std::ios::binary) << text;
    std::istringstream in(text);
    EXPECT_EQ(ReadRuntimeList(folder.Path() + "\\runtime_list.txt"), ParseRuntimeList(in));
}

}  // namespace
