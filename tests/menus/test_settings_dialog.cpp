// The settings dialog through its buttons: when the reset is offered, the sound switches, the
// language choice that redraws the open screens, and the reset behind its confirmation that
// starts a new game owning its starting gear.
#include "ShopTest.h"
#include "core/SoundMgr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "menus/SetUp.h"

using namespace engine;

namespace {

// Drives the dialog through real taps on its buttons and then checks the saved keys and what is
// drawn. The dialog class is written ::SetUp here because inside a fixture the plain name means
// the test framework's SetUp() method.
class SettingsDialog : public ShopTest {
protected:
    // The settings dialog over a fresh scene, popped in.
    ::SetUp* openSettings(Node* parent = nullptr) {
        // Without a parent the dialog is alone in a fresh scene, so an empty scene later proves
        // that it closed. A given parent keeps the screens beneath it open, as the shop test
        // needs.
        if (!parent) {
            runScene(nullptr);
            parent = runningScene();
        }
        ::SetUp* settings = ::SetUp::create();
        settings->drawSet();
        settings->setIgnoreAnchorPointForPosition(false);
        settings->setPosition(g_winSize.width / 2, g_winSize.height / 2);
        parent->addChild(settings, 10);
        // Lets the pop-in finish, so that button centres are measured at their final size.
        stepSeconds(0.1);
        return settings;
    }

    // The title's settings button, found by its picture.
    MenuItemSprite* titleSettingsButton() const {
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("hs_SetUp.png");
        // Walks the tree below the menu layer with a vector as its stack, which reaches buttons at
        // any depth without recursion.
        std::vector<Node*> pending = {title()->getMenuLayer()};
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (auto* item = dynamic_cast<MenuItemSprite*>(node)) {
                const auto* image = dynamic_cast<const Sprite*>(item->getNormalImage());
                // The frame cache hands out one shared object per name, so comparing pointers
                // identifies the picture. Items whose normal image is no sprite are passed over,
                // and nullptr is returned if nothing matches.
                if (image && image->getSpriteFrame() == frame) return item;
            }
            for (Node* child : node->getChildren()) pending.push_back(child);
        }
        return nullptr;
    }

    // Some progress worth resetting: level 5 cleared, gold, a key and a bought staff worn.
    static void makeProgress() {
        SavedKeys::gameLevel.set(5);
        giveGold(300);
        SavedKeys::keyNum.set(1);
        // The staff is marked as bought before it is put on, and the equipment is saved last, so
        // that the saved set includes it.
        PackageMgr::saveIsBuy(1201);
        PackageMgr::getInstance()->replacePackageThing(1201, true);
        GameMgr::saveEquipment();
        SavedKeys::missionBuyEquipmentNum.set(1);
    }
};

TEST_F(SettingsDialog, TheResetIsOfferedWheneverThereIsProgressToLose) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shown;
    };
    // Each change is tried alone, which shows what the offer looks at: a key, a cleared level,
    // gold or another hat is enough, but another wing is not. An erased store also offers the
    // reset, since missing gold counts as 1 and not 0.
    const Case cases[] = {
        {"a new game", [] {}, false},
        {"a key", [] { SavedKeys::keyNum.set(1); }, true},
        {"level 2 cleared", [] { SavedKeys::gameLevel.set(2); }, true},
        {"gold", [] { SavedKeys::gold.set(5); }, true},
        {"another hat", [] { SavedKeys::useHat.set(1401); }, true},
        {"another wing only", [] { SavedKeys::useWing.set(1601); }, false},
        {"a fresh install (missing gold counts as 1)", [] { MenusTest::eraseStore(); }, true},
    };
    for (const Case& c : cases) {
        // Going back to a new game keeps the cases apart, and the change must precede the opening
        // because the dialog decides then whether to offer the reset.
        GameMgr::resetGameData();
        c.change();
        ::SetUp* settings = openSettings();
        EXPECT_EQ(settings->isResetShown(), c.shown) << c.what;
        EXPECT_EQ(settings->getResetButton() != nullptr, c.shown) << c.what;
        // Without the reset button the language button sits 20 points higher, at 116 instead of
        // 96.
        EXPECT_EQ(settings->getLanguageButton()->getPositionY(), c.shown ? 96 : 116) << c.what;
    }
}

