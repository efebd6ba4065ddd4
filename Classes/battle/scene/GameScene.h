// The battle's host: the layer of the battle scene, reachable through `getGameScene()` while a
// battle is on screen. Entering builds the fight layer and the field, initialises the battle
// controller for the level chosen before, and runs the per-frame tick; leaving destroys the
// controller and the drop manager.
//
// Built here: the fight layer, the cell size, the tick and the screen pulse the battle Parts
// call. The backdrops, the head-up display, touch and keys, the start count-down, the dialogs
// and the story are the scene's own work still to come. Until the backdrop sets the cell size
// from its field picture, the field is laid out on cells of ((W − 80) ÷ 3, H ÷ 9).
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class GameScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static GameScene* create();
    static GameScene* getGameScene() { return m_gameScene; }
    ~GameScene() override;

    void onEnter() override;
    void onExit() override;

    engine::Layer* getFightLayer() const { return m_fightLayer; }
    engine::Size getGridSize() const { return m_gridSize; }
    // Written by the backdrop once it knows its field picture.
    void setGridSize(const engine::Size& size) { m_gridSize = size; }
    // Shakes the scene after `delay` seconds: four scale steps of 0.05 s.
    void hurtShake(float delay);

    void timer(float dt);

private:
    void initMap();

    static GameScene* m_gameScene;
    engine::Layer* m_fightLayer = nullptr;
    engine::Size m_gridSize;
};
