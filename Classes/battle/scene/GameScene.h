// The battle's host: the layer of the battle scene, reachable through `getGameScene()` while a
// battle is on screen. Entering builds the fight layer and the field, initialises the battle
// controller for the level chosen before, and runs the per-frame tick; leaving destroys the
// controller and the drop manager.
//
// Built here: the fight layer, the cell size, the tick, the screen pulse, and the touch listener
// with the drawing challenge's stroke, trail and recognition (input/SceneTouch.cpp). The
// backdrops, the head-up display, keys, the start count-down, the dialogs and the story are the
// scene's own work still to come. Until the backdrop sets the cell size
// from its field picture, the field is laid out on cells of ((W − 80) ÷ 3, H ÷ 9).
#pragma once

#include <memory>

#include "engine/CustomCommand.h"
#include "engine/Layer.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine
class ChallengeStroke;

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

    // --- touch and the drawing challenge (input/SceneTouch.cpp) ------------------------------
    // Tags on the fight layer: the guide finger, the prompt (bar background, time bar, pattern
    // picture), the two shields of a sky boss level, and the sky boss's bar (20 to 23).
    static constexpr int PATTERN_FINGER_TAG = 9;
    static constexpr int PATTERN_BAR_BG_TAG = 10;
    static constexpr int PATTERN_BAR_TAG = 11;
    static constexpr int PATTERN_PICTURE_TAG = 12;
    static constexpr int PATTERN_SHIELD_TAG = 13;  // and 14
    static constexpr int SKY_BOSS_BAR_TAG = 20;    // to 22
    static constexpr int SKY_BOSS_POINTER_TAG = 23;

    // One swallowing one-by-one listener. Outside a drawing challenge touches go to the battle
    // controller (on a boss level only while the boss's kind is spawning); during one they draw
    // the stroke, which is recognised when the finger lifts.
    void setTouch();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The finger's trail, drawn every frame above the field.
    void draw(engine::Renderer* renderer, const engine::Transform& transform, uint32_t flags) override;
    void onDraw();
    const ChallengeStroke* getChallengeStroke() const { return m_stroke.get(); }
    // While the battle runs and the fight layer holds `requiredTag`, the sky boss's bar and
    // pointer (tags 20 to 23) are hidden.
    void hideSkyBossBar(int requiredTag);

private:
    void initMap();
    // Whether a touch outside a challenge reaches the battle controller now.
    bool touchReachesBattle() const;
    // The stroke named the pattern asked for: the hero's big attack and the boss's withdrawal.
    void onPatternMatched();
    void showBigAttack();
    void withdrawBoss();

    static GameScene* m_gameScene;
    engine::Layer* m_fightLayer = nullptr;
    engine::Size m_gridSize;
    std::unique_ptr<ChallengeStroke> m_stroke;
    engine::CustomCommand m_trailCommand;
};
