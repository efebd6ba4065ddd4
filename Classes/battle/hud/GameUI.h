// The battle's head-up display, reachable through `getGameUI()` while it is on screen: hp with
// the low-hp glow, grade and experience with the grade's head icon, gold, the kill counts, the
// level (or fever) time, keys towards the fever, the combo, the special-skill ball with its
// energy ring, and the pause, shop, buddy and blood-bottle buttons. It draws nothing by itself
// after start: the battle calls a refresh whenever a value changes. Each refresh replaces what
// it drew before, so calling one again never piles nodes up.
//
// Its timed overlays (HudOverlays.cpp): the 3-2-1 start count-down, the fever banner, the
// first-time guides and the buddy-available show.
//
// Choices made here:
// - The pause and buddy buttons are off before the level's clock has run a full second and in
//   its last second; a guide's end turns them on again only inside that window. The clock does
//   not run during the new-monster lesson, so they stay off while it holds the battle.
// - A guide's dismissing tap is swallowed: it ends the guide and strikes nothing.
// - A guide holds the battle (GameScene::holdBattle) until it ends, as a dialog would.
// - The fever banner, and the count-down it arms, act only on a running battle: keys picked up
//   after the level ended start nothing.
// - The battle comes out of every start count-down to the battle music, though none of the
//   count-down's resumes finds a paused battle to resume.
// - The buddy show opens the buddy's page by its place in the buddy table.
// - A jewel slot without one of the five balls shows the first ball; data that would divide by
//   zero (no energy or key maximum, no hp maximum) shows an empty bar.
#pragma once

#include <optional>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

class GameUI : public engine::Layer {
public:
    // Tags of the skill layer's ring and needle, and of the grade glows on the fight layer.
    static constexpr int TAG_ENERGY_RING = 10;
    static constexpr int TAG_ENERGY_NEEDLE = 5;
    static constexpr int TAG_GRADE_GLOW = 15;
    static constexpr int TAG_TOP_GRADE_GLOW = 16;

    static GameUI* create();
    static GameUI* getGameUI() { return m_gameUI; }
    GameUI();
    ~GameUI() override;
    bool init() override;

    // --- refreshes, each called by the battle when its value changes ---
    void refreshKillNum();
    void refreshSelfBlood();
    void refreshExp();
    void refreshGold();
    void refreshGameOverTime();
    void refreshSkill();
    void refreshEnergy();
    void refreshCambo();
    void refreshKey();
    void refreshGameState();
    void refreshBloodNum();
    // The buddy show, when a buddy has just become callable.
    void refreshBuddyMenu();

    // --- where flying pickups go (world points) ---
    // The hp label, the gold label, the key bar's fill, the buddy button; none while the HUD
    // does not show that display (a boss level has no key bar, the fever hides it).
    std::optional<engine::Vec2> getBloodPosition() const;
    std::optional<engine::Vec2> getGoldPosition() const;
    std::optional<engine::Vec2> getKeyPosition() const;
    std::optional<engine::Vec2> getBuddyBtnPosition() const;

    // --- buttons ---
    // The HUD's buttons answer only over a battle nothing covers (or the guide that points at
    // one of them): a finger that went down on a button before a dialog came over it finds the
    // button silent when it lifts.
    bool answersPresses() const;
    // Opens the pause dialog, then pauses the battle (nothing to pause during the start
    // count-down, which the dialog holds instead); a second later asks for the capped pause
    // interstitial.
    void pauseMenuCallback(engine::Ref* sender);
    void storeMenuCallback(engine::Ref* sender);
    // The special-skill ball (enabled only with a charge): the skill at every monster, its
    // sound and the analytics event.
    void skillMenuCallback(engine::Ref* sender);
    void addBloodMenuCallback(engine::Ref* sender);

