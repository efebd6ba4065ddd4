// Labels in the face of the player's language, as every screen makes them.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "core/Language.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
// Checks labels made through Tools: the font face follows the current language, while size,
// alignment and text come out as expected. The language is set on a singleton, so each test's
// teardown destroys it before the base fixture winds down. The toast test reaches its label as the
// first child of the parent it passed in.
class LabelTest : public ToolsTest {
protected:
    // Without this the language set in one test would still be in force in the next.
    void TearDown() override {
        Language::destroyInstance();
        ToolsTest::TearDown();
    }
};
}  // namespace

TEST_F(LabelTest, TheFaceFollowsTheLanguage) {
    struct Case {
        LanguageIndex language;
        const char* face;
    };
    // The fractional 21.6 below would expose rounding to whole points.
    const Case cases[] = {{LANGUAGE_CHINESE, "fonts/china.ttf"}, {LANGUAGE_ENGLISH, "fonts/arialbd.ttf"}};
    for (const Case& c : cases) {
        Language::getInstance()->setLanguageIndex(c.language);
        Label* label = Tools::Label_create("Gold", 21.6f);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontName(), c.face);
        EXPECT_FLOAT_EQ(label->getFontSize(), 21.6f);
        EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
        EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
        EXPECT_EQ(label->getString(), "Gold");
    }
}

TEST_F(LabelTest, ToastsUseTheDefaultTextSize) {
    Layer* parent = Layer::create();
    scene->addChild(parent);
    Tools::showLightweightNotification(parent, "Hi", 0, 0, 1);
    auto* label = dynamic_cast<Label*>(parent->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), g_fontSizeD);
}

TEST_F(LabelTest, ALabelFittingABoxKeepsItsSizeOrShrinksUntilItsLinesFit) {
    const std::string longText =
        "Tap a monster when it pops out of a hole to strike it. Monsters flying in from the sky can be "
        "tapped too.";
    struct Case {
        std::string text;
        Size box;
        bool shrinks;
    };
    const Case cases[] = {
        {"Gold", Size(360, 140), false},
        {longText, Size(360, 140), true},
        {longText + " " + longText + " " + longText, Size(200, 40), true},  // stops at half size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Label* label = Tools::createLabelFittingBox(c.text, "fonts/arialbd.ttf", 48, c.box,
                                                    TextHAlignment::LEFT, TextVAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontSize() < 48, c.shrinks);
        EXPECT_GE(label->getFontSize(), 24);
        EXPECT_EQ(label->getDimensions().width, c.box.width);
        const bool fits = label->getStringNumLines() * label->getLineHeight() <= c.box.height;
        if (label->getFontSize() > 24) EXPECT_TRUE(fits);
        if (c.shrinks && label->getFontSize() < 47) {
            Label* larger =
                Label::createWithTTF(c.text, "fonts/arialbd.ttf", label->getFontSize() + 1, c.box);
            EXPECT_GT(larger->getStringNumLines() * larger->getLineHeight(), c.box.height)
                << "a size larger would have fit";
        }
    }
}
