// Line breaking: newlines, wrapping at spaces, between CJK characters and inside long words.
#include <gtest/gtest.h>

#include "engine/CodePoints.h"
#include "engine/TextLayout.h"

using engine::TextLayout;

namespace {

// Every character one unit wide; the lines joined with '|'.
std::string wrap(const std::string& utf8, float maxWidth) {
    // Line positions count code points, not bytes, so the text is decoded first and given one
    // advance per code point.
    const std::u32string text = engine::decodeUtf8(utf8);
    std::vector<float> advances(text.size(), 1.0f);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') advances[i] = 0;
    std::string out;
    for (const TextLayout::Line& line : TextLayout::breakLines(text, advances, maxWidth)) {
        // Each line adds at least its width in brackets, so out is empty only before the first
        // line, and an empty first line still gets its separator.
        if (!out.empty()) out += '|';
        out += engine::encodeUtf8(text, line.begin, line.end) + "(" + std::to_string(int(line.width)) + ")";
    }
    return out;
}

TEST(TextLayoutTest, BreaksWhereTheTextAndTheWidthSay) {
    struct Case {
        const char* text;
        float maxWidth;
        const char* lines;
    };
    // A maxWidth of 0 turns wrapping off. A line may fill the width exactly: "aaa bbb" is 7 wide
    // and stays whole at 7, but breaks at 6. A word too long for a line first moves to a new one
    // and is then cut, so "a bcdefgh" at 3 leaves "a" alone. A final newline opens an empty last
    // line.
    const Case cases[] = {
        {"", 0, "(0)"},
        {"one line", 0, "one line(8)"},
        {"two\nlines", 0, "two(3)|lines(5)"},
        {"ends\n", 0, "ends(4)|(0)"},
        {"aaa bbb ccc", 7, "aaa bbb(7)|ccc(3)"},
        {"aaa bbb ccc", 6, "aaa(3)|bbb(3)|ccc(3)"},
        // Spaces at a break hang and do not push a line over.
        {"aaa    bbb", 3, "aaa(3)|bbb(3)"},
        {"abcdefgh", 3, "abc(3)|def(3)|gh(2)"},
        {"a bcdefgh", 3, "a(1)|bcd(3)|efg(3)|h(1)"},
        {"中文字幕组", 2, "中文(2)|字幕(2)|组(1)"},
        {"ab中文", 3, "ab中(3)|文(1)"},
        {"short", 100, "short(5)"},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.maxWidth), c.lines) << '"' << c.text << '"';
}

TEST(TextLayoutTest, MalformedUtf8BecomesReplacementCharacters) {
    // 0xff can never start a character, and 0xc3 needs a continuation byte but meets "(", which
    // must survive as itself. The last three bytes are a complete character. A sequence cut short
    // gives one replacement for each of its bytes.
    const std::u32string text = engine::decodeUtf8("a\xff\xc3(\xe4\xb8\xad");
    EXPECT_EQ(text, (std::u32string{U'a', 0xFFFD, 0xFFFD, U'(', U'中'}));
    EXPECT_EQ(engine::decodeUtf8("\xe4\xb8"), (std::u32string{0xFFFD, 0xFFFD}));
}

}  // namespace
