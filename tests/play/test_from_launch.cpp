// The game played from its launch as a person plays it: a new game, the first levels won and
// their results, a level lost by time and its life back five minutes later, the ground boss
// beaten by drawing what it asks, the shop opened from the battle and a potion bought, the
// settings switched to English, and the progress all of that stored, key by key.
#include <string>

#include "PlayTest.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/headless/Headless.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Reborn.h"
#include "menus/SetUp.h"
#include "menus/Store.h"
#include "menus/StoreRows.h"

using namespace engine;

namespace {

constexpr int POTION = 1100;

class FromLaunch : public PlayTest {
protected:
    LanguageIndex deviceLanguage() const override { return LANGUAGE_CHINESE; }

    // The last frame drew the sprite frame `name`.
    static bool drewFrame(const std::string& name) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) return false;
        for (const RenderCommand& command : headless::drawnCommands())
            if (command.type == RenderCommand::Type::SpriteQuad && command.opacity > 0 &&
                command.texture == frame->getTexture()->getPath() &&
                command.textureRect.origin == frame->getRect().origin)
                return true;
        return false;
    }

    // The shop's row of `itemId`, tapped where the player sees it (the potions are on top).
    void selectShopRow(int itemId) {
        Store* store = Store::getstore();
        const StoreRows& rows = store->getRows();
        for (size_t row = 0; row < rows.size(); ++row) {
            const int index = rows.at(row)->catalogueIndex;
            if (index < 0 || ShopCatalog::m_shopItemTable[index].id != itemId) continue;
            TableView* table = store->getTableView();
            TableViewCell* cell = table->cellAtIndex(static_cast<ssize_t>(row));
            ASSERT_NE(cell, nullptr) << "the row is in sight";
            const float height = store->tableCellSizeForIndex(table, static_cast<ssize_t>(row)).height;
            player->tap(cell->convertToWorldSpace(Vec2(table->getViewSize().width / 2, height * 0.75f)));
            return;
        }
        FAIL() << "no shop row sells " << itemId;
    }

    void winAndGoOn(int level) {
        ASSERT_EQ(GameMgr::getGameLevelReal(), level);
        ASSERT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
        EXPECT_EQ(GameScene::getGameScene()->getPopDialogNum(), GameScene::PopDialog_Result) << level;
        EXPECT_GE(SavedKeys::levelStar[level].get(), 1) << level;
        EXPECT_EQ(SavedKeys::gameLevel.get(), level) << "the result saved level " << level;
        ASSERT_TRUE(player->nextLevel()) << level;
    }
};

