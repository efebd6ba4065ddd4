// Bitmap fonts: reading the .fnt text format, refusing malformed files, and laying glyphs out
// with their offsets, advances and kerning.
#include <gtest/gtest.h>

#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "test_label_fixture.h"

using namespace engine;

namespace {

const char* const FONT = "engine/fonts/digits.fnt";

class BMFontTest : public LabelTest {
protected:
    // The cache outlives a single test, so it is emptied first and each test reads its fonts from
    // the file again.
    void SetUp() override {
        BMFontConfiguration::clearCache();
        LabelTest::SetUp();
    }
};

TEST_F(BMFontTest, ReadsTheFontsLines) {
    auto font = BMFontConfiguration::create(FONT);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFaceName(), "Digits");
    EXPECT_EQ(font->getFontSize(), 16);
    EXPECT_EQ(font->getLineHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    EXPECT_EQ(font->getGlyphCount(), 6u);
    ASSERT_EQ(font->getPages().size(), 1u);
    // The page's file name is resolved against the folder of the .fnt file.
    EXPECT_EQ(font->getPages().at(0), fixturePath("engine/fonts/digits.png"));
    const auto* one = font->glyph(U'1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->rect, Rect(8, 0, 6, 12));
    EXPECT_EQ(one->xOffset, 2);
    EXPECT_EQ(one->xAdvance, 10);
    // A character the font lacks gives null, not a substitute glyph, so callers have to check.
    EXPECT_EQ(font->glyph(U'x'), nullptr);
    // Kerning belongs to an ordered pair: A before 1 is tightened by 3, while the reverse order is
    // not listed and gives 0.
    EXPECT_EQ(font->kerning(U'A', U'1'), -3);
    EXPECT_EQ(font->kerning(U'1', U'A'), 0);
    // A second request for the same path returns the very same object, from the cache.
    EXPECT_EQ(BMFontConfiguration::create(FONT), font);
}

TEST_F(BMFontTest, MalformedFilesGiveNoFontAndSayWhy) {
    // A valid beginning for the rows that test a later line, so that the line added after it is
    // what makes parsing fail.
    const std::string common = "common lineHeight=20 base=16\npage id=0 file=\"p.png\"\n";
    struct Case {
        const char* what;
        std::string text;
        const char* why;
    };
    // The two overflow rows use numbers that fit in 64 bits but not in an int. 4294967296 is 2 to
    // the power 32, so cutting it down to 32 bits would turn it into a valid page 0 instead of an
    // error.
    const Case cases[] = {
        {"empty file", "", "no common line"},
        {"no common line", "page id=0 file=\"p.png\"\nchar id=48 x=0 y=0 width=1 height=1 page=0\n",
         "no common"},
        {"no line height", "common base=16\n", "no line height"},
        {"zero line height", "common lineHeight=0\n", "no line height"},
        {"char without id", common + "char x=0 y=0\n", "char without id"},
        {"value not a number", common + "char id=48 x=zero\n", "bad char fields"},
        {"negative size", common + "char id=48 width=-4\n", "bad char fields"},
        {"undeclared page", common + "char id=48 page=3\n", "undeclared page"},
        {"unclosed quote", "info face=\"Digits size=16\n" + common, "unreadable"},
        {"key without value", common + "char id\n", "unreadable"},
        {"kerning without amount", common + "kerning first=1 second=2\n", "bad kerning"},
        {"page without file", "common lineHeight=20\npage id=0\n", "page without file"},
        {"size beyond every int", "info size=-9223372036854775808\n" + common, "bad size"},
        {"page id beyond every int", "common lineHeight=20\npage id=4294967296 file=\"p.png\"\n",
         "page without id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(BMFontConfiguration::parse(c.text, "", &error), nullptr);
        // Only a part of the message is compared, so its wording may grow as long as the reason
        // stays in it.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST_F(BMFontTest, AMissingOrMalformedFileLeavesAnEmptyLabel) {
    // This file can be read but has no common line, so it fails in parsing, while missing.fnt
    // fails in loading. Both must end in the same way.
    FileUtils::getInstance()->writeStringToFile("info face=\"x\"\nchar id=48\n",
                                                writablePath() + "broken.fnt");
    for (const char* file : {"engine/fonts/missing.fnt", "broken.fnt"}) {
        SCOPED_TRACE(file);
        Label* label = Label::createWithBMFont(file, "123");
        // A bad font does not make creation fail: the label exists and keeps its string, but has
        // no size and draws nothing. The log names the file.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size::ZERO);
        EXPECT_EQ(label->getString(), "123");
        EXPECT_TRUE(drawn(label).empty());
        EXPECT_TRUE(logContains(file));
    }
}

TEST_F(BMFontTest, GlyphsSitAtTheirOffsetsBelowTheLineTop) {
    Label* label = Label::createWithBMFont(FONT, "-10");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(27, 20));
    const auto& commands = drawn(label);
    ASSERT_EQ(commands.size(), 3u);
    // The pen starts at 0 and moves by each advance: 7 for "-", then 10 for "1", then 10 for "0",
    // which gives the width 27. "1" stands at 7 plus its offset 2, so at 9, and "0" at 17 plus 1,
    // so at 18. Heights count upwards from the bottom of the 20 high line: "1" is 12 high and
    // starts 4 below the top, so its lower edge is at 20 - 4 - 12 = 4.
    const Rect expected[] = {{0, 9, 6, 2}, {9, 4, 6, 12}, {18, 4, 8, 12}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(commands[i].type, RenderCommand::Type::SpriteQuad);
        EXPECT_EQ(commands[i].worldBounds(), expected[i]) << i;
        EXPECT_NE(commands[i].texture.find("digits.png"), std::string::npos);
        EXPECT_FALSE(commands[i].placeholder);
    }
    // The quad for "1" takes the same rectangle of the page image that the font file gives for
    // that glyph.
    EXPECT_EQ(commands[1].textureRect, Rect(8, 0, 6, 12));
}

TEST_F(BMFontTest, WidthFollowsAdvancesKerningAndSkipsMissingGlyphs) {
    struct Case {
        const char* text;
        float width;
        size_t quads;
    };
    // Digits advance 10, "A" 11 and the space 5, so "1 2" is 10 + 5 + 10 = 25 wide with two quads.
    // A missing glyph adds neither width nor a quad.
    const Case cases[] = {
        {"A1", 18, 2},   // 11 - 3 kerning + 10
        {"1A", 21, 2},   // no kerning that way round
        {"1x2", 20, 2},  // 'x' is not in the font
        {"1 2", 25, 2},  // a space advances but draws nothing
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithBMFont(FONT, c.text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize().width, c.width);
        EXPECT_EQ(drawn(label).size(), c.quads);
    }
}

TEST_F(BMFontTest, LinesWrapAndAlignWithinTheWidestLine) {
    // "10" is 20 wide, and with the space and "2" the line would be 20 + 5 + 10 = 35, over the
    // limit of 25, so it breaks at the space. The content is then 20 wide, as the widest line, and
    // not 25.
    Label* label = Label::createWithBMFont(FONT, "10 2", TextHAlignment::RIGHT, 25);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(20, 40));
    const auto& commands = drawn(label);
    ASSERT_EQ(commands.size(), 3u);
    // "2" is 10 wide, right-aligned in 20, on the second line (top at 20).
    EXPECT_EQ(commands[2].worldBounds(), Rect(11, 4, 8, 12));
    // A new string is laid out afresh, so the line count and size shrink again.
    label->setString("0");
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize(), Size(10, 20));
}

}  // namespace
