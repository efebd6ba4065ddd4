// A seeded storm of input over a running battle: thousands of touches a second (many fingers,
// beginnings without ends and ends without beginnings, cancels, points far off the window, huge
// and not-a-number), the back key, the app leaving for the background and coming back, and the
// HUD's pause, shop, buddy and skill buttons pressed at random moments. The game must not crash
// (nor, in the sanitizer build, report anything), the level clock must stand still whenever a
// dialog or another screen covers the battle, and a player must always find the way back, by
// taps, to a running battle or to the title. Each seed is its own test case so that they run
// side by side.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "PlayTest.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"
#include "menus/Buddy.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Store.h"
#include "tools/Dialog.h"

using engine::Node;
using engine::Vec2;
namespace headless = engine::headless;

namespace {

struct StormCase {
    unsigned seed;
    int level;
};

std::ostream& operator<<(std::ostream& out, const StormCase& c) {
    return out << "seed " << c.seed << " level " << c.level;
}

constexpr double kStormSeconds = 120;
constexpr int kFingers = 12;
constexpr int kTouchesPerFrame = 40;  // 1,200 a second at 30 frames a second

// A dialog or a screen over the battle that has come and is not leaving: the loading screen,
// or one shown in full (every screen fades in as it comes and out as it leaves).
bool coversTheBattle(const Node* node) {
    if (dynamic_cast<const Loading*>(node)) return true;
    if ((dynamic_cast<const Dialog*>(node) || dynamic_cast<const Buddy*>(node) ||
         dynamic_cast<const Store*>(node)) &&
        node->isVisible() && node->getDisplayedOpacity() == 255)
        return true;
    for (const Node* child : node->getChildren())
        if (coversTheBattle(child)) return true;
    return false;
}

class Storm : public PlayTest, public ::testing::WithParamInterface<StormCase> {
protected:
    std::mt19937 chance;

    float draw() { return std::uniform_real_distribution<float>(0, 1)(chance); }
    int drawBelow(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); }

    Vec2 stormPoint() {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const float kind = draw();
        if (kind < 0.85f) return {draw() * win.width, draw() * win.height};
        if (kind < 0.93f) return {(draw() - 0.5f) * 20000, (draw() - 0.5f) * 20000};
        if (kind < 0.97f) return {draw() < 0.5f ? 1e30f : -1e30f, draw() * 3e38f};
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {draw() < 0.5f ? nan : draw() * win.width, nan};
    }

    static Node* firstButtonOf(engine::Menu* menu) {
        return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    }

    void pressAHudButton() {
        GameUI* hud = GameUI::getGameUI();
        if (!hud) return;
        const Node* buttons[] = {firstButtonOf(hud->getPauseMenu()), firstButtonOf(hud->getShopMenu()),
                                 firstButtonOf(hud->getBuddyMenu()), hud->getSkillItem()};
        if (const Node* button = buttons[drawBelow(4)]) {
            const engine::Size size = button->getContentSize();
            const Vec2 at = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
            headless::touchBegin(kFingers, at);
            player->step();
            headless::touchEnd(kFingers, at);
        }
    }

    void oneFrameOfStorm() {
        for (int i = 0; i < kTouchesPerFrame; ++i) {
            const int finger = drawBelow(kFingers);
            const float kind = draw();
            if (kind < 0.35f)
                headless::touchBegin(finger, stormPoint());
            else if (kind < 0.7f)
                headless::touchMove(finger, stormPoint());
            else if (kind < 0.92f)
                headless::touchEnd(finger, stormPoint());
            else
                headless::touchCancel(finger, stormPoint());
        }
        const float moment = draw();
        if (moment < 0.01f) {
            // On the bare title the back key ends the program, as it should.
            if (!onTheBareTitle()) player->pressBack();
        } else if (moment < 0.015f) {
            headless::enterBackground(app);
            player->step();
            headless::enterForeground(app);
        } else if (moment < 0.03f) {
            pressAHudButton();
        }
    }

    void liftEveryFinger() {
        for (int finger = 0; finger <= kFingers; ++finger) headless::touchCancel(finger, Vec2(1, 1));
        player->step();
    }

    // One frame of the storm, and the clock's rule over it.
    // A screen that starts to leave in a frame still shows in full at its end (its fade steps
    // from the next frame on), so a frame's clock is judged one frame later: it must not have
    // moved if the battle was covered before it, after it, and still is a frame on.
    struct CoveredFrame {
        const GameScene* scene = nullptr;
        float clockBefore = 0;
        float clockAfter = 0;
        std::string screen;
    };
    std::optional<CoveredFrame> m_judged;

    static bool battleCovered() {
        return ScriptedPlayer::battleScene() && GameMgr::isInstance() &&
               coversTheBattle(ScriptedPlayer::runningScene());
    }

