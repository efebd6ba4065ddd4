// What the application core (items, buddies, missions, player attributes) asks of a running
// battle: the hero, the partner, the head-up display and the battle scene. The core reaches the
// running battle's hooks through `runningBattle()` (tools/GameImport.h); outside a battle (menus,
// the title, headless tests of the core) there are none, the callers skip the battle part and
// only the saved progress and the attributes change.
#pragma once

class BattleHooks {
public:
    virtual ~BattleHooks() = default;

    // --- the hero ---
    // True while the fever runs: the hero's attack then opens every box at once.
    virtual bool isFeverRunning() const = 0;
    // Equipment changed: the hero redresses its model at its next tick.
    virtual void haveReplacePackageThing() = 0;
    // Timed buffs started by a used item.
    virtual void useThingAddAttack(int value, float seconds) = 0;
    virtual void useThingAddDefnese(int value, float seconds) = 0;
    virtual void addKeyNum(int keys) = 0;

    // --- the partner ---
    virtual void drawPartnerMode() = 0;

    // --- the head-up display ---
    virtual void refreshSelfBlood() = 0;
    virtual void refreshEnergy() = 0;
    // The special skill became ready (or was spent).
    virtual void refreshSkill() = 0;
    // The hero shows `text` as damage text.
    virtual void showHeroDamage(const char* text) = 0;
    virtual void refreshGold() = 0;
    virtual void refreshBuddyMenu() = 0;
    virtual void firstGameGuid(int guide) = 0;
    // Announces changes of the hero's hp max, attack and defence (0: unchanged).
    virtual void showAttributeChanges(int hpMaxChange, int attackChange, int defenseChange) = 0;
};
