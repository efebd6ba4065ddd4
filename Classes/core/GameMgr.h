// The battle controller and the static design tables it plays from.
//
// The static side outlives every battle: the level, map, configuration, experience, tips,
// monster, fever-box, effect and partner tables read from the Lua data scripts, and the level
// choice that says which level-table row is in use. Every `parseLua` re-reads all of them in
// place, so references and pointers handed out by the getters are valid only until the next
// read. A getter on a row that does not exist answers "none" (null) or the documented default;
// none reads outside a table.
//
// The instance side is the battle controller: created on first use by the battle scene and
// destroyed with it. It keeps the operation names every caller knows and delegates the data and
// the logic to small parts it owns (Classes/battle/README.md lists them); its operations are
// defined under Classes/battle/controller/ and Classes/battle/field/.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EffectItem.h"
#include "core/EnemyAttrItem.h"
#include "core/GameConfig.h"
#include "core/GameLevelItem.h"
#include "core/GamePlayerGrowUp.h"
#include "core/PartnerAttrItem.h"
#include "core/TipsItem.h"
#include "engine/Ref.h"
#include "engine/Types.h"

class AttackData;
class BattleField;
class Boss;
class Enemy;
class FrameAnim;
class Grid;
class Grude;
class LevelStatistics;
struct LevelTimers;

class GameMgr : public engine::Ref {
public:
    // ---- Design tables (GameMgrTables.cpp) --------------------------------------------------

    // Reads the nine battle tables in their fixed order: level, map, effect, monster,
    // configuration, growth, fever, tips, partner. The map reader completes the level rows and
    // the fever reader adds rows to the monster table, so both run after those.
    static void parseLua();

    static void parseGameLevelLua();
    static void parseMapLua();
    static void parseEffectLua();
    static void parseMonsterLua();
    static void parseGameConfigLua();
    static void parseGamePlayerGrowUpLua();
    static void parseFeverLua();
    static void parseTipslua();
    static void parsePartnerLua();
    // Forgets every table above and the level choice, as a launch finds them (for tests; the
    // game reads the tables at launch and keeps them).
    static void clearTables();

    // Level choice: the level the player is on (may pass 80) and the level-table row drawn for
    // a level past 80. Set by the battle's level choice; both are 1 at start.
    static int m_gameLevel;
    static int m_skyconfig;
    // The level-table row in use: the level itself up to 80, else the drawn row.
    static int getGameLevel();
    static int getGameLevelReal() { return m_gameLevel; }

    static const GameConfig& getGameConfig() { return m_gameConfig; }
    static int getGameLevelUpLimit() { return m_gameConfig.gameLevelUpLimit; }
    static float getSuperTimeMax() { return static_cast<float>(m_gameConfig.superTimeMax); }
    static float getCamboTimeMax() { return static_cast<float>(m_gameConfig.camboTimeMax); }

    // The click sound of menu items: plays the commonButton sound of the configuration as read
    // now (only while effects are on). Reading the configuration makes it every menu item's
    // default; each item keeps the sound it was created with, so an item made before a re-read
    // keeps the older sound.
    static std::function<void()> makeClickSoundCallback();

    // A copy of the experience table (row g - 1 holds grade g).
    static std::vector<GamePlayerGrowUp> getGamePlayerGrowUp() { return m_gamePlayerGrowUp; }
    // The row of `grade`, or an all-zero row when the table has none: the player's attributes
    // index the table by grade, and a short table must not be read past its end.
    static const GamePlayerGrowUp& getGamePlayerGrowUpOfGrade(int grade);

    // The row in use, or null when the level table has no such row.
    static const GameLevelItem* getGameLevelItem();
    // The time limit of the row in use in seconds; 0 without a row.
    static float getGameTimeMax();
    // The enemyNumRate list of the row in use; empty without a row.
    static const std::vector<float>& getEnemyNumRateTable();
    // The row of `level` up to 80, else the row in use; null when there is no such row.
    static const GameLevelItem* getGameHaveNewMonst(int level);

    // When the row in use brings a new monster: the tips row of the real level (also past
    // 80); otherwise, or when the tips table has no such row, null.
    static const TipsItem* getTipsItem();
    // The tips row at the 1-based position `index`, or null.
    static const TipsItem* getTips(int index);

    // The monster row of `id`, or null.
    static const _EnemyAttrItem* getEnemyAttrItem(int id);
    // The fever box of level-table row `row` (1-based), or 0 (no such monster) when the fever
    // table is shorter: spawning indexes it by the row in use.
    static int getFeverBoxId(int row);
    static const std::vector<int>& getFeverBoxIds() { return m_feverBoxIds; }

