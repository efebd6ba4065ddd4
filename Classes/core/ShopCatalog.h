// The shop catalogue ("Lua/shopTable.lua") and the owned-item list built on it: the ids of the
// catalogue items whose bought flag is set, the text that the cloud record carries. These are
// the shop screen's class-level operations: the screen class `Store` derives from ShopCatalog,
// so callers write Store::getIsBuy() and friends.
#pragma once

#include <string>
#include <vector>

#include "core/ShopItemData.h"

class ShopCatalog {
public:
    // The rows in table order; read once per run.
    static std::vector<ShopItemData> m_shopItemTable;

    static void parseThingsItemLua();
    // Catalogue rows, as the catalogue stands in memory, whose item is bought.
    static int getEquipmentNum();
    // The owned-item list: bought rows' ids in catalogue order, joined by ",".
    static std::string getIsBuy();
    // Restores purchases and progress from the cloud record's texts in one store transaction;
    // writes the store only. False (nothing written) when the store did not keep it.
    static bool saveIsBuy(const std::string& ids, const std::string& gold, const std::string& gameLevel,
                          const std::string& experience, const std::string& foreverLife);
    // Clears the bought flags of the catalogue's items.
    static void resetIsBuy();
    // Pieces between separators; a trailing empty piece is dropped, inner ones kept.
    static std::vector<std::string> splitEx(const std::string& text, const std::string& separator);

private:
    static void readWhenEmpty();
};
