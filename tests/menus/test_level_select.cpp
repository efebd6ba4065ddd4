// The level select: which levels open, what each cell shows, the page it opens on, dragging and
// snapping between pages, the best-score dialog, the sky page and the chest's count-down.
#include <filesystem>

#include "MenusTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/Data.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "menus/Reborn.h"

using namespace engine;

namespace {

// Drives the level select with taps, swipes, keys and stepped time, and checks the outcome by the
// pictures drawn, the page reached and the screens or panels opened on top. The tests store
// progress first and call open() afterwards, so that the screen is built from it. A tap on a cell
// then ends in one of four ways: nothing, the best-score dialog, the out-of-lives panel or a
// Loading child. Loops that need a clean start erase the store and open the screen again.
class LevelSelectScreen : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        GameMgr::parseLua();
    }

    LevelSelect* open() {
        runScene(LevelSelect::createScene());
        step();
        return LevelSelect::getLevelSelect();
    }

    void storeCleared(int level) const { SavedKeys::gameLevel.set(level); }
    void storeStars(int level, int stars) const { GameMgr::saveLevelStar(level, stars); }

    // Where the player sees level `level` (1 to 80) while its page is the one on screen.
    Vec2 cellOf(int level) const {
        const Size win = Director::getInstance()->getWinSize();
        // Cells run four to a row from the top left. Level 7 has index 6, so row 1 and column 2,
        // which is 0.598 of the width and 0.615 of the height.
        const int inPage = (level - 1) % LevelSelect::kLevelsPerPage;
        const int row = inPage / 4;
        const int column = inPage % 4;
        return Vec2(win.width * (0.238f + 0.18f * column), win.height * (0.75f - 0.135f * row));
    }

    float containerX() const {
        return LevelSelect::getLevelSelect()->getScrollView()->getInnerContainer()->getPositionX();
    }

    // Level 1 won with a star, its best score tapped open and popped in.
    LevelSelect* openBestScoreOfAWonLevel() {
        storeCleared(4);
        storeStars(1, 1);
        LevelSelect* select = open();
        tap(cellOf(1));
        stepSeconds(0.4);
        return select;
    }

    Loading* loadingScreen() const { return childOf<Loading>(LevelSelect::getLevelSelect()); }

    // Tells three states apart: the text of the first label, "hidden" when that label is
    // invisible, and an empty string when the indicator has no label.
    std::string pageTotalText() const {
        for (Node* child : LevelSelect::getLevelSelect()->getPageIndicator()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                return label->isVisible() ? label->getString() : "hidden";
        return "";
    }
};

TEST_F(LevelSelectScreen, OnlyLevelsUpToTheOneAfterTheHighestClearedOpen) {
    struct Case {
        int stored;  // -1: nothing stored
        int level;
        bool opens;
    };
    // Level 3 loads at once although it lies below the stored 7, because it has no stored stars;
    // with stars its best score would open first.
    const Case cases[] = {{-1, 1, true}, {-1, 2, false}, {7, 8, true}, {7, 9, false}, {7, 3, true}};
    for (const Case& c : cases) {
        eraseStore();
        if (c.stored >= 0) storeCleared(c.stored);
        open();
        tap(cellOf(c.level));
        EXPECT_EQ(loadingScreen() != nullptr, c.opens) << c.stored << " " << c.level;
        if (c.opens) {
            EXPECT_EQ(GameMgr::getGameLevelReal(), c.level);
            EXPECT_EQ(loadingScreen()->getLevel(), c.level);
        }
    }
}

TEST_F(LevelSelectScreen, CellsShowStarsLocksAndTheBossAndNewMonsterMarkers) {
    storeCleared(9);
    storeStars(1, 3);
    storeStars(2, 1);
    storeStars(3, 2);
    open();
    // Unlocked cells: 3 + 1 + 2 won stars; the page total's star makes one more.
    EXPECT_EQ(drawn("star3.png").size(), 7u);
    // Levels 1 to 10 are open and have 30 star places; six are won, so 24 are left. The 70 locked
    // levels add 210 of the other picture. The counts cover all four map pages, not just the one
    // on screen.
    EXPECT_EQ(drawn("star2.png").size(), 3u * 10 - 6);
    EXPECT_EQ(drawn("star1.png").size(), 3u * 70);
    EXPECT_EQ(drawn("lock.png").size(), 70u);
    // Every tenth level is a boss's, eight in all. Level 10 alone is open here, which leaves seven
    // locked.
    EXPECT_EQ(drawn("bossUnLock.png").size(), 1u);
    EXPECT_EQ(drawn("bossLock.png").size(), 7u);

    int newMonsterLevels = 0;
    for (int level = 1; level <= 80; ++level) {
        const GameLevelItem* row = GameMgr::getGameHaveNewMonst(level);
        if (!row->haveNewmonst || level % 10 == 0) continue;  // a boss's own marker wins
        ++newMonsterLevels;
        const std::string& marker = level <= 10 ? row->MonstName : row->LockMonstName;
        EXPECT_FALSE(drawn(marker).empty()) << level;
    }
    EXPECT_GT(newMonsterLevels, 0);
}

