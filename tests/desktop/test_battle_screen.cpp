// The battle in a real window, shot for people and checked for placeholders and flat colour: the
// forest backdrop, monsters in the holes and the sky, the hero, and the HUD; then every battle
// screen in Chinese and in English (build/.../screenshots/battle_<screen>_<zh|en>.png). The
// screen check on the same screens runs headless in the battle suite.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "battle/actors/Enemy.h"
#include "battle/dialogs/LevelUpTips.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
#include "core/SkillMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "screen_check.h"
#include "tools/Globals.h"

namespace {

class BattleScreen : public desktop_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(dir + "/");
        files->setSearchPaths({dir + "/", LANTERN_ASSETS_DIR "/", LANTERN_BUILT_ASSETS_DIR});
        open(384, 512, 768, 1024);
        g_fontSizeD = 768 * 20 / 640.0f;
    }

    // Frames of the game's own pace.
    static void play(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 30);
    }

    static void loadDesign() {
        GameMgr::parseLua();
        SkillMgr::getInstance()->parseLua();
        PackageMgr::getInstance()->parseLua();
        GameMgr::saveBuyThingIntroduce(true);
        GameMgr::saveNewSkillIntroduce(true);
        GameMgr::saveFevereTimeIntroduce(true);
        SavedKeys::pictureStory.set(false);
    }

    // The battle of `level` as it opens, its lesson shown or marked seen.
    static void enter(int level, bool lesson = false) {
        GameMgr::setGameLevel(level);
        GameMgr::saveNewEnemyIntroduce(level, !lesson);
        engine::Director::getInstance()->replaceScene(GameScene::createScene());
        play(3);
    }

    // A running battle with a monster standing in every hole.
    static void running(int level) {
        enter(level);
        GameMgr* battle = GameMgr::getInstance();
        battle->setIsHaveEnemy(false);
        battle->setIsHaveSkyEnemy(false);
        for (int hole = 0; hole < 9; ++hole) {
            Enemy* monster = Enemy::create(3100);
            battle->getGrid(hole)->setPersion(monster);
            monster->chuxian();
        }
        play(150);
    }

    test_support::FilePathsGuard guard;
};

TEST_F(BattleScreen, ARunningBattleWithItsHudIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    loadDesign();
    enter(7);
    ASSERT_NE(GameScene::getGameScene(), nullptr);
    GameMgr* battle = GameMgr::getInstance();
    battle->setIsHaveEnemy(false);
    battle->setIsHaveSkyEnemy(false);
    for (int hole : {0, 4, 8}) {
        Enemy* monster = Enemy::create(3100);
        battle->getGrid(hole)->setPersion(monster);
        monster->chuxian();
    }
    Enemy* flyer = Enemy::create(4500);
    battle->getGrude(7)->setPersion(flyer);
    flyer->chuxianSky();
    play(150);  // the cloud has gone and the monsters stand
    desktop_test::expectReadable(desktop_test::shootScreen(view, "battle_running_with_hud"));
    engine::Director::getInstance()->reset();
    GameMgr::destroyInstance();
}

struct Shot {
    const char* name;
    std::function<void()> open;
};

TEST_F(BattleScreen, EveryBattleScreenInBothLanguages) {
    SKIP_WITHOUT_DISPLAY();
    loadDesign();
    auto onBattle = [](const std::function<void()>& dialog) {
        return [dialog] {
            BattleScreen::running(7);
            dialog();
            BattleScreen::play(45);
        };
    };
    const std::vector<Shot> shots = {
        {"running_forest", [] { running(7); }},
        {"running_desert", [] { running(27); }},
        {"running_canyon", [] { running(47); }},
        {"running_snow", [] { running(67); }},
        {"introduction_desert", [] { enter(21), play(45); }},
        {"introduction_snow", [] { enter(61), play(45); }},
        {"lesson", [] { enter(6, true), play(240); }},
        {"guide_shop", onBattle([] { GameUI::getGameUI()->firstGameGuid(1); })},
        {"guide_ball", onBattle([] { GameUI::getGameUI()->firstGameGuid(2); })},
        {"guide_keys", onBattle([] { GameUI::getGameUI()->firstGameGuid(3); })},
        {"pause", onBattle([] { PauseDialog::drawpause(true, false); })},
        {"mission_review", onBattle([] { PauseDialog::drawpause(false, true); })},
        {"level_up", onBattle([] { LevelUpTips::drawLeveUpTips(); })},
        {"result_lost", onBattle([] { ResultDialog::showAccountDialog(false); })},
        {"result_won", onBattle([] { ResultDialog::showAccountDialog(true); })},
    };
    for (const Shot& shot : shots) {
        for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            Language::getInstance()->setLanguageIndex(language);
            const std::string name =
                std::string("battle_") + shot.name + (language == LANGUAGE_CHINESE ? "_zh" : "_en");
            SCOPED_TRACE(name);
            shot.open();
            desktop_test::expectReadable(desktop_test::shootScreen(view, name));
        }
    }
    engine::Director::getInstance()->reset();
    GameMgr::destroyInstance();
}

}  // namespace