    // The effect of `skillId`. An unknown id gets an empty entry inserted under it, so an
    // unknown skill plays nothing and never hits.
    static EffectItem& getEffectItem(int skillId);

    // The first partner row with `id`; the first row when none matches; null when the table
    // is empty.
    static const PartnerAttrItem* getPartnerAttrItem(int id);

    // ---- Saved progress (GameMgrProgress.cpp) ------------------------------------------------
    // Every key is written the moment its value changes; a key never written reads as its
    // default (core/SavedKeys.h declares both). The in-memory copies (level, gold, experience, keys,
    // equipment, buddies) are refreshed by readGameData.

    // Loads the saved game into the running game; a fresh install starts a new game first.
    static void readGameData();
    // Starts a new game (every progress key back to its start, the starting equipment worn and
    // owned, all in one store transaction, so a kill part way leaves the old progress whole),
    // then readGameData().
    static void resetGameData();
    // Sets the level the player is on and, past 80, draws the level-table row it plays.
    static void setGameLevel(int level);

    // "gameLevel": the highest cleared level, raised to the level just played.
    static void saveGameLevel();
    static void saveGold(int gold);
    static void saveExperience(int experience);
    static void saveKeyNum(int keys);
    // The five equipped item ids.
    static void saveEquipment();

    // Higher only.
    static void saveLevelStar(int level, int stars);
    static int getLevelStar(int level);
    // Higher only, or 0 over a non-zero count.
    static void saveLevelKillNum(int level, int kills);
    static int getLevelKillNum(int level);

    // Stored + amount.
    static void addBloodBottle(int amount);
    static int getBloodBottle();

    // Higher only, or 0 over a non-zero count.
    static void saveBuddyNum(int buddyId, int cards);
    static int getBuddyNum(int buddyId);
    // True always; false only over a stored true.
    static void saveBuddyIsCallUp(int buddyId, bool callUp);
    static bool getBuddyIsCallUp(int buddyId);
    static void setNewBuddy(int buddyId);
    static int getNewBuddy();

    // Mission counters, +1 each (the kill counter by the enemy's kind: its id with the last
    // two digits 0).
    static void saveEnemyKillNum(int enemyId);
    static int getEnemyKillNum(int kind);
    static void saveAllEnemyKillNum();
    static int getAllEnemyKillNum();
    static void saveUseSkillNum();
    static void saveFevereTimeNum();
    // Stored (default: the player's gold) + amount.
    static void saveAllGold(int amount);
    static int getAllGold();
    // Stored (default: the bought catalogue items) + amount.
    static void saveBuyEquipmentNum(int amount);
    static int getBuyEquipmentNum();
    static void setMissionHaveFinished(int startIndex);
    static int getMissionHaveFinished();

    // First-time guides. The per-level flag: true always, false only over a stored true.
    static void saveNewEnemyIntroduce(int level, bool seen);
    static bool getNewEnemyIntroduce(int level);
    static void saveNewSkillIntroduce(bool seen);
    static bool getnewSkillIntroduce();
    static void saveFevereTimeIntroduce(bool seen);
    static bool getFevereTimeIntroduce();
    static void saveBuyThingIntroduce(bool seen);
    static bool getBuyThingIntroduce();
    static void saveBuddyIntroduce(bool seen);
    static bool getBuddyIntroduce();
    static void savenewPatternIntroduce(bool seen);
    static bool getnewPatternIntroduce();

    // Lives.
    static void setPersionLife(bool hasLife);
    static bool getPersionLife();
    static void setForeverLife(bool forever);
    static bool getForeverLife();

    // The cloud account name.
    static void setUserName(const std::string& name);
    static std::string getUserName();

    // Logs the achievement counters against their targets.
    static void clearingGameCenter();

    // ---- Battle controller (the instance, created with the battle) ---------------------------

    // The battle state: the battle advances only while it is running.
    enum e_gameState {
        e_gameState_Ing = 0,
        e_gameState_Pause = 1,
        e_gameState_Stop = 2,  // the start count-down and everything after the level ended
    };
    // The fight stage; `e_fightState_All` asks the statistics for every stage.
    enum e_fightState {
        e_fightState_Normal = 0,
        e_fightState_Super = 1,
        e_fightState_All = 4,
    };
    static constexpr int STAGE_COUNT = 4;

    // Created by the first call; destroyed only by the battle scene leaving.
    static GameMgr* getInstance();
    static void destroyInstance();
    static bool isInstance() { return m_instance != nullptr; }
    // The real level is a multiple of 10.
    static bool isBossLevel();

    // --- the level (controller/GameMgrLevel.cpp) ---
    // Prepares the level: -1 keeps the level already chosen.
    void init(int level);
    // The first spawn of the level: the sky boss, the ground boss, or the first waves.
    void startGame();
    void intoNextLevel();
    void renewThisLevel();

