// The game itself in a real window, played as a person plays it: launched to its title as a
// returning player who has cleared some levels and seen the first-time guides, then driven by
// taps in design points and frames of the game's pace on the virtual clock, with seeded chance.
// The loading screen between the menus and a battle loads its pictures in the background, so
// waiting for a battle also waits in real time.
#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "FilePathsGuard.h"
#include "battle/scene/GameScene.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "desktop_fixture.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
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
    }

    void TearDown() override {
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
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 30 + 0.5)); }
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

    test_support::FilePathsGuard guard;
    std::unique_ptr<host::DesktopHost> host;

private:
    GameApp m_app;
};

}  // namespace desktop_test
