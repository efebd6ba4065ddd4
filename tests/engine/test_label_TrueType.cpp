// TrueType and system-font labels: sizes from the face's metrics, wrapping in a box,
// alignment, colour, outlines, and the fallback faces for missing fonts and missing characters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FontLibrary.h"
#include "test_label_fixture.h"

using namespace engine;

namespace {

// A monospaced face: at size 20 every character advances 12 points.
const char* const MONO = "engine/fonts/mono.ttf";
// Holds for size 20 only; widths in the tests below are multiples of it.
constexpr float ADVANCE = 12;

// The length is compared first because the subtraction is unsigned and would wrap round for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class TrueTypeLabelTest : public LabelTest {
protected:
    // The font library is shared between tests, so its contents and fallback faces are put back to
    // a known state before the label fixture is set up.
    void SetUp() override {
        FontLibrary::getInstance()->clear();
        FontLibrary::getInstance()->setFallbackFaces(FontLibrary::DEFAULT_LATIN_FACE,
                                                     FontLibrary::DEFAULT_CJK_FACE);
        LabelTest::SetUp();
    }
    // Some tests replace the fallback faces, so the defaults are restored for whatever runs next
    // in the same process.
    void TearDown() override {
        FontLibrary::getInstance()->setFallbackFaces(FontLibrary::DEFAULT_LATIN_FACE,
                                                     FontLibrary::DEFAULT_CJK_FACE);
        GameTest::TearDown();
    }
};

TEST_F(TrueTypeLabelTest, ContentSizeComesFromTheFacesAdvancesAndLineHeight) {
    Label* label = Label::createWithTTF("MMii", MONO, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(endsWith(label->getFacePath(), "mono.ttf"));
    EXPECT_EQ(label->getContentSize().width, 4 * ADVANCE);
    const float lineHeight = label->getLineHeight();
    // The line height comes from the face's own metrics, so only a plausible range is checked
    // here. The tests use the label's value rather than a fixed number.
    EXPECT_GT(lineHeight, 20);
    EXPECT_LT(lineHeight, 30);
    EXPECT_EQ(label->getContentSize().height, lineHeight);
    // The width is that of the widest line, so the short second line changes only the height.
    label->setString("MMii\nM");
    EXPECT_EQ(label->getContentSize(), Size(4 * ADVANCE, 2 * lineHeight));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    // Twice the size, twice the advance.
    EXPECT_NEAR(Label::createWithTTF("MMii", MONO, 40)->getContentSize().width, 8 * ADVANCE, 4);
}

TEST_F(TrueTypeLabelTest, TextWrapsInsideTheDimensionsWhichBecomeTheContentSize) {
    // The box is 96 wide, and its height of 0 lets it grow with the text. "aaa bbb" needs 84 and
    // fits, while adding " ccc" would need 132. The content width stays 96, the box's, and not the
    // 84 of the longest line.
    Label* label = Label::createWithTTF("aaa bbb ccc", MONO, 20, Size(8 * ADVANCE, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(8 * ADVANCE, 2 * label->getLineHeight()));
    const auto& commands = drawn(label);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "aaa bbb");
    EXPECT_EQ(commands[1].text, "ccc");
    EXPECT_EQ(commands[0].type, RenderCommand::Type::Text);
    EXPECT_TRUE(endsWith(commands[0].fontName, "mono.ttf"));
    EXPECT_EQ(commands[0].fontSize, 20);
    // Commands come in reading order, but y grows upwards, so the last line sits at 0 and the
    // first one a line height above it.
    EXPECT_EQ(commands[1].worldBounds().origin, Vec2(0, 0));
    EXPECT_EQ(commands[0].worldBounds().origin, Vec2(0, label->getLineHeight()));
}

TEST_F(TrueTypeLabelTest, LinesAlignInsideTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x;
        // A function instead of a number, because the line height is known only once the label has
        // been made.
        float (*lineTop)(float lineHeight);  // in the 200x100 box
    };
    // "ab" is 24 wide in a box of 200, which leaves 176 free: x is 0 at the left, 88 in the centre
    // and 176 at the right. The tops are measured from the bottom of the box, so a line at the top
    // ends at 100 and one at the bottom ends at its own height.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, [](float) { return 100.0f; }},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, (200 - 2 * ADVANCE) / 2,
         [](float line) { return 50 + line / 2; }},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 200 - 2 * ADVANCE, [](float line) { return line; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.h));
        Label* label = Label::createWithTTF("ab", MONO, 20, Size(200, 100), c.h, c.v);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size(200, 100));
        const auto& commands = drawn(label);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_FLOAT_EQ(commands[0].worldBounds().getMinX(), c.x);
        EXPECT_FLOAT_EQ(commands[0].worldBounds().getMaxY(), c.lineTop(label->getLineHeight()));
    }
}