    // --- the tick (controller/GameMgrTick.cpp) ---
    void timer(float dt);
    void gameOverTimer(float dt);
    void switchFightState(e_fightState state);
    void checkCamboOverTime();
    void pause();
    // Runs a paused battle again, unless the battle scene is still held (a dialog number or a
    // screen's hold): then it stays paused and the one who lets go last resumes it.
    void resume();

    // --- the level's end (controller/LevelEnd.cpp) ---
    void checkGameOver();
    // The hero's hp over hp max when the level was won (0 before): the result's hp star is
    // earned by how the level was played, not by the hp max a level-up gave afterwards.
    float getWonHpShare() const { return m_wonHpShare; }

    // --- state ---
    e_gameState getGameState() const { return m_gameState; }
    void setGameState(e_gameState state) { m_gameState = state; }
    bool isGameIng() const { return m_gameState == e_gameState_Ing; }
    bool isPauseIng() const { return m_gameState == e_gameState_Pause; }
    bool isStopIng() const { return m_gameState == e_gameState_Stop; }
    e_fightState getFightState() const { return m_fightState; }
    int getPauseCountNum() const { return m_pauseCountNum; }
    void setPauseCountNum(int count) { m_pauseCountNum = count; }
    bool isBossShowing() const { return m_bossShowing; }
    void setBossShowing(bool showing) { m_bossShowing = showing; }
    bool getIsStartGame() const { return m_isStartGame; }
    void setUsingThing(bool using_) { m_isUsingThing = using_; }
    bool getIsUsingThing() const { return m_isUsingThing; }
    void refreshUsingThing() { m_isUsingThing = false; }
    bool getGestureRecognize() const { return m_gestureRecognize; }
    void setGestureRecognize(bool pending) { m_gestureRecognize = pending; }
    float getGameOverTime() const;
    float getSuperOverTime() const;
    bool getIsHaveEnemy() const;
    void setIsHaveEnemy(bool on);
    bool getIsHaveSkyEnemy() const;
    void setIsHaveSkyEnemy(bool on);
    float getSkyEnemySpeed() const;

    // --- statistics of the level, per fight stage ---
    void addKillEnemyCount(int enemyId);
    void addDropOutCount(int thingId);
    // Sums over `stage` (4: all) and `id` (-1: all).
    int getKillEnemyCount(int stage, int id) const;
    int getDropOutCount(int stage, int id) const;

    // --- the field (field/*.cpp) ---
    // The hole for 0-8, the hero's cell for 10, the partner's for 9 and anything else.
    Grid* getGrid(int index) const;
    // The sky cell for 0-24, else null.
    Grude* getGrude(int index) const;
    static int getEnemyNumMax() { return 9; }
    static int getEnemyRoute() { return 25; }
    // Perspective scale of a hole at height y.
    static float getScale(float y);
    void initGrid();
    void initGrude();
    std::vector<Grid*> getGrids(int index, int range, int type) const;
    std::vector<Grude*> getGrude(int index, int range, int type) const;
    std::vector<Grid*> getAllEnemyGrids() const;
    std::vector<Grude*> getAllEnemySkyGrude() const;
    int getEnemyNum() const;
    int getBossNum() const;
    int getPropNum() const;
    int getAttachBossNum() const;
    int getAllNullGridNum() const;
    int randCreateEnemyGridIndex() const;
    int randCreateEnemyGrudeIndex(int lane) const;
    static int randCreateBossGridIndex();
    static int randCreateBossGrudeIndex() { return 2; }

    // Spawning.
    int randCreateEnemyId() const;
    int randCreateSkyEnemyId() const;
    void createEnemyTimer(float dt);
    void createEnemy();
    void createSkyEnemy();
    void addEnemy(int index);
    void addEnemy(int index, int id);
    void addSkyEnemy(int cell);
    void addSkyEnemy(int cell, int id);

    // Bosses.
    void addBoss(int cell);
    void checkBossLeaveReShow(float t);
    bool bossClearGrid(int index);
    void enemyBossSkill(int id);

    // Leaving, removal and death.
    void checkEnemyLeave(float dt);
    void removeEnemy(Enemy* enemy);
    void removeBox(Enemy* box);
    void clearBox();
    void clearEnemy();
    void clearSkyEnemy();
    void clearProp();
    void clearEnemyByDead();
    void enemyDisappear();
    void skyEnemyFlyOut();
    void enemyDead(Enemy* enemy);
    bool checkEnemyExist(Enemy* enemy) const;
    int getEnemyGridIndex(Enemy* enemy) const;
    int getEnemyBossGride() const;
    void getPartnerAttack();
    void eachTimeSubHp(float dt);
    void setRememberEnemy(int energy) { m_rememberEnemy = energy; }
    int getRememberEnemy() const { return m_rememberEnemy; }

