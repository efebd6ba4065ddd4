// The sky boss, as a saved game that has cleared the first map's other levels meets it: taps
// reach it while the sky is open, its hp gates ask for patterns, and people's strokes win them.
#include "PlayTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"

namespace {

constexpr int SKY_BOSS_LEVEL = 20;

class SkyBoss : public PlayTest {};

TEST_F(SkyBoss, IsBeatenByTappingItAndDrawingWhatItAsks) {
    launchToTitle();
    GameMgr::resetGameData();
    SavedKeys::gameLevel.set(SKY_BOSS_LEVEL - 1);
    GameMgr::readGameData();
    ASSERT_TRUE(player->playFromTitle(SKY_BOSS_LEVEL)) << ScriptedPlayer::describeScreen();
    ASSERT_EQ(GameMgr::getGameLevelReal(), SKY_BOSS_LEVEL);

    EXPECT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
    EXPECT_GE(player->challengesDrawn(), 1);
    EXPECT_EQ(SavedKeys::gameLevel.get(), SKY_BOSS_LEVEL);
    EXPECT_FALSE(logContains("randCreateSkyEnemyId")) << "the open sky draws no flyer the row does not list";
}

}  // namespace
