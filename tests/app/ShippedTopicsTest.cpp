// The error topics that ship in data/error, shown as the user sees them: in the error window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/ErrorForm.h"
#include "platform/Path.h"
#include "platform/RtfReader.h"
#include "tests/app/ShellFixture.h"

namespace {

class ShippedTopicTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedTopicTest, ReadsAsPlainWordsWithABoldHeading) {
    const std::string topic = GetParam();
    std::filesystem::copy(std::string(FITLOOM_SOURCE_DIR) + "/data/error", folder_.Native("error"));
    Backend().ExpectModalAs<TErrorForm>("ErrorForm", [](TErrorForm& form) {
        const std::string text = form.ErrorEdit->PlainText();
        EXPECT_GT(text.size(), 200u) << "a topic explains what to do";
        // Nothing of the markup may reach the reader.
        EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << text;
        ASSERT_FALSE(form.ErrorEdit->Runs().empty());
        EXPECT_TRUE(form.ErrorEdit->Runs().front().bold);
        form.OkBtn->UserClick();
    });
    ReportErrorWithTopic(MainForm, "Something went wrong.", topic);
}

INSTANTIATE_TEST_SUITE_P(Topics, ShippedTopicTest,
                         ::testing::Values("no_runtime", "clothing_not_in_runtime",
                                           "no_clothing_obj"));

// What the shipped help topics say of the window, read against what it does.
struct HelpTopicFact {
    const char* topic;
    const char* says;     // "" for nothing in particular
    const char* saysNot;  // "" for nothing in particular
};

class ShippedHelpTopic : public ::testing::TestWithParam<HelpTopicFact> {};

TEST_P(ShippedHelpTopic, SaysWhatTheWindowDoes) {
    const std::string text =
        platform::LoadRtfFile(platform::FromNativePath(std::string(FITLOOM_SOURCE_DIR) +
                                                       "/data/help/" + GetParam().topic + ".rtf"))
            .PlainText();
    if (*GetParam().says != '\0') {
        EXPECT_NE(text.find(GetParam().says), std::string::npos) << text;
    }
    if (*GetParam().saysNot != '\0') {
        EXPECT_EQ(text.find(GetParam().saysNot), std::string::npos) << text;
    }
    // Folders are named as this system writes them.
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
}

const HelpTopicFact kHelpTopicFacts[] = {
    {"morph_list", "Morphing - Shirt.cr2", "named Morphing -  and"},
    {"morph_list", "hold Shift and click to select every morph between", ""},
    {"batch_run", "click a job in the list", "Look at the list afterwards"},
    {"batch_list", "in red when it failed", ""},
    {"converting", "Runtime/libraries/character/!Converted", ""},
    {"choose_clothing", "Runtime/libraries/character", ""},
    {"weld", "ten-millionths", ""},
};

INSTANTIATE_TEST_SUITE_P(Topics, ShippedHelpTopic, ::testing::ValuesIn(kHelpTopicFacts));

}  // namespace
