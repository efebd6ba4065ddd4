// What the upper layers answer for the layers below them (Classes/README.md, "Upward calls").
#include "Launch.h"

#include "battle/scene/GameScene.h"
#include "core/Language.h"
#include "menus/HomeScene.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "services/Ad.h"
#include "services/Chartboost.h"
#include "services/SessionToken.h"
#include "tools/GameImport.h"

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
    game.pauseBattleForBackground = [] {
        GameScene* scene = GameScene::getGameScene();
        if (scene && scene->isRunning()) scene->pauseForBackground();
    };
    game.isRewardedVideoReady = [] {
        Chartboost* videos = Chartboost::getchartboost();
        return videos && videos->getIsHaveLoading();
    };
    game.createLoading = [](int row) -> engine::Layer* {
        Loading* loading = Loading::create();
        if (loading) loading->drawLoad(row);
        return loading;
    };
    gameImport() = game;
}
