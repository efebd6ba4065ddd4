// The buddy screen: the page it opens on, its page buttons, what a card shows for the cards
// owned, the detail view's call-up and rest and what they do to the hero in the next battle, the
// one-time guide, and closing back into the battle.
#include <set>

#include "MissionBattle.h"
#include "battle/hud/GameUI.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "menus/Buddy.h"

using namespace engine;

namespace {

// Opens the buddy screen over the running scene, which is a battle in the tests that start a
// level, and checks what it shows and what it saves. Cards come in either as a saved count that
// the manager rereads, or through addBuddy, which can also announce a buddy as newly callable.
// Taps locate a card by its index in the manager's table. Results are read from the sprites and
// labels of the page layer, from SavedKeys and from the hero of the next battle.
class BuddyScreen : public BattleMenusTest {
protected:
    // Replaces the saved count rather than adding to it. The save comes first because refreshData
    // is what brings the manager up to date with it.
    static void giveCards(int id, int cards) {
        SavedKeys::buddy[id].set(cards);
        BuddyMgr::getInstance()->refreshData();
    }
    // Gives -1 for an id that is not in the table. cardOf does not check for that, so pass it only
    // the index of a listed buddy.
    static int tableIndexOf(int id) {
        const std::vector<BuddyItem>& table = BuddyMgr::getInstance()->getBuddyDatas();
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].id == id) return static_cast<int>(i);
        return -1;
    }

    Buddy* openScreen() {
        // A scene is made only when none is running, so the screen opens over a battle already
        // started, and repeated calls share one scene.
        if (!runningScene()) runScene();
        Buddy* screen = Buddy::openOverBattle();
        stepSeconds(0.5);
        return screen;
    }

    // Where the card of table index `index` sits on the screen (its page being shown).
    static Vec2 cardOf(const Buddy* screen, int index) {
        // Cards fill two columns row by row. With six to a page, index 8 is place 2 of its page:
        // row 1, left column, so x is 250 and y is the height minus 400. The page itself is not
        // checked here.
        const int inPage = index % Buddy::kCardsPerPage;
        const int row = inPage / 2;
        const Vec2 card(250 + 175 * (inPage % 2), screen->getContentSize().height - 200 - 200 * row);
        return screen->convertToWorldSpace(card + Vec2(0, 15));
    }

    void tapButton(const Node* button) { tap(centreOf(button)); }

    // The pictures of the current view that show `frame`.
    static std::vector<Sprite*> spritesShowing(const Buddy* screen, const std::string& frame) {
        const SpriteFrame* wanted = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        std::vector<Sprite*> found;
        // Looks only at direct children of the page layer; pictures nested deeper are not counted.
        for (Node* child : screen->getPageLayer()->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->isFrameDisplayed(wanted))
                found.push_back(sprite);
        return found;
    }
    static std::multiset<std::string> texts(const Buddy* screen) {
        // A multiset keeps repeats, which matters because several cards can show the same "?".
        std::multiset<std::string> found;
        for (Node* child : screen->getPageLayer()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) found.insert(label->getString());
        return found;
    }
};

TEST_F(BuddyScreen, ItOpensOnThePageOfTheBuddyThatHasJustBecomeCallable) {
    const int index = tableIndexOf(3200);
    // Pins the table position the page check depends on: index 8 with six cards a page lies on
    // page 1, not on the page a screen would show by default.
    ASSERT_EQ(index, 8);
    BuddyMgr::getInstance()->addBuddy(3200, 12);
    ASSERT_EQ(BuddyMgr::getInstance()->getNewCanCallUpBuddy(), 3200);
    Buddy* screen = openScreen();
    EXPECT_EQ(screen->getPageIndex(), 1);
    // Opening the screen uses up the announcement: both the saved key and the manager go back to
    // -1, so it is not repeated on the next visit.
    EXPECT_EQ(SavedKeys::newBuddy.get(), -1);
    EXPECT_EQ(BuddyMgr::getInstance()->getNewCanCallUpBuddy(), -1);
    for (const char* glow : {"buddy_fg.png", "buddy_cao4.png"}) {
        const std::vector<Sprite*> shown = spritesShowing(screen, glow);
        ASSERT_EQ(shown.size(), 1u) << glow;
        EXPECT_GT(shown.front()->getNumberOfRunningActions(), 0) << glow << " blinks";
    }
}

