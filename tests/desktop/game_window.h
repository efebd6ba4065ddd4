// The game itself in a real window, played as a person plays it: launched to its title as a
// returning player who has cleared some levels and seen the first-time guides, then driven by
// taps in design points and frames of the game's pace on the virtual clock, with seeded chance.
// The loading screen between the menus and a battle loads its pictures in the background, so
// waiting for a battle also waits in real time.
//
// Every test of it fails when the window drew a placeholder in any frame from the launch on, or
// the log reported a picture it could not find or read (the log still reaches standard error).
#pragma once

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FilePathsGuard.h"
#include "ScriptedPlayer.h"
#include "battle/scene/GameScene.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "desktop_fixture.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scheduler.h"
#include "engine/headless/Headless.h"
#include "host/AdOverlay.h"
#include "host/DesktopHost.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "tools/GameImport.h"

namespace desktop_test {

class GameWindowTest : public WindowTest {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr long kSeed = 20240601;

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::Clock::getInstance()->useVirtualTime(1'700'000'000'000);
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        // The launch searches the writable folder, then its "assets" folder: the shipped data.
        std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, dir + "/assets");
        host = std::make_unique<host::DesktopHost>(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt",
                                                   nullptr);
        m_previousLog = engine::setLogSink([this](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            if (isMissingPicture(line)) m_missingPictures.push_back(line);
        });
    }

    void TearDown() override {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        engine::setLogSink(m_previousLog);
        if (!IsSkipped()) {
            EXPECT_TRUE(m_placeholders.empty()) << "drawn as placeholders:" << placeholderList();
            EXPECT_TRUE(m_missingPictures.empty()) << "pictures missing:" << lines(m_missingPictures);
        }
        engine::Director::getInstance()->reset();
        GameMgr::destroyInstance();
        host.reset();
        WindowTest::TearDown();
    }

    // Launches the game in a 384 x 512 window to its title's menu, `cleared` levels won.
    void launchToTitle(int cleared) {
        SavedKeys::gameLevel.set(cleared);
        GameMgr::saveBuyThingIntroduce(true);
        GameMgr::saveNewSkillIntroduce(true);
        GameMgr::saveFevereTimeIntroduce(true);
        view = engine::sdl::SdlGLView::create("game screens", {0, 0, 384, 512});
        ASSERT_NE(view, nullptr);
        view->retain();
        engine::Director::getInstance()->setOpenGLView(view);
        // Runs in every frame before it draws, so it reads what the frame before drew.
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(
            this, 0, false, [this](float) { notePlaceholders(); });
        gameImport().createFirstScene = &HomeScene::createScene;
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        srand48(kSeed);
        stepSeconds(3);
        ASSERT_NE(title(), nullptr);
    }

    HomeScene* title() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<HomeScene*>(scene->getChildren().front());
    }

    // From the title to the level select.
    LevelSelect* openLevelSelect() {
        tap(centreOf(title()->getPlayButton()));
        step(30);
        return LevelSelect::getLevelSelect();
    }

    // Taps the level's cell on the level select's page and waits for its battle, its
    // monster lesson marked seen. False when no battle came.
    bool startLevel(int level) {
        GameMgr::saveNewEnemyIntroduce(level, true);
        const engine::Label* number = findLabel(LevelSelect::getLevelSelect(), std::to_string(level));
        if (!number) return false;
        // The number sits 25 points above the middle of its cell.
        tap(number->getParent()->convertToWorldSpace(number->getPosition() - engine::Vec2(0, 25)));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!battleRunning()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A boss level opens with its count-down.
        step();
        stepUntil([] { return !GameMgr::getInstance()->isStopIng(); }, 5);
        return GameMgr::getGameLevelReal() == level;
    }

    static bool battleRunning() {
        GameScene* battle = GameScene::getGameScene();
        return battle && battle->isRunning();
    }

    // --- frames and input, at the game's pace --------------------------------------------------
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            view->pollEvents();
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }
    void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds * 30))); }
    // Steps until `done` holds, at most `seconds`; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void tap(const engine::Vec2& at) {
        engine::headless::touchBegin(0, at);
        step();
        engine::headless::touchEnd(0, at);
        step();
    }

    // Closes the advertisement the desktop host shows over the game, as a person does; whether
    // one showed.
    bool closeAdvertisement() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* overlay = dynamic_cast<host::AdOverlay*>(child)) {
                tap(centreOf(overlay->getCloseButton()));
                return true;
            }
        }
        return false;
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // The first label below `root` that shows `text`, depth first.
    static const engine::Label* findLabel(const engine::Node* root, const std::string& text) {
        if (!root) return nullptr;
        for (const engine::Node* child : root->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label && label->getString() == text) return label;
            if (const engine::Label* found = findLabel(child, text)) return found;
        }
        return nullptr;
    }

    // Each picture the last frame drew as a placeholder, with the first screen it showed on.
    void notePlaceholders() {
        for (const std::string& texture : view->placeholdersDrawn())
            if (!m_placeholders.count(texture)) m_placeholders[texture] = ScriptedPlayer::describeScreen();
    }

    test_support::FilePathsGuard guard;
    std::unique_ptr<host::DesktopHost> host;

private:
    // The engine's lines for a picture it cannot find or read.
    static bool isMissingPicture(const std::string& line) {
        static const char* const kMissing[] = {
            "drawn as a placeholder",        "TextureCache: cannot find",        "is not a PNG or JPEG image",
            "SpriteFrameCache: cannot find", "SpriteFrameCache: the texture of", "cannot load image",
            "no sprite frame named",
        };
        for (const char* text : kMissing)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string placeholderList() const {
        std::string list;
        for (const auto& [texture, screen] : m_placeholders)
            list.append("\n  \"").append(texture).append("\" on ").append(screen);
        return list;
    }
    static std::string lines(const std::vector<std::string>& all) {
        std::string text;
        for (const std::string& line : all) text.append("\n  ").append(line);
        return text;
    }

    GameApp m_app;
    engine::LogSink m_previousLog;
    std::map<std::string, std::string> m_placeholders;
    std::vector<std::string> m_missingPictures;
};

}  // namespace desktop_test
