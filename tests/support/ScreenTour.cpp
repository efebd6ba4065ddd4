#include "ScreenTour.h"

#include "ScreenNames.h"
#include "ScriptedPlayer.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"
#include "host/RecordingHost.h"
#include "menus/Buddy.h"
#include "menus/Help.h"
#include "menus/HelpTable.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Reborn.h"
#include "menus/SetUp.h"
#include "menus/Store.h"

using namespace engine;

namespace {

// The level whose boss asks for drawings on the ground, the first map's sky boss, and the
// buddy whose cards the returning player holds.
constexpr int GROUND_BOSS_LEVEL = 10;
constexpr int SKY_BOSS_LEVEL = 20;
constexpr int LEVEL_LOST = 11;
constexpr int BUDDY = 3900;
constexpr int BUDDY_CARDS = 10;
// The sky page opens once this many levels are cleared.
constexpr int SKY_PAGE_LEVEL = 80;

bool inFront(const std::string& screen) {
    return screenInFront() == screen;
}

// Steps until `screen` is in front, then lets it settle; false when it did not come.
bool waitFor(ScriptedPlayer& player, const std::string& screen, double seconds = 3) {
    if (!player.stepUntil([&screen] { return inFront(screen); }, seconds)) return false;
    player.waitForDialog();
    player.stepSeconds(0.5);
    return inFront(screen);
}

MenuItem* titleButton(const std::string& stem) {
    return ScriptedPlayer::buttonShowing(ScriptedPlayer::title(),
                                         languageVariant(stem, "_ch.png", "_en.png"));
}

::SetUp* settings() {
    HomeScene* home = ScriptedPlayer::title();
    return home ? dynamic_cast<::SetUp*>(home->getChildByTag(HomeScene::kSettingsDialogTag)) : nullptr;
}

Help* help() {
    HomeScene* home = ScriptedPlayer::title();
    return home ? dynamic_cast<Help*>(home->getChildByTag(HomeScene::kHelpDialogTag)) : nullptr;
}

MenuItem* resultButton(int tag) {
    return ScriptedPlayer::buttonTagged(ScriptedPlayer::topDialog(), tag);
}

// A HUD button (each sits alone in its menu).
Node* hudButton(Menu* (GameUI::*menu)() const) {
    GameUI* hud = GameUI::getGameUI();
    Menu* holder = hud ? (hud->*menu)() : nullptr;
    return holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
}

// Through a loading screen in front into the battle it loads.
bool throughLoading(ScriptedPlayer& player) {
    return !inFront("loading") || player.waitForBattle(ScriptedPlayer::battleScene());
}

// The battle, running with nothing over it and its HUD buttons awake.
bool battleRunning(ScriptedPlayer& player) {
    if (!player.playUntilStarted()) return false;
    player.stepSeconds(1.5);
    return inFront("battle");
}

// Plays the running level to its won result, then Next into the following one.
bool winAndNext(ScriptedPlayer& player) {
    return player.playLevel() == ScriptedPlayer::Outcome::Won && player.nextLevel();
}

// From the title's play button with a saved game: the level select over the title.
bool openLevelSelect(ScriptedPlayer& player) {
    if (!ScriptedPlayer::title()) return false;
    player.tapOn(ScriptedPlayer::title()->getPlayButton());
    return player.stepUntil([] { return LevelSelect::getLevelSelect() != nullptr; }, 3);
}

// Back to the title from the level select (a best score closed by a touch beside it takes the
// first back key for itself).
bool backToTitle(ScriptedPlayer& player) {
    auto atTitle = [] { return ScriptedPlayer::title() != nullptr && !LevelSelect::getLevelSelect(); };
    for (int presses = 0; presses < 2 && !atTitle(); ++presses) {
        player.pressBack();
        player.stepUntil(atTitle, 1.5);
    }
    player.stepSeconds(1);
    return atTitle();
}

// The returning player's save: `cleared` levels won, `cards` cards of the buddy.
void storeSave(int cleared, int cards) {
    GameMgr::resetGameData();
    SavedKeys::gameLevel.set(cleared);
    SavedKeys::buddy[BUDDY].set(cards);
    GameMgr::readGameData();
    BuddyMgr::getInstance()->refreshData();
}

void addTitleVisits(std::vector<ScreenVisit>& tour) {
    tour.push_back({"title", [](ScriptedPlayer& p) {
                        // The store answers the products the title asked for.
                        p.host().answerStoreProducts();
                        p.host().answerRequestResult(0);
                        p.step();
                        return inFront("title");
                    }});
    tour.push_back({"help page 1", [](ScriptedPlayer& p) {
                        p.tapOn(titleButton("hs_Button_Help"));
                        return waitFor(p, "help page 1");
                    }});
    // As many pages as the help dialog reads from the design data.
    const int pages = static_cast<int>(HelpTable::read().size());
    for (int page = 2; page <= pages; ++page) {
        const std::string screen = "help page " + std::to_string(page);
        tour.push_back({screen, [screen](ScriptedPlayer& p) {
                            if (!help()) return false;
                            p.tapOn(help()->getNextButton());
                            return waitFor(p, screen);
                        }});
    }
    tour.push_back({"settings", [](ScriptedPlayer& p) {
                        if (help()) p.tapOn(help()->getCloseButton());
                        p.stepSeconds(0.5);
                        p.tapOn(ScriptedPlayer::buttonShowing(ScriptedPlayer::title(), "hs_SetUp.png"));
                        return waitFor(p, "settings");
                    }});
    tour.push_back({"language chooser", [](ScriptedPlayer& p) {
                        if (!settings()) return false;
                        p.tapOn(settings()->getLanguageButton());
                        return waitFor(p, "language chooser");
                    }});
    tour.push_back({"account dialog", [](ScriptedPlayer& p) {
                        // The language in use, chosen again, closes the settings.
                        if (!settings()) return false;
                        const bool chinese = Language::getInstance()->isChinese();
                        p.tapOn(chinese ? settings()->getChineseButton() : settings()->getEnglishButton());
                        p.stepSeconds(0.5);
                        p.tapOn(ScriptedPlayer::title()->getRecoveryButton());
                        return waitFor(p, "account dialog");
                    }});
}

void addFirstLevelsVisits(std::vector<ScreenVisit>& tour) {
    tour.push_back({"loading", [](ScriptedPlayer& p) {
                        p.pressBack();  // the account dialog
                        p.stepSeconds(0.5);
                        if (!ScriptedPlayer::title()) return false;
                        p.tapOn(ScriptedPlayer::title()->getPlayButton());
                        return p.stepUntil([] { return inFront("loading"); }, 3);
                    }});
    // Level 1 shows what a new game shows first, in this order.
    for (const char* screen : {"story pictures", "introduction", "count-down", "battle", "lesson", "guide 1",
                               "guide 2", "level-up", "mission review", "result won"})
        tour.push_back(
            {screen, [screen](ScriptedPlayer& p) { return throughLoading(p) && p.playUntilScreen(screen); }});
    tour.push_back({"loading", [](ScriptedPlayer& p) {
                        p.tapOn(resultButton(ResultDialog::Tag_Next));
                        return p.stepUntil([] { return inFront("loading"); }, 5);
                    }});
    tour.push_back(
        {"lesson", [](ScriptedPlayer& p) { return throughLoading(p) && p.playUntilScreen("lesson"); }});
    tour.push_back({"guide 3", [](ScriptedPlayer& p) { return p.playUntilScreen("guide 3"); }});
    tour.push_back({"pause", [](ScriptedPlayer& p) {
                        if (!battleRunning(p)) return false;
                        p.tapOn(hudButton(&GameUI::getPauseMenu));
                        return waitFor(p, "pause");
                    }});
    tour.push_back({"shop over battle", [](ScriptedPlayer& p) {
                        p.tapOn(GameScene::getGameScene()->getContinueItem());
                        if (!battleRunning(p)) return false;
                        p.tapOn(hudButton(&GameUI::getShopMenu));
                        return waitFor(p, "shop over battle");
                    }});
    tour.push_back({"result won", [](ScriptedPlayer& p) {
                        if (Store* store = Store::getstore()) p.tapOn(store->getCloseButton());
                        p.stepSeconds(0.5);
                        return p.playUntilScreen("result won");
                    }});
    tour.push_back({"fever banner", [](ScriptedPlayer& p) {
                        // Keys come with play: the levels go on by Next until a fever starts.
                        while (GameMgr::getGameLevelReal() < GROUND_BOSS_LEVEL) {
                            if (!p.nextLevel()) return false;
                            if (p.playUntilScreen("fever banner")) return true;
                            if (!inFront("result won")) return false;
                        }
                        return false;
                    }});
    tour.push_back({"drawing challenge ground boss", [](ScriptedPlayer& p) {
                        while (GameMgr::getGameLevelReal() < GROUND_BOSS_LEVEL)
                            if (!winAndNext(p)) return false;
                        return p.playUntilScreen("drawing challenge ground boss");
                    }});
}

void addLossVisits(std::vector<ScreenVisit>& tour) {
    tour.push_back({"result lost", [](ScriptedPlayer& p) {
                        while (GameMgr::getGameLevelReal() < LEVEL_LOST)
                            if (!winAndNext(p)) return false;
                        // Its opening (a lesson is won by a kill) played, then left alone.
                        return p.playUntilStarted() && p.idleLevel() == ScriptedPlayer::Outcome::Lost &&
                               inFront("result lost");
                    }});
    tour.push_back({"shop over result", [](ScriptedPlayer& p) {
                        p.tapOn(resultButton(ResultDialog::Tag_Shop));
                        return waitFor(p, "shop over result");
                    }});
    tour.push_back({"out of lives", [](ScriptedPlayer& p) {
                        if (Store* store = Store::getstore()) p.tapOn(store->getCloseButton());
                        p.stepSeconds(0.5);
                        p.tapOn(resultButton(ResultDialog::Tag_Repeat));
                        return waitFor(p, "out of lives");
                    }});
    tour.push_back({"out of lives", [](ScriptedPlayer& p) {
                        // Unlimited lives bought, and the purchase failing: its tip shows for a second.
                        Reborn* lives = Reborn::getInstance();
                        if (!lives || !lives->getBuyButton()) return false;
                        p.tapOn(lives->getBuyButton());
                        p.host().answerPaymentResult(1);
                        p.step(2);
                        return Reborn::getInstance() && Reborn::getInstance()->getResultTip() &&
                               inFront("out of lives");
                    }});
    tour.push_back({"result won", [](ScriptedPlayer& p) {
                        // The life comes back within five minutes and the repeat starts by itself.
                        const GameScene* lostOn = GameScene::getGameScene();
                        if (!p.waitUntil([] { return GameMgr::getPersionLife(); }, Reborn::kLifeSeconds + 3))
                            return false;
                        return p.waitForBattle(lostOn) && p.playUntilScreen("result won");
                    }});
}

void addLevelSelectVisits(std::vector<ScreenVisit>& tour) {
    tour.push_back({"level select map page", [](ScriptedPlayer& p) {
                        return p.toLevelSelect() && waitFor(p, "level select map page");
                    }});
    tour.push_back({"best score", [](ScriptedPlayer& p) {
                        // The first page's first cell: level 1, won.
                        if (LevelSelect* select = LevelSelect::getLevelSelect();
                            select && select->getCurrentPage() != 1)
                            p.swipe(Vec2(100, 300), Vec2(700, 300));
                        const Size win = Director::getInstance()->getWinSize();
                        p.tap(Vec2(win.width * 0.238f, win.height * 0.75f));
                        return waitFor(p, "best score");
                    }});
    tour.push_back({"treasure chest", [](ScriptedPlayer& p) {
                        p.tap(Vec2(20, 20));  // beside the best score closes it
                        p.stepSeconds(0.5);
                        // Four hours on, in one frame: the game left open, or come back to.
                        engine::headless::stepFrame(LevelSelect::kChestSeconds);
                        p.step();
                        LevelSelect* select = LevelSelect::getLevelSelect();
                        if (!select) return false;
                        p.tapOn(select->getChestAnimation());
                        // The reward arrives after a little over two seconds.
                        p.stepSeconds(2.5);
                        return inFront("treasure chest");
                    }});
    tour.push_back({"level select map page", [](ScriptedPlayer& p) {
                        const Size win = Director::getInstance()->getWinSize();
                        p.tap(Vec2(win.width / 2, win.height / 4));  // closes the reward
                        p.stepSeconds(0.5);
                        p.swipe(Vec2(700, 300), Vec2(100, 300));
                        return waitFor(p, "level select map page");
                    }});
}

void addReturningPlayerVisits(std::vector<ScreenVisit>& tour) {
    tour.push_back({"drawing challenge sky boss", [](ScriptedPlayer& p) {
                        if (!backToTitle(p)) return false;
                        storeSave(SKY_BOSS_LEVEL - 1, BUDDY_CARDS);
                        return p.playFromTitle(SKY_BOSS_LEVEL) &&
                               p.playUntilScreen("drawing challenge sky boss");
                    }});
    tour.push_back({"buddy", [](ScriptedPlayer& p) {
                        if (!p.stepUntil([] { return inFront("battle"); }, 30)) return false;
                        p.stepSeconds(0.5);
                        p.tapOn(hudButton(&GameUI::getBuddyMenu));
                        return waitFor(p, "buddy");
                    }});
    tour.push_back({"buddy detail", [](ScriptedPlayer& p) {
                        Buddy* buddies = nullptr;
                        for (Node* child : ScriptedPlayer::runningScene()->getChildren())
                            if (auto* found = dynamic_cast<Buddy*>(child)) buddies = found;
                        if (!buddies) return false;
                        // The card of the buddy whose cards are held, on its page: two columns
                        // of three rows.
                        const std::vector<BuddyItem>& table = BuddyMgr::getInstance()->getBuddyDatas();
                        int index = 0;
                        while (index < static_cast<int>(table.size()) && table[index].id != BUDDY) ++index;
                        for (int turns = 0;
                             turns < 5 && buddies->getPageIndex() != index / Buddy::kCardsPerPage; ++turns) {
                            p.tapOn(buddies->getPageIndex() < index / Buddy::kCardsPerPage
                                        ? buddies->getNextButton()
                                        : buddies->getPreviousButton());
                            p.stepSeconds(0.3);
                        }
                        const int inPage = index % Buddy::kCardsPerPage;
                        const int column = inPage % 2, row = inPage / 2;
                        const Vec2 card(
                            250 + 175 * static_cast<float>(column),
                            buddies->getContentSize().height - 200 - 200 * static_cast<float>(row) + 15);
                        p.tap(buddies->convertToWorldSpace(card));
                        return waitFor(p, "buddy detail");
                    }});
    tour.push_back({"level select sky page", [](ScriptedPlayer& p) {
                        for (Node* child : ScriptedPlayer::runningScene()->getChildren())
                            if (auto* buddies = dynamic_cast<Buddy*>(child))
                                p.tapOn(buddies->getCloseButton());
                        // Won or lost, its result leads to the level select.
                        if (p.playLevel() == ScriptedPlayer::Outcome::Stuck || !p.toLevelSelect() ||
                            !backToTitle(p))
                            return false;
                        storeSave(SKY_PAGE_LEVEL, BUDDY_CARDS);
                        if (!openLevelSelect(p)) return false;
                        for (int swipes = 0;
                             swipes < LevelSelect::kPageCount && !inFront("level select sky page"); ++swipes)
                            p.swipe(Vec2(700, 300), Vec2(100, 300));
                        return waitFor(p, "level select sky page");
                    }});
}

}  // namespace

std::vector<ScreenVisit> screenTour() {
    std::vector<ScreenVisit> tour;
    addTitleVisits(tour);
    addFirstLevelsVisits(tour);
    addLossVisits(tour);
    addLevelSelectVisits(tour);
    addReturningPlayerVisits(tour);
    return tour;
}
