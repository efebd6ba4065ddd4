// Skill and item-skill tables.
#include "core/SkillMgr.h"

#include "core/LuaScript.h"
#include "tools/Resets.h"

std::map<int, SkillItem> SkillMgr::m_skillMap;
std::map<int, int> SkillMgr::m_itemSkillMap;
SkillMgr* SkillMgr::m_instance = nullptr;
const ResetRegistration instanceReset("SkillMgr", ResetStage::Core, &SkillMgr::destroyInstance);

SkillMgr* SkillMgr::getInstance() {
    if (!m_instance) m_instance = new SkillMgr();
    return m_instance;
}

void SkillMgr::destroyInstance() {
    if (m_instance) m_instance->release();
    m_instance = nullptr;
    m_skillMap.clear();
    m_itemSkillMap.clear();
}

SkillMgr::~SkillMgr() = default;

void SkillMgr::parseLua() {
    parseSkillTableLua();
    parseEquipSkillTableLua();
}

void SkillMgr::parseSkillTableLua() {
    // Clearing first drops rows that have left the table, and also invalidates pointers
    // getSkillItem handed out earlier.
    m_skillMap.clear();
    LuaScript script("Lua/skillTable.lua");
    script.forEachRow("skillTable", [](const ELuna::LuaTable& row, int) {
        SkillItem skill;
        skill.id = row.get<int>("id");
        skill.name = row.get<char*>("name");
        skill.describe = row.get<char*>("describe");
        skill.hurtValue = row.get<int>("hurtValue");
        // A table value of 150 becomes a factor of about 1.5.
        skill.hurtPercent = row.get<float>("hurtPercent") * 0.01f;
        skill.defensePercent = row.get<float>("defensePercent") * 0.01f;
        skill.attackRange = row.get<int>("attackRange");
        skill.buffType = row.get<int>("buffType");
        skill.destIsGrid = row.get<int>("destIsGrid") == 1;
        skill.onceHurtValuepercent = static_cast<float>(row.get<int>("onceHurtValuepercent")) * 0.01f;
        skill.onceHurtRate = row.get<float>("onceHurtRate");
        skill.continueSumTime = row.get<float>("continueSumTime");
        // When two rows share an id, the later one replaces the earlier.
        m_skillMap[skill.id] = skill;
    });
}

void SkillMgr::parseEquipSkillTableLua() {
    m_itemSkillMap.clear();
    LuaScript script("Lua/itemSkillTable.lua");
    script.forEachRow("itemSkillTable", [](const ELuna::LuaTable& row, int) {
        // The skill id is stored without checking that the skill table has it, so a caller must
        // still test getSkillItem's result for null.
        m_itemSkillMap[row.get<int>("itemID")] = row.get<int>("skillID");
    });
}

// The pointer refers to the map's own record, so it holds only until the skill table is parsed
// again or destroyInstance runs; don't keep it across either.
const SkillItem* SkillMgr::getSkillItem(int skillId) const {
    auto found = m_skillMap.find(skillId);
    return found == m_skillMap.end() ? nullptr : &found->second;
}

int SkillMgr::getSkillIdByEquipId(int itemId) const {
    // Uses find rather than [], which would insert a skill id of 0 for an unbound item.
    auto found = m_itemSkillMap.find(itemId);
    return found == m_itemSkillMap.end() ? -1 : found->second;
}
