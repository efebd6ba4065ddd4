// One screen's hold on one battle: taken from a battle scene, it keeps that scene's battle from
// running (GameScene::isBattleHeld) until it is released, once, on that same scene. It never
// reaches another scene, so a screen that outlives its battle (the next level has entered
// meanwhile) releases nothing of the new one; a hold on a scene gone releases nothing.
//
// `BattleHoldNode` ties a hold to a screen's place in the scene: added under a battle scene's
// layer it holds that battle from its entry until it leaves, or until `release`.
#pragma once

#include <memory>

#include "engine/Node.h"

class GameScene;

class BattleHold {
public:
    BattleHold() = default;
    // Holds `scene`'s battle; a null scene holds nothing.
    explicit BattleHold(GameScene* scene);
    ~BattleHold() { release(); }
    BattleHold(BattleHold&& other) noexcept = default;
    BattleHold& operator=(BattleHold&& other) noexcept;
    BattleHold(const BattleHold&) = delete;
    BattleHold& operator=(const BattleHold&) = delete;

    // Gives the hold back to the scene it was taken from, if that scene is still there.
    void release();
    bool isHeld() const { return !m_scene.expired(); }
    // The scene held, or null once released or gone.
    GameScene* scene() const;

private:
    std::weak_ptr<GameScene*> m_scene;
};

class BattleHoldNode : public engine::Node {
public:
    static BattleHoldNode* create();
    // Adds a hold node to `screen`, holding the battle scene the screen is in.
    static BattleHoldNode* attachTo(engine::Node* screen);
    void onEnter() override;
    void onExit() override;
    void release() {
        m_released = true;
        m_hold.release();
    }

private:
    BattleHold m_hold;
    bool m_released = false;
};
