// The battle's head-up display, reachable through `getGameUI()` while it is on screen.
//
// Built here: the refreshes the controller calls (the level and fever time, the kill count and
// the fight stage), shown as plain labels. The bars, buttons, guides and overlays are the HUD's
// own work still to come.
#pragma once

#include <optional>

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

    // Where a picked-up item flies, in world points: the hp label, the gold label, the key bar's
    // fill, the buddy button. None while the HUD does not show that display (the key bar is not
    // drawn on boss levels). The HUD names these nodes, direct children of it, "hpLabel",
    // "goldLabel", "keyBar" and "buddyItem".
    std::optional<engine::Vec2> getBloodPosition() const { return displayPosition("hpLabel"); }
    std::optional<engine::Vec2> getGoldPosition() const { return displayPosition("goldLabel"); }
    std::optional<engine::Vec2> getKeyPosition() const { return displayPosition("keyBar"); }
    std::optional<engine::Vec2> getBuddyBtnPosition() const { return displayPosition("buddyItem"); }

private:
    std::optional<engine::Vec2> displayPosition(const char* name) const;

    static GameUI* s_gameUI;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_killLabel = nullptr;
};