    // --- overlays ---
    // Opens the shop over the battle or over the result dialog (the flag is not used): a guide
    // up ends, a running start count-down is given up, the battle pauses and the dialog number
    // is the shop's until the shop closes (GameScene::openShopDialog). During the new-monster
    // lesson the shop opens above the lesson's panel, and closing it leaves the lesson where it
    // was, running again.
    void intoStore(bool fromResult);
    // One step of the start count-down; at its end the battle runs, to the battle music.
    void countDown(float dt);
    // Ends a running start count-down now: the battle runs (the shop then pauses it).
    void endCountDown();
    void getFevereTime();
    void endFevereTime();
    // A first-time guide: 1 coins, 2 special skill, 3 keys.
    void firstGameGuid(int kind);
    // Ends a guide; claims the touch.
    bool touchGoOn(engine::Touch* touch, engine::Event* event);

    // --- what tests and the overlays read ---
    engine::Menu* getPauseMenu() const { return m_pauseMenu; }
    engine::Menu* getBuddyMenu() const { return m_buddyMenu; }
    engine::Menu* getShopMenu() const { return m_shopMenu; }
    engine::Menu* getSkillMenu() const { return m_skillMenu; }
    engine::MenuItemSprite* getSkillItem() const { return m_skillItem; }
    engine::Layer* getSkillLayer() const { return m_skillLayer; }
    engine::Sprite* getKeyBarFill() const { return m_keyBarFill; }
    engine::Sprite* getHpBarFill() const { return m_hpBar; }
    engine::Label* getKillLabel() const { return m_killLabel; }
    engine::Label* getGoldLabel() const { return m_goldLabel; }
    float getKeyBarFullWidth() const { return m_keyBarFullWidth; }
    engine::Layer* getGuideLayer() const { return m_guideLayer; }
    engine::Layer* getFeverLayer() const { return m_feverLayer; }
    engine::EventListenerTouchOneByOne* getGuideListener() const { return m_guideListener; }
    int getBuddyPageIndex() const { return m_buddyPageIndex; }

private:
    void drawBg();
    engine::Menu* addButton(const std::string& frame, void (GameUI::*callback)(engine::Ref*), int z);
    void setTimedButtonsEnabled(bool enabled);
    bool timedButtonsAllowed() const;
    void showDigit(const char* digit, const char* font, float delay);
    void listenForGuideEnd();
    void endGuide();

    static GameUI* m_gameUI;

    engine::Label* m_bestKillLabel = nullptr;
    engine::Label* m_killLabel = nullptr;
    engine::Sprite* m_hpBar = nullptr;
    float m_hpBarFullWidth = 0;
    engine::Label* m_hpLabel = nullptr;
    engine::Label* m_gradeLabel = nullptr;
    engine::Label* m_expLabel = nullptr;
    engine::Sprite* m_headIcon = nullptr;
    engine::Label* m_goldLabel = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Label* m_bloodNumLabel = nullptr;
    engine::Sprite* m_bloodBarBg = nullptr;
    engine::Label* m_timeLabel = nullptr;
    engine::Menu* m_pauseMenu = nullptr;
    engine::Menu* m_shopMenu = nullptr;
    engine::Menu* m_buddyMenu = nullptr;
    engine::Menu* m_bloodMenu = nullptr;
    engine::MenuItemSprite* m_buddyItem = nullptr;
    engine::MenuItemSprite* m_bloodItem = nullptr;
    engine::MenuItemSprite* m_skillItem = nullptr;
    engine::Menu* m_skillMenu = nullptr;
    engine::Layer* m_skillLayer = nullptr;
    engine::Layer* m_feverLayer = nullptr;
    engine::Layer* m_guideLayer = nullptr;
    engine::EventListenerTouchOneByOne* m_guideListener = nullptr;
    bool m_guideHolds = false;
    engine::Sprite* m_comboSprite = nullptr;
    engine::Label* m_comboNumber = nullptr;
    engine::Sprite* m_keyBarFill = nullptr;
    engine::Sprite* m_keyBar = nullptr;  // the key bar's frame, under its fill
    float m_keyBarFullWidth = 0;
    engine::Label* m_levelTitle = nullptr;
    engine::Scale9Sprite* m_feverOverlay = nullptr;
    engine::Scale9Sprite* m_lowHpOverlay = nullptr;
    int m_buddyPageIndex = 0;
};