TEST_F(TrueTypeLabelTest, TextColourMultipliesTheNodesColourAndOpacity) {
    Label* label = Label::createWithTTF("ab", MONO, 20);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(61, 18, 10, 255));
    label->setOpacity(128);
    const auto& commands = drawn(label);
    ASSERT_EQ(commands.size(), 1u);
    // The node's own colour has not been set yet and leaves the text colour as it is.
    EXPECT_EQ(commands[0].color, Color3B(61, 18, 10));
    EXPECT_EQ(commands[0].opacity, 128);
    // Each channel is multiplied and divided by 255: 61 * 0 / 255 gives 0, while 18 and 10 are
    // multiplied by 255 / 255 and stay.
    label->setColor(Color3B(0, 255, 255));
    // Another frame has to be drawn before the new colour shows up in the commands.
    step();
    EXPECT_EQ(headless::drawnCommands()[0].color, Color3B(0, 18, 10));
}

TEST_F(TrueTypeLabelTest, AnOutlineGoesWithEveryRunInItsColourFadedWithTheLabel) {
    struct Case {
        const char* name;
        int size;
        Color4B colour;
        uint8_t opacity;
        float drawnSize;
        Color4B drawnColour;
    };
    // The outline's alpha is multiplied by the label's opacity: 128 * 128 / 255 is about 64, while
    // its red, green and blue stay as given. Sizes of 0 and below are drawn as 0.
    const Case cases[] = {
        {"plain colour", 2, Color4B(47, 135, 24, 255), 255, 2, Color4B(47, 135, 24, 255)},
        {"faded label", 3, Color4B(80, 80, 80, 255), 128, 3, Color4B(80, 80, 80, 128)},
        {"translucent outline", 1, Color4B(0, 0, 0, 128), 128, 1, Color4B(0, 0, 0, 64)},
        {"size 0 draws none", 0, Color4B(80, 80, 80, 255), 255, 0, Color4B::BLACK},
        {"the default size draws none", -1, Color4B(80, 80, 80, 255), 255, 0, Color4B::BLACK},
    };
    for (const Case& c : cases) {
        // Two lines in two scripts: the monospaced face lacks the Chinese characters, so the
        // second line comes from another face and the outline has to reach both runs.
        Label* label = Label::createWithTTF("ab\n怪物", MONO, 20);
        ASSERT_NE(label, nullptr);
        label->enableOutline(c.colour, c.size);
        label->setOpacity(c.opacity);
        const auto& commands = drawn(label);
        ASSERT_EQ(commands.size(), 2u) << c.name << ": a run per face and line";
        for (const RenderCommand& command : commands) {
            EXPECT_EQ(command.outlineSize, c.drawnSize) << c.name;
            // Without an outline its colour has no meaning, so it is compared only when there is
            // one.
            if (c.drawnSize > 0) {
                EXPECT_EQ(command.outlineColor, c.drawnColour) << c.name;
            }
        }
        // A fresh label with the same text and no outline serves as the measure.
        EXPECT_EQ(label->getContentSize(), Label::createWithTTF("ab\n怪物", MONO, 20)->getContentSize())
            << c.name << ": the outline leaves the layout alone";
    }
}

