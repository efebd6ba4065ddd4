// Text limits by characters: counting and cutting UTF-8 without splitting a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Utf8.h"

namespace {

namespace utf8 = engine::utf8;

struct CountCase {
    const char* name;
    std::string text;
    size_t characters;
};

class Utf8CountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(Utf8CountTest, CountsCharactersNotBytes) {
    EXPECT_EQ(utf8::countCharacters(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8CountTest,
    ::testing::Values(CountCase{"empty", "", 0}, CountCase{"ascii", "player@mail.com", 15},
                      CountCase{"two_byte", "caf\xC3\xA9", 4},
                      CountCase{"three_byte", "\xE7\x8E\xA9\xE5\xAE\xB6", 2},  // two CJK letters
                      CountCase{"four_byte", "a\xF0\x9F\x98\x80z", 3},         // an emoji between
                      CountCase{"stray_continuation", "a\x80z", 3},            // each bad byte is one
                      CountCase{"cut_sequence", "ab\xE7\x8E", 4},              // a lead without its tail
                      CountCase{"lead_then_ascii",
                                "\xC3"
                                "a",
                                2},
                      CountCase{"impossible_lead", "\xFF\xFE", 2}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

struct CutCase {
    const char* name;
    std::string text;
    size_t max;
    std::string kept;
};

class Utf8TruncateTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(Utf8TruncateTest, KeepsWholeCharacters) {
    EXPECT_EQ(utf8::truncate(GetParam().text, GetParam().max), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8TruncateTest,
                         ::testing::Values(CutCase{"shorter", "abc", 5, "abc"},
                                           CutCase{"exact", "abc", 3, "abc"},
                                           CutCase{"longer", "abcdef", 4, "abcd"},
                                           CutCase{"zero", "abc", 0, ""},
                                           CutCase{"multibyte", "\xE7\x8E\xA9\xE5\xAE\xB6\xE5\x90\x8D", 2,
                                                   "\xE7\x8E\xA9\xE5\xAE\xB6"},
                                           CutCase{"mixed",
                                                   "a\xC3\xA9"
                                                   "b",
                                                   2, "a\xC3\xA9"},
                                           CutCase{"malformed_kept_whole",
                                                   "\x80\x80"
                                                   "abc",
                                                   3,
                                                   "\x80\x80"
                                                   "a"}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

class Utf8TruncateBytesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(Utf8TruncateBytesTest, KeepsAsManyBytesAsFitWithoutSplittingACharacter) {
    EXPECT_EQ(utf8::truncateBytes(GetParam().text, GetParam().max), GetParam().kept);
}

// "玩家名" is three characters of three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8TruncateBytesTest,
    ::testing::Values(
        CutCase{"shorter", "abc", 5, "abc"}, CutCase{"exact", "abc", 3, "abc"}, CutCase{"zero", "abc", 0, ""},
        CutCase{"inside_a_character", "\xE7\x8E\xA9\xE5\xAE\xB6\xE5\x90\x8D", 7, "\xE7\x8E\xA9\xE5\xAE\xB6"},
        CutCase{"on_a_boundary", "\xE7\x8E\xA9\xE5\xAE\xB6\xE5\x90\x8D", 6, "\xE7\x8E\xA9\xE5\xAE\xB6"},
        CutCase{"before_the_first", "\xE7\x8E\xA9", 2, ""},
        CutCase{"malformed_bytes_one_each", "\x80\x80\xE7\x8E", 3, "\x80\x80\xE7"}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(Utf8SplitTest, DeliversCharactersOneByOneAndLosesNoByte) {
    std::string text = "a\xC3\xA9\xE7\x8E\xA9\x80\xF0\x9F\x98\x80";
    std::vector<std::string> characters = utf8::splitCharacters(text);
    EXPECT_EQ(characters,
              (std::vector<std::string>{"a", "\xC3\xA9", "\xE7\x8E\xA9", "\x80", "\xF0\x9F\x98\x80"}));
    std::string joined;
    for (const std::string& c : characters) joined += c;
    EXPECT_EQ(joined, text);
}

}  // namespace
