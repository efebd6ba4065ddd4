// The battle's per-frame tick, in its order, and what it drives: the level and fever clocks,
// the fever switch, the combo time-out, pause and resume.
#include "battle/actors/Boss.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Partner.h"
#include "battle/actors/Player.h"
#include "battle/controller/LevelTimers.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/LevelRules.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/Log.h"
#include "tools/Tools.h"

void GameMgr::timer(float dt) {
    if (m_gameState != e_gameState_Ing) return;
    if (!isBossLevel()) {
        if (NewEnemyIntroduce::isInstance()) {
            tutorialStep(dt);
            return;
        }
        if (!m_isStartGame) startGame();
    } else {
        if (!m_isStartGame) startGame();
        if (NewEnemyIntroduce::isInstance()) {
            tutorialStep(dt);
            return;
        }
    }
    if (m_bossShowing || NewEnemyIntroduce::isInstance()) return;
    if (PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id == ItemId::DRAINING_WEAPON)
        eachTimeSubHp(dt);
    gameOverTimer(dt);
    checkEnemyLeave(dt);
    if (isBossLevel()) {
        if (LevelRules::isSkyBossLevel(getGameLevelItem())) {
            Persion* skyBoss = getGrude(BattleField::SKY_BOSS_CELL)->getPersion();
            if (skyBoss && !skyBoss->isVisible()) checkBossLeaveReShow(dt);
        } else {
            for (Grid* hole : m_field->holes()) {
                Persion* holder = hole->getPersion();
                if (holder && hole->getGridPersionType() == PersionType_Enemy &&
                    static_cast<Enemy*>(holder)->isBoss() && !holder->isImprisoning() &&
                    !holder->isVisible()) {
                    checkBossLeaveReShow(dt);
                }
            }
        }
    }
    checkCamboOverTime();
    createEnemyTimer(dt);
    if (m_gestureRecognize) showPatternTimer(dt);
    DropOutMgr::getInstance()->dropOutOverTimer(dt);
    tickHoleActors(dt);
    for (Grude* cell : m_field->skyCells()) {
        if (Persion* flyer = cell->getPersion()) flyer->timer(dt);
    }
    Persion* partner = getGrid(BattleField::PARTNER_CELL)->getPersion();
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        if (partner && buddy.isCallUp && getBuddyIsCallUp(buddy.id)) partner->timer(dt);
    }
    if (Persion* player = getGrid(BattleField::PLAYER_CELL)->getPersion()) player->timer(dt);
}

// Shared by the normal tick and the lesson. A hidden monster gets no time, so its own clocks stand
// still until it shows again.
void GameMgr::tickHoleActors(float dt) {
    for (Grid* hole : m_field->holes()) {
        Persion* holder = hole->getPersion();
        if (holder && holder->isVisible()) holder->timer(dt);
    }
}

// Starts the lesson on its first frame and keeps the visible hole actors moving. The level clock,
// the spawns, the sky and the hero stand still meanwhile.
void GameMgr::tutorialStep(float dt) {
    NewEnemyIntroduce* lesson = NewEnemyIntroduce::getInstance();
    if (!lesson->isStart()) lesson->next();
    tickHoleActors(dt);
}

void GameMgr::gameOverTimer(float dt) {
    const GameLevelItem* row = getGameLevelItem();
    if (row) m_timers->applySpawnWindows(*row);
    if (m_gameState != e_gameState_Ing || m_bossShowing) return;
    // One clock runs at a time, so a fever of 10 s takes nothing off the level's time.
    if (m_fightState == e_fightState_Super) {
        if (m_timers->countDownFever(dt)) switchFightState(e_fightState_Normal);
    } else if (m_timers->countDownLevel(dt)) {
        checkGameOver();
    }
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshGameOverTime();
}

// Clears the field before refilling it, so the new monsters find the holes free. Normal play
// restarts with one monster in a random hole; the fever fills every hole.
void GameMgr::switchFightState(e_fightState state) {
    // Set first, so whatever is cleared, spawned or counted from here on falls under the new
    // state.
    m_fightState = state;
    clearBox();
    clearEnemy();
    clearSkyEnemy();
    clearProp();
    if (state == e_fightState_Normal) {
        DropOutMgr::getInstance()->feverOverPickup();
    } else {
        DropOutMgr::getInstance()->removeAllPropOut();
    }
    SunProp::clearAll();
    if (state == e_fightState_Normal) {
        addEnemy(randCreateEnemyGridIndex());
    } else {
        for (int i = 0; i < BattleField::HOLES; ++i) addEnemy(i);
    }
    if (Player* player = Player::getPlayer()) player->switchFightState();
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshGameState();
    if (state == e_fightState_Super) {
        // The fever clock is filled here, and `gameOverTimer` counts it down from the next time it
        // runs.
        m_timers->superOverTime = getSuperTimeMax();
        clearProp();
    }
}

void GameMgr::checkCamboOverTime() {
    if (m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal) return;
    // The limit is in seconds and the clock in milliseconds: a limit of 2 allows 2000 ms, and a
    // gap of exactly that keeps the combo.
    if (Tools::millisecondNow() - m_lastKillTime <= getCamboTimeMax() * 1000) return;
    if (Player* player = Player::getPlayer()) player->resetCamboNum();
}

// Works from the running state only, so a second call changes nothing and an ended battle cannot
// be paused.
void GameMgr::pause() {
    if (m_gameState != e_gameState_Ing) return;
    m_gameState = e_gameState_Pause;
    m_pauseCountNum = 1;
    SoundMgr::getInstance()->playBackgroundMusic(getGameConfig().bgSound_pause, true);
    engine::log("_______GameState = %d, PauseCountNum = %d_______", m_gameState, m_pauseCountNum);
}

void GameMgr::resume() {
    if (m_gameState != e_gameState_Pause) return;
    // Whoever resumes, a battle that a dialog or another screen still covers stays paused: the
    // last of them to go resumes it.
    if (const GameScene* scene = GameScene::getGameScene(); scene && scene->isBattleHeld()) return;
    m_pauseCountNum = 0;
    m_gameState = e_gameState_Ing;
    timer(0);
    SoundMgr::getInstance()->playBackgroundMusic(getGameConfig().bgSound_gaming, true);
    engine::log("_______GameState = %d, PauseCountNum = %d_______", m_gameState, m_pauseCountNum);
}
