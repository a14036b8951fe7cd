#include "platform/CharacterClass.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>

namespace {

// Every byte against the C library's own classes, asked in the classic locale.
TEST(CharacterClassTest, AgreesWithTheClassicLocaleForEveryByte) {
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char c = static_cast<char>(byte);
        EXPECT_EQ(platform::IsSpace(c), std::isspace(byte) != 0);
        EXPECT_EQ(platform::IsDigit(c), std::isdigit(byte) != 0);
    }
}

}  // namespace
