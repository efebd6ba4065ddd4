// What the application core asks of the running battle, answered by the battle scene's hero and
// head-up display. Installed by the scene while it runs.
//
// Changed attributes are announced as toasts on the battle scene, one a second in the order hp
// max, attack, defence, each "<name>+<n>" or "<name>-<n>"; unchanged ones are skipped.
#pragma once

#include "tools/BattleHooks.h"

class SceneHooks : public BattleHooks {
public:
    bool isFeverRunning() const override;
    void haveReplacePackageThing() override;
    void useThingAddAttack(int value, float seconds) override;
    void useThingAddDefnese(int value, float seconds) override;
    void addKeyNum(int keys) override;
    void drawPartnerMode() override;
    void refreshSelfBlood() override;
    void refreshEnergy() override;
    void refreshSkill() override;
    void showHeroDamage(const char* text) override;
    void refreshGold() override;
    void refreshBuddyMenu() override;
    void firstGameGuid(int guide) override;
    void showAttributeChanges(int hpMaxChange, int attackChange, int defenseChange) override;
};
