// What the application core asks of the running battle, answered by the battle scene's hero and
// head-up display. Installed by the scene while it runs.
//
// The hero's redressing after an equipment change, the partner's model and the announcement of
// changed attributes belong to the hero's and the partner's own work; until they exist those
// three answers change nothing on screen.
#pragma once

#include "battle/BattleHooks.h"

class SceneHooks : public BattleHooks {
public:
    bool isFeverRunning() const override;
    void haveReplacePackageThing() override {}
    void useThingAddAttack(int value, float seconds) override;
    void useThingAddDefnese(int value, float seconds) override;
    void addKeyNum(int keys) override;
    void pauseBattle() override;
    void resumeBattle() override;
    void drawPartnerMode() override {}
    void refreshSelfBlood() override;
    void refreshGold() override;
    void refreshBuddyMenu() override;
    void firstGameGuid(int guide) override;
    void showAttributeChanges(int, int, int) override {}
};