TEST_F(SettingsDialog, ASwitchTapShowsTheOtherMarkAndStoresTheChoice) {
    // Music is turned off before the dialog is built, so the two switches are tried in opposite
    // directions: music from off to on, effects from on to off.
    SoundMgr::getInstance()->setBgIsOpenSound(false);
    ::SetUp* settings = openSettings();
    // The on mark stays visible in both states, so the off mark is the one that tells whether the
    // music is off.
    ASSERT_TRUE(settings->getMusicOffMark()->isVisible()) << "off: the off mark over the on mark";
    EXPECT_TRUE(settings->getMusicOnMark()->isVisible());

    tap(centreOf(settings->getMusicOffMark()));
    EXPECT_FALSE(settings->getMusicOffMark()->isVisible());
    EXPECT_TRUE(SavedKeys::isBgOpenSound.get());
    EXPECT_TRUE(SoundMgr::getInstance()->isBgOpenSound());

    tap(centreOf(settings->getEffectsOnMark()));
    EXPECT_FALSE(settings->getEffectsOnMark()->isVisible());
    EXPECT_TRUE(settings->getEffectsOffMark()->isVisible());
    EXPECT_FALSE(SavedKeys::isEfOpenSound.get());
    EXPECT_TRUE(SavedKeys::isBgOpenSound.get()) << "each switch stores its own flag";
}

TEST_F(SettingsDialog, ChoosingALanguageOnTheTitleRedrawsItAndCloses) {
    HomeScene* home = openTitle();
    ASSERT_TRUE(shows("hs_Button_NewGame_en.png"));
    MenuItemSprite* button = titleSettingsButton();
    ASSERT_NE(button, nullptr);
    tap(centreOf(button));
    stepSeconds(0.5);
    ASSERT_EQ(home->getPopUpState(), HomeScene::POPUP_SETTINGS);
    // The title keeps the dialog under a fixed tag, and the same lookup must return null once the
    // language has been chosen.
    auto* settings = dynamic_cast<::SetUp*>(home->getChildByTag(HomeScene::kSettingsDialogTag));
    ASSERT_NE(settings, nullptr);

    tap(centreOf(settings->getLanguageButton()));
    ASSERT_NE(settings->getLanguageChooser(), nullptr);
    tap(centreOf(settings->getChineseButton()));
    stepSeconds(0.5);

    EXPECT_EQ(SavedKeys::language.get(), "ch");
    EXPECT_TRUE(Language::getInstance()->isChinese());
    // Both pictures are checked, because a redraw that added the new button without removing the
    // old one would pass the first check alone.
    EXPECT_TRUE(shows("hs_Button_NewGame_ch.png"));
    EXPECT_FALSE(shows("hs_Button_NewGame_en.png"));
    EXPECT_EQ(home->getChildByTag(HomeScene::kSettingsDialogTag), nullptr);
    EXPECT_EQ(home->getPopUpState(), HomeScene::POPUP_NONE);
}

TEST_F(SettingsDialog, TheLanguageChooserShowsBothLanguagesSideBySideOnTheScreen) {
    ::SetUp* settings = openSettings();
    tap(centreOf(settings->getLanguageButton()));
    ASSERT_NE(settings->getLanguageChooser(), nullptr);
    const Rect window(Vec2::ZERO, Director::getInstance()->getVisibleSize());
    Rect previous;
    for (MenuItemSprite* button : {settings->getChineseButton(), settings->getEnglishButton()}) {
        ASSERT_NE(button, nullptr);
        const Size size = button->getContentSize();
        const Vec2 low = button->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = button->convertToWorldSpace(Vec2(size.width, size.height));
        const Rect onScreen(low, Size(high.x - low.x, high.y - low.y));
        EXPECT_TRUE(window.containsPoint(low) && window.containsPoint(high))
            << "a language stands off the screen, from x " << low.x << " to " << high.x;
        EXPECT_FALSE(onScreen.intersectsRect(previous)) << "the two languages overlap";
        previous = onScreen;
    }
    EXPECT_TRUE(shows("set_ch.png"));
    EXPECT_TRUE(shows("set_en.png"));
}

