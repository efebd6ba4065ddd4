// The buddy screen: a modal panel, opened from the battle's HUD, of the buddy cards in pages of
// six with the cards owned of each. Tapping an owned card opens that buddy's detail view with
// its animation, texts, card bar and the button that calls it up or sends it to rest (both
// stored at once by BuddyMgr, and felt in the hero's attributes from then on). Closing the card
// view removes the panel and resumes the battle.
//
// Names, animations and scales come from the monster row of the buddy's id, descriptions from
// a tips row chosen by the buddy. The buddy that had just become callable when the screen
// opened chooses the first page, and its card glows and blinks; opening clears it.
//
// While the panel is up over a battle it holds that battle (the start count-down waits) and a
// running battle is paused, whichever way the panel came up; closing gives back that hold only
// and resumes the battle only if it is still the one on screen and nothing else covers it.
// Texts are cut to 499 bytes where a character ends.
#pragma once

#include <string>

#include "battle/scene/BattleHold.h"
#include "engine/Layer.h"

namespace engine {
class Armature;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine
struct BuddyItem;

class Buddy : public engine::Layer {
public:
    static constexpr int kCardsPerPage = 6;
    static constexpr size_t kMaxTextBytes = 499;

    static Buddy* create();
    // The panel as the HUD opens it: over the battle scene (or the running scene) at z 2,
    // popped in; the battle paused. The screen already up there, when there is one.
    static Buddy* openOverBattle();
    ~Buddy() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // --- the card view ---
    void showUI1();
    int getPageIndex() const { return m_pageIndex; }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }
    engine::MenuItemSprite* getPreviousButton() const { return m_previousButton; }
    engine::MenuItemSprite* getNextButton() const { return m_nextButton; }
    // A card tap: the detail view of the buddy at table index `index`.
    void buddyMenuCallback(int index);

    // --- the detail view ---
    void setBuddyIndex(int index) { m_buddyIndex = index; }
    void showUI2(int index);
    engine::Armature* getDetailAnimation() const { return m_detailAnimation; }
    // The call-up or rest button of the detail view, null in the card view.
    engine::MenuItemSprite* getCallUpButton() const { return m_callUpButton; }
    engine::Sprite* getGuideFinger() const { return m_guideFinger; }

    engine::Layer* getPageLayer() const { return m_pageLayer; }
    // The tips row (1-based) whose text describes a buddy; 0 for none.
    static int descriptionTipsRow(int buddyId);

private:
    void showBg();
    void drawCard(int index, const engine::Vec2& position);
    // The card bar of `buddy` at `position`; `onCard` for the card view's style.
    void drawCardBar(const BuddyItem& buddy, const engine::Vec2& position, bool onCard);
    void changePage(int step);
    void showPageFlip(bool forward);
    void emptyPage();
    void closeCallback();
    void closeScreen();
    void callUpCallback();
    void restCallback();
    void playTapAnimation();
    void drawDetailTexts(const BuddyItem& buddy);

    engine::MenuItemSprite* m_closeButton = nullptr;
    engine::MenuItemSprite* m_previousButton = nullptr;
    engine::MenuItemSprite* m_nextButton = nullptr;
    engine::MenuItemSprite* m_callUpButton = nullptr;
    engine::Armature* m_detailAnimation = nullptr;
    engine::Layer* m_pageLayer = nullptr;
    engine::Sprite* m_guideFinger = nullptr;
    int m_pageIndex = 0;
    int m_buddyIndex = 0;
    int m_newBuddy = -1;
    bool m_inDetail = false;
    // The battle the screen stopped, held until it closes.
    BattleHold m_hold;
};