TEST_F(LevelSelectScreen, OpensOnThePageOfTheHighestClearedLevel) {
    struct Case {
        int stored;
        int page;
    };
    // The page is that of the level after the stored one: 19 leads to level 20 on page 1, 20 to
    // level 21 on page 2. From 80 on it is page 5, the last, so 200 goes no further.
    const Case cases[] = {{-1, 1}, {0, 1}, {19, 1}, {20, 2}, {45, 3}, {79, 4}, {80, 5}, {200, 5}};
    const float width = Director::getInstance()->getWinSize().width;
    for (const Case& c : cases) {
        eraseStore();
        if (c.stored >= 0) storeCleared(c.stored);
        LevelSelect* select = open();
        EXPECT_EQ(select->getCurrentPage(), c.page) << c.stored;
        EXPECT_FLOAT_EQ(containerX(), -(c.page - 1) * width) << c.stored;
    }
}

TEST_F(LevelSelectScreen, ADragSnapsToThePageWhoseMiddleThePlayerPassed) {
    const float width = Director::getInstance()->getWinSize().width;
    struct Case {
        float drag;
        int page;
    };
    // A drag of 0.51 of the width passes the middle and turns the page, 0.45 falls back. The drag
    // to the right starts on page 1, which has nothing before it.
    const Case cases[] = {{-0.51f * width, 2}, {-0.45f * width, 1}, {0.3f * width, 1}};
    for (const Case& c : cases) {
        LevelSelect* select = open();
        swipe(Vec2(700, 300), Vec2(700 + c.drag, 300));
        stepSeconds(0.3);
        EXPECT_EQ(select->getCurrentPage(), c.page) << c.drag;
        EXPECT_FLOAT_EQ(containerX(), -(c.page - 1) * width) << c.drag;
    }
}

TEST_F(LevelSelectScreen, SwipingOnFromTheLastMapPageReachesTheSkyPageAndNoFurther) {
    storeCleared(79);
    LevelSelect* select = open();
    // With 79 stored the screen opens on page 4. The first swipe reaches page 5 and the second
    // must leave it there.
    for (int swipes = 0; swipes < 2; ++swipes) {
        swipe(Vec2(700, 300), Vec2(100, 300));
        stepSeconds(0.3);
    }
    EXPECT_EQ(select->getCurrentPage(), 5);
    EXPECT_EQ(pageTotalText(), "hidden");
}

TEST_F(LevelSelectScreen, ThePageTotalCountsStarsUpToTheFirstLockedLevel) {
    storeCleared(2);
    storeStars(1, 3);
    storeStars(2, 2);
    storeStars(3, 1);
    storeStars(5, 3);  // beyond the lock: a stored count the player cannot have earned
    open();
    // 3 + 2 + 1 for levels 1 to 3, out of 20 levels times 3. Level 5 would have made it 9.
    EXPECT_EQ(pageTotalText(), "6/60");
}

TEST_F(LevelSelectScreen, AWonLevelOpensItsBestScoreWhoseStartButtonStartsIt) {
    storeCleared(4);
    storeStars(2, 2);
    GameMgr::saveLevelKillNum(2, 37);
    LevelSelect* select = open();
    tap(cellOf(2));
    ASSERT_NE(select->getBastScoreDialog(), nullptr);
    EXPECT_EQ(loadingScreen(), nullptr);
    stepSeconds(0.4);
    EXPECT_TRUE(shows("success_dialog_bg.png"));
    EXPECT_TRUE(shows("stars0.png"));

    Sprite* panel = select->getBastScorePanel();
    const Size size = panel->getContentSize();
    // The start button is found through the panel's own coordinates, 16% up from its lower edge,
    // so the tap follows the panel wherever it stands.
    tap(panel->convertToWorldSpace(Vec2(size.width / 2, size.height * 0.16f)));
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 2);
    EXPECT_NE(select->getBastScoreDialog(), nullptr) << "the dialog stays under the loading screen";
}