TEST_F(SettingsDialog, ChoosingALanguageRedrawsTheOpenShop) {
    Store* store = openShop();
    // Selecting an item fills the description, so the test also covers text that depends on the
    // selection and not just the table.
    selectItem(1201);
    // The lookup answers in the current language, so the English header has to be fetched before
    // the switch; the same key gives the Chinese one afterwards.
    const std::string englishHeader = Language::getInstance()->getLanguageByInfo("shop_weapons");
    ASSERT_TRUE(hasText(store->getTableView(), englishHeader));
    ASSERT_EQ(store->getDescribeLabel()->getString(), catalogueRowOf(1201).Description.english);

    ::SetUp* settings = openSettings(runningScene());
    tap(centreOf(settings->getLanguageButton()));
    tap(centreOf(settings->getChineseButton()));
    stepSeconds(0.5);

    const std::string chineseHeader = Language::getInstance()->getLanguageByInfo("shop_weapons");
    // If both languages had the same header, the two checks after this could not tell a redrawn
    // table from an old one.
    ASSERT_NE(chineseHeader, englishHeader);
    EXPECT_TRUE(hasText(store->getTableView(), chineseHeader));
    EXPECT_FALSE(hasText(store->getTableView(), englishHeader));
    EXPECT_EQ(store->getDescribeLabel()->getString(), catalogueRowOf(1201).Description.chinese);
    EXPECT_TRUE(hasText(store->getTableView(), catalogueRowOf(1201).name.chinese));
}

TEST_F(SettingsDialog, TheResetAsksFirstAndNoKeepsEverything) {
    makeProgress();
    ::SetUp* settings = openSettings();
    tap(centreOf(settings->getResetButton()));
    stepSeconds(0.5);
    ASSERT_NE(settings->getConfirmation(), nullptr);
    EXPECT_TRUE(hasText(settings->getConfirmation(), "You will lose your current progress, are you sure?"));
    EXPECT_EQ(SavedKeys::gameLevel.get(), 5) << "nothing before the answer";

    tap(centreOf(settings->getNoButton()));
    stepSeconds(0.5);
    // The scene held nothing but the settings, so having no children means that the question and
    // the dialog behind it are both gone.
    EXPECT_TRUE(runningScene()->getChildren().empty()) << "no closes the settings too";
    EXPECT_EQ(SavedKeys::gameLevel.get(), 5);
    EXPECT_EQ(SavedKeys::gold.get(), 300);
    EXPECT_TRUE(PackageMgr::checkIsBuy(1201));
}

TEST_F(SettingsDialog, YesStartsANewGameThatOwnsItsStartingGear) {
    makeProgress();
    ::SetUp* settings = openSettings();
    tap(centreOf(settings->getResetButton()));
    stepSeconds(0.5);
    tap(centreOf(settings->getYesButton()));
    stepSeconds(0.5);
    EXPECT_TRUE(runningScene()->getChildren().empty());

    EXPECT_EQ(SavedKeys::gameLevel.get(), 0);
    // Gold is checked twice, in the saved key and through gold(), so a reset that cleared one and
    // left the other would be caught.
    EXPECT_EQ(SavedKeys::gold.get(), 0);
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(PackageMgr::checkIsBuy(1201));
    const GameConfig& start = GameMgr::getGameConfig();
    // Ownership must cover all five slots. Gear that was worn but not marked as owned would have
    // to be paid for when the player wants it back.
    for (const int item : {start.weapon, start.clothes, start.hat, start.jewel, start.wing}) {
        EXPECT_TRUE(PackageMgr::checkIsBuy(item)) << item;
    }
    EXPECT_EQ(SavedKeys::useWeapon.get(), start.weapon);
    EXPECT_EQ(SavedKeys::missionBuyEquipmentNum.get(), 0);

    // Going back to the starting staff costs nothing and is no piece of gear bought.
    giveGold(catalogueRowOf(1201).price);
    Store* store = openShop();
    selectItem(1201);
    tapBuy();
    stepSeconds(1.5);
    ASSERT_EQ(SavedKeys::missionBuyEquipmentNum.get(), 1);
    selectItem(start.weapon);
    ASSERT_TRUE(store->getExchangeButton()->isVisible());
    tapExchange();
    Node* warning = store->getWarnDialog();
    ASSERT_NE(warning, nullptr);
    // The dialog's last two children hold the answers, yes before no, so count - 2 picks yes.
    // Adding a child behind them would shift this index.
    tap(centreOf(warning->getChildren()[warning->getChildrenCount() - 2]->getChildren().front()));  // yes
    stepSeconds(0.5);
    EXPECT_EQ(SavedKeys::useWeapon.get(), start.weapon);
    EXPECT_EQ(gold(), 0);
    // The count stays at the 1 from buying 1201, so wearing owned gear again does not advance it.
    EXPECT_EQ(SavedKeys::missionBuyEquipmentNum.get(), 1);
}

}  // namespace
