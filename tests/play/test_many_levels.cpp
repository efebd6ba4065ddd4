// Twenty levels in a row in one process, each from the title and back to it: whatever a level
// made (actors, effects, dialogs, listeners, scheduled calls) has gone with it, so the live
// engine objects, the scene graph, the event listeners and the resident memory come back to
// what the title had.
//
// The reference is the title the first level returns to: the title of the launch holds one piece
// more, its first showing's entry, which it never shows again.
//
// Tolerated: the engine's picture caches (TextureCache, SpriteFrameCache), which keep what the
// levels loaded, by design, and are taken out of the live-object count; and the memory the
// allocator and those caches keep, for which the resident size may grow a little past the
// reference. Under AddressSanitizer, which keeps freed memory in quarantine, the resident size
// says nothing and is not compared; its leak check at the program's end stands in for it.
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "PlayTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "menus/LevelSelect.h"

namespace {

constexpr int LEVELS = 20;
// Resident memory a level may leave above the title's after the first one.
constexpr long RESIDENT_SLACK_KB = 8192;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool RESIDENT_SIZE_COUNTS = false;
#else
constexpr bool RESIDENT_SIZE_COUNTS = true;
#endif

struct TitleCounts {
    long refs;  // live Refs, the picture caches' entries taken out
    int nodes;
    size_t listeners;
    long residentKb;
};

long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* statm = fopen("/proc/self/statm", "r")) {
        if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TitleCounts countAtTitle() {
    const long cached = static_cast<long>(engine::TextureCache::getInstance()->getTextureCount() +
                                          engine::SpriteFrameCache::getInstance()->getSpriteFrameCount());
    return {engine::Ref::liveCount() - cached, ScriptedPlayer::nodeCount(),
            engine::Director::getInstance()->getEventDispatcher()->getListenerCount(), residentKb()};
}

class ManyLevels : public PlayTest {};

TEST_F(ManyLevels, TwentyLevelsInARowLeaveTheTitleAsTheyFoundIt) {
    launchToTitle();
    TitleCounts title{};
    for (int played = 1; played <= LEVELS; ++played) {
        SCOPED_TRACE(played);
        const int level = std::max(SavedKeys::gameLevel.get() + 1, 1);
        ASSERT_TRUE(player->playFromTitle(played == 1 ? 0 : level)) << ScriptedPlayer::describeScreen();
        ASSERT_EQ(GameMgr::getGameLevelReal(), level);
        const ScriptedPlayer::Outcome outcome = player->playLevel();
        ASSERT_NE(outcome, ScriptedPlayer::Outcome::Stuck) << ScriptedPlayer::describeScreen();
        backToTitle();
        // A lost life comes back while the player waits at the title.
        if (!GameMgr::getPersionLife()) player->stepSeconds(301);

        const TitleCounts now = countAtTitle();
        if (played == 1) {
            title = now;
            continue;
        }
        EXPECT_EQ(now.refs, title.refs) << "level " << level;
        EXPECT_EQ(now.nodes, title.nodes) << "level " << level;
        EXPECT_EQ(now.listeners, title.listeners) << "level " << level;
        if (RESIDENT_SIZE_COUNTS) {
            EXPECT_LE(now.residentKb, title.residentKb + RESIDENT_SLACK_KB) << "level " << level;
        }
    }
}

}  // namespace