TEST_F(LevelSelectScreen, AfterATouchOutsideClosedTheBestScoreTheFirstBackKeyOnlyClearsItsMark) {
    LevelSelect* select = openBestScoreOfAWonLevel();
    tap(Vec2(20, 20));
    EXPECT_EQ(select->getBastScoreDialog(), nullptr);
    stepSeconds(0.4);
    EXPECT_FALSE(shows("success_dialog_bg.png"));

    // The touch that closed the dialog left a mark, and this key uses it up without leaving the
    // screen. The next key goes to the title; the menu key does the back key's work there.
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(LevelSelect::getLevelSelect(), select);
    pressKey(EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_NE(title(), nullptr);
}

TEST_F(LevelSelectScreen, TheBackKeyClosesAnOpenBestScoreBeforeItLeaves) {
    LevelSelect* select = openBestScoreOfAWonLevel();
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(select->getBastScoreDialog(), nullptr);
    EXPECT_EQ(LevelSelect::getLevelSelect(), select);
    // Closing by key leaves no mark, unlike closing by touch, so the second key leaves at once.
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_NE(title(), nullptr);
}

// On a 16:9 screen the design is 768 × 1365 and the panel sits higher than on 768 × 1024.
class TallLevelSelectScreen : public LevelSelectScreen {
protected:
    engine::Size frameSize() const override { return {768, 1365}; }
};

TEST_F(TallLevelSelectScreen, TheBestScoreClosesOnTouchesOutsideItsPanelWhereverThePanelIs) {
    storeCleared(4);
    storeStars(1, 1);
    LevelSelect* select = open();
    struct Case {
        Vec2 at;
        bool closes = false;
    };
    // The middle is at 682.5, so the inner points lie at 902.5 and 462.5. A touch at 300 is 382.5
    // below it here, but would be just 212 below the middle of a screen 1024 high.
    const float middle = 1365.0f / 2;
    const Case cases[] = {
        {Vec2(384, middle + 220), false},  // the panel's upper part
        {Vec2(384, middle - 220), false},  // its lower part
        {Vec2(384, 300), true},            // below it, where a 768 × 1024 panel would be
        {Vec2(700, middle), true},         // beside it
    };
    for (const Case& c : cases) {
        tap(cellOf(1));
        stepSeconds(0.4);
        ASSERT_NE(select->getBastScoreDialog(), nullptr);
        tap(c.at);
        EXPECT_EQ(select->getBastScoreDialog() == nullptr, c.closes) << c.at.y;
        // A case that leaves the dialog open must clear it, so that the next tap on the cell opens
        // a new one.
        if (select->getBastScoreDialog()) select->removeBastScoreDialog();
        stepSeconds(0.4);
    }
}

TEST_F(LevelSelectScreen, WithoutALifeTheOutOfLivesPanelSlidesInInsteadOfTheLevel) {
    struct Case {
        bool life = false;
        bool forever = false;
        bool starts = false;
    };
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        GameMgr::setPersionLife(c.life);
        GameMgr::setForeverLife(c.forever);
        // Restarts the wait for a life, so that none has come back with time when the cell is
        // tapped.
        Reborn::saveNewDeathTime();
        open();
        tap(cellOf(1));
        EXPECT_EQ(loadingScreen() != nullptr, c.starts) << c.life << c.forever;
        Reborn* panel = childOf<Reborn>(LevelSelect::getLevelSelect());
        ASSERT_EQ(panel != nullptr, !c.starts) << c.life << c.forever;
        if (!panel) continue;
        EXPECT_EQ(panel->getLocalZOrder(), 5);
        stepSeconds(0.4);
        EXPECT_FLOAT_EQ(panel->getPositionY(), Director::getInstance()->getWinSize().height / 2);
    }
}

TEST_F(LevelSelectScreen, ALifeThatCameBackWithTimeLetsTheLevelStart) {
    GameMgr::setPersionLife(false);
    Reborn::saveNewDeathTime();
    open();
    stepSeconds(Reborn::kLifeSeconds + 1);
    tap(cellOf(1));
    EXPECT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(childOf<Reborn>(LevelSelect::getLevelSelect()), nullptr);
}

TEST_F(LevelSelectScreen, TheSkyPageOpensOnlyAfterLevelEightyAndShowsTheNextLevelsDigits) {
    struct Case {
        int stored;
        bool open;
        const char* digits[3];
    };
    // Each picture name is a prefix for the place followed by the digit: no100 and 0, no10 and 8,
    // no1 and 5 make 085. With 79 stored the page is still shut and shows 081, its first level,
    // not 80.
    const Case cases[] = {{79, false, {"no1000.png", "no108.png", "no11.png"}},
                          {84, true, {"no1000.png", "no108.png", "no15.png"}}};
    for (const Case& c : cases) {
        storeCleared(c.stored);
        LevelSelect* select = open();
        if (select->getCurrentPage() != 5) {
            swipe(Vec2(700, 300), Vec2(100, 300));
            stepSeconds(0.3);
        }
        ASSERT_EQ(select->getCurrentPage(), 5);
        EXPECT_EQ(shows("skybutton_en.png"), c.open) << c.stored;
        for (const char* digit : c.digits) EXPECT_TRUE(shows(digit)) << c.stored << " " << digit;
    }

    const Size win = Director::getInstance()->getWinSize();
    // The screen of the last case, 84 stored, is still running, so the button starts level 85.
    tap(Vec2(win.width / 2, 80 + 45));
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 85);
}

