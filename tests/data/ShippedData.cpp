// Loads the shipped design tables through the game's readers; see ShippedData.h.
#include "ShippedData.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "LogCapture.h"
#include "MessageBoxCapture.h"
#include "TempFolder.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/LuaScript.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/ShopCatalog.h"
#include "core/SkillMgr.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "tools/Tools.h"

namespace shipped {

// Runs the game's table readers against one folder and copies what they hold into a ShippedData
// value, which then answers lookups by id. loadShippedData redirects the file paths, starts from a
// fresh world and calls readBattleTables, readItemsAndSkills and readScreenTables in turn while
// log lines and message boxes are captured. The readers share static members and singletons, so
// the copies are taken before the closing freshWorld. Where rows can only be fetched by id,
// scriptColumn supplies the ids from the script itself. fileText and writeScrambled stand apart
// and work on single files.
const std::vector<std::string>& scriptNames() {
    // Built on the first call; later callers share the same vector. The names carry no "Lua/"
    // prefix, so callers add it to form a path.
    static const std::vector<std::string> names = {
        "levelTable.lua",      "mapTable.lua",   "effect.lua",           "monsterTable.lua", "config.lua",
        "experienceTable.lua", "feverTable.lua", "tipsTable.lua",        "PartnerTable.lua", "buddy.lua",
        "itemTable.lua",       "skillTable.lua", "itemSkillTable.lua",   "missionTable.lua", "shopTable.lua",
        "helpTable.lua",       "language.lua",   "loadingTipsTable.lua",
    };
    return names;
}

// Null means that no row was stored for the id. The pointer aims into this object's map, so it
// must not outlive the ShippedData. find is needed because operator[] would insert a row and
// cannot be called on a const map.
const _EnemyAttrItem* ShippedData::monster(int id) const {
    auto found = monsters.find(id);
    return found == monsters.end() ? nullptr : &found->second;
}

const ThingItem* ShippedData::item(int id) const {
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

const SkillItem* ShippedData::skill(int id) const {
    auto found = skills.find(id);
    return found == skills.end() ? nullptr : &found->second;
}

// Scans in table order, so the first row wins if an id is repeated; null if none matches.
const BuddyItem* ShippedData::buddy(int id) const {
    for (const BuddyItem& b : buddies)
        if (b.id == id) return &b;
    return nullptr;
}

const PartnerAttrItem* ShippedData::partner(int id) const {
    for (const PartnerAttrItem& p : partners)
        if (p.id == id) return &p;
    return nullptr;
}

namespace {

// The integer `key` of every row of a script's global table: the readers keep their rows in
// maps or behind lookups by id, so the ids to ask for come from the script itself.
std::vector<int> scriptColumn(const char* script, const char* global, const char* key) {
    // One value per row, in script order and with duplicates kept, so two columns of the same
    // table line up index by index.
    std::vector<int> values;
    LuaScript lua(script);
    lua.forEachRow(global, [&](const ELuna::LuaTable& row, int) { values.push_back(row.get<int>(key)); });
    return values;
}

// Counts the rows in the script itself rather than those a reader kept, so that the two can be
// compared.
int scriptRowCount(const char* script, const char* global) {
    LuaScript lua(script);
    return lua.global(global).size();
}

void readBattleTables(ShippedData& data) {
    GameMgr::parseLua();

    // The loop below overwrites these two statics to reach the later rows, so their values are put
    // back once it ends.
    const int savedLevel = GameMgr::m_gameLevel;
    const int savedSkyRow = GameMgr::m_skyconfig;
    // Stops at the first row the reader has no answer for, which keeps row k at levels[k - 1]: row
    // 1 lands at index 0 and row 81 at index 80.
    for (int row = 1;; ++row) {
        const GameLevelItem* item = nullptr;
        if (row <= 80) {
            item = GameMgr::getGameHaveNewMonst(row);
        } else {
            // Rows past 80 are reached as the drawn row of a level past 80.
            GameMgr::m_gameLevel = 81;
            // The level stays at 81 while this index moves on: row 82 is fetched with level 81 and
            // sky row 82.
            GameMgr::m_skyconfig = row;
            item = GameMgr::getGameLevelItem();
        }
        if (!item) break;
        data.levels.push_back(*item);
    }
    GameMgr::m_gameLevel = savedLevel;
    GameMgr::m_skyconfig = savedSkyRow;
    data.mapScriptRows = scriptRowCount("Lua/mapTable.lua", "mapTable");

    data.config = GameMgr::getGameConfig();
    data.growth = GameMgr::getGamePlayerGrowUp();
    // Rows are asked for from 1 until the reader returns null, so the tips of row k end up at
    // tips[k - 1].
    for (int row = 1; const TipsItem* tips = GameMgr::getTips(row); ++row) data.tips.push_back(*tips);

    data.feverBoxIds = GameMgr::getFeverBoxIds();
    data.monsterScriptIds = scriptColumn("Lua/monsterTable.lua", "monsterTable", "id");
    // An id the reader does not know stays in monsterScriptIds but gets no entry in monsters, so a
    // lost row shows up as a difference between the two.
    for (int id : data.monsterScriptIds)
        if (const _EnemyAttrItem* m = GameMgr::getEnemyAttrItem(id)) data.monsters[id] = *m;
    // Fever boxes go into the same map, so monster(id) answers for them as well.
    for (int id : data.feverBoxIds)
        if (const _EnemyAttrItem* m = GameMgr::getEnemyAttrItem(id)) data.monsters[id] = *m;

    // getEffectItem inserts an empty entry for an unknown id; only ask for the script's ids.
    data.effectScriptIds = scriptColumn("Lua/effect.lua", "effectTable", "skillId");
    for (int id : data.effectScriptIds) data.effects[id] = GameMgr::getEffectItem(id);

    for (int id : scriptColumn("Lua/PartnerTable.lua", "PartnerTable", "id")) {
        const PartnerAttrItem* partner = GameMgr::getPartnerAttrItem(id);
        if (partner) data.partners.push_back(*partner);
    }
}

void readItemsAndSkills(ShippedData& data) {
    PackageMgr::getInstance()->parseLua();
    data.items = PackageMgr::getThingBaseDatas();

    SkillMgr* skills = SkillMgr::getInstance();
    skills->parseLua();
    data.skillScriptIds = scriptColumn("Lua/skillTable.lua", "skillTable", "id");
    for (int id : data.skillScriptIds)
        if (const SkillItem* skill = skills->getSkillItem(id)) data.skills[id] = *skill;
    // The script is read once per column; row i of both vectors is the same script row. Item ids
    // {5, 6} with skill ids {9, 10} would give the pairs (5, 9) and (6, 10).
    const std::vector<int> itemIds = scriptColumn("Lua/itemSkillTable.lua", "itemSkillTable", "itemID");
    const std::vector<int> skillIds = scriptColumn("Lua/itemSkillTable.lua", "itemSkillTable", "skillID");
    for (size_t i = 0; i < itemIds.size() && i < skillIds.size(); ++i)
        data.itemSkillRows.emplace_back(itemIds[i], skillIds[i]);
    // Needs data.items filled above. Every item is asked about, including those without a row in
    // itemSkillTable.
    for (const auto& entry : data.items)
        data.skillOfItem[entry.first] = skills->getSkillIdByEquipId(entry.first);
    // Adds the item ids that only itemSkillTable names, so skillOfItem covers both tables. An id
    // found in both just overwrites its own entry.
    for (const auto& row : data.itemSkillRows)
        data.skillOfItem[row.first] = skills->getSkillIdByEquipId(row.first);
}

void readScreenTables(ShippedData& data) {
    BuddyMgr::getInstance()->parseLua();
    data.buddies = BuddyMgr::getInstance()->getBuddyDatas();
    MissionMgr::parseMissionTableLua();
    data.missions = MissionMgr::getMissionDate();
    // This table is static and outlives a load; emptying it first keeps rows of an earlier load
    // out of the copy.
    ShopCatalog::m_shopItemTable.clear();
    ShopCatalog::parseThingsItemLua();
    data.shop = ShopCatalog::m_shopItemTable;

    Language* language = Language::getInstance();
    {
        LuaScript script("Lua/language.lua");
        script.forEachRow("language", [&](const ELuna::LuaTable& row, int) {
            // Building a std::string copies the characters, so the key does not depend on the
            // script object, which is gone at the end of this block.
            data.languageKeys.push_back(static_cast<std::string>(row.get<char*>("key")));
        });
    }
    for (const std::string& key : data.languageKeys) {
        BilingualText& text = data.texts[key];
        // The lookup takes only a key, so the language has to be switched on the shared object
        // before each call. The index is left at English after the loop.
        language->setLanguageIndex(LANGUAGE_CHINESE);
        text.chinese = language->getLanguageByInfo(key);
        language->setLanguageIndex(LANGUAGE_ENGLISH);
        text.english = language->getLanguageByInfo(key);
    }

    // The help dialog and the loading screen read their tables themselves, in this pattern.
    {
        LuaScript script("Lua/helpTable.lua");
        script.readRows("helpTable", data.helpPages, [](const ELuna::LuaTable& row, HelpPage& page) {
            page.page = row.get<int>("page");
            page.name = static_cast<std::string>(row.get<char*>("name"));
            page.chinese = static_cast<std::string>(row.get<char*>("chinese"));
            page.english = static_cast<std::string>(row.get<char*>("english"));
        });
    }
    {
        LuaScript script("Lua/loadingTipsTable.lua");
        script.readRows("loadingTipsTable", data.loadingTips,
                        [](const ELuna::LuaTable& row, LoadingTip& tip) {
                            tip.tipID = row.get<int>("tipID");
                            tip.chinese = static_cast<std::string>(row.get<char*>("chinese"));
                            tip.english = static_cast<std::string>(row.get<char*>("english"));
                        });
    }
}

}  // namespace

ShippedData loadShippedData(const std::string& root) {
    ShippedData data;
    test_support::TempFolder writable("lantern-data");
    // The early result has every table empty and also no message boxes or log lines, so callers
    // must look at the tables to know that a load took place.
    if (writable.path().empty()) return data;
    // The folder gets a trailing slash if it lacks one: "assets" becomes "assets/". root must not
    // be empty, because back() reads its last character. Declared after writable, the guard is
    // destroyed before it.
    test_support::FilePathsGuard paths(writable.path(), {root.back() == '/' ? root : root + "/"});
    test_support::freshWorld();
    {
        test_support::LogCapture log;
        test_support::MessageBoxCapture boxes;
        readBattleTables(data);
        readItemsAndSkills(data);
        readScreenTables(data);
        // Boxes and log lines are copied while both captures are still in scope.
        for (const engine::MessageBoxRecord& box : engine::headless::recordedMessageBoxes())
            data.messageBoxes.push_back(box.message);
        data.logLines = log.lines();
    }
    test_support::freshWorld();
    return data;
}

// Binary mode keeps the bytes as stored, so texts can be compared exactly. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool writeScrambled(const std::string& plain, const std::string& path) {
    std::ifstream in(plain, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Tools::scrambleScript(text);
    // False if the output could not be opened or the write failed on the stream. The target folder
    // must already exist, since ofstream creates none.
    return static_cast<bool>(out);
}

}  // namespace shipped
