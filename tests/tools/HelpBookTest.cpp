// The compiled help's sources made from the help topics: pages, contents and project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/RtfReader.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tools/helpbook/HelpBook.h"

namespace {

// One small RTF text and what must come out of it. The title is compared whole, while inBody may
// be found anywhere in the page, even in its head. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct PageCase {
    const char* name;
    const char* rtf;
    const char* title;
    const char* inBody;
};

class HelpPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPages, KeepTheTextItsStylesAndItsTitle) {
    // The name given here is also the expected title of the case that has no text.
    const auto topic = helpbook::TopicFromRichText("weld", platform::ParseRtf(GetParam().rtf));
    EXPECT_EQ(topic.name, "weld");
    EXPECT_EQ(topic.title, GetParam().title);
    EXPECT_NE(topic.html.find(GetParam().inBody), std::string::npos) << topic.html;
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass.
    for (unsigned char c : topic.html) EXPECT_LT(c, 0x80) << "written as character references";
}

const PageCase kPageCases[] = {
    {"HeadingIsTheTitle", "{\\rtf1{\\b\\fs24 Weld clothing\\par}Joins vertices.\\par}",
     "Weld clothing", "<b>Weld clothing</b>"},
    {"MarkupCharactersEscaped", "{\\rtf1 A <b> & \"c\"\\par}", "A <b> & \"c\"",
     "A &lt;b&gt; &amp; &quot;c&quot;"},
    {"BeyondAsciiAsReferences", "{\\rtf1 Caf\\'e9 \\u8364?\\par}", "Caf\xC3\xA9 \xE2\x82\xAC",
     "Caf&#233; &#8364;"},
    {"ItalicAndColour", "{\\rtf1{\\colortbl;\\red0\\green0\\blue128;}T\\par{\\cf1\\i x}\\par}", "T",
     "color:#000080\"><i>x</i>"},
    {"EmptyParagraphKeepsItsLine", "{\\rtf1 T\\par\\par U\\par}", "T", "<br>\n<br>\n"},
    {"NoTextNamesTheTopicByItsFile", "{\\rtf1}", "weld", "<title>weld</title>"},
};

INSTANTIATE_TEST_SUITE_P(HelpBook, HelpPages, ::testing::ValuesIn(kPageCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Every shipped topic becomes a page the project, the contents and the index name.
TEST(HelpBook, ProjectOfTheShippedTopicsNamesEveryPage) {
    const std::filesystem::path topics = std::string(FITLOOM_SOURCE_DIR) + "/data/help";
    const auto read = helpbook::ReadTopics(topics);
    // Counted separately from the reader, so a topic it skipped is noticed.
    std::size_t rtfFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(topics))
        rtfFiles += entry.path().extension() == ".rtf";
    ASSERT_EQ(read.size(), rtfFiles);

    TempFolder temp;
    const std::filesystem::path folder = temp.Native();
    ASSERT_EQ(helpbook::WriteHelpProject(read, "Fitloom", folder), "");
    const std::string project = ReadNativeFile((folder / "Fitloom.hhp").string());
    // Including the line end makes sure that nothing follows the value.
    EXPECT_NE(project.find("Compiled file=Fitloom.chm\r\n"), std::string::npos);
    EXPECT_NE(project.find("Default topic=index.html\r\n"), std::string::npos);
    const std::string contents = ReadNativeFile((folder / "Fitloom.hhc").string());
    const std::string index = ReadNativeFile((folder / "index.html").string());
    for (const auto& topic : read) {
        SCOPED_TRACE(topic.name);
        // A title equal to the name is what a topic without text falls back to.
        EXPECT_NE(topic.title, topic.name) << "every topic starts with its heading";
        // Starts at the body so that braces in the page's head do not count. Without a body tag
        // substr throws, which fails the test.
        const std::string body = topic.html.substr(topic.html.find("<body>"));
        EXPECT_EQ(body.find_first_of("{}"), std::string::npos) << "no RTF group left";
        // Finds a backslash followed by small letters, such as a leftover \par.
        EXPECT_FALSE(std::regex_search(body, std::regex(R"(\\[a-z]+)"))) << "no control word left";
        EXPECT_TRUE(std::filesystem::exists(folder / (topic.name + ".html")));
        EXPECT_NE(project.find(topic.name + ".html\r\n"), std::string::npos);
        // The quotes make the whole file name match, so "weld.html" is not found inside a longer
        // name.
        EXPECT_NE(contents.find("\"" + topic.name + ".html\""), std::string::npos);
        EXPECT_NE(index.find("href=\"" + topic.name + ".html\""), std::string::npos);
    }
}

}  // namespace
