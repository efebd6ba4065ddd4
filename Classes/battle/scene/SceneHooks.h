// What the application core asks of the running battle, answered by the battle scene's hero and
// head-up display. Installed by the scene while it runs.
//
// The partner's model and the announcement of changed attributes belong to the partner's and
// the attributes' own work; until they exist those two answers change nothing on screen.
#pragma once

#include "tools/BattleHooks.h"

class SceneHooks : public BattleHooks {
public:
    bool isFeverRunning() const override;
    void haveReplacePackageThing() override;
    void useThingAddAttack(int value, float seconds) override;
    void useThingAddDefnese(int value, float seconds) override;
    void addKeyNum(int keys) override;
    void drawPartnerMode() override {}
    void refreshSelfBlood() override;
    void refreshEnergy() override;
    void refreshSkill() override;
    void showHeroDamage(const char* text) override;
    void refreshGold() override;
    void refreshBuddyMenu() override;
    void firstGameGuid(int guide) override;
    void showAttributeChanges(int, int, int) override {}
};
