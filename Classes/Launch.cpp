// What the upper layers answer for the layers below them (Classes/README.md, "Upward calls").
#include "Launch.h"

#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/scene/GameScene.h"
#include "core/Language.h"
#include "menus/Buddy.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "menus/Mission.h"
#include "menus/Reborn.h"
#include "menus/Store.h"
#include "services/Ad.h"
#include "services/SessionToken.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

void installGameImport() {
    GameImport game;
    game.isChinese = [] { return Language::getInstance()->isChinese(); };
    game.forgetCloudSession = [] { SessionToken::remove(); };
    game.initAds = [] { Ad::getInstance()->init(); };
    game.closeAccountDialog = [] {
        if (Login* login = Login::getInstance()) login->loginSuccess();
    };
    game.showAccountForm = [] {
        Login* login = Login::getInstance();
        if (!login) return;
        login->setIsHaveAnimation(false);
        login->refreshAnimation();
        login->drawLogin();
    };
    game.createFirstScene = [] { return HomeScene::createScene(); };
    // A battle scene answers from its entry to its exit.
    game.runningBattle = []() -> BattleHooks* {
        GameScene* scene = GameScene::getGameScene();
        return scene && scene->isRunning() ? scene->getHooks() : nullptr;
    };
    game.isLessonRunning = [] { return NewEnemyIntroduce::isInstance(); };
    game.pauseBattleForBackground = [] {
        GameScene* scene = GameScene::getGameScene();
        if (scene && scene->isRunning()) scene->pauseForBackground();
    };
    game.createLevelSelectScene = [] { return LevelSelect::createScene(); };
    game.openShopOver = [](engine::Node* parent, int zOrder) {
        return Store::openOver(parent, zOrder) != nullptr;
    };
    game.isShopOpen = [] { return Store::getstore() != nullptr; };
    game.closeShop = [] {
        if (Store* store = Store::getstore()) store->closeMenuCallback(nullptr);
    };
    game.createMissionPanel = [](bool showOnly) -> engine::Layer* { return Mission::create(showOnly); };
    game.openBuddyPanel = [](std::optional<int> detailPage) {
        Buddy* panel = Buddy::openOverBattle();
        if (!panel || !detailPage) return;
        panel->setBuddyIndex(*detailPage);
        panel->showUI2(*detailPage);
    };
    game.saveDeathTime = [] { Reborn::saveNewDeathTime(); };
    game.refreshLifeByTime = [] { Reborn::refreshLifeByTime(); };
    game.createLivesPanel = []() -> engine::Layer* { return Reborn::create(); };
    game.openLivesPanel = []() -> engine::Layer* { return Reborn::getInstance(); };
    // The shop answers a video while it is on the stage.
    game.addShopGoldEffect = [] {
        if (Store* store = Store::getstore(); store && store->isRunning()) store->addGoldEffect();
    };
    game.refreshShopGold = [] {
        if (Store* store = Store::getstore(); store && store->isRunning()) store->refreshGold();
    };
    game.createLoading = [](int row) -> engine::Layer* {
        Loading* loading = Loading::create();
        if (loading) loading->drawLoad(row);
        return loading;
    };
    gameImport() = game;
}

// A fresh world has the crossings a launch finds.
const ResetRegistration crossingsReset("GameImport", ResetStage::Crossings, &installGameImport);
