// Taps on a grid over the screen on top change nothing beneath it: on every screen a run reaches
// (the title's dialogs, the level select and its best-score panel, the loading screen, the
// battle's dialogs and the screens over the battle), in both languages. A grid point on one of
// the top screen's own buttons is left out; a top screen that closes itself on a tap (the
// best-score panel outside its body) ends its grid. What is compared: which screens are up and
// their states, the battle's clock and state, and every saved key (those that change by
// themselves over the same frames without a tap are set aside).
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>

#include "PlayTest.h"
#include "ScreenTour.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "menus/Buddy.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "menus/Reborn.h"
#include "menus/Store.h"
#include "menus/TimeReward.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"

using engine::Node;
using engine::Vec2;

namespace {

using Store_ = std::map<std::string, std::string>;

Store_ savedStore() {
    Store_ rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(engine::UserDefault::getInstance()->getFilePath().c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM store", -1, &query, nullptr);
    while (query && sqlite3_step(query) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

bool within(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// The screens up beneath `top` and their states, in a line.
std::string screensBeneath(const Node* top) {
    std::ostringstream line;
    std::function<void(const Node*)> walk = [&](const Node* node) {
        if (node == top) return;
        if (dynamic_cast<const Dialog*>(node) || dynamic_cast<const LevelSelect*>(node) ||
            dynamic_cast<const Loading*>(node) || dynamic_cast<const Buddy*>(node) ||
            dynamic_cast<const Store*>(node) || dynamic_cast<const HomeScene*>(node) ||
            dynamic_cast<const GameScene*>(node))
            line << typeid(*node).name() << ' ';
        for (const Node* child : node->getChildren()) walk(child);
    };
    walk(ScriptedPlayer::runningScene());
    if (const HomeScene* home = ScriptedPlayer::title()) line << "title:" << home->getPopUpState() << ' ';
    if (const GameScene* scene = ScriptedPlayer::battleScene()) {
        line << "battle:" << scene->getPopDialogNum() << '/' << scene->isBattleHeld();
        if (GameMgr::isInstance())
            line << '/' << GameMgr::getInstance()->getGameState() << '/'
                 << GameMgr::getInstance()->getGameOverTime();
    }
    return line.str();
}

bool onOwnButton(const Node* top, const Vec2& at) {
    std::function<bool(const Node*)> walk = [&](const Node* node) {
        if (auto* item = dynamic_cast<const engine::MenuItem*>(node); item && item->isVisible()) {
            const engine::Rect box(Vec2::ZERO, item->getContentSize());
            // A finger's width around the button.
            const Vec2 local = item->convertToNodeSpace(at);
            if (engine::Rect(box.origin - Vec2(30, 30),
                             engine::Size(box.size.width + 60, box.size.height + 60))
                    .containsPoint(local))
                return true;
        }
        for (const Node* child : node->getChildren())
            if (walk(child)) return true;
        return false;
    };
    return walk(top);
}

class TapThrough : public PlayTest {
protected:
    // Taps a grid over `top`; fails at the first tap that changed what lies beneath. The grid
    // ends once `stillUp` says the top screen has closed (by default: once it has left).
    void tapGridOver(const char* visit, Node* top, const std::function<bool()>& stillUp = nullptr) {
        ASSERT_NE(top, nullptr) << visit << ": " << ScriptedPlayer::describeScreen();
        const engine::RefPtr<Node> keep(top);
        player->stepSeconds(0.4);  // arrived
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // What changes by itself over the frames a grid takes is no tap's doing.
        const Store_ before = savedStore();
        const int columns = 6, rows = 8;
        player->step(2 * columns * rows);
        Store_ moving;
        for (const auto& [key, value] : savedStore())
            if (before.count(key) == 0 || before.at(key) != value) moving[key] = value;
        int tapped = 0;
        visited.push_back(visit);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (!top->getParent() || !top->isRunning() || (stillUp && !stillUp())) return;
                const Vec2 at(win.width * (column + 0.5f) / columns, win.height * (row + 0.5f) / rows);
                if (onOwnButton(top, at)) continue;
                const std::string beneath = screensBeneath(top);
                Store_ store = savedStore();
                player->tap(at);
                if (!top->getParent() || (stillUp && !stillUp())) return;  // it closed itself
                EXPECT_EQ(screensBeneath(top), beneath) << visit << ": a tap at " << at.x << "," << at.y;
                Store_ after = savedStore();
                for (const auto& [key, value] : moving) {
                    store.erase(key);
                    after.erase(key);
                }
                EXPECT_EQ(after, store)
                    << visit << ": a tap at " << at.x << "," << at.y << " changed the store";
                if (HasFailure()) return;
                ++tapped;
            }
        }
        EXPECT_GT(tapped, 0) << visit;
    }

    void savedGameOnTitle(int cleared) {
        launchToTitle();
        GameMgr::resetGameData();
        SavedKeys::gameLevel.set(cleared);
        SavedKeys::gold.set(5000);
        GameMgr::readGameData();
    }
    std::string variant(const std::string& stem) const {
        return stem + (deviceLanguage() == LANGUAGE_CHINESE ? "_ch.png" : "_en.png");
    }
    static Dialog* titleDialog(int tag) {
        return dynamic_cast<Dialog*>(ScriptedPlayer::title()->getChildByTag(tag));
    }
    static Node* firstButtonOf(engine::Menu* menu) {
        return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    }

    void visitEveryScreen() {
        savedGameOnTitle(20);
        HomeScene* home = ScriptedPlayer::title();
        player->tapOn(ScriptedPlayer::buttonShowing(home, variant("hs_Button_Help")));
        tapGridOver("help over the title", titleDialog(HomeScene::kHelpDialogTag));
        player->pressBack();
        player->stepSeconds(0.5);
        player->tapOn(ScriptedPlayer::buttonShowing(home, "hs_SetUp.png"));
        tapGridOver("settings over the title", titleDialog(HomeScene::kSettingsDialogTag));
        player->pressBack();
        player->stepSeconds(0.5);

        player->tapOn(home->getPlayButton());
        player->step(2);
        tapGridOver("level select over the title", LevelSelect::getLevelSelect());
        LevelSelect* select = LevelSelect::getLevelSelect();
        ASSERT_NE(select, nullptr);
        // The map opens on the second page, whose first cell is the second map's first level;
        // a star on it opens its best score first.
        GameMgr::saveLevelStar(21, 3);
        player->tap(Vec2(engine::Director::getInstance()->getWinSize().width * 0.238f,
                         engine::Director::getInstance()->getWinSize().height * 0.75f));
        Node* bestScore = select->getBastScoreDialog();
        tapGridOver("best score over the level select", bestScore,
                    [select, bestScore] { return select->getBastScoreDialog() == bestScore; });
        // Its grid closed it with a tap outside; opened again for its start button.
        player->stepSeconds(0.5);
        if (!select->getBastScoreDialog()) select->showBastScoreDialog(21);
        player->stepSeconds(0.4);
        ASSERT_NE(select->getBastScoreDialog(), nullptr) << ScriptedPlayer::describeScreen();
        player->tapOn(
            ScriptedPlayer::buttonTagged(select->getBastScoreDialog(), LevelSelect::kStartButtonTag));
        Node* loading = nullptr;
        for (Node* child : select->getChildren())
            if (dynamic_cast<Loading*>(child)) loading = child;
        tapGridOver("loading over the level select", loading);
        ASSERT_TRUE(player->waitForBattle(nullptr));
        player->stepSeconds(1);
        tapGridOver("introduction over the battle", ScriptedPlayer::topDialog());
        ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
        player->stepSeconds(1.5);
        GameUI* hud = GameUI::getGameUI();

        player->tapOn(firstButtonOf(hud->getPauseMenu()));
        tapGridOver("pause over the battle", ScriptedPlayer::topDialog());
        player->pressBack();
        player->stepSeconds(0.5);

        player->tapOn(firstButtonOf(hud->getShopMenu()));
        tapGridOver("shop over the battle", Store::getstore());
        player->pressBack();
        player->stepSeconds(0.5);

        player->tapOn(firstButtonOf(hud->getBuddyMenu()));
        tapGridOver("buddies over the battle", ScriptedPlayer::buddyScreen());
        while (Buddy* buddies = ScriptedPlayer::buddyScreen()) {
            player->tapOn(buddies->getCloseButton());
            player->stepSeconds(0.5);
        }

        ASSERT_NE(player->idleLevel(), ScriptedPlayer::Outcome::Stuck) << ScriptedPlayer::describeScreen();
        tapGridOver("result over the battle", ScriptedPlayer::topDialog());
        EXPECT_EQ(visited.size(), 10u) << "every visit reached its screen";
    }

    std::vector<std::string> visited;
};

// The node of the screen in front when something covers another screen; null when the screen in
// front is the title or the battle itself, which have nothing beneath.
template <class T>
T* lastBelow(Node* root) {
    T* found = nullptr;
    std::function<void(Node*)> walk = [&](Node* node) {
        if (auto* match = dynamic_cast<T*>(node)) found = match;
        for (Node* child : node->getChildren()) walk(child);
    };
    if (root) walk(root);
    return found;
}

Node* coveringScreen() {
    engine::Scene* scene = ScriptedPlayer::runningScene();
    if (Login* account = Login::getInstance(); account && account->getParent()) return account;
    if (Store* shop = Store::getstore()) return shop;
    if (Reborn* lives = Reborn::getInstance()) return lives;
    if (Buddy* buddies = lastBelow<Buddy>(scene)) return buddies;
    if (Loading* loading = lastBelow<Loading>(scene)) return loading;
    if (LevelSelect* select = LevelSelect::getLevelSelect(); select && select->isRunning()) {
        if (TimeReward* chest = lastBelow<TimeReward>(select)) return chest;
        if (select->getBastScoreDialog()) return select->getBastScoreDialog();
        return ScriptedPlayer::title() ? select : nullptr;
    }
    if (ScriptedPlayer::battleScene()) return ScriptedPlayer::topDialog();
    if (HomeScene* home = ScriptedPlayer::title()) return lastBelow<Dialog>(home);
    return nullptr;
}

class TapThroughInChinese : public TapThrough {
protected:
    LanguageIndex deviceLanguage() const override { return LANGUAGE_CHINESE; }
};

TEST_F(TapThrough, NoTapOverTheTopScreenReachesWhatLiesBeneath) {
    visitEveryScreen();
}

TEST_F(TapThroughInChinese, NoTapOverTheTopScreenReachesWhatLiesBeneath) {
    visitEveryScreen();
}

// The same over every screen of the screen tour that covers another, as far as the tour leads
// on after the grids' taps. A screen a tap outside its body closes (the best score) is left out
// here: the tour goes on from it.
class TapThroughTheTour : public TapThrough, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    LanguageIndex deviceLanguage() const override { return GetParam(); }
};

TEST_P(TapThroughTheTour, NoTapOverAScreenOfTheTourReachesWhatLiesBeneath) {
    launchToTitle();
    int covering = 0;
    std::string passed;
    for (const ScreenVisit& visit : screenTour()) {
        // The grids' own taps on a screen (a row chosen in the shop, time waited on the panels)
        // can leave the game where the tour's next move no longer leads: the tour ends there.
        if (!visit.bringThere(*player)) {
            std::printf("the tour ends before %s, after: %s\n", visit.screen.c_str(), passed.c_str());
            break;
        }
        passed += visit.screen + (coveringScreen() ? "* " : " ");
        if (visit.screen == "best score") continue;
        if (Node* top = coveringScreen()) {
            ++covering;
            tapGridOver(visit.screen.c_str(), top);
            if (HasFailure()) return;
        }
    }
    EXPECT_GE(covering, 12) << passed;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TapThroughTheTour,
                         ::testing::Values(LANGUAGE_CHINESE, LANGUAGE_ENGLISH),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             return std::string(info.param == LANGUAGE_CHINESE ? "Chinese" : "English");
                         });

}  // namespace
