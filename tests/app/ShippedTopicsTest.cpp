// The error topics that ship in data/error, shown as the user sees them: in the error window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/ErrorForm.h"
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

}  // namespace
