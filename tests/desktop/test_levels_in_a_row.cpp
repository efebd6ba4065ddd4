// Five levels in a row in the real window: from the title, on by the result's next button, then
// from the title again through a won level's best-score panel. The window fixture fails the test
// on any placeholder drawn in any frame and on any picture the log says is missing; the second
// battle of the run is kept as a screenshot for a person to look at.
//
// The scripted player plays, so the host is the recording one whose interstitials it answers:
// the desktop host's advertisement overlays are not what this test is about.
#include <gtest/gtest.h>

#include <memory>

#include "ScriptedPlayer.h"
#include "game_window.h"
#include "host/RecordingHost.h"
#include "screen_check.h"

namespace {

class LevelsInARow : public desktop_test::GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        host.reset();
        recording = std::make_unique<host::RecordingHost>();
        player = std::make_unique<ScriptedPlayer>(*recording, kFrame);
        ASSERT_TRUE(
            player->learnStrokes(std::string(LANTERN_FIXTURES_DIR) + "/gesture/unistroke-human-s02-s04.txt"));
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        player.reset();
        recording.reset();
    }

    void win(int level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(GameMgr::getGameLevelReal(), level);
        ASSERT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
        player->stepSeconds(1.5);  // the result's stars have played in
    }

    std::unique_ptr<host::RecordingHost> recording;
    std::unique_ptr<ScriptedPlayer> player;
};

TEST_F(LevelsInARow, FiveLevelsDrawNoPlaceholderInTheWindow) {
    SKIP_WITHOUT_DISPLAY();
    launchToTitle(-1);  // no saved game: the play button starts a new one at level 1
    ASSERT_TRUE(player->playFromTitle()) << ScriptedPlayer::describeScreen();
    win(1);
    ASSERT_TRUE(player->nextLevel());

    ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    player->stepSeconds(3);
    desktop_test::expectReadable(desktop_test::shootScreen(view, "second_battle"));
    win(2);
    ASSERT_TRUE(player->nextLevel());
    win(3);
    desktop_test::expectReadable(desktop_test::shootScreen(view, "third_result"));

    ASSERT_TRUE(player->toLevelSelect()) << ScriptedPlayer::describeScreen();
    player->stepSeconds(0.5);
    player->pressBack();
    ASSERT_TRUE(player->stepUntil([] { return ScriptedPlayer::title() != nullptr; }, 3));
    player->stepSeconds(3);
    desktop_test::expectReadable(desktop_test::shootScreen(view, "title_after_three_levels"));

    ASSERT_TRUE(player->playFromTitle(2)) << ScriptedPlayer::describeScreen();
    win(2);
    desktop_test::expectReadable(desktop_test::shootScreen(view, "result_after_best_score"));
    ASSERT_TRUE(player->nextLevel());
    win(3);
}

}  // namespace