TEST_F(TrueTypeLabelTest, AMissingFontFallsBackByTheTextAndIsLoggedOnce) {
    Label* latin = Label::createWithTTF("Score", "fonts/missing.ttf", 20);
    Label* again = Label::createWithTTF("Again", "fonts/missing.ttf", 20);
    // The Chinese characters decide the face for the whole text, even though it also holds a space
    // and digits.
    Label* chinese = Label::createWithTTF("金币 100", "fonts/missing.ttf", 20);
    ASSERT_TRUE(latin && again && chinese);
    EXPECT_EQ(latin->getFacePath(), FontLibrary::DEFAULT_LATIN_FACE);
    EXPECT_EQ(chinese->getFacePath(), FontLibrary::DEFAULT_CJK_FACE);
    EXPECT_GT(latin->getContentSize().width, 0);
    EXPECT_GT(chinese->getContentSize().width, 0);
    int logged = 0;
    for (const std::string& line : loggedLines())
        logged += line.find("fonts/missing.ttf") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(TrueTypeLabelTest, TheFallbackFacesAreSettings) {
    // With the monospaced face as the Latin fallback, the width of 4 * 12 = 48 shows that the
    // replacement face is really used for measuring, and not merely reported as the path.
    FontLibrary::getInstance()->setFallbackFaces(fixturePath(MONO), FontLibrary::DEFAULT_CJK_FACE);
    Label* label = Label::createWithTTF("MMii", "fonts/missing.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFacePath(), fixturePath(MONO));
    EXPECT_EQ(label->getContentSize().width, 4 * ADVANCE);
}

TEST_F(TrueTypeLabelTest, CharactersTheFaceLacksComeFromTheOtherFace) {
    Label* label = Label::createWithTTF("ab中文", MONO, 20);
    ASSERT_NE(label, nullptr);
    const auto& commands = drawn(label);
    // A line is split into runs wherever the face changes, and each run is a command with its own
    // font name.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "ab");
    EXPECT_TRUE(endsWith(commands[0].fontName, "mono.ttf"));
    EXPECT_EQ(commands[1].text, "中文");
    EXPECT_EQ(commands[1].fontName, FontLibrary::DEFAULT_CJK_FACE);
    // The second run starts where the first one ends, at 2 * 12 = 24. Its own width is read from
    // the command, since the fallback face has other advances.
    EXPECT_FLOAT_EQ(commands[1].worldBounds().getMinX(), 2 * ADVANCE);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * ADVANCE + commands[1].size.width);
}

TEST_F(TrueTypeLabelTest, SystemFontsAreTheFallbackFaces) {
    // The requested name is not treated as a font file: the face is chosen by the text, as for a
    // missing font, but here nothing about the name is logged.
    Label* latin = Label::createWithSystemFont("Arial text", "Arial", 40);
    Label* chinese = Label::createWithSystemFont("中文", "Arial", 40);
    ASSERT_TRUE(latin && chinese);
    EXPECT_EQ(latin->getKind(), Label::Kind::SYSTEM_FONT);
    EXPECT_EQ(latin->getFacePath(), FontLibrary::DEFAULT_LATIN_FACE);
    EXPECT_EQ(chinese->getFacePath(), FontLibrary::DEFAULT_CJK_FACE);
    EXPECT_FALSE(logContains("Arial"));
}

TEST_F(TrueTypeLabelTest, WithoutAnyFaceTheLabelIsEmptyAndLogged) {
    // Neither the requested font nor a fallback can be loaded now. Creation still returns a label,
    // but it has no size and draws nothing, and the log names the Latin fallback that was tried.
    FontLibrary::getInstance()->setFallbackFaces("/nonexistent/latin.ttf", "/nonexistent/cjk.ttc");
    Label* label = Label::createWithTTF("text", "fonts/missing.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_TRUE(drawn(label).empty());
    EXPECT_TRUE(logContains("latin.ttf"));
}

TEST_F(TrueTypeLabelTest, AdditionalKerningWidensEveryCharacter) {
    Label* label = Label::createWithTTF("MMMM", MONO, 20);
    ASSERT_NE(label, nullptr);
    // The amount is added to each character's advance, the last one included: 4 * (12 - 3) = 36,
    // where adjusting only the three gaps would give 39.
    label->setAdditionalKerning(-3);
    EXPECT_EQ(label->getContentSize().width, 4 * (ADVANCE - 3));
}

TEST_F(TrueTypeLabelTest, AShrinkingLabelTakesTheLargestSizeAtWhichItsTextFitsTheBox) {
    // At size 20 the mono face advances 12 points a character.
    enum class Laid { AT_ITS_SIZE, SHRUNK_TO_FIT, AT_A_THIRD };
    struct Case {
        const char* name;
        std::string text;
        Size box;
        Laid laid;
        int givenLines;
    };
    const Case cases[] = {
        {"fits at its size", "abcd", Size(100, 0), Laid::AT_ITS_SIZE, 1},
        {"too wide for one line", "abcdefghij", Size(100, 0), Laid::SHRUNK_TO_FIT, 1},
        {"each given line fits on its own", "abcdefghij\nab", Size(100, 0), Laid::SHRUNK_TO_FIT, 2},
        {"too wide even at a third", std::string(40, 'a'), Size(100, 0), Laid::AT_A_THIRD, 1},
        {"a box of no width never shrinks", "abcdefghij", Size(0, 5), Laid::AT_ITS_SIZE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithTTF(c.text, MONO, 20, c.box);
        ASSERT_NE(label, nullptr);
        label->setOverflow(Label::Overflow::SHRINK);
        const float size = label->getLaidOutFontSize();
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
        switch (c.laid) {
            case Laid::AT_ITS_SIZE:
                EXPECT_FLOAT_EQ(size, 20);
                EXPECT_EQ(label->getStringNumLines(), c.givenLines);
                break;
            case Laid::SHRUNK_TO_FIT: {
                EXPECT_LT(size, 20);
                EXPECT_EQ(label->getStringNumLines(), c.givenLines);
                // Half a point larger would wrap: the size is the largest that fits.
                Label* larger = Label::createWithTTF(c.text, MONO, size + 0.5f, c.box);
                EXPECT_GT(larger->getStringNumLines(), c.givenLines);
                break;
            }
            case Laid::AT_A_THIRD:
                EXPECT_FLOAT_EQ(size, 20.0f / 3);
                EXPECT_GT(label->getStringNumLines(), c.givenLines);
                break;
        }
        const auto& commands = drawn(label);
        ASSERT_FALSE(commands.empty());
        for (const auto& command : commands) EXPECT_FLOAT_EQ(command.fontSize, size);
    }
}

TEST_F(TrueTypeLabelTest, AShrinkingLabelFitsTheBoxesHeightAndGrowsBackForShorterText) {
    Label* label = Label::createWithTTF("ab", MONO, 20, Size(100, 0));
    ASSERT_NE(label, nullptr);
    const float lineHeight = label->getLineHeight();
    label->setDimensions(100, std::floor(lineHeight / 2));
    label->setOverflow(Label::Overflow::SHRINK);
    EXPECT_LT(label->getLaidOutFontSize(), 11);
    EXPECT_LE(label->getLineHeight(), label->getDimensions().height);

    label->setDimensions(100, 0);
    label->setString(std::string(20, 'a'));
    EXPECT_LT(label->getLaidOutFontSize(), 20);
    label->setString("ab");
    EXPECT_FLOAT_EQ(label->getLaidOutFontSize(), 20);
    label->setOverflow(Label::Overflow::NONE);
    label->setString(std::string(20, 'a'));
    EXPECT_FLOAT_EQ(label->getLaidOutFontSize(), 20);
    EXPECT_EQ(label->getStringNumLines(), 3);
}

}  // namespace
