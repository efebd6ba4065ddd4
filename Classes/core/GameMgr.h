// The battle controller and the static design tables it plays from.
//
// The static side outlives every battle: the level, map, configuration, experience, tips,
// monster, fever-box, effect and partner tables read from the Lua data scripts, and the level
// choice that says which level-table row is in use. Every `parseLua` re-reads all of them in
// place, so references and pointers handed out by the getters are valid only until the next
// read. A getter on a row that does not exist answers "none" (null) or the documented default;
// none reads outside a table.
//
// The instance side, the battle controller created on first use and destroyed with the battle
// scene, is declared further down when the battle is built.
#pragma once

#include <map>
#include <vector>

#include "core/EffectItem.h"
#include "core/EnemyAttrItem.h"
#include "core/GameConfig.h"
#include "core/GameLevelItem.h"
#include "core/GamePlayerGrowUp.h"
#include "core/PartnerAttrItem.h"
#include "core/TipsItem.h"

class GameMgr {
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
    // Also installs the menu items' default click sound (the configuration's commonButton).
    static void parseGameConfigLua();
    static void parseGamePlayerGrowUpLua();
    static void parseFeverLua();
    static void parseTipslua();
    static void parsePartnerLua();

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

    // ---- Battle controller (the instance, created with the battle) ---------------------------

private:
    static std::vector<GameLevelItem> m_gameLevelTable;  // row k at position k - 1
    static GameConfig m_gameConfig;
    static std::vector<GamePlayerGrowUp> m_gamePlayerGrowUp;
    static std::vector<TipsItem> m_TipsItemTable;  // row k at position k - 1
    static std::map<int, _EnemyAttrItem> m_enemyAttrTable;
    static std::vector<int> m_feverBoxIds;  // in the order of the fever table's rows
    static std::map<int, EffectItem> m_effectTable;
    static std::vector<PartnerAttrItem> m_partnerAttrTable;
};
