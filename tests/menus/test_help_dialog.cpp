// The help dialog through its buttons: pages that wrap around both ways, and a table with no
// pages, whose buttons change nothing.
#include "MenusTest.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "menus/Help.h"

using namespace engine;

namespace {

// Runs the help dialog on page pictures and a Lua table made up for the test, and works it through
// its own buttons. A test writes the table it needs before the dialog is opened, because drawHelp
// comes right after creation; then it taps and compares the page index, the text and the picture.
// The close button is checked through the callback given to the dialog and through the scene being
// empty afterwards.
class HelpDialog : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The page pictures, and the dialog's own frames, which the game keeps on the title's sheet.
        art().sheet("image/plist/thingItem.plist", {{"page0.png", 100, 100},
                                                    {"page1.png", 100, 100},
                                                    {"page2.png", 100, 100},
                                                    {"hs_Help_LButton.png", 80, 60},
                                                    {"hs_Help_RButton.png", 80, 60},
                                                    {"hs_Help_Chinese.png", 200, 60},
                                                    {"hs_Help_English.png", 200, 60}});
        art().png("image/png/hs_Help_bg.png", 600, 600);
        art().png("image/png/close.png", 60, 60);
    }

    Help* openHelp() {
        runScene(nullptr);
        Help* help = Help::create();
        help->drawHelp();
        // With the anchor point respected, the position set next places the dialog by its anchor,
        // here at the middle of the window, instead of by its lower left corner.
        help->setIgnoreAnchorPointForPosition(false);
        help->setPosition(g_winSize.width / 2, g_winSize.height / 2);
        runningScene()->addChild(help);
        step();
        return help;
    }
};

TEST_F(HelpDialog, PreviousAndNextWrapAroundThePages) {
    art().write("Lua/helpTable.lua",
                "helpTable = { { page = 1, name = 'page0.png', chinese = '零', english = 'zero' },"
                " { page = 2, name = 'page1.png', chinese = '一', english = 'one' },"
                " { page = 3, name = 'page2.png', chinese = '二', english = 'two' } }");
    Help* help = openHelp();
    ASSERT_EQ(help->getPageCount(), 3);
    EXPECT_EQ(help->getPageText()->getString(), "zero");
    EXPECT_TRUE(shows("page0.png"));

    struct Step {
        MenuItemSprite* button;
        int page;
        const char* text;
        const char* picture;
    };
    // Covers both wraps with three pages: back from 0 gives 2, on from 2 gives 0, then a plain
    // step to 1. The button pointers are read before the first tap, so turning a page must not
    // recreate the buttons.
    for (const Step& s : {Step{help->getPreviousButton(), 2, "two", "page2.png"},
                          Step{help->getNextButton(), 0, "zero", "page0.png"},
                          Step{help->getNextButton(), 1, "one", "page1.png"}}) {
        tap(centreOf(s.button));
        EXPECT_EQ(help->getCurrentPage(), s.page);
        EXPECT_EQ(help->getPageText()->getString(), s.text);
        EXPECT_TRUE(shows(s.picture)) << s.picture;
    }
}

TEST_F(HelpDialog, AnEmptyTableShowsNoPageAndTheButtonsChangeNothing) {
    art().write("Lua/helpTable.lua", "helpTable = {}");
    Help* help = openHelp();
    EXPECT_EQ(help->getPageCount(), 0);
    // With a count of 0 there is no page to wrap to, so the index has to stay 0 and the text and
    // picture have to stay null after either button.
    for (MenuItemSprite* button : {help->getPreviousButton(), help->getNextButton()}) {
        tap(centreOf(button));
        EXPECT_EQ(help->getCurrentPage(), 0);
        EXPECT_EQ(help->getPageText(), nullptr);
        EXPECT_EQ(help->getPagePicture(), nullptr);
    }
}

TEST_F(HelpDialog, TheCloseButtonTellsTheOpenerAndTheDialogGoes) {
    Help* help = openHelp();
    int closed = 0;
    // The counter shows that the opener is told exactly once, not merely that it is told.
    help->setCloseFun([&closed] { ++closed; });
    tap(centreOf(help->getCloseButton()));
    stepSeconds(0.5);
    EXPECT_EQ(closed, 1);
    // The dialog is the only child added to this scene, so an empty list means that it has removed
    // itself.
    EXPECT_TRUE(runningScene()->getChildren().empty());
}

}  // namespace

// The shipped pages with the made pictures, in both languages: each page's text fits its box
// beside the picture instead of running over it.
TEST_F(HelpDialog, EveryShippedPageKeepsItsTextInItsBoxBesideItsPicture) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(LANTERN_BUILT_ASSETS_DIR) +
                                                             "image/plist/homescene.plist");
    for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
        Language::getInstance()->setLanguageIndex(language);
        Help* help = openHelp();
        ASSERT_GT(help->getPageCount(), 0);
        for (int page = 0; page < help->getPageCount(); ++page) {
            SCOPED_TRACE(std::to_string(language) + " page " + std::to_string(page));
            const Sprite* picture = help->getPagePicture();
            const Label* text = help->getPageText();
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(text, nullptr);
            EXPECT_LE(text->getStringNumLines() * text->getLineHeight(), text->getDimensions().height);
            const Rect pictureBox = picture->getBoundingBox();
            const Rect textBox = text->getBoundingBox();
            EXPECT_LE(pictureBox.getMaxX(), textBox.getMinX()) << "the text runs over the picture";
            tap(centreOf(help->getNextButton()));
        }
        help->removeFromParent();
    }
}