    // --- touch (input/TouchInput.cpp) ---
    // Touch locations in world points; `start` is where the touch began. Only a touch that
    // begins while the battle runs and no boss entrance plays strikes anything; moves and ends
    // always end drains and reach the sun props.
    void onTouchBegan(const engine::Vec2& point);
    void onTouchMoved(const engine::Vec2& start, const engine::Vec2& point);
    void onTouchEnded(const engine::Vec2& start, const engine::Vec2& point);
    void onTouchCancelled(const engine::Vec2& start, const engine::Vec2& point);
    // Strikes (or starts draining) the monster under the point: sky cells 24 to 0 first, then
    // holes 0 to 8; swipe and sun monsters are passed over. True when one was touched.
    bool checkTouch(const engine::Vec2& point);
    void checkLongTouchBegin(const engine::Vec2& point);
    void checkLongTouchMove(const engine::Vec2& point);
    void longTouchEnd();
    // One swipe kill per touch.
    void checkMoveTouch(const engine::Vec2& start, const engine::Vec2& point);
    // A sun prop let go at `point`: kills the sun monster under it; true when there was one.
    bool checkSunPropTouch(const engine::Vec2& point);
    FrameAnim* getLongTouchAnim() const { return m_longTouchAnim; }
    void resetLongTouchAnim();

    // --- the drawing challenge (input/DrawingChallenge.cpp) ---
    // Number of patterns and the name the recogniser gives each, by index.
    static constexpr int PATTERN_COUNT = 6;
    static const char* patternNameOf(int index);
    // Seconds the real level allows for a drawing.
    static float patternTimeLimit();
    int randomPattern();
    int getRandomPattern() const { return m_randomPattern; }
    const std::string& getPatternName() const { return m_patternName; }
    float getPatternOverTime() const { return m_patternOverTime; }
    void showPattern(int index);
    void showPatternTimer(float dt);
    // Takes the prompt (and on a sky boss level its shields) off the fight layer.
    void removePatternPrompt();

private:
    GameMgr();
    ~GameMgr() override;

    // The tutorial's step while it holds the battle: only the hole actors move.
    void tutorialStep(float dt);
    void tickHoleActors(float dt);
    // Covers (or releases) the three holes of the ground boss standing in `holder`.
    void coverBossBlock(int holder, Boss* boss);
    void coverSkyBossCells(Boss* boss);
    void hideSkyBoss(float t);
    void reShowSkyBoss(Boss* boss, float t);
    void reShowGroundBoss(int holder, float t);
    // Enters a win or a loss.
    void loseLevel();
    void winLevel();
    // What follows a win once its experience is stored: the mission review, or the level-up
    // tips (with the light show at the grades that change the hero's looks).
    void showWinEnding(int oldGrade, int newGrade);
    // Puts up the hold beam towards the monster in `hole`, replacing any other.
    void showLongTouchAnim(Grid* hole);
    // What the hero and the boss do when a drawing challenge ran out of time.
    void skyBossStrikesBack();
    void groundBossStrikesBack();

    static GameMgr* m_instance;
    // Opened fever boxes on screen until the fever ends; not held.
    static std::vector<Enemy*> m_removedBoxes;

    LevelTimers* m_timers;
    LevelStatistics* m_statistics;
    BattleField* m_field;

    e_gameState m_gameState = e_gameState_Ing;
    e_fightState m_fightState = e_fightState_Normal;
    int m_pauseCountNum = 0;
    bool m_isStartGame = false;
    bool m_bossShowing = false;
    bool m_isUsingThing = false;
    float m_wonHpShare = 0;
    int m_rememberEnemy = 0;
    int64_t m_lastKillTime = 0;
    bool m_gestureRecognize = false;
    int m_randomPattern = 0;
    float m_patternOverTime = 0;
    std::string m_patternName;
    FrameAnim* m_longTouchAnim = nullptr;
    int m_moveTouchKillNum = 0;

    // The new game's keys in one transaction; false when it was not committed.
    static bool writeNewGame();
    static std::vector<GameLevelItem> m_gameLevelTable;  // row k at position k - 1
    static GameConfig m_gameConfig;
    static std::vector<GamePlayerGrowUp> m_gamePlayerGrowUp;
    static std::vector<TipsItem> m_TipsItemTable;  // row k at position k - 1
    static std::map<int, _EnemyAttrItem> m_enemyAttrTable;
    static std::vector<int> m_feverBoxIds;  // in the order of the fever table's rows
    static std::map<int, EffectItem> m_effectTable;
    static std::vector<PartnerAttrItem> m_partnerAttrTable;
};