    void stormFrame() {
        const GameScene* scene = ScriptedPlayer::battleScene();
        const bool coveredBefore = battleCovered();
        const float clockBefore = coveredBefore ? GameMgr::getInstance()->getGameOverTime() : 0;
        oneFrameOfStorm();
        player->step();
        const bool coveredAfter = battleCovered() && ScriptedPlayer::battleScene() == scene;
        if (m_judged && coveredAfter && m_judged->scene == scene) {
            EXPECT_EQ(m_judged->clockAfter, m_judged->clockBefore)
                << "the level clock ran under " << m_judged->screen;
        }
        m_judged.reset();
        if (coveredBefore && coveredAfter)
            m_judged = CoveredFrame{scene, clockBefore, GameMgr::getInstance()->getGameOverTime(),
                                    ScriptedPlayer::describeScreen()};
    }

    static bool inLoading() {
        std::function<bool(const Node*)> walk = [&](const Node* node) {
            if (dynamic_cast<const Loading*>(node)) return true;
            for (const Node* child : node->getChildren())
                if (walk(child)) return true;
            return false;
        };
        return ScriptedPlayer::runningScene() && walk(ScriptedPlayer::runningScene());
    }

    static bool onTheBareTitle() {
        const HomeScene* home = ScriptedPlayer::title();
        return home && home->getPopUpState() == HomeScene::POPUP_NONE && !LevelSelect::getLevelSelect();
    }

    // A running battle with nothing over it, or the bare title.
    static bool backInPlay() {
        if (ScriptedPlayer::title()) return onTheBareTitle();
        const GameScene* scene = ScriptedPlayer::battleScene();
        return scene && GameMgr::isInstance() && GameMgr::getInstance()->isGameIng() &&
               !scene->isBattleHeld() && !coversTheBattle(ScriptedPlayer::runningScene());
    }

    // What a player does to get back: closes what is open, leads on through the battle's
    // dialogs, leaves a result or the map for the title.
    bool findTheWayBack() {
        for (int look = 0; look < 120 && !backInPlay(); ++look) {
            if (Store* shop = Store::getstore(); shop && shop->getCloseButton()) {
                player->tapOn(shop->getCloseButton());
                player->stepSeconds(0.5);
            } else if (Buddy* buddies = ScriptedPlayer::buddyScreen()) {
                player->tapOn(buddies->getCloseButton());
                player->stepSeconds(0.5);
            } else if (LevelSelect* select = LevelSelect::getLevelSelect()) {
                player->tapOn(ScriptedPlayer::buttonShowing(select, "back.png"));
                player->stepSeconds(0.5);
            } else if (const GameScene* scene = ScriptedPlayer::battleScene();
                       scene && scene->getPopDialogNum() == GameScene::PopDialog_Result) {
                player->tapOn(
                    ScriptedPlayer::buttonTagged(ScriptedPlayer::topDialog(), ResultDialog::Tag_Select));
                player->stepSeconds(1);
            } else if (ScriptedPlayer::battleScene()) {
                player->playUntilStarted(2);
            } else {
                player->stepSeconds(0.5);
            }
        }
        return backInPlay();
    }
};

TEST_P(Storm, LeavesTheGameWholeTheClockStillUnderCoversAndAWayBack) {
    const StormCase c = GetParam();
    chance.seed(c.seed);
    launchToTitle();
    srand48(c.seed);
    GameMgr::resetGameData();
    SavedKeys::gameLevel.set(c.level - 1);
    SavedKeys::gold.set(5000);
    GameMgr::readGameData();
    ASSERT_TRUE(player->playFromTitle(c.level)) << ScriptedPlayer::describeScreen();
    ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    if (GameMgr::isBossLevel() && GameMgr::getGameLevelReal() % 20 != 0) {
        // The ground boss: into its drawing challenge first.
        ASSERT_TRUE(player->playUntil([] { return GameMgr::getInstance()->getGestureRecognize(); }, 120))
            << ScriptedPlayer::describeScreen();
    }

    // The storm's taps often leave the battle (the pause dialog's home, the map's back): the
    // player finds the way back and into the level again, and the storm goes on until it has
    // blown over the battle for its whole time.
    const int battleFrames = static_cast<int>(kStormSeconds * 30);
    int inBattle = 0, returns = 0;
    for (int frame = 0; inBattle < battleFrames && frame < 4 * battleFrames && !HasFailure(); ++frame) {
        if (!ScriptedPlayer::runningScene()) break;
        if (ScriptedPlayer::battleScene()) {
            ++inBattle;
        } else if (!LevelSelect::getLevelSelect() && ScriptedPlayer::title() && !inLoading()) {
            liftEveryFinger();
            ASSERT_TRUE(findTheWayBack()) << ScriptedPlayer::describeScreen();
            ASSERT_TRUE(player->playFromTitle(c.level)) << ScriptedPlayer::describeScreen();
            ++returns;
            continue;
        }
        stormFrame();
    }
    ASSERT_NE(ScriptedPlayer::runningScene(), nullptr) << "the program ended";
    EXPECT_GE(inBattle, battleFrames) << "the storm blew over the battle for its time";
    liftEveryFinger();
    EXPECT_TRUE(findTheWayBack()) << ScriptedPlayer::describeScreen();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm,
                         ::testing::Values(StormCase{11, 1}, StormCase{12, 10}, StormCase{13, 20},
                                           StormCase{14, 40}, StormCase{21, 1}, StormCase{22, 10},
                                           StormCase{23, 20}, StormCase{24, 40}),
                         [](const ::testing::TestParamInfo<StormCase>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
