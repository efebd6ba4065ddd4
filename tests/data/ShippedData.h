// The shipped design data as the game's own readers see it: every table of assets/Lua read
// through GameMgr, PackageMgr, SkillMgr, BuddyMgr, MissionMgr, ShopCatalog and Language from
// one folder (the plain scripts or a scrambled copy of them), copied out of the readers' static
// tables so that two loads can be compared side by side. Loading also records every message
// box and log line the readers produced: a clean load produces none.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/BuddyItem.h"
#include "core/EffectItem.h"
#include "core/EnemyAttrItem.h"
#include "core/GameConfig.h"
#include "core/GameLevelItem.h"
#include "core/GamePlayerGrowUp.h"
#include "core/MissionTableDate.h"
#include "core/PartnerAttrItem.h"
#include "core/ShopItemData.h"
#include "core/SkillItem.h"
#include "core/ThingItem.h"
#include "core/TipsItem.h"

namespace shipped {

// The eighteen design scripts under "Lua/".
const std::vector<std::string>& scriptNames();

// Screens not built yet read these two tables; the records keep what those screens use.
struct HelpPage {
    int page = 0;
    std::string name;  // sprite frame of the page picture
    std::string chinese;
    std::string english;
};

struct LoadingTip {
    int tipID = 0;
    std::string chinese;
    std::string english;
};

struct ShippedData {
    // Battle tables (GameMgr).
    std::vector<GameLevelItem> levels;  // row k at k - 1, as many as the reader answers for
    int mapScriptRows = 0;              // the map reader skips rows past the level table
    GameConfig config;
    std::vector<GamePlayerGrowUp> growth;
    std::vector<TipsItem> tips;
    std::vector<int> monsterScriptIds;       // in script order, duplicates kept
    std::map<int, _EnemyAttrItem> monsters;  // script monsters and fever boxes, as read
    std::vector<int> feverBoxIds;
    std::vector<int> effectScriptIds;
    std::map<int, EffectItem> effects;
    std::vector<PartnerAttrItem> partners;  // in script order

    // Items and skills.
    std::map<int, ThingItem> items;
    std::vector<int> skillScriptIds;
    std::map<int, SkillItem> skills;
    std::vector<std::pair<int, int>> itemSkillRows;  // (itemID, skillID) in script order
    std::map<int, int> skillOfItem;                  // the reader's answer for every item id

    // Screens' tables.
    std::vector<BuddyItem> buddies;
    std::vector<MissionTableDate> missions;
    std::vector<ShopItemData> shop;
    std::vector<std::string> languageKeys;       // in script order, duplicates kept
    std::map<std::string, BilingualText> texts;  // Language's answer for every key of the script
    std::vector<HelpPage> helpPages;
    std::vector<LoadingTip> loadingTips;

    // What the readers reported while loading.
    std::vector<std::string> messageBoxes;
    std::vector<std::string> logLines;

    const _EnemyAttrItem* monster(int id) const;
    const ThingItem* item(int id) const;
    const SkillItem* skill(int id) const;
    bool hasEffect(int id) const { return effects.count(id) != 0; }
    const BuddyItem* buddy(int id) const;
    const PartnerAttrItem* partner(int id) const;
};

// Reads every table through the game's readers with `root` (holding "Lua/") as the only search
// path and a fresh writable folder; restores the file utilities and drops the singletons after.
ShippedData loadShippedData(const std::string& root);

// Writes the scrambled form of `plain` (the signature, then every byte under the inverse of the
// substitution the loader undoes) to `path`.
bool writeScrambled(const std::string& plain, const std::string& path);

}  // namespace shipped
