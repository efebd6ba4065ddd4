// The design tables of GameMgr: the level, map, configuration, experience, tips, effect,
// monster, fever-box and partner readers, the order in which they run, and their getters.
#include <cmath>
#include <limits>
#include <string>

#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/LuaScript.h"
#include "core/SoundMgr.h"
#include "engine/MenuItem.h"
#include "tools/Resets.h"

std::vector<GameLevelItem> GameMgr::m_gameLevelTable;
GameConfig GameMgr::m_gameConfig;
std::vector<GamePlayerGrowUp> GameMgr::m_gamePlayerGrowUp;
std::vector<TipsItem> GameMgr::m_TipsItemTable;
std::map<int, _EnemyAttrItem> GameMgr::m_enemyAttrTable;
std::vector<int> GameMgr::m_feverBoxIds;
std::map<int, EffectItem> GameMgr::m_effectTable;
std::vector<PartnerAttrItem> GameMgr::m_partnerAttrTable;
int GameMgr::m_gameLevel = 1;
int GameMgr::m_skyconfig = 1;
const ResetRegistration tablesReset("GameMgr tables", ResetStage::Core, &GameMgr::clearTables);

// Puts every table back to its state at program start. The level and its drawn row also return to
// 1, so the saved progress has to be loaded again afterwards. The default click sound set by
// parseGameConfigLua stays installed.
void GameMgr::clearTables() {
    m_gameLevelTable.clear();
    m_gameConfig = GameConfig();
    m_gamePlayerGrowUp.clear();
    m_TipsItemTable.clear();
    m_enemyAttrTable.clear();
    m_feverBoxIds.clear();
    m_effectTable.clear();
    m_partnerAttrTable.clear();
    m_gameLevel = 1;
    m_skyconfig = 1;
}

