// The battle's host: the layer of the battle scene, reachable through `getGameScene()` from its
// entry until it leaves (a scene made while another battle runs is not read before it entered,
// and a leaving scene's battle, which no longer has the name, does not tick). Entering builds the
// battle for the level chosen before, in the order battle/README.md gives, and runs the
// per-frame tick; leaving destroys the controller and the drop manager, and nothing it
// scheduled runs after it has left.
//
// Layers by z: fight layer 0 (backdrop, field, actors, effects), HUD 1, dialogs 2, story
// pictures 5, the cloud, flashes and the loading screen 10, the rewarded-video layers 100.
//
// The dialog number (`PopDialog`) says what covers the battle, and the back key acts on it: none
// pauses a running battle and opens the pause dialog, pause continues, shop closes the shop,
// result goes to level select with the saved progress read again. A battle is held while any
// dialog covers it or a screen over it (every battle dialog, a first-time guide, the buddy screen,
// the story pictures, the loading screen) holds it: nothing of the battle ticks
// then, the start count-down waits, and a resume from anywhere leaves it paused, so a battle
// never runs under something that swallows the player's touches.
//
// Services: entering sends the screen view "Level <real level>"; a scene destroyed asks for the
// uncapped closing interstitial and drops the after-interstitial callback it owns.
#pragma once

#include <memory>
#include <string>

#include "engine/CustomCommand.h"
#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

namespace engine {
class Armature;
class Event;
class MenuItem;
class Scene;
class Touch;
enum class MovementEventType;
}  // namespace engine
class BattleHooks;
class ChallengeStroke;
class Dialog;

class GameScene : public engine::Layer {
public:
    // Which dialog covers the battle.
    enum PopDialog { PopDialog_None = 0, PopDialog_Pause = 1, PopDialog_Shop = 2, PopDialog_Result = 3 };
    static constexpr float START_COUNT_DOWN = 3.5f;

    static engine::Scene* createScene();
    static GameScene* create();
    // The battle scene on screen, from its entry until it leaves.
    static GameScene* getGameScene() { return m_gameScene; }
    // Reads the design tables for the next battle now (the loading screen, a moment before the
    // change of scene), so that the frame changing the scene does not read them as well; the
    // next entry uses them instead of reading again.
    static void readTablesAhead();
    // Forgets tables read ahead (a fresh world).
    static void forgetTablesReadAhead() { s_tablesReadAhead = false; }
    // What the core asks of the battle while this scene runs (reached through GameImport's
    // runningBattle); null before it enters.
    BattleHooks* getHooks() const { return m_hooks.get(); }
    GameScene();
    ~GameScene() override;

    void onEnter() override;
    void onExit() override;
    // The back key (code 6) by the dialog number; other keys do nothing.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

    // --- what the battle Parts reach ---
    engine::Layer* getFightLayer() const { return m_fightLayer; }
    engine::Layer* getStoryLayer() const { return m_storyLayer; }
    engine::Size getGridSize() const { return m_gridSize; }
    void setGridSize(const engine::Size& size) { m_gridSize = size; }

    float getCountDown() const { return m_countDown; }
    void setCountDown(float seconds) { m_countDown = seconds; }
    int getPopDialogNum() const { return m_popDialogNum; }
    void setPopDialogNum(int number) { m_popDialogNum = number; }
    // The shop opened over the battle or over the result dialog, and closed again: closing gives
    // back the number the shop covered (the result's, or none).
    void openShopDialog();
    void closeShopDialog();
    int getLevelSatr() const { return m_levelStar; }
    void setLevelStar(int stars) { m_levelStar = stars; }

    // The pause or mission-review dialog open now and its continue button; read as none once
    // the dialog has left the scene.
    void recordPauseDialog(Dialog* dialog, engine::MenuItem* continueItem);
    Dialog* getPauseDialog() const;
    engine::MenuItem* getContinueItem() const;
    // Shows or hides the continue button of the recorded dialog, when there is one.
    void setPlayMenuItem(bool visible);

    // The out-of-lives panel waiting for a life to repeat the level; none once it has left.
    void setRebornPanel(engine::Node* panel);
    engine::Node* getRebornPanel() const;
    // The pause dialog's home button: the saved progress read again, then level select.
    void homeMenuCallback(engine::Ref* sender, Dialog* dialog);

    // Screens that stop the battle without a dialog number hold it while they are up; take and
    // give back holds through `BattleHold` (battle/scene/BattleHold.h), which keeps each on the
    // scene it came from.
    void holdBattle() { ++m_holds; }
    void releaseBattle();
    bool isBattleHeld() const { return m_popDialogNum != PopDialog_None || m_holds > 0; }
    // Expires when this scene is destroyed: what outlives it reads it to find the scene gone.
    std::weak_ptr<GameScene*> getLiveness() const { return m_liveness; }

    // --- building ---
    void drawUI();
    void initMap();
    // The four backdrops, into `layer` or into the fight layer.
    void initMap1(engine::Layer* layer);
    void initMap2(engine::Layer* layer);
    void initMap3(engine::Layer* layer);
    void initMap4(engine::Layer* layer);
    void initMap1() { initMap1(m_fightLayer); }
    void initMap2() { initMap2(m_fightLayer); }
    void initMap3() { initMap3(m_fightLayer); }
    void initMap4() { initMap4(m_fightLayer); }

    // --- the tick and the effects ---
    // Ticks the battle, then steps the start count-down while the battle is stopped for it.
    void timer(float dt);
    // Shakes the scene after `delay` seconds: four scale steps of 0.05 s.
    void hurtShake(float delay);
    // A white flash over the battle after `delay` seconds, 0.3 s long.
    void ShowEffectLight(float delay);
    // The ambient loop of a backdrop model: on each completed movement, replays "Animation1"
    // once or waits 2 s and asks again, at random.
    static void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                          const std::string& movement);

    // --- the closures other battle code schedules ---
    // Stops the battle for the start count-down.
    void startCountDown();
    // Pauses a running battle that no dialog covers and opens the pause dialog (the app going to
    // the background).
    void pauseForBackground();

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
    // While the battle is held it answers no touch, and a touch that lifts then is cancelled.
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
    // Whether a touch outside a challenge reaches the battle controller now.
    bool touchReachesBattle() const;
    // The stroke named the pattern asked for: the hero's big attack and the boss's withdrawal.
    void onPatternMatched();
    void showBigAttack();
    void withdrawBoss();

    void setGridSizeFrom(const engine::Size& cell);
    void addRewardedVideoLayer(engine::Layer* layer);
    void repeatLevelAfterReborn();

    static GameScene* m_gameScene;
    static bool s_tablesReadAhead;
    engine::Layer* m_fightLayer = nullptr;
    engine::Layer* m_storyLayer = nullptr;
    int m_levelStar = 0;
    engine::Size m_gridSize;
    engine::Armature* m_cloud = nullptr;
    float m_countDown = 0;
    engine::RefPtr<Dialog> m_pauseDialog;
    engine::RefPtr<engine::MenuItem> m_continueItem;
    int m_popDialogNum = PopDialog_None;
    int m_numberUnderShop = PopDialog_None;
    int m_holds = 0;
    engine::RefPtr<engine::Node> m_rebornPanel;
    std::unique_ptr<BattleHooks> m_hooks;
    // The recogniser and the stroke being drawn.
    std::unique_ptr<ChallengeStroke> m_stroke;
    engine::CustomCommand m_trailCommand;
    std::shared_ptr<GameScene*> m_liveness = std::make_shared<GameScene*>(this);
};
