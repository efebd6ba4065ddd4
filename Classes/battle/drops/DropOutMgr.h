// The drops lying on the holes, for one battle: which item lies where, its tappable icon, when it
// vanishes untouched ("disTime" seconds, -1 never) and when it picks itself up ("waitTime", -1
// never). A reference-counted singleton destroyed with the battle scene.
//
// Picking a drop up (a tap on its icon, its own pickup time, the fever's end, a won level's end,
// a boss taking the hole) puts a copy of the icon over it that fades for 0.8 s, after which the
// item takes effect (`useThing`). Potions, gold, keys and buddy cards also send a spark flying to
// their display on the HUD; equipment is worn at once; a prop fires its skill from the hole at
// once. A display the HUD does not show (no HUD, or the key bar on a boss level) gets no flight,
// and the item still takes effect. A shop token opens the shop over the battle (`intoStore`)
// and leaves the field with its sound.
#pragma once

#include <map>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class MenuItemSprite;
}

struct DropOutData {
    int thingId = 0;
    float disTime = -1;                      // seconds until it vanishes untouched; -1 never
    float waitTime = -1;                     // seconds until it picks itself up; -1 never
    engine::MenuItemSprite* icon = nullptr;  // in a menu on the hole's cell; null outside a battle
};

class DropOutMgr : public engine::Ref {
public:
    using Drops = std::multimap<int, DropOutData>;  // by hole

    static DropOutMgr* getInstance();
    static void destroyInstance();
    ~DropOutMgr() override;

    // Places item `thingId` on hole `gridIndex`; a second shop token anywhere, or a card of a
    // buddy that has every card it needs, is not placed.
    void addDropOut(int gridIndex, int thingId);
    void pickup(Drops::iterator drop);
    // A tapped icon: its drop is picked up.
    void dropOutMenuCallback(engine::Ref* sender);
    // One drop per call, the first in hole order that is due: picked up or vanished.
    void dropOutOverTimer(float dt);
    void feverOverPickup();
    // The fever starts: every drop goes without its effect.
    void removeAllPropOut();
    // A won level: the gold and the equipment on the field are collected, the rest stays.
    void gameOverPickup();
    // A boss needs the hole: its first drop is picked up, or removed when a shop token or prop.
    void bossClear(int gridIndex);
    void removeDropOut(Drops::iterator drop);
    bool haveDropOutByGrid(int gridIndex) const;
    bool haveDropOutByThingId(int thingId) const;
    // Distinct holes carrying a drop.
    int getDropOutGridNum() const;
    int getDropOutCount() const { return static_cast<int>(m_drops.size()); }
    const Drops& getDropOuts() const { return m_drops; }
    // A prop fired from the drop's hole as the hero, with the item's bound skill.
    void useProp(Drops::iterator drop);
    void useThing(int thingId);

private:
    DropOutMgr() = default;
    // The world-space flight of a spark from `from` to the HUD display of the item's kind.
    void flyToDisplay(int thingType, const engine::Vec2& from);

    static DropOutMgr* s_instance;
    Drops m_drops;
};
