// The scripted player on a ground boss level (10), from its first frame to its result: frames
// per second of virtual play on the headless backend, and the 99th-percentile cost of one frame
// (the engine's frame with the battle, the HUD and the drawing challenge; the player's own
// looking is not counted).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "FreshWorld.h"
#include "ScriptedPlayer.h"
#include "TempFolder.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SavedKeys.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/headless/Headless.h"
#include "host/RecordingHost.h"
#include "menus/HomeScene.h"
#include "tools/GameImport.h"

namespace {

// Every iteration builds a new world, launches the app, plants a save just short of this level and
// lets the player enter from the title. The clock runs only around playLevel; setup and checks are
// paused. Frame costs from all iterations are pooled and turned into counters once, after the
// loop.
constexpr int BOSS_LEVEL = 10;

void BM_PlayBossLevel(benchmark::State& state) {
    std::vector<double> costs;
    double frames = 0, seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test_support::freshWorld();
        test_support::TempFolder folder("lanternA-bench");
        std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, folder.path() + "assets");
        engine::headless::install();
        engine::headless::createView({768, 1024})
            ->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::NO_BORDER);
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        // The writable folder comes first, so a file written there is found before a shipped one
        // of the same name.
        engine::FileUtils::getInstance()->setSearchPaths(
            {folder.path(), std::string(LANTERN_ASSETS_DIR) + "/", LANTERN_BUILT_ASSETS_DIR});
        Language::setDeviceLanguageSource([] { return LANGUAGE_ENGLISH; });
        gameImport().createFirstScene = &HomeScene::createScene;
        host::RecordingHost host;
        ScriptedPlayer player(host);
        if (!player.learnStrokes(std::string(LANTERN_FIXTURES_DIR) +
                                 "/gesture/unistroke-human-s02-s04.txt")) {
            state.SkipWithError("no human strokes");
            break;
        }
        GameApp app;
        engine::headless::launch(app);
        // Seeded after the launch, so whatever the start-up drew cannot shift the sequence, and
        // each iteration begins from the same one.
        srand48(20240601);
        player.stepSeconds(3);
        // A saved game that has cleared the levels before the boss.
        GameMgr::resetGameData();
        // The order matters: the reset would wipe this value if it came later, and readGameData
        // then loads it into the game. For level 10 the save holds 9.
        SavedKeys::gameLevel.set(BOSS_LEVEL - 1);
        GameMgr::readGameData();
        if (!player.playFromTitle(BOSS_LEVEL) || GameMgr::getGameLevelReal() != BOSS_LEVEL) {
            state.SkipWithError("the boss level did not start");
            break;
        }
        // Drops the costs gathered during start-up and in the menus, leaving those of the level
        // alone.
        player.forgetFrameCosts();
        state.ResumeTiming();

        const ScriptedPlayer::Outcome outcome = player.playLevel();

        state.PauseTiming();
        // A win without a drawn challenge is refused too, since the figure is meant to include the
        // challenge's frames.
        if (outcome != ScriptedPlayer::Outcome::Won || player.challengesDrawn() == 0) {
            state.SkipWithError("the player did not beat the boss by drawing");
            break;
        }
        costs.insert(costs.end(), player.frameCosts().begin(), player.frameCosts().end());
        frames += static_cast<double>(player.frameCosts().size());
        seconds += std::accumulate(player.frameCosts().begin(), player.frameCosts().end(), 0.0);
        test_support::freshWorld();
        state.ResumeTiming();
    }
    if (costs.empty()) return;
    std::sort(costs.begin(), costs.end());
    // Divides by the summed frame costs rather than the benchmark's own time, which would include
    // the player's looking.
    state.counters["fps"] = frames / seconds;
    // With 2,000 sorted costs this picks index 1980; the factor turns seconds into milliseconds.
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100] * 1000;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayBossLevel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
