// Every call that crosses a layer boundary upward, in one struct.
//
// The game's layers run one way, lowest first: tools -> core -> gesture -> services -> battle ->
// menus (Classes/README.md). A file includes its own layer and those below it, never one above.
// Where a lower layer needs what an upper one provides, it calls a slot of `GameImport`; the
// struct lives here, in the lowest layer, so every layer can reach it without an upward include.
// The launch fills it once, in one place (`installGameImport` in Classes/Launch.h); an empty
// slot means nothing above answers (the headless tests of a lower layer, a screen not built
// yet), and every caller survives that.
#pragma once

#include <functional>
#include <optional>

#include "tools/BattleHooks.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

struct GameImport {
    // tools -> core (Language): labels take the Chinese face.
    std::function<bool()> isChinese;

    // core -> battle: the hooks of the battle that runs now, null outside a battle.
    std::function<BattleHooks*()> runningBattle;
    // core -> battle: while the new-monster lesson holds the battle, the hero takes no damage.
    std::function<bool()> isLessonRunning;
    // core -> battle: on the way to the background, pauses a live battle that no dialog covers
    // and opens its pause dialog.
    std::function<void()> pauseBattleForBackground;

    // core -> services (cloud save): a new game forgets the stored session.
    std::function<void()> forgetCloudSession;
    // core -> services (ads): the launch sets up the ad counters and the network's load.
    std::function<void()> initAds;

    // services -> menus (cloud save): a login or sign-up succeeded, so the open account dialog
    // closes; the stored session is missing or refused, so it shows its form.
    std::function<void()> closeAccountDialog;
    std::function<void()> showAccountForm;

    // battle -> menus: the loading screen that moves into the battle of level-table row `row`,
    // for the caller to place; null when there is none.
    std::function<engine::Layer*(int row)> createLoading;
    // battle -> menus: the level select's scene.
    std::function<engine::Scene*()> createLevelSelectScene;
    // battle -> menus: the shop opened over `parent` at `zOrder` (false when it could not open),
    // whether a shop is open, and closing the open one as its close button does.
    std::function<bool(engine::Node* parent, int zOrder)> openShopOver;
    std::function<bool()> isShopOpen;
    std::function<void()> closeShop;
    // battle -> menus: the mission panel for the caller to place; `showOnly` lists the current
    // missions, else it pays the finished ones and then shows the review's continue
    // (GameScene::setPlayMenuItem). Null when it cannot be made.
    std::function<engine::Layer*(bool showOnly)> createMissionPanel;
    // battle -> menus: the buddy panel over the battle, on its card view or, with `detailPage`,
    // on the detail of the buddy at that page (a buddy show ends there).
    std::function<void(std::optional<int> detailPage)> openBuddyPanel;
    // battle -> menus (lives): a lost level stores now as the death time; the life that came
    // back by time is given back; the out-of-lives panel for the caller to place (null when it
    // cannot be made), and the one that is open now (null when none is).
    std::function<void()> saveDeathTime;
    std::function<void()> refreshLifeByTime;
    std::function<engine::Layer*()> createLivesPanel;
    std::function<engine::Layer*()> openLivesPanel;

    // services -> menus (rewarded videos): the open shop's coin effect after free gold, and its
    // gold label brought up to date.
    std::function<void()> addShopGoldEffect;
    std::function<void()> refreshShopGold;

    // core -> menus: the scene the launch runs (the title); with the slot empty, an empty scene.
    // A slot that makes no scene fails the launch.
    std::function<engine::Scene*()> createFirstScene;
};

// The installed crossings.
GameImport& gameImport();

// The running battle's hooks, or null outside a battle or when no battle is installed.
BattleHooks* runningBattle();
