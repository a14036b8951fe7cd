#include "app/ScrambleAlphabet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The vertex-list names must stay invertible: every plain character maps to one of its own.
TEST(ScrambleAlphabetTest, IsAPermutationOfThePlainAlphabet) {
    const std::string plain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ _";
    std::string scrambled(kScrambleAlphabet);
    ASSERT_EQ(scrambled.size(), 64u);
    EXPECT_NE(scrambled, plain);
    std::string sortedPlain = plain;
    std::sort(scrambled.begin(), scrambled.end());
    std::sort(sortedPlain.begin(), sortedPlain.end());
    EXPECT_EQ(scrambled, sortedPlain);
}

}  // namespace