TEST_F(BuddyScreen, PageButtonsShowWhereThereIsAPageToGoTo) {
    Buddy* screen = openScreen();
    // 19 buddies at six a page make four pages, 0 to 3, the last with a single card. A table of
    // another size would need other rows in the list below.
    ASSERT_EQ(BuddyMgr::getInstance()->getBuddyDatas().size(), 19u);
    struct Page {
        int index;
        bool previous, next;
    };
    for (const Page& page :
         {Page{0, false, true}, Page{1, true, true}, Page{2, true, true}, Page{3, true, false}}) {
        EXPECT_EQ(screen->getPageIndex(), page.index);
        EXPECT_EQ(screen->getPreviousButton()->isVisible(), page.previous) << page.index;
        EXPECT_EQ(screen->getNextButton()->isVisible(), page.next) << page.index;
        if (page.next) {
            tapButton(screen->getNextButton());
            EXPECT_FALSE(screen->getNextButton()->isVisible()) << "hidden while the page turns";
            stepSeconds(0.4);
        }
    }
    tapButton(screen->getPreviousButton());
    stepSeconds(0.4);
    EXPECT_EQ(screen->getPageIndex(), 2);
}

// Buddy 3900 needs 10 cards and sits on the first page.
TEST_F(BuddyScreen, ACardShowsTheCardsOwnedAndOpensOnlyWhenThereIsOne) {
    struct Case {
        int cards;
        const char* countText;  // "" when none shows
        bool fullBar, opens, callable;
    };
    // For a need of 10, the full bar replaces the text only at exactly 10 cards. With 7 the text
    // is 7/10, and with 15 it returns as 15/10 without that bar, though the buddy stays callable.
    const Case cases[] = {
        {0, "", false, false, false},
        {7, "7/10", false, true, false},
        {10, "", true, true, true},
        {15, "15/10", false, true, true},
    };
    const int index = tableIndexOf(3900);
    for (const Case& c : cases) {
        giveCards(3900, c.cards);
        Buddy* screen = openScreen();
        // The other five buddies of the page own no card.
        const size_t owned = c.cards > 0 ? 1 : 0;
        EXPECT_EQ(spritesShowing(screen, "buddy_3900.png").size(), owned) << c.cards;
        EXPECT_EQ(spritesShowing(screen, "buddy_wh.png").size(), 6 - owned) << c.cards;
        const std::multiset<std::string> shown = texts(screen);
        EXPECT_EQ(shown.count("?"), 6 - owned) << c.cards;
        // Tests the first character, so the empty string in the table skips the check on the
        // count.
        if (*c.countText) EXPECT_EQ(shown.count(c.countText), 1u) << c.cards;
        EXPECT_EQ(spritesShowing(screen, "buddy_cao3.png").size(), c.fullBar ? 1u : 0u) << c.cards;

        tap(cardOf(screen, index));
        EXPECT_EQ(screen->getCallUpButton() != nullptr, c.opens) << c.cards;
        if (c.opens) EXPECT_EQ(screen->getCallUpButton()->isEnabled(), c.callable) << c.cards;
        // Each round needs a new screen, since the card count changes between rounds; the old one
        // is taken out before the next opens.
        screen->removeFromParent();
        step();
    }
}

TEST_F(BuddyScreen, CallingUpOneBuddySendsTheOtherToRest) {
    giveCards(3800, 5);
    giveCards(3100, 6);
    Buddy* screen = openScreen();
    // The order decides the outcome: 3800 is called up first, so calling up 3100 afterwards has to
    // clear the flag of 3800.
    for (int id : {3800, 3100}) {
        tap(cardOf(screen, tableIndexOf(id)));
        tapButton(screen->getCallUpButton());
        EXPECT_EQ(screen->getDetailAnimation()->getAnimation()->getCurrentMovementID(), "hurt") << id;
        // In the detail view this button leads back to the cards, so the same screen serves the
        // next round.
        tapButton(screen->getCloseButton());
    }
    EXPECT_TRUE(SavedKeys::buddyIsCallUp[3100].get());
    EXPECT_FALSE(SavedKeys::buddyIsCallUp[3800].get());
    const std::vector<Sprite*> marks = spritesShowing(screen, "buddy_czzEN.png");
    ASSERT_EQ(marks.size(), 1u);
    // cardOf already lies 15 above the card's own position, so the mark is expected at 40 right
    // and 55 up from that position.
    EXPECT_EQ(marks.front()->getPosition(),
              screen->convertToNodeSpace(cardOf(screen, tableIndexOf(3100))) + Vec2(40, 40));
}

TEST_F(BuddyScreen, TheGuideFingerPointsAtTheFirstCallableBuddyOnce) {
    giveCards(3800, 5);
    Buddy* screen = openScreen();
    tap(cardOf(screen, tableIndexOf(3800)));
    EXPECT_NE(screen->getGuideFinger(), nullptr);
    EXPECT_TRUE(SavedKeys::newBuddyIntroduce.get());
    tapButton(screen->getCallUpButton());
    EXPECT_EQ(screen->getGuideFinger(), nullptr);
    tapButton(screen->getCloseButton());
    // The second visit is made after the guide flag was saved, so the finger must stay away
    // although the buddy is still callable.
    tap(cardOf(screen, tableIndexOf(3800)));
    EXPECT_EQ(screen->getGuideFinger(), nullptr);
}

