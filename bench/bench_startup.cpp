// How long the game takes from the application's launch to the title's first drawn frame, with
// the design tables read and the title's menu built, on the headless backend (the target is a
// median under 300 ms). Virtual time runs the splash's 0.2-second steps; the figure is the real
// time of the launch and of every frame up to and including the first one with the menu.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "TempFolder.h"
#include "core/BuddyMgr.h"
#include "core/GameApp.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/SoundMgr.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"
#include "menus/HomeScene.h"
#include "tools/GameImport.h"

namespace {

constexpr float kFrame = 1.0f / 30;
// Far more than the splash needs; a title that never shows its menu ends the run with an error.
constexpr int kMaxFrames = 300;

HomeScene* runningTitle() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<HomeScene*>(scene->getChildren().front());
}

// A process's first launch: nothing read, nothing cached, the splash still to come.
void freshStart() {
    engine::Director::getInstance()->reset();
    engine::headless::install();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::ArmatureDataManager::destroyInstance();
    engine::AudioEngine::destroyInstance();
    Language::destroyInstance();
    SoundMgr::destroyInstance();
    PackageMgr::destroyInstance();
    BuddyMgr::destroyInstance();
    HomeScene::resetSplash();
}

void BM_LaunchToTitle(benchmark::State& state) {
    test_support::TempFolder writable("lantern-bench-startup");
    if (writable.path().empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    // The launch searches the writable folder's "assets" before the working folder's.
    std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, writable.path() + "assets");
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::UserDefault::destroyInstance();
    engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
    gameImport().createFirstScene = &HomeScene::createScene;

    for (auto _ : state) {
        state.PauseTiming();
        freshStart();
        GameApp app;
        state.ResumeTiming();

        if (!engine::headless::launch(app)) {
            state.SkipWithError("the launch failed");
            break;
        }
        int frames = 0;
        for (; frames < kMaxFrames; ++frames) {
            const bool menuBuilt = runningTitle() && runningTitle()->getMenuLayer();
            engine::headless::stepFrame(kFrame);
            if (menuBuilt) break;
        }
        if (frames == kMaxFrames) {
            state.SkipWithError("the title never showed its menu");
            break;
        }
    }

    engine::Director::getInstance()->reset();
    gameImport().createFirstScene = nullptr;
    engine::UserDefault::destroyInstance();
}

BENCHMARK(BM_LaunchToTitle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
