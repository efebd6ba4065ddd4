// The level select: five pages side by side in a horizontal scroll view, four of 20 level
// buttons over the four map pictures (levels 1 to 80) and a fifth, the sky page, with one
// button for the levels past 80. It shows the stars of each level and the page's star total,
// marks boss levels and levels that bring a new monster, opens a best-score dialog for a level
// already won, applies the lives rule before a level starts, and shows the treasure chest's
// count-down.
//
// A drag anywhere moves the pages; when the finger lifts the view snaps to the page whose
// middle the view's centre has passed. A touch outside the best-score dialog's panel (in the
// panel's own coordinates, so on every screen height) closes the dialog.
//
// One level select exists at a time; `getLevelSelect` names it while it lives. It opens over the
// title screen, or as a scene of its own from the battle.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Layer.h"

namespace engine {
class Armature;
class EventListenerTouchOneByOne;
class Label;
class Menu;
class Ref;
class Scene;
class ScrollView;
class Sprite;
class Touch;
}  // namespace engine

class LevelSelect : public engine::Layer {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kLevelsPerPage = 20;
    // The best-score dialog's start button.
    static constexpr int kStartButtonTag = 3;
    // Four hours between two openings of the chest.
    static constexpr int kChestSeconds = 14400;

    LevelSelect();
    ~LevelSelect() override;
    static LevelSelect* create();
    static engine::Scene* createScene();
    static LevelSelect* getLevelSelect() { return m_levelselect; }

    bool init() override;
    void onEnter() override;

    // --- levels ------------------------------------------------------------------------------
    // Whether the stored highest cleared level (default 0) lets level `level` be played.
    static bool levelIsUnLock(int level);
    // A level button: a level never won starts at once, one with stars opens its best score.
    void levelMenuCallback(engine::Ref* sender, int level, const engine::Vec2& cellPosition);
    // The lives rule, then the loading screen for `level`.
    void startMenuCallback(engine::Ref* sender, int level);
    void homeMenuCallback(engine::Ref* sender);

    // --- best-score dialog -------------------------------------------------------------------
    void showBastScoreDialog(int level);
    void removeBastScoreDialog();
    engine::Layer* getBastScoreDialog() const { return m_bastScoreDialog; }
    engine::Sprite* getBastScorePanel() const { return m_bastScorePanel; }

    // --- pages -------------------------------------------------------------------------------
    // Fills `page` (emptied first) with the grid of page `pageNumber` 1 to 4, or the sky page 5.
    void drawSelect(engine::Layer* page, int pageNumber);
    void initMap();
    // The page dots, the page banner and the page's star total.
    void refreshLevelPage();
    void setTouch();
    int getCurrentPage() const { return m_currentPage; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Layer* getPageIndicator() const { return m_pageIndicator; }
    // The page a stored highest cleared level opens on.
    static int startPageFor(int clearedLevel);
    // The stars of a page's levels up to its first locked one.
    static int pageStarTotal(int pageNumber);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

    // --- treasure chest ----------------------------------------------------------------------
    // The chest opens once every four hours of the wall clock (the engine's clock). The time of
    // the last opening is stored as 8 bytes, whole seconds since 1970 as a signed 64-bit
    // little-endian integer; the older 4-byte form still reads. A stored time later than now
    // means the clock was set back: it is moved to now, so the full four hours run from there.
    // Turning the clock back therefore never opens the chest early, and never locks it for
    // longer than one wait (a day back would otherwise mean a day more).
    //
    // Wall-clock seconds since 1970.
    static int64_t getSystemTime();
    // Stores `seconds` as the time the chest was last opened.
    static void saveNewSystemTime(int64_t seconds);
    // The time the chest was last opened; now (and stored) when none is stored or the stored
    // one lies in the future.
    static int64_t getBeforeTime();
    static bool whetherOpenBox();
    // "open" and "jingzhi" play once, "stand" with its own loop; other names play nothing.
    void playReward(const std::string& movementName);
    // Plays "stand" when the chest can be opened.
    void refreshRewardMenu();
    // Every frame: the count-down to the next opening. Once it has run out the chest starts
    // "stand" on the first frame that finds it not playing it, so a frame that jumps past the
    // last second (the app was in the background) still shows the chest ready.
    void timer(float dt);
    // Opens the reward dialog over the level select.
    void drawReward();
    // Whether the chest's listener keeps the touches it takes from everything below it.
    void setRewardListener(bool swallow);
    engine::Label* getChestTimerLabel() const { return m_chestTimerLabel; }
    engine::Armature* getChestAnimation() const { return m_chestAnimation; }

private:
    void drawLevelCell(engine::Layer* page, int level, const engine::Vec2& cell);
    void drawSkyPage(engine::Layer* page);
    void drawSkyBirds(engine::Layer* page);
    void drawChest();
    // A tap on a chest that can be opened opens it; every touch is claimed.
    bool onChestTouchBegan(engine::Touch* touch);
    void drawBastScoreContents(engine::Sprite* panel, int level);
    void closeBastScoreDialog();

    engine::Layer* m_pageIndicator = nullptr;
    engine::Layer* m_bastScoreDialog = nullptr;
    engine::Sprite* m_bastScorePanel = nullptr;
    engine::Label* m_chestTimerLabel = nullptr;
    int64_t m_chestElapsedSeconds = 0;
    engine::EventListenerTouchOneByOne* m_chestListener = nullptr;
    engine::Armature* m_chestAnimation = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    int m_rows = 5;
    int m_columns = 4;
    int m_currentPage = 1;
    int m_bastScoreFlag = 0;

    static LevelSelect* m_levelselect;
};
