// A battle for the menu tests that need one: the real tables, a level entered with its guides
// seen, spawning off, and monsters put on a hole for the player to tap down.
#pragma once

#include "MenusTest.h"
#include "battle/actors/Enemy.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"

class BattleMenusTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        GameMgr::parseLua();
        SkillMgr::getInstance()->parseLua();
        PackageMgr::getInstance()->parseLua();
        BuddyMgr::getInstance()->parseLua();
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        GameMgr::destroyInstance();
        MenusTest::TearDown();
    }

    // The battle of `level`, running, with no monster coming by itself.
    GameMgr* startLevel(int level) {
        GameMgr::setGameLevel(level);
        GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
        GameMgr::saveBuyThingIntroduce(true);
        GameMgr::saveNewSkillIntroduce(true);
        GameMgr::saveFevereTimeIntroduce(true);
        runScene(GameScene::createScene());
        step();
        GameMgr* battle = GameMgr::getInstance();
        battle->setIsHaveEnemy(false);
        battle->setIsHaveSkyEnemy(false);
        return battle;
    }

    // Puts a monster of `id` on `hole`, waits until it stands, taps it and lets it fall.
    void tapDownMonster(int hole, int id) {
        Enemy* enemy = Enemy::create(id);
        GameMgr::getInstance()->getGrid(hole)->setPersion(enemy);
        enemy->chuxian();
        for (int frame = 0; frame < 90 && enemy->getState() != PersionState_Stand; ++frame) step();
        tap(centreOf(enemy));
        stepSeconds(1.5);
    }
};
