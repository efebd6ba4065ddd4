// Everything the game knows about items: the item catalogue read from "Lua/itemTable.lua", the
// player's five equipment slots, the use of consumables, and the per-item bought flags kept in
// the key-value store under "buyThingId_%d". A singleton created on first use.
#pragma once

#include <map>
#include <string>

#include "core/PackageType.h"
#include "core/ThingItem.h"
#include "core/ThingType.h"

class PackageMgr {
public:
    // Created with five placeholder slots (id -1).
    static PackageMgr* getInstance();
    // Drops the singleton so that the next getInstance() starts with empty slots (a new run).
    static void destroyInstance();
    // Forgets the item catalogue read, as a launch finds it (for tests; the game keeps it a run).
    static void clearCatalogue();

    // Reads the item catalogue afresh.
    void parseLua();
    // The catalogue record, or null when no item has the id.
    static const ThingItem* getThingItem(int id);
    static const std::map<int, ThingItem>& getThingBaseDatas() { return m_thingBaseDatas; }

    // The item in a slot 0-4; the placeholder for PackageType_None or anything else.
    const ThingItem& getPackageThing(PackageType slot) const;

    // Puts a copy of an equipment item into its slot (other kinds change no slot), recomputes
    // the player's attributes and lets a running battle redress the hero; unless silent, plays
    // the item's sound and saves the five slots.
    void replacePackageThing(const ThingItem& item, bool silent);
    // As above for a catalogue id; an unknown id does nothing.
    void replacePackageThing(int id, bool silent);

    // Applies a consumable (potion, gold, attack or defence buff, key), then plays its sound.
    void useThing(const ThingItem& item);
    // As above for a catalogue id; an unknown id does nothing.
    void useThing(int id);

    // "thingItem_<id>.png" when that sprite frame is loaded, else "thingItem_0.png".
    static std::string getIconFileName(int id);
    static PackageType thingTypeToPackageType(int type);

    static bool checkIsBuy(int id);
    static void saveIsBuy(int id);
    static void resetIsBuy(int id);

private:
    PackageMgr();
    void parseThingsTableLua();

    ThingItem m_package[PACKAGE_SLOT_COUNT];

    static std::map<int, ThingItem> m_thingBaseDatas;
    static PackageMgr* m_instance;
};
