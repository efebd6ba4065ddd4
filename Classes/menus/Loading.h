// The loading screen between a menu and a battle: a cloud, a loading animation and one random
// tip over the screen while the level's map pictures load in the background; once all of them
// have come back it loads the battle's sprite sheets and the battle scene replaces the running
// scene.
//
// A picture that fails to load still counts as come back (it is logged), so a missing or broken
// file never leaves the screen waiting for ever. A completion that arrives after the screen
// has gone finds it gone and does nothing; the loads do not keep the screen alive, so nothing
// is left over when the game ends with loads still out.
//
// Callers add it over the running screen at z 10 with anchor-ignoring off and no position: its
// centre then lies on the parent's origin and its content layer, at (W/2, H/2) inside it, covers
// the screen exactly. Positions in the content layer are screen positions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Armature;
class Scene;
class Texture2D;
}  // namespace engine

// One row of "Lua/loadingTipsTable.lua".
struct LoadingTipsItem {
    int tipID = 0;
    std::string chinese;
    std::string english;
};

class Loading : public engine::Layer {
public:
    // The rows of the tips table in table order, read again by every drawLoad.
    static std::vector<LoadingTipsItem> m_loadingTipsItemTable;

    // How the battle scene is made when loading is done: GameScene::createScene, unless a test
    // stands in its own; an empty factory puts the battle scene back.
    using BattleSceneFactory = std::function<engine::Scene*()>;
    static void setBattleScene(BattleSceneFactory factory);
    static engine::Scene* createBattleScene();

    static Loading* create();
    ~Loading() override = default;
    bool init() override;

    // Builds the screen for `level` and starts the loads.
    void drawLoad(int level);
    // Reads "Lua/loadingTipsTable.lua" into m_loadingTipsItemTable.
    static void parseHelpLua();
    // Starts the asynchronous loads of the level's pictures (and the few loaded at once).
    void loadTextureCache();
    // One load has come back, with its texture or null when it failed.
    void loadingCallBack(engine::Texture2D* texture);
    // The battle's sprite sheets, in the order the battle expects them.
    void loadSpriteFrameCache();

    // The pictures `level` loads in the background, and those it loads at once.
    static std::vector<std::string> asyncTexturesFor(int level);
    static std::vector<std::string> syncTexturesFor(int level);

    int getLevel() const { return m_level; }
    int getTexturesArrived() const { return m_texturesArrived; }
    int getTexturesExpected() const { return m_texturesExpected; }

private:
    void addTip();
    void enterBattle();

    engine::Layer* m_contentLayer = nullptr;
    engine::Armature* m_cloud = nullptr;
    int m_level = 0;
    int m_texturesExpected = 0;
    int m_texturesArrived = 0;
    // Goes with the screen; the outstanding loads hold it weakly to find the screen.
    std::shared_ptr<Loading*> m_self = std::make_shared<Loading*>(this);
};
