// Buddy catalogue, cards and call-up.
#include "core/BuddyMgr.h"

#include <cstdio>

#include "core/GameMgr.h"
#include "core/LuaScript.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/UserDefault.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

std::vector<BuddyItem> BuddyMgr::m_buddyDatas;
BuddyMgr* BuddyMgr::m_instance = nullptr;
const ResetRegistration instanceReset("BuddyMgr", ResetStage::Core, [] {
    BuddyMgr::destroyInstance();
    BuddyMgr::clearCatalogue();
});

BuddyMgr* BuddyMgr::getInstance() {
    if (!m_instance) m_instance = new BuddyMgr();
    return m_instance;
}

void BuddyMgr::destroyInstance() {
    delete m_instance;
    m_instance = nullptr;
}

void BuddyMgr::clearCatalogue() {
    m_buddyDatas.clear();
}

BuddyMgr::~BuddyMgr() = default;

void BuddyMgr::parseLua() {
    // Ends the life of the old records, so pointers from getBuddyItem() must not be kept across a
    // second read.
    m_buddyDatas.clear();
    {
        LuaScript script("Lua/buddy.lua");
        script.readRows("buddy", m_buddyDatas, [](const ELuna::LuaTable& row, BuddyItem& buddy) {
            buddy.id = row.get<int>("id");
            buddy.chinesename = row.get<char*>("chinesename");
            buddy.english = row.get<char*>("english");
            buddy.needNum = row.get<int>("num");
            buddy.attack = row.get<int>("attack");
            // The row holds a percentage: 25 becomes 0.25.
            buddy.attackRate = row.get<float>("attackRate") * 0.01f;
            buddy.defense = row.get<int>("defense");
            buddy.defenseRate = row.get<float>("defenseRate") * 0.01f;
            buddy.hp = row.get<int>("hp");
            buddy.hpRate = static_cast<float>(row.get<int>("hpRate")) * 0.01f;
            buddy.param1 = row.get<float>("param1");
            buddy.param2 = row.get<float>("param2");
        });
    }
    // Fresh records start with no cards and not called up; this puts the saved progress back into
    // them.
    refreshData();
}

void BuddyMgr::refreshData() {
    for (BuddyItem& buddy : m_buddyDatas) {
        buddy.num = GameMgr::getBuddyNum(buddy.id);
        buddy.isCallUp = GameMgr::getBuddyIsCallUp(buddy.id);
    }
    m_newCanCallUpBuddy = GameMgr::getNewBuddy();
}

// The pointer leads into the vector itself, so writing through it changes the catalogue.
BuddyItem* BuddyMgr::findBuddy(int id) {
    for (BuddyItem& buddy : m_buddyDatas) {
        if (buddy.id == id) return &buddy;
    }
    return nullptr;
}

// An unknown id answers none rather than the first buddy: callers test the answer's call-up
// flag, and the first buddy's flag would switch on the perk of a buddy the data lacks.
const BuddyItem* BuddyMgr::getBuddyItem(int id) const {
    for (const BuddyItem& buddy : m_buddyDatas) {
        if (buddy.id == id) return &buddy;
    }
    return nullptr;
}

static_assert(BuddyMgr::MAX_CARDS == SavedKeys::kMostBuddyCards,
              "the stored cards' range is the buddies' own");

void BuddyMgr::addBuddy(int id, int count) {
    BuddyItem* buddy = findBuddy(id);
    if (!buddy) return;
    // The cards and the buddy they made callable land together.
    engine::UserDefault::Transaction gain;
    if (buddy->num >= MAX_CARDS || MAX_CARDS - buddy->num < count) {
        buddy->num = MAX_CARDS;
    } else {
        buddy->num += count;
    }
    GameMgr::saveBuddyNum(buddy->id, buddy->num);
    if (buddy->num >= buddy->needNum) setNewCanCallUpBuddy(buddy->id);
    gain.commit();
}

void BuddyMgr::cancelNewCanCallUpBuddy() {
    setNewCanCallUpBuddy(-1);
}

// The HUD is told last, once both the member and the store hold the new id.
void BuddyMgr::setNewCanCallUpBuddy(int id) {
    m_newCanCallUpBuddy = id;
    GameMgr::setNewBuddy(id);
    if (BattleHooks* battle = runningBattle()) battle->refreshBuddyMenu();
}

// One transaction: a kill between two flags would leave two buddies called up.
void BuddyMgr::callUpBuddy(int id) {
    engine::UserDefault::Transaction callUp;
    for (BuddyItem& buddy : m_buddyDatas) {
        buddy.isCallUp = buddy.id == id;
        GameMgr::saveBuddyIsCallUp(buddy.id, buddy.isCallUp);
    }
    callUp.commit();
    afterCallUpChange();
}

void BuddyMgr::cancelBuddy(int id) {
    BuddyItem* buddy = findBuddy(id);
    if (!buddy) return;
    buddy->isCallUp = false;
    GameMgr::saveBuddyIsCallUp(buddy->id, false);
    afterCallUpChange();
}

// Attributes are refreshed even outside a battle; the partner is redrawn only with hooks installed
// and the game scene flag set.
void BuddyMgr::afterCallUpChange() {
    PlayerAttr::getInstance()->refresh(true);
    BattleHooks* battle = runningBattle();
    if (battle && SavedKeys::isGameScene.get()) {
        battle->drawPartnerMode();
    }
}

// Id 7 gives "buddy_7.png"; the buffer has room for any int.
std::string BuddyMgr::getIconFileName(int id) {
    char name[50];
    std::snprintf(name, sizeof name, "buddy_%d.png", id);
    return name;
}

std::string BuddyMgr::getIconFileName2(int id) {
    char name[50];
    std::snprintf(name, sizeof name, "buddy2_%d.png", id);
    return name;
}
