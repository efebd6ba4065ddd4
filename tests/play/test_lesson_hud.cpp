// The HUD's buttons while the new-monster lesson holds the battle, as a saved game that has
// cleared level 10 meets level 11's lesson: the shop opens above the lesson's panel, whose
// swallowing listener would otherwise take the shop's touches, and closes back into the lesson;
// the pause and buddy buttons do nothing while the level's clock has not run; a tap on a button
// while a line is on screen is the panel's. Whatever was tapped, the player then finishes the
// lesson and the level starts.
#include <string>

#include "PlayTest.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/StoryDialog.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"
#include "menus/Buddy.h"
#include "menus/Store.h"

using namespace engine;

namespace {

constexpr int LESSON_LEVEL = 11;

// What the lesson shows when the button is tapped. Opening: the finger goes down on the
// button just as the level comes up and lifts once the first line is on screen.
enum class Shown { Opening, Line, KillOrder };
enum class Outcome { ShopOverTheLesson, Nothing, PageTurned };

struct ButtonCase {
    const char* name;
    Menu* (GameUI::*menu)() const;
    Shown shown;
    Outcome outcome;
};

class LessonHudButtons : public PlayTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    static NewEnemyIntroduce* lesson() { return NewEnemyIntroduce::getInstance(); }
    static bool buddyPanelOpen() {
        for (const Node* child : ScriptedPlayer::runningScene()->getChildren())
            if (dynamic_cast<const Buddy*>(child)) return true;
        return false;
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // The last frame drew a quad of `later` after every quad of `earlier` (textures by the end
    // of their path).
    static bool drawnOver(const std::string& later, const std::string& earlier) {
        int lastEarlier = -1, lastLater = -1, index = 0;
        for (const RenderCommand& command : headless::drawnCommands()) {
            if (command.type == RenderCommand::Type::SpriteQuad && command.opacity > 0) {
                if (endsWith(command.texture, earlier)) lastEarlier = index;
                if (endsWith(command.texture, later)) lastLater = index;
            }
            ++index;
        }
        return lastLater >= 0 && lastLater > lastEarlier;
    }

    static Vec2 centreOf(const Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Level 11 entered from the title of a game saved at 10.
    void enterTheLevel() {
        launchToTitle();
        GameMgr::resetGameData();
        SavedKeys::gameLevel.set(LESSON_LEVEL - 1);
        GameMgr::readGameData();
        ASSERT_TRUE(player->playFromTitle(LESSON_LEVEL)) << ScriptedPlayer::describeScreen();
        ASSERT_EQ(GameMgr::getGameLevelReal(), LESSON_LEVEL);
        ASSERT_TRUE(NewEnemyIntroduce::isInstance()) << "level 11 brings a new monster with its lesson";
    }
    static bool lineShown() { return lesson() && lesson()->getDialog(); }
    void waitForTheFirstLine() { ASSERT_TRUE(player->stepUntil(lineShown, 3)); }
    // Taps the panel until it gives the kill order.
    void readTheLines() {
        for (int taps = 0; taps < 12 && lesson()->getStep() < NewEnemyIntroduce::Step_KillOrder; ++taps)
            player->tap(Vec2(100, 50));
        ASSERT_EQ(lesson()->getStep(), NewEnemyIntroduce::Step_KillOrder);
    }
};

TEST_P(LessonHudButtons, NeverLeaveThePlayerStuck) {
    const ButtonCase& c = GetParam();
    enterTheLevel();
    const Vec2 button = centreOf((GameUI::getGameUI()->*c.menu)()->getChildren().front());
    if (c.shown == Shown::Opening) {
        ASSERT_FALSE(lineShown());
        headless::touchBegin(0, button);
    }
    waitForTheFirstLine();
    if (c.shown == Shown::KillOrder) readTheLines();
    const StoryDialog* panel = lesson()->getDialog();
    const int stepBefore = lesson()->getStep();
    GameScene* scene = GameScene::getGameScene();

    if (c.shown == Shown::Opening) {
        headless::touchEnd(0, button);
        player->step();
    } else {
        player->tap(button);
    }

    switch (c.outcome) {
        case Outcome::ShopOverTheLesson: {
            Store* store = Store::getstore();
            ASSERT_NE(store, nullptr) << ScriptedPlayer::describeScreen();
            EXPECT_TRUE(GameMgr::getInstance()->isPauseIng());
            player->stepSeconds(0.5);  // popped in
            EXPECT_TRUE(drawnOver("image/png/package_bg.png", "image/plist/story.png"))
                << "the shop is drawn over the lesson's panel";
            player->tapOn(store->getCloseButton());
            player->stepSeconds(0.5);
            EXPECT_EQ(Store::getstore(), nullptr) << "the close button answers";
            ASSERT_TRUE(NewEnemyIntroduce::isInstance());
            EXPECT_EQ(lesson()->getDialog(), panel) << "back in the lesson where it was";
            EXPECT_EQ(lesson()->getStep(), stepBefore);
            EXPECT_TRUE(GameMgr::getInstance()->isGameIng());
            EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_None);
            break;
        }
        case Outcome::Nothing:
            EXPECT_EQ(lesson()->getDialog(), panel);
            EXPECT_EQ(lesson()->getStep(), stepBefore);
            break;
        case Outcome::PageTurned:
            EXPECT_EQ(lesson()->getStep(), stepBefore + 1) << "the tap went to the panel";
            break;
    }
    if (c.outcome != Outcome::ShopOverTheLesson) {
        EXPECT_EQ(Store::getstore(), nullptr);
        EXPECT_EQ(scene->getPauseDialog(), nullptr);
        EXPECT_FALSE(buddyPanelOpen());
        EXPECT_TRUE(GameMgr::getInstance()->isGameIng());
        EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_None);
    }

    ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    EXPECT_FALSE(NewEnemyIntroduce::isInstance());
    EXPECT_TRUE(GameMgr::getNewEnemyIntroduce(GameMgr::getGameLevel()));
}

INSTANTIATE_TEST_SUITE_P(
    DuringTheLesson, LessonHudButtons,
    ::testing::Values(
        ButtonCase{"ShopAsTheLessonOpens", &GameUI::getShopMenu, Shown::Opening, Outcome::ShopOverTheLesson},
        ButtonCase{"PauseAsTheLessonOpens", &GameUI::getPauseMenu, Shown::Opening, Outcome::Nothing},
        ButtonCase{"BuddyAsTheLessonOpens", &GameUI::getBuddyMenu, Shown::Opening, Outcome::Nothing},
        ButtonCase{"ShopAtTheKillOrder", &GameUI::getShopMenu, Shown::KillOrder, Outcome::ShopOverTheLesson},
        ButtonCase{"PauseAtTheKillOrder", &GameUI::getPauseMenu, Shown::KillOrder, Outcome::Nothing},
        ButtonCase{"BuddyAtTheKillOrder", &GameUI::getBuddyMenu, Shown::KillOrder, Outcome::Nothing},
        ButtonCase{"ShopOverALine", &GameUI::getShopMenu, Shown::Line, Outcome::PageTurned},
        ButtonCase{"PauseOverALine", &GameUI::getPauseMenu, Shown::Line, Outcome::PageTurned},
        ButtonCase{"BuddyOverALine", &GameUI::getBuddyMenu, Shown::Line, Outcome::PageTurned}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
