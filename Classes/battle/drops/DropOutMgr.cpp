// Drops on the holes.
#include "battle/drops/DropOutMgr.h"

#include <set>

#include "core/PackageMgr.h"

DropOutMgr* DropOutMgr::s_instance = nullptr;

DropOutMgr* DropOutMgr::getInstance() {
    if (!s_instance) s_instance = new DropOutMgr();
    return s_instance;
}

void DropOutMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void DropOutMgr::addDropOut(int gridIndex, int thingId) {
    const ThingItem* item = PackageMgr::getThingItem(thingId);
    Drop drop;
    drop.thingId = thingId;
    if (item) {
        drop.disTime = item->disTime;
        drop.waitTime = item->waitTime;
    }
    m_drops.emplace(gridIndex, drop);
}

bool DropOutMgr::haveDropOutByGrid(int gridIndex) const {
    return m_drops.count(gridIndex) > 0;
}

bool DropOutMgr::haveDropOutByThingId(int thingId) const {
    for (const auto& entry : m_drops) {
        if (entry.second.thingId == thingId) return true;
    }
    return false;
}

int DropOutMgr::getDropOutGridNum() const {
    std::set<int> holes;
    for (const auto& entry : m_drops) holes.insert(entry.first);
    return static_cast<int>(holes.size());
}

void DropOutMgr::pickup(std::multimap<int, Drop>::iterator drop) {
    const int thingId = drop->second.thingId;
    m_drops.erase(drop);
    PackageMgr::getInstance()->useThing(thingId);
}

void DropOutMgr::dropOutOverTimer(float dt) {
    for (auto it = m_drops.begin(); it != m_drops.end(); ++it) {
        Drop& drop = it->second;
        if (drop.waitTime > 0) {
            drop.waitTime -= dt;
            if (drop.waitTime <= 0) {
                pickup(it);
                return;
            }
        }
        if (drop.disTime > 0) {
            drop.disTime -= dt;
            if (drop.disTime <= 0) {
                m_drops.erase(it);
                return;
            }
        }
    }
}

void DropOutMgr::feverOverPickup() {
    while (!m_drops.empty()) pickup(m_drops.begin());
}

void DropOutMgr::removeAllPropOut() {
    m_drops.clear();
}

void DropOutMgr::gameOverPickup() {
    for (auto it = m_drops.begin(); it != m_drops.end();) {
        const ThingItem* item = PackageMgr::getThingItem(it->second.thingId);
        const int type = item ? item->type : 0;
        const bool kept =
            type == 101 || type == 200 || type == 300 || type == 400 || type == 500 || type == 900;
        if (!kept) {
            ++it;
            continue;
        }
        const int thingId = it->second.thingId;
        it = m_drops.erase(it);
        PackageMgr::getInstance()->useThing(thingId);
    }
}

void DropOutMgr::bossClear(int gridIndex) {
    const auto found = m_drops.find(gridIndex);
    if (found != m_drops.end()) m_drops.erase(found);
}
