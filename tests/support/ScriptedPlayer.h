// A player that plays the real game as a person does: it looks at what is on screen (the scene
// graph, the battle's cells, the HUD and the dialogs) and acts only through the headless
// backend's injected touches and keys, one finger at a time, on the virtual clock.
//
// It plays on whatever world its caller set up (a GameTest fixture, a benchmark's own engine):
// the headless backend, a view, the search paths and the real design data. It answers the
// host's interstitials as a person closes them, through the recording host it is given.
//
// Its battle is the simple one a steady player plays: it strikes the monsters it sees in turn
// (the sky first, as they fly at the hero), holds a finger on those that are drained by
// holding until they fall or leave, swipes across those that die by a swipe, carries a sun
// onto a pharaoh, and during a boss's drawing challenge draws the pattern asked for with a
// stroke a person drew. It taps through every lesson, guide, tip and review a level puts up on
// its way to the result. It reads the level select's cells on the page the select opens on.
//
// Every frame goes through `step`, which measures the real time the engine's frame took (not
// the player's looking), for the benchmark's frame costs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "gesture/StrokeFile.h"

namespace engine {
class MenuItem;
class Node;
class Scene;
}  // namespace engine
namespace host {
class RecordingHost;
}
class Buddy;
class Dialog;
class Enemy;
class GameScene;
class HomeScene;

class ScriptedPlayer {
public:
    enum class Outcome { Won, Lost, Stuck };

    ScriptedPlayer(host::RecordingHost& host, float frameDt = 1.0f / 30);

    // Reads people's strokes from a stroke file (view coordinates), keeping each under the
    // pattern name the recogniser gives it when that is the gesture the person drew; without
    // them the player cannot answer a drawing challenge. False when the file could not be read.
    bool learnStrokes(const std::string& strokeFile);

    // --- frames ----------------------------------------------------------------------------
    void step(int frames = 1);
    void stepSeconds(double seconds);
    // Steps until `done` holds, at most `seconds` of virtual time.
    bool stepUntil(const std::function<bool()>& done, double seconds);
    // The device put down until `done` holds, at most `seconds`: frames of a whole second, as
    // few as a waiting screen needs (a real window draws every frame).
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // The real time each frame stepped so far took, in seconds.
    const std::vector<double>& frameCosts() const { return m_frameCosts; }
    void forgetFrameCosts() { m_frameCosts.clear(); }

    // --- fingers -----------------------------------------------------------------------------
    void tap(const engine::Vec2& at);
    void tapOn(const engine::Node* node);
    // Finger down at `from`, moved there to `to` over a few frames, up.
    void swipe(const engine::Vec2& from, const engine::Vec2& to);
    void pressBack();

    // --- what is on screen -------------------------------------------------------------------
    static engine::Scene* runningScene();
    static HomeScene* title();
    static GameScene* battleScene();
    // The dialog added last to the running scene, or null.
    static Dialog* topDialog();
    // The buddy screen over the battle, or null.
    static Buddy* buddyScreen();
    // The first visible button below `root` with `tag`, or null.
    static engine::MenuItem* buttonTagged(const engine::Node* root, int tag);
    // The first pressable button below `root` that shows the sprite frame `frameName`, or null.
    static engine::MenuItem* buttonShowing(const engine::Node* root, const std::string& frameName);
    // What is on screen, in a line: the scene, its layers and dialogs, the battle's state; for
    // the message of a test that finds the player stuck.
    static std::string describeScreen();
    // The number of nodes of the running scene's graph.
    static int nodeCount();

    // --- looking -------------------------------------------------------------------------------
    // `watcher` is called with the name of the screen in front (ScreenNames.h) whenever the
    // player looks at one: a dialog, a lesson line, a guide, the story pictures or a result just
    // before acting on it (it has popped in by then), and a screen the battle passes through on
    // its own (the battle, a count-down, the fever banner, a drawing challenge) once it has
    // stood for a few frames. Null stops watching.
    using ScreenWatcher = std::function<void(const std::string& screen)>;
    void watchScreens(ScreenWatcher watcher) { m_watcher = std::move(watcher); }
    // Calls the watcher on the screen in front now.
    void look();

    // --- whole moves ---------------------------------------------------------------------------
    // From the title: play, then (for a saved game) the level select's cell of `level` when
    // given; through the loading screen into the battle. False when no battle came.
    bool playFromTitle(int level = 0);
    // Steps through the loading screen until a battle other than `oldScene` runs. The loading
    // screen reads its pictures in the background, so this waits up to ten seconds of real time.
    bool waitForBattle(const GameScene* oldScene);
    // From now on every battle this player enters starts from chance seeded with `seed` and its
    // level, however many frames the loading before it took (the screens beneath a loading
    // screen still draw chance while its pictures are read), so a long run plays the same in
    // every run, loaded machine or not.
    void seedEachBattle(long seed) { m_battleSeed = seed; }
    // Plays the running level to its result dialog (at most `seconds` of virtual time).
    Outcome playLevel(double seconds = 240);
    // Plays the running level's opening (its lesson, guides and count-down) until the battle
    // itself runs with nothing over it; false when it did not within `seconds`.
    bool playUntilStarted(double seconds = 60);
    // Plays the running level until `reached` holds (true then), its result, or `seconds`.
    bool playUntil(const std::function<bool()>& reached, double seconds);
    // Plays the running level, acting on everything else as playLevel does, until the screen
    // named `screen` (ScreenNames.h) is in front and has settled: a dialog has popped in, a
    // screen the battle passes through has stood a few frames. False when it did not come
    // within `seconds`.
    bool playUntilScreen(const std::string& screen, double seconds = 240);
    // Steps until the dialog in front has popped in (its actions have run), at most a second.
    void waitForDialog();
    // Like playLevel, but lays no finger on a monster: the level runs out of time or the hero falls.
    Outcome idleLevel(double seconds = 240);
    // On the result dialog: the next level (through its interstitial), into its battle.
    bool nextLevel();
    // On the result dialog: back to the level select.
    bool toLevelSelect();

    // The host the player answers, for a test that answers it as the platform would.
    host::RecordingHost& host() { return m_host; }

    // Challenges the player's strokes won.
    int challengesDrawn() const { return m_challengesDrawn; }

private:
    // Plays until the result dialog, or until `stop` holds (Stuck then).
    Outcome playUntilResult(double seconds, bool fight, const std::function<bool()>& stop = nullptr);
    // One look at the battle screen and what the player does about it; false when it did nothing.
    bool actOnDialogs();
    void fight();
    void strike(Enemy* enemy);
    // Drags a sun lying on the field onto a pharaoh; false when no sun lies there.
    bool carrySunTo(const Enemy* pharaoh);
    void drawPattern();
    void drawStroke(const DollarRecognizer::Path2D& stroke);
    void closeInterstitials();
    // Looks at a screen the battle passes through on its own once it has stood a few frames.
    void lookAtPassingScreen();

    host::RecordingHost& m_host;
    float m_frameDt;
    std::vector<double> m_frameCosts;
    std::map<std::string, std::vector<DollarRecognizer::Path2D>> m_strokes;
    size_t m_interstitialsAnswered = 0;
    long m_battleSeed = 0;       // 0: chance runs on as it goes
    size_t m_answersPosted = 0;  // by the last frame's closing of interstitials, still queued
    int m_challengesDrawn = 0;
    int m_strokesTried = 0;
    // Where the monster struck last stands: sky cells 24 to 0 as 0 to 24, holes as 25 to 33.
    int m_lastStruck = -1;
    ScreenWatcher m_watcher;
    std::string m_passingScreen;
    int m_passingFrames = 0;
};
