// The battle controller's life: the singleton, a level's set-up and first spawn, and the move
// to the next level or a repeat.
#include <cstdlib>

#include "battle/actors/Box.h"
#include "battle/actors/Partner.h"
#include "battle/actors/Player.h"
#include "battle/controller/LevelStatistics.h"
#include "battle/controller/LevelTimers.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/PlayerAttr.h"
#include "engine/Layer.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

GameMgr* GameMgr::m_instance = nullptr;
const ResetRegistration controllerReset("GameMgr", ResetStage::Controller, &GameMgr::destroyInstance);
std::vector<Enemy*> GameMgr::m_removedBoxes;

GameMgr* GameMgr::getInstance() {
    if (!m_instance) m_instance = new GameMgr();
    return m_instance;
}

// Clears the pointer before the release, so the dying controller can no longer be reached through
// it; the next `getInstance` makes a new one.
void GameMgr::destroyInstance() {
    if (!m_instance) return;
    GameMgr* instance = m_instance;
    m_instance = nullptr;
    instance->release();
}

bool GameMgr::isBossLevel() {
    return LevelRules::isBossLevel(m_gameLevel);
}

GameMgr::GameMgr()
    : m_timers(new LevelTimers()), m_statistics(new LevelStatistics()), m_field(new BattleField()) {}

// The field, statistics and timers go last, after the lesson and the touch animation have been
// cleaned up.
GameMgr::~GameMgr() {
    // The lesson belongs to this battle.
    NewEnemyIntroduce::destroyInstance();
    resetLongTouchAnim();
    m_removedBoxes.clear();
    delete m_field;
    delete m_statistics;
    delete m_timers;
}

void GameMgr::init(int level) {
    // -1 keeps the current level. The level is settled first because the steps below set up for
    // it.
    if (level != -1) m_gameLevel = level;
    m_timers->reset(getGameLevelItem());
    m_gameState = e_gameState_Ing;
    m_fightState = e_fightState_Normal;
    m_pauseCountNum = 0;
    m_lastKillTime = 0;
    // Makes the tick call `startGame` for the new level.
    m_isStartGame = false;
    m_bossShowing = false;
    m_isUsingThing = false;
    m_rememberEnemy = 0;
    m_gestureRecognize = false;
    resetLongTouchAnim();
    m_removedBoxes.clear();

    PlayerAttr::getInstance()->initValue();
    // The cells have to exist before the hero and the partner can be placed on them.
    initGrid();
    initGrude();
    getGrid(BattleField::PLAYER_CELL)->setPersion(Player::create());
    getGrid(BattleField::PARTNER_CELL)->setPersion(Partner::create());
    // While a lesson is present, the tick holds back the first spawn on a level without a boss.
    NewEnemyIntroduce::createForLevel();
}

void GameMgr::startGame() {
    m_isStartGame = true;
    const GameLevelItem* row = getGameLevelItem();
    if (LevelRules::isSkyBossLevel(row)) {
        addBoss(randCreateBossGrudeIndex());
        m_bossShowing = true;
    } else if (isBossLevel()) {
        addBoss(randCreateBossGridIndex());
        m_bossShowing = true;
    } else {
        createEnemy();
        createSkyEnemy();
    }
}

namespace {

void openLoading() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    const GameImport& game = gameImport();
    // The maker of the loading layer is optional; without it, or without a scene, nothing is
    // opened.
    engine::Layer* loading = game.createLoading ? game.createLoading(GameMgr::getGameLevel()) : nullptr;
    if (!loading) return;
    loading->ignoreAnchorPointForPosition(false);
    scene->addChild(loading, 10);
}

}  // namespace

void GameMgr::intoNextLevel() {
    // Raised before the loading layer is opened, since that layer is made for the current level.
    ++m_gameLevel;
    // Levels past the last one with its own row need the game data read again before loading.
    if (m_gameLevel > LevelRules::kLastOwnRowLevel) readGameData();
    openLoading();
}

void GameMgr::renewThisLevel() {
    openLoading();
}

// ---- state read through the parts -----------------------------------------------------------

float GameMgr::getGameOverTime() const {
    // Read from the timers object, whose level clock `gameOverTimer` counts down outside the
    // fever.
    return m_timers->gameOverTime;
}

float GameMgr::getSuperOverTime() const {
    return m_timers->superOverTime;
}

bool GameMgr::getIsHaveEnemy() const {
    return m_timers->isHaveEnemy;
}

void GameMgr::setIsHaveEnemy(bool on) {
    m_timers->isHaveEnemy = on;
}

bool GameMgr::getIsHaveSkyEnemy() const {
    return m_timers->isHaveSkyEnemy;
}

void GameMgr::setIsHaveSkyEnemy(bool on) {
    m_timers->isHaveSkyEnemy = on;
}

float GameMgr::getSkyEnemySpeed() const {
    const GameLevelItem* row = getGameLevelItem();
    // A level without a row gives a speed of 0.
    return row ? row->skyEnemySpeed : 0;
}

// Filed under the fight state at the moment of the kill, so fever kills are counted apart from
// normal ones. Drops are filed the same way.
void GameMgr::addKillEnemyCount(int enemyId) {
    m_statistics->addKill(m_fightState, enemyId);
}

void GameMgr::addDropOutCount(int thingId) {
    m_statistics->addDrop(m_fightState, thingId);
}

int GameMgr::getKillEnemyCount(int stage, int id) const {
    return m_statistics->kills(stage, id);
}

int GameMgr::getDropOutCount(int stage, int id) const {
    return m_statistics->drops(stage, id);
}
