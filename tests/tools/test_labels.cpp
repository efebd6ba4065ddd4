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