// The frog, 3800, adds 50 to the hero's life while it is called up.
TEST_F(BuddyScreen, CallingUpAndSendingToRestChangeTheHeroInTheNextBattle) {
    giveCards(3800, 5);
    startLevel(7);
    // The hero's life is measured before any call-up, so the test checks the difference of 50 and
    // not a fixed total.
    const int lifeAlone = PlayerAttr::getInstance()->getHpMax();
    stepSeconds(1.5);

    struct Visit {
        bool callUp;
        int lifeNextBattle;
    };
    // Both visits tap the same button: the first calls the buddy up, the second sends it to rest.
    // That is why the order of the two rows cannot be swapped.
    for (const Visit& visit : {Visit{true, lifeAlone + 50}, Visit{false, lifeAlone}}) {
        tapButton(GameUI::getGameUI()->getBuddyMenu()->getChildren().front());
        stepSeconds(0.5);
        Buddy* screen = childOf<Buddy>(runningScene());
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(GameMgr::getInstance()->isGameIng()) << "the battle waits under the screen";
        tap(cardOf(screen, tableIndexOf(3800)));
        tapButton(screen->getCallUpButton());
        EXPECT_EQ(SavedKeys::buddyIsCallUp[3800].get(), visit.callUp);
        // Two taps are needed: the first leaves the detail view, the second closes the screen and
        // lets the battle go on.
        tapButton(screen->getCloseButton());
        tapButton(screen->getCloseButton());
        stepSeconds(0.5);
        EXPECT_EQ(childOf<Buddy>(runningScene()), nullptr);
        EXPECT_TRUE(GameMgr::getInstance()->isGameIng()) << "closing resumes the battle";

        // The level is started again because the change is checked on the hero of the next battle,
        // not on the one under the screen.
        startLevel(7);
        EXPECT_EQ(PlayerAttr::getInstance()->getHpMax(), visit.lifeNextBattle) << visit.callUp;
        stepSeconds(1.5);
    }
}

TEST_F(BuddyScreen, ABuddyBecomingCallableInBattleOpensItsDetailAfterTheShow) {
    startLevel(7);
    stepSeconds(1.5);
    BuddyMgr::getInstance()->addBuddy(3100, 6);
    // At 0.6 s the battle is already held but no screen is there yet. It has to be open by 4.1 s,
    // after the further wait.
    stepSeconds(0.6);
    EXPECT_FALSE(GameMgr::getInstance()->isGameIng());
    EXPECT_EQ(childOf<Buddy>(runningScene()), nullptr);
    stepSeconds(3.5);
    Buddy* screen = childOf<Buddy>(runningScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getCallUpButton(), nullptr) << "the detail view";
    EXPECT_TRUE(screen->getCallUpButton()->isEnabled());
    EXPECT_EQ(SavedKeys::newBuddy.get(), -1);

    // Another card of the callable buddy starts the show again: it opens the same screen.
    BuddyMgr::getInstance()->addBuddy(3100, 1);
    stepSeconds(4.5);
    int screens = 0;
    // Counts instead of searching for the first one, since a second screen stacked over the open
    // one would otherwise go unnoticed.
    for (Node* child : runningScene()->getChildren()) screens += dynamic_cast<Buddy*>(child) ? 1 : 0;
    EXPECT_EQ(screens, 1);
}

}  // namespace

// Every buddy's description, in both languages, ends above the plate of the bonus below it.
TEST_F(BuddyScreen, EveryDescriptionEndsAboveTheBonusPlate) {
    const std::vector<BuddyItem>& table = BuddyMgr::getInstance()->getBuddyDatas();
    ASSERT_FALSE(table.empty());
    for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
        Language::getInstance()->setLanguageIndex(language);
        for (size_t index = 0; index < table.size(); ++index) {
            SCOPED_TRACE(std::to_string(table[index].id) + (language == LANGUAGE_CHINESE ? " ch" : " en"));
            giveCards(table[index].id, 1);
            Buddy* screen = openScreen();
            screen->showUI2(static_cast<int>(index));
            float plateTop = 0;
            for (const Sprite* plate : spritesShowing(screen, "name_bg.png"))
                if (plateTop == 0 || plate->getBoundingBox().getMaxY() < plateTop)
                    plateTop = plate->getBoundingBox().getMaxY();
            ASSERT_GT(plateTop, 0);
            const Label* description = nullptr;
            for (Node* child : screen->getPageLayer()->getChildren())
                if (auto* label = dynamic_cast<Label*>(child); label && label->getPositionY() == 560)
                    description = label;
            ASSERT_NE(description, nullptr);
            const float bottom = description->getPositionY() - description->getStringNumLines() *
                                                                   description->getLineHeight() *
                                                                   description->getScaleY();
            EXPECT_GE(bottom, plateTop) << description->getString();
            screen->removeFromParent();
            step();
        }
    }
}
