/*
 * Plays up to twenty levels in a row from the title, printing how each ended.
 */
#include "PlayTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"

namespace {

class FromLaunch : public PlayTest {};

TEST_F(FromLaunch, Probe) {
    launchToTitle();
    ASSERT_TRUE(player->playFromTitle());
    for (int i = 0; i < 20; ++i) {
        auto o = player->playLevel();
        printf("%d %s\n", int(o), ScriptedPlayer::describeScreen().c_str());
        // A level not won ends the run without failing the test.
        if (o != ScriptedPlayer::Outcome::Won) break;
        ASSERT_TRUE(player->nextLevel());
    }
}

}  // namespace
