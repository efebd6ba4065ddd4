// The drops lying on the holes, for one battle: which item lies where, when it vanishes
// ("disTime" seconds, -1 never) and when it picks itself up ("waitTime", -1 never). A
// singleton destroyed with the battle scene.
//
// Built here: placing, the per-frame expiry, the bulk operations of the fever and the level's
// end, the boss's clearing of a hole, and the queries spawning needs. Picking a drop up applies
// the item (`PackageMgr::useThing`); the icons, their flights to the HUD and the equipment,
// shop, prop and buddy-card pickups are the drop screen's own work still to come.
#pragma once

#include <map>

class DropOutMgr {
public:
    static DropOutMgr* getInstance();
    static void destroyInstance();

    void addDropOut(int gridIndex, int thingId);
    bool haveDropOutByGrid(int gridIndex) const;
    bool haveDropOutByThingId(int thingId) const;
    // Distinct holes carrying a drop.
    int getDropOutGridNum() const;
    int getDropOutCount() const { return static_cast<int>(m_drops.size()); }

    // One drop per call: the first that is due vanishes or picks itself up.
    void dropOutOverTimer(float dt);
    void feverOverPickup();
    void removeAllPropOut();
    void gameOverPickup();
    // The boss needs the hole: its first drop goes.
    void bossClear(int gridIndex);

private:
    struct Drop {
        int thingId = 0;
        float disTime = -1;
        float waitTime = -1;
    };
    void pickup(std::multimap<int, Drop>::iterator drop);

    static DropOutMgr* s_instance;
    std::multimap<int, Drop> m_drops;  // by hole
};
