// What a person feels in the desktop window: the game as the desktop runs it, in its own SDL
// window (run it under Xvfb, DISPLAY set) on the wall clock, launched to its title, into the battle of level
// 2, then through two level changes (2 to 3, 3 to 4), each over the loading screen as the result's "next"
// makes it. Every frame is timed on the wall clock, from polling the window to the frame drawn. The figures:
// the 99th-percentile frame, the worst frame, and the worst frame of a scene change (the frame
// that asks for the next level and every frame the running scene changes in).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FreshWorld.h"
#include "TempFolder.h"
#include "battle/scene/GameScene.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/ActionInstant.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlGLView.h"
#include "host/DesktopHost.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float FRAME = 1.0f / 30;
constexpr int FIRST_LEVEL = 2;
constexpr int LEVEL_CHANGES = 2;

struct FrameTimes {
    std::vector<double> all;      // milliseconds
    std::vector<double> changes;  // the frames of a scene change
};

class Window {
public:
    explicit Window(engine::sdl::SdlGLView* view) : m_view(view) {}

    // One frame at the game's pace; `change` marks it as part of a scene change.
    void step(FrameTimes& times, bool change = false) {
        engine::Director* director = engine::Director::getInstance();
        const engine::Scene* before = director->getRunningScene();
        const Clock::time_point start = Clock::now();
        m_view->pollEvents();
        director->mainLoop(FRAME);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        times.all.push_back(ms);
        if (change || director->getRunningScene() != before) times.changes.push_back(ms);
    }
    void stepSeconds(FrameTimes& times, double seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) step(times);
    }

private:
    engine::sdl::SdlGLView* m_view;
};

// A battle scene other than `old`, running its level.
bool newBattleRuns(const GameScene* old) {
    const GameScene* battle = GameScene::getGameScene();
    return battle && battle != old && battle->isRunning() && GameMgr::isInstance() &&
           GameMgr::getInstance()->isGameIng();
}

// Steps until a new battle runs, at most 20 s of wall clock: the loading screen reads its
// pictures in the background.
bool waitForBattle(Window& window, FrameTimes& times, const GameScene* old) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (!newBattleRuns(old)) {
        if (Clock::now() > deadline) return false;
        window.step(times);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at =
        std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

void BM_DesktopLevelChanges(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        test_support::freshWorld();
        test_support::TempFolder folder("lanternA-bench");
        std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, folder.path() + "assets");
        // As the desktop game runs: the wall clock, the game's own window, the mixer.
        engine::Clock::getInstance()->useSystemTime();
        engine::sdl::SdlGLView::install();
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::sdl::MixerAudioBackend>());
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        host::DesktopHost host(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt", nullptr);
        GameApp app;
        // A returning player who has seen the lessons and guides of the levels played.
        SavedKeys::gameLevel.set(FIRST_LEVEL + LEVEL_CHANGES);
        GameMgr::saveBuyThingIntroduce(true);
        GameMgr::saveNewSkillIntroduce(true);
        GameMgr::saveFevereTimeIntroduce(true);
        for (int level = FIRST_LEVEL; level <= FIRST_LEVEL + LEVEL_CHANGES; ++level)
            GameMgr::saveNewEnemyIntroduce(level, true);
        auto* view =
            app.applicationDidFinishLaunching()
                ? dynamic_cast<engine::sdl::SdlGLView*>(engine::Director::getInstance()->getOpenGLView())
                : nullptr;
        if (!view) {
            state.SkipWithError("the game did not open its window");
            break;
        }
        view->retain();
        srand48(20240601);
        Window window(view);
        FrameTimes warmUp;
        window.stepSeconds(warmUp, 3);
        // Into the first battle the way the level select goes there.
        GameMgr::setGameLevel(FIRST_LEVEL);
        engine::Director::getInstance()->replaceScene(GameScene::createScene());
        bool played = waitForBattle(window, warmUp, nullptr);
        for (int change = 1; played && change <= LEVEL_CHANGES; ++change) {
            PlayerAttr::getInstance()->setHp(PlayerAttr::getInstance()->getHpMax());
            window.stepSeconds(times, 4);
            // The result's "next", inside a frame as its button runs it.
            GameScene* old = GameScene::getGameScene();
            old->runAction(engine::CallFunc::create([] { GameMgr::getInstance()->intoNextLevel(); }));
            window.step(times, true);
            played = waitForBattle(window, times, old) && GameMgr::getGameLevelReal() == FIRST_LEVEL + change;
        }
        window.stepSeconds(times, 2);
        engine::Director::getInstance()->reset();
        GameMgr::destroyInstance();
        engine::AudioEngine::destroyInstance();
        view->release();
        engine::GLView::setFactory(nullptr);
        if (!played) {
            state.SkipWithError("a level change did not reach its battle");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(times.all.size());
    state.counters["p99_ms"] = percentile(times.all, 0.99);
    state.counters["worst_ms"] = percentile(times.all, 1.0);
    state.counters["worst_change_ms"] = percentile(times.changes, 1.0);
}
// Wall-clock frames feel the machine's load: the figures are the medians of three runs.
BENCHMARK(BM_DesktopLevelChanges)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
