// What the battle benchmarks share: a headless engine with the real design tables in a fresh
// writable folder, and a running battle scene of a level with the hero kept alive.
#pragma once

#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"

namespace battle_bench {

constexpr float FRAME = 1.0f / 30;

// Enters the battle of `level` with `skillTable` (when not empty) over the real skills.
inline GameMgr* enterBattle(test_support::TempFolder& folder, int level, const std::string& skillTable = "") {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::headless::install();
    engine::headless::createView({768, 1024})
        ->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::NO_BORDER);
    srand48(20240601);
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths(
        {folder.path(), std::string(LANTERN_ASSETS_DIR) + "/", LANTERN_BUILT_ASSETS_DIR});
    engine::UserDefault::destroyInstance();
    if (!skillTable.empty()) folder.write("Lua/skillTable.lua", skillTable);
    GameMgr::parseLua();
    SkillMgr::getInstance()->parseLua();
    PackageMgr::getInstance()->parseLua();
    GameMgr::setGameLevel(level);
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    director->runWithScene(GameScene::createScene());
    engine::headless::stepFrame(FRAME);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(100000000);
    hero->setHp(100000000);
    return GameMgr::getInstance();
}

inline void leaveBattle() {
    engine::Director::getInstance()->reset();
    GameMgr::destroyInstance();
    PlayerAttr::destroyInstance();
}

}  // namespace battle_bench
