// The battle's head-up display, reachable through `getGameUI()` while it is on screen.
//
// Built here: the refreshes the controller calls (the level and fever time, the kill count and
// the fight stage), shown as plain labels. The bars, buttons, guides and overlays are the HUD's
// own work still to come.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Label;
}

class GameUI : public engine::Layer {
public:
    static GameUI* create();
    static GameUI* getGameUI() { return s_gameUI; }
    GameUI();
    ~GameUI() override;
    bool init() override;

    void refreshGameOverTime();
    void refreshKillNum();
    void refreshGameState();

private:
    static GameUI* s_gameUI;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_killLabel = nullptr;
};
