// The fixture of the menu tests: the game's fixture with the menus' stand-in art searched first,
// the screen-size globals filled, the real design data, English texts, the first title of a
// process still to come, and the battle scene stood in by an empty scene that a test can
// recognise. Helpers find what the last frame drew and where a node sits on the screen.
#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "MenuArt.h"
#include "core/BuddyMgr.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/SoundMgr.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"
#include "menus/HomeScene.h"
#include "menus/Loading.h"

class MenusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetGameSingletons();
        Language::setDeviceLanguageSource([] { return LANGUAGE_ENGLISH; });
        HomeScene::resetSplash();
        art().writeMenus();
        initGlobalVariable();
        Loading::setBattleScene([this] {
            battleScene = engine::Scene::create();
            return battleScene;
        });
    }

    void TearDown() override {
        Loading::setBattleScene(nullptr);
        GameTest::TearDown();
        resetGameSingletons();
        Language::setDeviceLanguageSource(nullptr);
    }

    MenuArt art() const { return MenuArt(writablePath()); }

    engine::Scene* runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

    // The sprite quads of the last frame that show `texture` (a frame name or a file's path).
    std::vector<engine::RenderCommand> drawn(const std::string& texture) const {
        std::vector<engine::RenderCommand> found;
        for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
            if (command.type == engine::RenderCommand::Type::SpriteQuad &&
                command.texture.find(texture) != std::string::npos && command.opacity > 0)
                found.push_back(command);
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

private:
    static void resetGameSingletons() {
        engine::ArmatureDataManager::destroyInstance();
        Language::destroyInstance();
        SoundMgr::destroyInstance();
        PackageMgr::destroyInstance();
        BuddyMgr::destroyInstance();
    }
};
