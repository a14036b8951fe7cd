// The text of the tree's rarely set fields: empty until set, a deep copy, "" clears it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "figure/SparseText.h"

TEST(SparseText, ReadsCopiesAndClearsAsAString) {
    SparseText text;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text, "");
    text = std::string("\\Runtime\\shirt.obj");
    SparseText copy = text;
    text = "other.obj";
    EXPECT_EQ(copy, "\\Runtime\\shirt.obj");
    EXPECT_EQ(text, std::string("other.obj"));
    const std::string& read = copy;
    EXPECT_EQ(read, "\\Runtime\\shirt.obj");
    std::ostringstream shown;
    shown << text;
    EXPECT_EQ(shown.str(), "other.obj");
    copy = text;
    EXPECT_EQ(copy, "other.obj");
    text = "";
    EXPECT_TRUE(text.empty());
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.str(), "");
}
