// The skill catalogue ("Lua/skillTable.lua") and the binding of equipment items to skills
// ("Lua/itemSkillTable.lua"): the weapon's skill is the hero's common attack, the jewel's its
// special skill. A singleton created on first use and kept for the whole run; both maps are
// replaced on every parseLua.
#pragma once

#include <map>

#include "core/SkillItem.h"
#include "engine/Ref.h"

class SkillMgr : public engine::Ref {
public:
    static SkillMgr* getInstance();
    // Forgets the manager and both maps, as a launch finds them. The game never calls it; tests
    // start each case this way.
    static void destroyInstance();
    ~SkillMgr() override;

    // The skill table, then the item-skill table.
    void parseLua();
    void parseSkillTableLua();
    void parseEquipSkillTableLua();

    // The record, or null when the catalogue has no such id.
    const SkillItem* getSkillItem(int skillId) const;
    // The skill bound to an item, or -1 when the item has none.
    int getSkillIdByEquipId(int itemId) const;

private:
    SkillMgr() = default;

    static std::map<int, SkillItem> m_skillMap;
    static std::map<int, int> m_itemSkillMap;
    static SkillMgr* m_instance;
};
