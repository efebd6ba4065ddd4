// Shop catalogue, owned-item list export and import.
#include "core/ShopCatalog.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "core/GameMgr.h"
#include "core/LuaScript.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "tools/Resets.h"

std::vector<ShopItemData> ShopCatalog::m_shopItemTable;
const ResetRegistration tableReset("ShopCatalog", ResetStage::Core,
                                   [] { ShopCatalog::m_shopItemTable.clear(); });

namespace {

// A decimal number the way a text stream reads one: leading blanks skipped, reading stops at
// the first character that is not part of the number, no number gives 0, too large a number
// gives the nearest int.
int readLeadingInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A restored record comes from the server: its numbers are kept within what play can reach, so
// that adding to them later cannot overflow and a negative amount is never stored.
constexpr int kMaxRestoredAmount = 999999999;  // gold and experience: nine digits
constexpr int kMaxRestoredLevel = SavedKeys::kHighestStoredLevel;

int restoredCount(const std::string& text, int most) {
    const int value = readLeadingInt(text);
    if (value < 0) return 0;
    return value < most ? value : most;
}

// The piece as an item id when it is nothing but decimal digits (an optional minus first) that
// fit an int. The pieces come from the server, so anything else is skipped rather than turned
// into a key.
bool parseItemId(const std::string& piece, int& id) {
    size_t digits = !piece.empty() && piece[0] == '-' ? 1 : 0;
    if (digits == piece.size() || piece.size() - digits > 10) return false;
    for (size_t i = digits; i < piece.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return false;
    }
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    if (value > INT_MAX || value < INT_MIN) return false;
    id = static_cast<int>(value);
    return true;
}

}  // namespace

void ShopCatalog::parseThingsItemLua() {
    LuaScript script("Lua/shopTable.lua");
    script.readRows("shopTable", m_shopItemTable, [](const ELuna::LuaTable& row, ShopItemData& item) {
        item.No = row.get<int>("No");
        item.limit = row.get<int>("limit");
        item.id = row.get<int>("id");
        {
            ELuna::LuaTable name = row.get<ELuna::LuaTable>("name");
            item.name.chinese = name.get<char*>("chinese");
            item.name.english = name.get<char*>("english");
        }
        {
            ELuna::LuaTable description = row.get<ELuna::LuaTable>("Description");
            item.Description.chinese = description.get<char*>("chinese");
            item.Description.english = description.get<char*>("english");
        }
        item.price = row.get<int>("price");
        item.position = row.get<char*>("position");
    });
}

void ShopCatalog::readWhenEmpty() {
    if (m_shopItemTable.empty()) parseThingsItemLua();
}

int ShopCatalog::getEquipmentNum() {
    int bought = 0;
    for (const ShopItemData& row : m_shopItemTable) {
        if (PackageMgr::checkIsBuy(row.id)) ++bought;
    }
    return bought;
}

std::string ShopCatalog::getIsBuy() {
    readWhenEmpty();
    std::string list;
    for (const ShopItemData& row : m_shopItemTable) {
        if (!PackageMgr::checkIsBuy(row.id)) continue;
        if (!list.empty()) list += ",";
        list += std::to_string(row.id);
    }
    engine::log("%s", list.c_str());
    return list;
}

bool ShopCatalog::saveIsBuy(const std::string& ids, const std::string& gold, const std::string& gameLevel,
                            const std::string& experience, const std::string& foreverLife) {
    readWhenEmpty();
    // A restore killed part way must leave the device's own progress whole, never some of the
    // record's values over it.
    engine::UserDefault::Transaction restore;
    for (const std::string& piece : splitEx(ids, ",")) {
        int id = 0;
        if (!parseItemId(piece, id)) continue;
        PackageMgr::saveIsBuy(id);
        engine::log("%s", SavedKeys::buyThingId[id].name().c_str());
    }

    const int restoredGold = restoredCount(gold, kMaxRestoredAmount);
    const int restoredLevel = readLeadingInt(gameLevel);
    GameMgr::saveGold(restoredGold);
    GameMgr::saveAllGold(restoredGold);
    // A record uploaded before any level was won carries -1. Stored as it stands, or left out on
    // a device that has no game yet, it would read as "no saved game", and the next start of
    // play would begin a new game and wipe what was just restored: a restored record is a game
    // with nothing cleared (0) unless the device already holds a level.
    if (restoredLevel >= 0) {
        SavedKeys::gameLevel.set(restoredLevel < kMaxRestoredLevel ? restoredLevel : kMaxRestoredLevel);
    } else if (SavedKeys::gameLevel.get() == -1) {
        SavedKeys::gameLevel.set(0);
    }
    GameMgr::saveExperience(restoredCount(experience, kMaxRestoredAmount));
    GameMgr::setForeverLife(readLeadingInt(foreverLife) == 1);
    return restore.commit();
}

void ShopCatalog::resetIsBuy() {
    readWhenEmpty();
    for (const ShopItemData& row : m_shopItemTable) {
        if (PackageMgr::checkIsBuy(row.id)) PackageMgr::resetIsBuy(row.id);
    }
}

std::vector<std::string> ShopCatalog::splitEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}