namespace {

// Reads the sub-table `key` of `row` element by element, from position 1 to its length.
template <typename T>
void readList(const ELuna::LuaTable& row, const char* key, std::vector<T>& list) {
    const ELuna::LuaTable elements = row.get<ELuna::LuaTable>(key);
    // Sized before the loop so that each index exists. Lua position i goes to index i - 1: three
    // elements at 1, 2 and 3 land at 0, 1 and 2, and an empty sub-table gives an empty list.
    list.resize(elements.size());
    for (int i = 1; i <= elements.size(); ++i) list[i - 1] = elements.get<T>(i);
}

// Truncates toward zero; values past the int range are held at its ends and NaN reads 0, as
// the int getter does, since a cast of such a float would be undefined.
int truncateToInt(float value) {
    // Tested first because NaN compares false with both limits below and would otherwise reach the
    // cast.
    if (std::isnan(value)) return 0;
    // The largest int has no exact float and rounds up to 2147483648, hence >= and not >. The next
    // smaller float, 2147483520, fits an int and can be cast.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

template <typename Row>
const Row* rowAt(const std::vector<Row>& table, int row) {
    return row >= 1 && row <= static_cast<int>(table.size()) ? &table[row - 1] : nullptr;
}

// The caller names the English key because the tables do not use the same one for every text; the
// Chinese key is fixed.
BilingualText readBilingual(const ELuna::LuaTable& row, const char* key, const char* englishKey) {
    const ELuna::LuaTable texts = row.get<ELuna::LuaTable>(key);
    return BilingualText{texts.get<char*>("chinese"), texts.get<char*>(englishKey)};
}

// Fills only the fight settings of a level. readMapRow later fills the name, win rule and time
// limit of the same item, and the two write no field in common.
void readLevelRow(const ELuna::LuaTable& row, GameLevelItem& item) {
    item.id = row.get<int>("id");
    readList(row, "enemyNumRate", item.enemyNumRate);
    readList(row, "enemyId", item.enemyId);
    readList(row, "enemyRate", item.enemyRate);
    {
        // The flags are stored as numbers, and in Lua itself 0 counts as true, so they are read as
        // int and compared with 1. A list of 1, 0, 2 becomes true, false, false.
        std::vector<int> remember;
        readList(row, "enemyRemember", remember);
        item.enemyRemember.assign(remember.size(), false);
        for (size_t i = 0; i < remember.size(); ++i) item.enemyRemember[i] = remember[i] == 1;
    }
    {
        const ELuna::LuaTable boss = row.get<ELuna::LuaTable>("boss");
        item.bossId = boss.get<int>("id");
        item.bossOutTime = boss.get<float>("outTime");
    }
    {
        const ELuna::LuaTable skyboss = row.get<ELuna::LuaTable>("skyboss");
        item.skybossId = skyboss.get<int>("id");
        item.skybossOutTime = skyboss.get<float>("outTime");
    }
    item.skyEnemyGapTime = row.get<float>("skyEnemyGapTime");
    item.skyEnemySpeed = row.get<float>("skyEnemySpeed");
    item.skyEnemyRowPercent = row.get<int>("skyEnemyRowPercent");
    item.skyEnemyAriseTime = row.get<int>("skyEnemyAriseTime");
    item.skyEnemyDisappearTime = row.get<int>("skyEnemyDisappearTime");
    item.enemyAriseTime = row.get<int>("enemyAriseTime");
    item.enemyDisappearTime = row.get<int>("enemyDisappearTime");
    item.enemyCreateDelayTime = row.get<float>("enemyCreateDelayTime");
}

void readMapRow(const ELuna::LuaTable& row, GameLevelItem& item) {
    item.name = readBilingual(row, "name", "english");
    // The description's English text sits under "english1".
    item.describe = readBilingual(row, "describe", "english1");
    item.winType = row.get<int>("winType");
    item.winFactor = row.get<int>("winFactor");
    item.winValue = row.get<int>("winValue");
    // Read through the int getter, so only whole numbers reach this float field.
    item.gameOverTime = static_cast<float>(row.get<int>("gameOverTime"));
    item.haveNewmonst = row.get<int>("haveNewmonst");
    item.newEnemyId = row.get<int>("newEnemyId");
    item.MonstName = row.get<char*>("MonstName");
    item.LockMonstName = row.get<char*>("LockMonstName");
}

void readTipsRow(const ELuna::LuaTable& row, TipsItem& item) {
    item.levelID = row.get<int>("levelID");
    item.name = row.get<char*>("name");
    item.chinese = row.get<char*>("chinese");
    item.english = row.get<char*>("english");
    // Entry n - 1 names talk list n. The array takes its size from kTalkListCount, so raising that
    // count without adding a name here would leave a null key.
    static const char* const kTalkKeys[TipsItem::kTalkListCount] = {
        "talk_one",   "talk_two",   "talk_three", "talk_four", "talk_five",   "talk_six",
        "talk_seven", "talk_eight", "talk_nine",  "talk_ten",  "talk_eleven", "talk_twelve",
    };
    // The inner keys carry the number of their list. For n = 2 the list is "talk_two" and its
    // entries use "talkerID2", "chinese2" and "english2", all stored in talk(2).
    for (int n = 1; n <= TipsItem::kTalkListCount; ++n) {
        const std::string suffix = std::to_string(n);
        // The joined keys are named locals so that the c_str() pointers used in the inner loop
        // stay valid for the whole pass.
        const std::string talkerKey = "talkerID" + suffix;
        const std::string chineseKey = "chinese" + suffix;
        const std::string englishKey = "english" + suffix;
        const ELuna::LuaTable talks = row.get<ELuna::LuaTable>(kTalkKeys[n - 1]);
        std::vector<TipsTalk>& list = item.talk(n);
        list.resize(talks.size());
        for (int i = 1; i <= talks.size(); ++i) {
            const ELuna::LuaTable talk = talks.get<ELuna::LuaTable>(i);
            list[i - 1] = TipsTalk{talk.get<int>(talkerKey.c_str()), talk.get<char*>(chineseKey.c_str()),
                                   talk.get<char*>(englishKey.c_str())};
        }
    }
}

_EnemyAttrItem readMonsterRow(const ELuna::LuaTable& row) {
    _EnemyAttrItem item;
    item.id = row.get<int>("id");
    item.isFlay = row.get<int>("isFlay");
    item.type = row.get<int>("type");
    item.name = row.get<char*>("name");
    item.Englishname = row.get<char*>("Englishname");
    item.animName = row.get<char*>("animName");
    item.describe = row.get<char*>("describe");
    item.startTime = row.get<float>("startTime");
    item.firstAttackWaitTime = row.get<float>("firstAttackWaitTime");
    item.longDeadTime = row.get<float>("longDeadTime");
    item.scale = row.get<float>("scale");
    item.attack = row.get<int>("attack");
    item.defense = row.get<int>("defense");
    item.hp = row.get<int>("hp");
    item.attackRate = row.get<float>("attackRate");
    item.energy = row.get<int>("energy");
    // The field is an int but the value is read as a float and cut here, so 2.7 is stored as 2 and
    // -2.7 as -2.
    item.leave = truncateToInt(row.get<float>("leave"));
    item.soleEffect = row.get<char*>("soleEffect");
    item.commonSkill = row.get<int>("commonSkill");
    item.specialSkill = row.get<int>("specialSkill");
    item.specialSkillRate = row.get<float>("specialSkillRate");
    const ELuna::LuaTable drops = row.get<ELuna::LuaTable>("thing");
    // Two parallel lists: index j - 1 holds the id and the chance of the same drop, so both must
    // keep the same length and order.
    item.dropIds.resize(drops.size());
    item.dropRates.resize(drops.size());
    for (int j = 1; j <= drops.size(); ++j) {
        const ELuna::LuaTable drop = drops.get<ELuna::LuaTable>(j);
        item.dropIds[j - 1] = drop.get<int>("id");
        item.dropRates[j - 1] = drop.get<float>("rate");
    }
    return item;
}

// A fever treasure box as a monster row: it stands still, dies at the first hit and drops its
// one item with its own chance.
_EnemyAttrItem makeFeverBox(const ELuna::LuaTable& row) {
    // Fields not set below keep the defaults of _EnemyAttrItem.
    _EnemyAttrItem box;
    box.id = row.get<int>("boxId");
    box.isFlay = 0;
    box.type = 5;
    box.animName = row.get<char*>("modelID");
    box.scale = 1.0f;
    box.hp = 1;
    box.leave = 100000;
    // One entry in each list keeps ids and chances paired, just as readMonsterRow leaves them.
    box.dropIds = {row.get<int>("dropID")};
    box.dropRates = {row.get<float>("rate")};
    return box;
}

EffectAction readEffectAction(const ELuna::LuaTable& step) {
    EffectAction action;
    action.name = step.get<char*>("name");
    action.type = step.get<int>("type");
    action.offsetX = step.get<float>("offsetX");
    // offsetY and sumTime pass through int and lose any fraction, unlike offsetX, which is read as
    // a float.
    action.offsetY = static_cast<float>(step.get<int>("offsetY"));
    action.flipX = step.get<bool>("flipX");
    action.flipY = step.get<bool>("flipY");
    action.scale = step.get<float>("scale");
    action.delayPlay = step.get<float>("delayPlay");
    action.speed = step.get<float>("speed");
    action.loop = step.get<int>("loop");
    action.sumTime = static_cast<float>(step.get<int>("sumTime"));
    action.atGridPlay = step.get<bool>("atGridPlay");
    action.atGridLayer = step.get<bool>("atGridLayer");
    action.speedUp = step.get<bool>("speedUp");
    action.sound = step.get<char*>("sound");
    return action;
}

// Resizes both lists and then assigns every element, so filling an effect that already holds data
// leaves none of its old hits or steps behind.
void readEffectRow(const ELuna::LuaTable& row, EffectItem& effect) {
    {
        const ELuna::LuaTable hits = row.get<ELuna::LuaTable>("hurtTime");
        effect.hurtTimes.resize(hits.size());
        for (int i = 1; i <= hits.size(); ++i) {
            const ELuna::LuaTable hit = hits.get<ELuna::LuaTable>(i);
            effect.hurtTimes[i - 1] = HurtTime{hit.get<float>("time"), hit.get<bool>("play")};
        }
    }
    const ELuna::LuaTable steps = row.get<ELuna::LuaTable>("action");
    effect.actions.resize(steps.size());
    for (int i = 1; i <= steps.size(); ++i) {
        const ELuna::LuaTable step = steps.get<ELuna::LuaTable>(i);
        effect.actions[i - 1] = readEffectAction(step);
    }
}

void readPartnerRow(const ELuna::LuaTable& row, PartnerAttrItem& partner) {
    partner.id = row.get<int>("id");
    partner.attack = row.get<int>("attack");
    partner.skillId = row.get<int>("skillId");
    partner.name = row.get<char*>("name");
    partner.animName = row.get<char*>("animName");
    partner.scale = row.get<float>("scale");
    partner.offsetX = row.get<float>("offsetX");
    partner.offsetY = row.get<float>("offsetY");
    partner.nextAttackWaitTime = row.get<float>("nextAttackWaitTime");
}

}  // namespace

// Two orders must hold. The level table comes before the map table, which only completes level
// rows that exist. The monster table comes before the fever table, because parseMonsterLua empties
// the container that the fever boxes are added to.
void GameMgr::parseLua() {
    parseGameLevelLua();
    parseMapLua();
    parseEffectLua();
    parseMonsterLua();
    parseGameConfigLua();
    parseGamePlayerGrowUpLua();
    parseFeverLua();
    parseTipslua();
    parsePartnerLua();
}

void GameMgr::parseGameLevelLua() {
    // This also drops what parseMapLua stored in the same items, so the map table has to be read
    // again after a reload of the levels.
    m_gameLevelTable.clear();
    LuaScript script("Lua/levelTable.lua");
    script.readRows("levelTable", m_gameLevelTable, readLevelRow);
}

void GameMgr::parseMapLua() {
    LuaScript script("Lua/mapTable.lua");
    script.forEachRow("mapTable", [](const ELuna::LuaTable& row, int position) {
        // Rows are matched by position, not by id: map row 5 completes index 4. Map rows beyond
        // the last level are skipped, and with no levels loaded nothing is stored.
        if (position <= static_cast<int>(m_gameLevelTable.size()))
            readMapRow(row, m_gameLevelTable[position - 1]);
    });
}

// writeNewGame takes the starting gear from these values, so the configuration must be read before
// a new game is started, including the reset on a first run.
void GameMgr::parseGameConfigLua() {
    LuaScript script("Lua/config.lua");
    GameConfig& config = m_gameConfig;
    {
        const ELuna::LuaTable base = script.global("playerBase");
        config.attack = base.get<int>("attack");
        config.hp = base.get<int>("hp");
        config.defense = base.get<int>("defense");
        config.weapon = base.get<int>("weapon");
        config.clothes = base.get<int>("clothes");
        config.hat = base.get<int>("hat");
        config.jewel = base.get<int>("jewel");
        config.wing = base.get<int>("wing");
    }
    {
        const ELuna::LuaTable game = script.global("gameBase");
        config.energyMax = game.get<int>("energyMax");
        config.camboMax = game.get<int>("camboMax");
        config.camboTimeMax = game.get<int>("camboTimeMax");
        config.superTimeMax = game.get<int>("superTimeMax");
        config.gameLevelMax = game.get<int>("gameLevelMax");
        config.gameLevelUpLimit = game.get<int>("gameLevelUpLimit");
    }
    {
        const ELuna::LuaTable sound = script.global("sound");
        config.bgSound_gaming = sound.get<char*>("bgSound_gaming");
        config.bgSound_pause = sound.get<char*>("bgSound_pause");
        config.commonButton = sound.get<char*>("commonButton");
        config.closeButton = sound.get<char*>("closeButton");
        config.skillButton = sound.get<char*>("skillButton");
    }
    // Must follow the reading of the sound names, since the callback takes its copy of
    // commonButton at the moment it is made.
    engine::MenuItem::setDefaultClickSound(makeClickSoundCallback());
}

std::function<void()> GameMgr::makeClickSoundCallback() {
    // The name is captured by value, so later changes to m_gameConfig do not reach a callback
    // already handed out. The sound manager is looked up at each click.
    return [name = m_gameConfig.commonButton] { SoundMgr::getInstance()->playEffect(name, false); };
}

void GameMgr::parseGamePlayerGrowUpLua() {
    LuaScript script("Lua/experienceTable.lua");
    script.readRows("experienceTable", m_gamePlayerGrowUp,
                    [](const ELuna::LuaTable& row, GamePlayerGrowUp& grade) {
                        grade.Grade = row.get<int>("Grade");
                        grade.experience = row.get<int>("experience");
                        grade.hp = row.get<int>("hp");
                        grade.attack = row.get<int>("attack");
                        grade.defence = row.get<int>("defence");
                    });
}

void GameMgr::parseTipslua() {
    LuaScript script("Lua/tipsTable.lua");
    script.readRows("tipsTable", m_TipsItemTable, readTipsRow);
}

// The grade picks a row by position and is not compared with the Grade column, so the script must
// list grades in order from 1. With 10 rows, grade 10 gives the last one, while 0 and 11 give the
// empty row.
const GamePlayerGrowUp& GameMgr::getGamePlayerGrowUpOfGrade(int grade) {
    // Static, so the returned reference stays valid after the call.
    static const GamePlayerGrowUp kNoGrade;
    const GamePlayerGrowUp* row = rowAt(m_gamePlayerGrowUp, grade);
    return row ? *row : kNoGrade;
}

// Gives the table row in play, which can differ from the level the player is on. It works from the
// draw kept by setGameLevel instead of making a new one.
int GameMgr::getGameLevel() {
    return LevelRules::rowPlayed(m_gameLevel, m_skyconfig);
}

// Null while the level table is empty or when the row lies outside it, so callers have to test the
// result.
const GameLevelItem* GameMgr::getGameLevelItem() {
    return rowAt(m_gameLevelTable, getGameLevel());
}

float GameMgr::getGameTimeMax() {
    const GameLevelItem* item = getGameLevelItem();
    return item ? item->gameOverTime : 0.0f;
}

// Without a level row the result is a shared empty list, so callers can loop over it without a
// test.
const std::vector<float>& GameMgr::getEnemyNumRateTable() {
    static const std::vector<float> kNoRates;
    const GameLevelItem* item = getGameLevelItem();
    return item ? item->enemyNumRate : kNoRates;
}

const GameLevelItem* GameMgr::getGameHaveNewMonst(int level) {
    // Past the last level with its own row, the argument no longer chooses anything: the row now
    // in play is returned for any such level.
    return level <= LevelRules::kLastOwnRowLevel ? rowAt(m_gameLevelTable, level) : getGameLevelItem();
}

const TipsItem* GameMgr::getTipsItem() {
    const GameLevelItem* item = getGameLevelItem();
    // Whether a tip is shown depends on the row in play, while its text is chosen by the player's
    // level, so the two lookups can use different numbers.
    if (!item || item->haveNewmonst == 0) return nullptr;
    // Tips follow the level the player is on, also past the last level with its own row.
    return getTips(m_gameLevel);
}

const TipsItem* GameMgr::getTips(int index) {
    // The index is a position from 1; levelID is not compared.
    return rowAt(m_TipsItemTable, index);
}

void GameMgr::parseEffectLua() {
    m_effectTable.clear();
    LuaScript script("Lua/effect.lua");
    script.forEachRow("effectTable", [](const ELuna::LuaTable& row, int) {
        const int skillId = row.get<int>("skillId");
        // Creates the entry or finds the one already there, so when two rows share a skillId the
        // later one replaces the earlier.
        EffectItem& effect = m_effectTable[skillId];
        effect.id = skillId;
        readEffectRow(row, effect);
    });
}

void GameMgr::parseMonsterLua() {
    // Removes the fever boxes as well, so parseFeverLua must run again after this.
    m_enemyAttrTable.clear();
    LuaScript script("Lua/monsterTable.lua");
    script.forEachRow("monsterTable", [](const ELuna::LuaTable& row, int) {
        _EnemyAttrItem item = readMonsterRow(row);
        // Copied out first, so that the key does not depend on an item that has been moved from. A
        // repeated id keeps the last row.
        const int id = item.id;
        m_enemyAttrTable[id] = std::move(item);
    });
}

void GameMgr::parseFeverLua() {
    LuaScript script("Lua/feverTable.lua");
    const ELuna::LuaTable rows = script.global("feverTable");
    // Keeps the script's order, which the id-sorted monster map would lose. Script row 3 is stored
    // at index 2 and is what getFeverBoxId(3) returns.
    m_feverBoxIds.assign(rows.size(), 0);
    for (int position = 1; position <= rows.size(); ++position) {
        const ELuna::LuaTable row = rows.get<ELuna::LuaTable>(position);
        _EnemyAttrItem box = makeFeverBox(row);
        m_feverBoxIds[position - 1] = box.id;
        const int id = box.id;
        // Boxes share the monster map so that getEnemyAttrItem finds them like monsters. A box
        // with the id of a monster replaces that monster.
        m_enemyAttrTable[id] = std::move(box);
    }
}

void GameMgr::parsePartnerLua() {
    LuaScript script("Lua/PartnerTable.lua");
    // The order of the rows matters, as the first partner is the fallback of getPartnerAttrItem.
    script.readRows("PartnerTable", m_partnerAttrTable, readPartnerRow);
}

const _EnemyAttrItem* GameMgr::getEnemyAttrItem(int id) {
    const auto found = m_enemyAttrTable.find(id);
    // Null for an unknown id. Adding other ids does not move a map entry, so the pointer lasts
    // until the table is cleared.
    return found != m_enemyAttrTable.end() ? &found->second : nullptr;
}

int GameMgr::getFeverBoxId(int row) {
    const int* id = rowAt(m_feverBoxIds, row);
    // 0 means that there is no such row.
    return id ? *id : 0;
}

EffectItem& GameMgr::getEffectItem(int skillId) {
    // An unknown skillId adds a default entry to the table, and its id is not filled in here. The
    // reference is writable, so changes by a caller are seen by every later lookup until the table
    // is read again.
    return m_effectTable[skillId];
}

const PartnerAttrItem* GameMgr::getPartnerAttrItem(int id) {
    // front() on an empty vector is undefined, so this test has to come before the fallback below.
    if (m_partnerAttrTable.empty()) return nullptr;
    for (const PartnerAttrItem& partner : m_partnerAttrTable) {
        if (partner.id == id) return &partner;
    }
    // An unknown id yields the first partner, not null, so a caller that needs an exact match must
    // compare the id itself.
    return &m_partnerAttrTable.front();
}