TEST_F(LevelSelectScreen, TheBackButtonReturnsToANewTitle) {
    open();
    const Size win = Director::getInstance()->getWinSize();
    tap(Vec2(win.width - 100, 75));
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(LevelSelect::getLevelSelect(), nullptr);
}

TEST_F(LevelSelectScreen, TheChestCountsDownFourHoursFromItsLastOpening) {
    const int64_t now = LevelSelect::getSystemTime();
    // Packs the time as the store holds it, four bytes with the lowest first: 3600 becomes 10 0E
    // 00 00 in hex. A length of 3 drops the top byte and makes a blob of the wrong size.
    auto bytes = [](int64_t seconds, size_t length) {
        std::vector<unsigned char> data(length, 0);
        for (size_t i = 0; i < 4 && i < length; ++i) data[i] = static_cast<unsigned char>(seconds >> (8 * i));
        return Data(data);
    };
    struct Case {
        const char* what = nullptr;
        bool store = false;
        Data stored;
        const char* label = nullptr;
        const char* movement = nullptr;
    };
    // The wait is 14400 seconds. After 3600 of them 10800 are left, shown as 03:00:00; at 14400
    // the label is empty and the chest plays "stand". A time in the future or a blob of the wrong
    // length gives the full four hours.
    const Case cases[] = {
        {"never opened", false, Data(), "04:00:00", ""},
        {"a blob of the wrong length", true, bytes(now - 100, 3), "04:00:00", ""},
        {"opened an hour ago", true, bytes(now - 3600, 4), "03:00:00", ""},
        {"a second short of four hours", true, bytes(now - 14399, 4), "00:00:01", ""},
        {"opened in the future", true, bytes(now + 60, 4), "04:00:00", ""},
        {"four hours ago", true, bytes(now - 14400, 4), "", "stand"},
    };
    for (const Case& c : cases) {
        eraseStore();
        if (c.store) UserDefault::getInstance()->setDataForKey(SavedKeys::lastOpenBoxTime.name(), c.stored);
        LevelSelect* select = open();
        EXPECT_EQ(select->getChestTimerLabel()->getString(), c.label) << c.what;
        EXPECT_EQ(select->getChestAnimation()->getAnimation()->getCurrentMovementID(), c.movement) << c.what;
    }
    EXPECT_EQ(UserDefault::getInstance()->getDataForKey(SavedKeys::lastOpenBoxTime.name()).getSize(), 4u);
}

TEST_F(LevelSelectScreen, TheCountDownRunsWithTheClock) {
    LevelSelect* select = open();
    stepSeconds(61);
    // 14400 less 61 seconds is 14339, or 3 hours, 58 minutes and 59 seconds.
    EXPECT_EQ(select->getChestTimerLabel()->getString(), "03:58:59");
}

}  // namespace

// With the made dialog, in both languages: the best kill count is drawn at the made digits' own
// height, level with the words of its caption (the top half of the caption's picture) and to
// their right.
TEST_F(LevelSelectScreen, TheBestKillCountStandsReadableBesideItsCaption) {
    for (const char* stand_in : {"image/plist/accountDialog.plist", "image/plist/accountDialog.png"})
        std::filesystem::remove(writablePath() + stand_in);
    storeCleared(4);
    storeStars(2, 2);
    GameMgr::saveLevelKillNum(2, 137);
    for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
        SCOPED_TRACE(language == LANGUAGE_CHINESE ? "Chinese" : "English");
        Language::getInstance()->setLanguageIndex(language);
        LevelSelect* select = open();
        select->showBastScoreDialog(2);
        stepSeconds(0.4);
        Sprite* panel = select->getBastScorePanel();
        ASSERT_NE(panel, nullptr);
        const Label* kills = nullptr;
        const Sprite* caption = nullptr;
        const SpriteFrame* captionFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName(
            language == LANGUAGE_CHINESE ? "accountDialog_con_chinese.png" : "accountDialog_con_eng.png");
        for (Node* child : panel->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child); label && label->getString() == "137")
                kills = label;
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->isFrameDisplayed(captionFrame))
                caption = sprite;
        }
        ASSERT_NE(kills, nullptr);
        ASSERT_NE(caption, nullptr);
        const Rect number = kills->getBoundingBox();
        const Rect words = caption->getBoundingBox();
        EXPECT_GE(number.size.height, 28) << "the count is drawn too small to read";
        EXPECT_GE(number.getMidY(), words.getMidY()) << "the count stands below its caption's words";
        EXPECT_LE(number.getMidY(), words.getMaxY());
        EXPECT_GE(number.getMinX(), words.getMidX()) << "the count stands over its caption's words";
        select->removeBastScoreDialog();
    }
}
