// Launch, background and foreground of the game.
#include "core/GameApp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/ELuna.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "host/VideoPlugin.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"

namespace {

constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;

// The frame scaled by the larger of 768 ÷ width and 1024 ÷ height. The side that sets the scale
// is given its design value directly, so it comes out exact rather than through a rounded ratio.
engine::Size designSizeFor(const engine::Size& frame) {
    if (kDesignWidth / frame.width >= kDesignHeight / frame.height)
        return {kDesignWidth, frame.height * kDesignWidth / frame.width};
    return {frame.width * kDesignHeight / frame.height, kDesignHeight};
}

// A window side from one pixel to the largest surface a graphics driver gives; a zoom within
// what a desktop window is shown at. Anything outside (a side of 1e-40 gives an infinite design
// size, and text sized by it) keeps the value it would replace.
constexpr float kMinSide = 1;
constexpr float kMaxSide = 16384;
constexpr float kMinZoom = 0.25f;
constexpr float kMaxZoom = 4;

void keepIfWithin(float value, float low, float high, float& into) {
    if (value >= low && value <= high) into = value;
}

}  // namespace

void GameApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    const GameImport& game = gameImport();
    if (game.initAds) game.initAds();
    if (host::VideoPlugin* plugin = host::VideoPlugin::installed()) plugin->initReviewPrompt();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    files->setSearchPaths({writable, writable + "assets", "assets", LANTERN_BUILT_ASSETS_DIR});
    engine::AudioEngine::getInstance()->setPathResolver(
        [](const std::string& name) { return engine::FileUtils::getInstance()->fullPathForFilename(name); });

    Language::getInstance()->init();
    engine::HttpClient::getInstance()->setMaxResponseBodySize(
        Settings::getCount(settings::kHttpMaxResponseBody));

    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::Size size(kDesignWidth, kDesignHeight);
        float factor = 1.0f;
        getScreenInfo(size, factor);
        char title[100];
        std::snprintf(title, sizeof title, "lanternA %dx%d %f", static_cast<int>(size.width),
                      static_cast<int>(size.height), static_cast<double>(factor));
        engine::GLView* view = engine::GLView::createWithRect(title, {0, 0, size.width, size.height}, factor);
        if (!view) return false;
        director->setOpenGLView(view);
    }

    engine::GLView* view = director->getOpenGLView();
    const engine::Size design = designSizeFor(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::NO_BORDER);
    director->setContentScaleFactor(1.0f);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 30);
    initGlobalVariable();
    srand48(time(nullptr));

    engine::Scene* scene = game.createFirstScene ? game.createFirstScene() : engine::Scene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    if (const GameImport& game = gameImport(); game.pauseBattleForBackground) game.pauseBattleForBackground();
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (SoundMgr::getInstance()->isBgOpenSound()) engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameApp::getScreenInfo(engine::Size& size, float& factor) {
    if (!engine::FileUtils::getInstance()->isFileExist("screenInfo.lua")) return;
    lua_State* L = ELuna::openLua();
    // A script that failed part way may have left a half-built table: only a clean run counts.
    if (ELuna::doFile(L, "screenInfo.lua")) {
        ELuna::LuaTable info(L, "screenInfo");
        if (info.isValid()) {
            keepIfWithin(info.get<float>("width"), kMinSide, kMaxSide, size.width);
            keepIfWithin(info.get<float>("height"), kMinSide, kMaxSide, size.height);
            keepIfWithin(info.get<float>("factor"), kMinZoom, kMaxZoom, factor);
        }
    }
    ELuna::closeLua(L);
}
