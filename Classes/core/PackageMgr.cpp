// Item catalogue, equipment slots, item use and bought flags.
#include "core/PackageMgr.h"

#include <cstdio>

#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/LuaScript.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/SoundMgr.h"
#include "engine/SpriteFrameCache.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

std::map<int, ThingItem> PackageMgr::m_thingBaseDatas;
PackageMgr* PackageMgr::m_instance = nullptr;
const ResetRegistration instanceReset("PackageMgr", ResetStage::Core, [] {
    PackageMgr::destroyInstance();
    PackageMgr::clearCatalogue();
});

namespace {

// Handed out by reference for a slot outside 0-4, so it has to live as long as the program.
const ThingItem PLACEHOLDER;

// The integer part of x + 0.5 in single precision: the item rules round this way on purpose,
// negative values included, so std::lround's rounding away from zero is not wanted here.
int roundHalfUp(float x) {
    // The cast cuts toward zero: 2.5 becomes 3, but -2.5 becomes -2, where std::lround would give
    // -3.
    return static_cast<int>(x + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

void playSound(const std::string& sound) {
    if (!sound.empty()) SoundMgr::getInstance()->playEffect(sound, false);
}

}  // namespace

PackageMgr::PackageMgr() = default;

PackageMgr* PackageMgr::getInstance() {
    if (!m_instance) m_instance = new PackageMgr();
    return m_instance;
}

void PackageMgr::destroyInstance() {
    delete m_instance;
    m_instance = nullptr;
}

void PackageMgr::clearCatalogue() {
    m_thingBaseDatas.clear();
}

void PackageMgr::parseLua() {
    parseThingsTableLua();
}

void PackageMgr::parseThingsTableLua() {
    // Emptied first so that ids gone from the table do not linger; pointers from an earlier
    // getThingItem dangle from here on.
    m_thingBaseDatas.clear();
    LuaScript script("Lua/itemTable.lua");
    script.forEachRow("itemTable", [](const ELuna::LuaTable& row, int) {
        ThingItem item;
        item.id = row.get<int>("id");
        item.type = row.get<int>("type");
        item.name = row.get<char*>("name");
        item.describe = row.get<char*>("describe");
        item.useSound = row.get<char*>("useSound");
        item.starLevel = row.get<int>("starLevel");
        item.attack = row.get<int>("attack");
        // The table holds rates as percentages: 25 is kept as 0.25. The other rates are scaled
        // alike.
        item.attackRate = row.get<float>("attackRate") * 0.01f;
        item.defense = row.get<int>("defense");
        item.defenseRate = row.get<float>("defenseRate") * 0.01f;
        item.hp = row.get<int>("hp");
        item.hpRate = static_cast<float>(row.get<int>("hpRate")) * 0.01f;
        item.addValue = row.get<int>("addValue");
        item.addValueRate = row.get<float>("addValueRate") * 0.01f;
        item.disTime = row.get<float>("disTime");
        item.waitTime = row.get<float>("waitTime");
        // When two rows share an id, the later one wins.
        m_thingBaseDatas[item.id] = item;
    });
}

const ThingItem* PackageMgr::getThingItem(int id) {
    auto found = m_thingBaseDatas.find(id);
    // The pointer leads into the map itself, so hold it no longer than the catalogue stays unread.
    return found == m_thingBaseDatas.end() ? nullptr : &found->second;
}

const ThingItem& PackageMgr::getPackageThing(PackageType slot) const {
    // PackageType_None equals the slot count and so ends here instead of indexing past the array.
    if (slot < 0 || slot >= PACKAGE_SLOT_COUNT) return PLACEHOLDER;
    return m_package[slot];
}

PackageType PackageMgr::thingTypeToPackageType(int type) {
    switch (type) {
        case ThingType_Weapon:
            return PackageType_Weapon;
        case ThingType_Clothes:
            return PackageType_Clothes;
        case ThingType_Hat:
            return PackageType_Hat;
        case ThingType_Jewel:
            return PackageType_Jewel;
        case ThingType_Wing:
            return PackageType_Wing;
        default:
            return PackageType_None;
    }
}

void PackageMgr::replacePackageThing(const ThingItem& item, bool silent) {
    const PackageType slot = thingTypeToPackageType(item.type);
    // Without this test an item that fits no slot would be written behind the last one.
    if (slot != PackageType_None) m_package[slot] = item;

    // Runs for silent changes too, and before the battle hook, so the hook finds the new
    // attributes.
    PlayerAttr::getInstance()->refresh(true);
    if (BattleHooks* battle = runningBattle()) battle->haveReplacePackageThing();
    // A silent change stays in memory: neither the sound nor the save below happens.
    if (silent) return;
    playSound(item.useSound);
    GameMgr::saveEquipment();
}

void PackageMgr::replacePackageThing(int id, bool silent) {
    // Copied first: the catalogue may be re-read by what the refresh triggers.
    if (const ThingItem* item = getThingItem(id)) replacePackageThing(ThingItem(*item), silent);
}

void PackageMgr::useThing(const ThingItem& item) {
    PlayerAttr* player = PlayerAttr::getInstance();
    BattleHooks* battle = runningBattle();
    switch (item.type) {
        case ThingType_HpPotion:
            player->addHp(roundHalfUp(item.hpRate * static_cast<float>(player->getHpMax())) + item.addValue);
            break;
        case ThingType_GoldBag: {
            const bool doubled = m_package[PackageType_Weapon].id == ItemId::GOLD_DOUBLING_WEAPON;
            player->addGold(doubled ? item.addValue * 2 : item.addValue);
            break;
        }
        case ThingType_AttackBuff:
            // The buffs live on the battle's hero; outside a battle there is nothing to buff.
            if (battle) {
                battle->useThingAddAttack(
                    roundHalfUp(item.addValueRate * static_cast<float>(player->getAttackValue())) +
                        item.addValue,
                    item.disTime);
            }
            break;
        case ThingType_DefenseBuff:
            if (battle) {
                battle->useThingAddDefnese(
                    roundHalfUp(item.defenseRate * static_cast<float>(player->getDefense())) + item.addValue,
                    item.disTime);
            }
            break;
        case ThingType_Key:
            if (battle) battle->addKeyNum(1);
            break;
        default:
            break;
    }
    playSound(item.useSound);
}

void PackageMgr::useThing(int id) {
    if (const ThingItem* item = getThingItem(id)) useThing(ThingItem(*item));
}

std::string PackageMgr::getIconFileName(int id) {
    char name[64];
    std::snprintf(name, sizeof name, "thingItem_%d.png", id);
    // The name counts only if its frame is already in the cache; an icon sheet not yet loaded
    // gives the fallback too.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return name;
    return "thingItem_0.png";
}

bool PackageMgr::checkIsBuy(int id) {
    return SavedKeys::buyThingId[id].get();
}

void PackageMgr::saveIsBuy(int id) {
    SavedKeys::buyThingId[id].set(true);
}

void PackageMgr::resetIsBuy(int id) {
    // The flag is overwritten with false, not removed, which reads the same as a key never
    // written.
    SavedKeys::buyThingId[id].set(false);
}