TEST_F(FromLaunch, ANewGamePlayedThroughTheFirstMapToItsBossThenTheShopAndTheSettings) {
    launchToTitle();
    EXPECT_EQ(SavedKeys::gameLevel.get(), -1) << "no saved game";
    ASSERT_TRUE(player->playFromTitle());

    // The first three levels, each from its result straight into the next.
    int experience = 0;
    for (int level = 1; level <= 3; ++level) {
        winAndGoOn(level);
        experience += 5 * level + 45;
    }

    // Level 4, left alone: the time runs out, the life goes, and comes back 300 s later.
    ASSERT_EQ(GameMgr::getGameLevelReal(), 4);
    ASSERT_EQ(player->idleLevel(), ScriptedPlayer::Outcome::Lost) << ScriptedPlayer::describeScreen();
    EXPECT_LE(GameMgr::getInstance()->getGameOverTime(), 0) << "lost by time";
    EXPECT_FALSE(GameMgr::getPersionLife());
    EXPECT_EQ(SavedKeys::gameLevel.get(), 3) << "a loss saves no progress";
    player->tapOn(ScriptedPlayer::buttonTagged(ScriptedPlayer::topDialog(), ResultDialog::Tag_Repeat));
    player->stepSeconds(1);
    ASSERT_NE(Reborn::getInstance(), nullptr) << "no life: the lives panel waits";
    const GameScene* lostOn = GameScene::getGameScene();
    EXPECT_GE(Reborn::secondsToNextLife(), 298);
    player->stepSeconds(Reborn::secondsToNextLife() - 1);
    EXPECT_FALSE(GameMgr::getPersionLife());
    EXPECT_EQ(GameScene::getGameScene(), lostOn) << "still waiting";
    ASSERT_TRUE(player->stepUntil([] { return GameMgr::getPersionLife(); }, 3))
        << "the life is back at 300 s";
    ASSERT_TRUE(player->waitForBattle(lostOn)) << "the repeat starts by itself";

    // Levels 4 to 9, then the ground boss of level 10, beaten by drawing what it asks.
    for (int level = 4; level <= 9; ++level) {
        winAndGoOn(level);
        experience += 5 * level + 45;
    }
    EXPECT_TRUE(GameMgr::isBossLevel());
    winAndGoOn(10);
    experience += 5 * 10 + 45;
    EXPECT_GE(player->challengesDrawn(), 1) << "the boss was drawn at";

    // The boss may have dropped a weapon, which the win picked up and wears from now on.
    const int weaponWorn = SavedKeys::useWeapon.get();

    // Level 11: the shop from the HUD, a potion bought with the gold the levels brought.
    ASSERT_EQ(GameMgr::getGameLevelReal(), 11);
    ASSERT_TRUE(player->playUntilStarted()) << "the lesson of its new monster played";
    const int potionsBefore = GameMgr::getBloodBottle();
    const int goldBefore = PlayerAttr::getInstance()->getGold();
    ASSERT_GT(goldBefore, 0);
    player->tapOn(GameUI::getGameUI()->getShopMenu()->getChildren().front());
    ASSERT_NE(Store::getstore(), nullptr) << ScriptedPlayer::describeScreen();
    EXPECT_TRUE(GameMgr::getInstance()->isPauseIng()) << "the battle waits under the shop";
    player->stepSeconds(0.5);
    selectShopRow(POTION);
    player->tapOn(Store::getstore()->getBuyButton());
    EXPECT_EQ(GameMgr::getBloodBottle(), potionsBefore + 1);
    EXPECT_LT(PlayerAttr::getInstance()->getGold(), goldBefore);
    const int goldAfterPurchase = PlayerAttr::getInstance()->getGold();
    player->tapOn(Store::getstore()->getCloseButton());
    player->stepSeconds(0.5);
    EXPECT_EQ(Store::getstore(), nullptr);
    EXPECT_TRUE(GameMgr::getInstance()->isGameIng()) << "closing the shop gives the battle back";

    // A pause from the HUD (its button wakes after the level's first second), and on again
    // with the pause dialog's continue.
    player->stepSeconds(1.5);
    player->tapOn(GameUI::getGameUI()->getPauseMenu()->getChildren().front());
    ASSERT_NE(GameScene::getGameScene()->getPauseDialog(), nullptr) << ScriptedPlayer::describeScreen();
    EXPECT_TRUE(GameMgr::getInstance()->isPauseIng());
    player->stepSeconds(1.5);  // popped in; the pause interstitial came and was closed
    player->tapOn(GameScene::getGameScene()->getContinueItem());
    // A fever's count-down the pause held (keys picked up just before it) runs out first.
    EXPECT_TRUE(player->stepUntil([] { return GameMgr::getInstance()->isGameIng(); }, 4))
        << ScriptedPlayer::describeScreen();

    // Level 11 played out, then from its result to the level select and back to the title.
    ASSERT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
    experience += 5 * 11 + 45;
    const int goldOfLevel11 = PlayerAttr::getInstance()->getGold() - goldAfterPurchase;
    ASSERT_TRUE(player->toLevelSelect());
    player->pressBack();
    ASSERT_TRUE(player->stepUntil([] { return ScriptedPlayer::title() != nullptr; }, 3));
    player->stepSeconds(1);

    // The settings: the language chooser, English, and the title reads in English.
    EXPECT_TRUE(Language::getInstance()->isChinese()) << "the device's language first";
    MenuItem* settingsButton = ScriptedPlayer::buttonShowing(ScriptedPlayer::title(), "hs_SetUp.png");
    ASSERT_NE(settingsButton, nullptr);
    player->tapOn(settingsButton);
    player->stepSeconds(0.5);
    auto* settings =
        dynamic_cast<::SetUp*>(ScriptedPlayer::title()->getChildByTag(HomeScene::kSettingsDialogTag));
    ASSERT_NE(settings, nullptr);
    player->tapOn(settings->getLanguageButton());
    ASSERT_NE(settings->getEnglishButton(), nullptr);
    player->tapOn(settings->getEnglishButton());
    player->stepSeconds(0.5);
    EXPECT_FALSE(Language::getInstance()->isChinese());
    for (const char* button : {"hs_Button_NewGame", "hs_Button_Help"}) {
        EXPECT_TRUE(drewFrame(std::string(button) + "_en.png")) << button;
        EXPECT_FALSE(drewFrame(std::string(button) + "_ch.png")) << button;
    }

    // What the store holds now, key by key.
    EXPECT_EQ(SavedKeys::gameLevel.get(), 11);
    for (int level = 1; level <= 11; ++level) {
        EXPECT_GE(SavedKeys::levelStar[level].get(), 1) << level;
        EXPECT_LE(SavedKeys::levelStar[level].get(), 3) << level;
        EXPECT_GT(SavedKeys::killNum[level].get(), 0) << level << ": its kill record";
    }
    EXPECT_EQ(SavedKeys::levelStar[12].get(), 0);
    EXPECT_GE(SavedKeys::experience.get(), experience) << "every won level's, and the missions' on top";
    EXPECT_EQ(SavedKeys::gold.get(), goldAfterPurchase + goldOfLevel11)
        << "the purchase and level 11's coins";
    EXPECT_EQ(SavedKeys::bloodBottleNum.get(), potionsBefore + 1);
    EXPECT_EQ(SavedKeys::useWeapon.get(), weaponWorn) << "the weapon worn since the boss, kept";
    EXPECT_EQ(SavedKeys::language.get(), "en");
    EXPECT_TRUE(GameMgr::getPersionLife());
}

}  // namespace
