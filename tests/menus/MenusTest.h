// The fixture of the menu tests: the game's fixture with the menus' stand-in art searched first,
// the screen-size globals filled, the real design data, English texts, a recording host, and
// the battle scene stood in by an empty scene that a test can recognise. Helpers find what the last frame
// drew and where a node sits on the screen.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameTest.h"
#include "MenuArt.h"
#include "core/Language.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"
#include "host/HostNatives.h"
#include "host/RecordingHost.h"
#include "menus/HomeScene.h"
#include "menus/Loading.h"
#include "services/Ad.h"
#include "services/Recharge.h"
#include "tools/Globals.h"

class MenusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetServices();
        host = std::make_unique<host::RecordingHost>();
        Language::setDeviceLanguageSource([] { return LANGUAGE_ENGLISH; });
        art().writeMenus();
        initGlobalVariable();
        Loading::setBattleScene([this] {
            battleScene = engine::Scene::create();
            return battleScene;
        });
    }

    // Forgets everything stored, as on a fresh install.
    static void eraseStore() {
        const std::string path = engine::UserDefault::getInstance()->getFilePath();
        engine::UserDefault::destroyInstance();
        std::filesystem::remove(path);
    }

    void TearDown() override {
        GameTest::TearDown();
        host.reset();
        resetServices();
    }

    MenuArt art() const { return MenuArt(writablePath()); }

    // Runs a new title scene and steps past its splash (or its entry) until its menu shows.
    HomeScene* openTitle() {
        runScene(HomeScene::createScene());
        stepSeconds(3);
        return title();
    }
    HomeScene* title() const {
        engine::Scene* scene = runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<HomeScene*>(scene->getChildren().front());
    }

    // Steps frames until the loading screen's pictures are all back (ten seconds at most).
    bool stepUntilLoaded(const Loading* loading) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loading->getTexturesArrived() < loading->getTexturesExpected()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The first child of `parent` of the given kind, or null.
    template <class Kind>
    static Kind* childOf(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<Kind*>(child)) return found;
        return nullptr;
    }

    engine::Scene* runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

    // The sprite quads of the last frame that show `picture` (a sprite frame's name, or an image
    // file by the end of its path) and are not fully transparent.
    std::vector<engine::RenderCommand> drawn(const std::string& picture) const {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture);
        std::vector<engine::RenderCommand> found;
        for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
            if (command.type != engine::RenderCommand::Type::SpriteQuad || command.opacity == 0) continue;
            const bool match = frame ? command.texture == frame->getTexture()->getPath() &&
                                           command.textureRect.origin == frame->getRect().origin
                                     : endsWith(command.texture, picture);
            if (match) found.push_back(command);
        }
        return found;
    }
    bool shows(const std::string& texture) const { return !drawn(texture).empty(); }

    // The middle of the node's content on the screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    engine::Scene* battleScene = nullptr;
    // The host the game talks to: it records every call and answers as a test tells it.
    std::unique_ptr<host::RecordingHost> host;

private:
    static void resetServices() {
        host::PurchaseBridge::reset();
        Recharge::destroyInstance();
        Ad::destroyInstance();
    }

    static bool endsWith(const std::string& text, const std::string& end) {
        if (text == end) return true;
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0 &&
               text[text.size() - end.size() - 1] == '/';
    }
};
