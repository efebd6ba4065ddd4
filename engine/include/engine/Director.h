// The director: owns the scene stack, the view, and the frame.
//
// One `mainLoop(dt)` runs one frame, in this order:
//   1. input that arrived since the last frame is dispatched, in arrival order;
//   2. the scheduler runs (actions, per-frame updates, timers, main-thread tasks);
//   3. a pending scene change happens: the old scene gets `onExit` (and cleanup, unless it was
//      pushed) and is released, then the new scene gets `onEnter`;
//   4. the running scene is visited and its render commands recorded;
//   5. the autorelease pool drains.
// Scene calls (`runWithScene`, `replaceScene`, `pushScene`, `popScene`) only take effect in step 3
// of the next frame; when several are made in one frame the last one wins. While the animation
// is stopped a frame only drains the pool. After `end`, the next frame tears everything down
// and the view is told to close.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    // --- scenes ------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops the running scene; popping the last one ends the director.
    void popScene();
    Scene* getRunningScene() const { return m_runningScene; }
    size_t getSceneCount() const { return m_sceneStack.size(); }

    // --- the frame ---------------------------------------------------------------------------
    void mainLoop(float dt);
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    float getDeltaTime() const { return m_deltaTime; }
    uint64_t getTotalFrames() const { return m_totalFrames; }
    // Ends at the next frame: every scene exits and is released, and the view is closed.
    void end() { m_endRequested = true; }
    bool isEnded() const { return m_ended; }

    // Tears down every scene, action, schedule, listener and pending task now, drains the pool
    // and forgets the view: the state of a fresh process. Tests call it between cases.
    void reset();

    // --- view and sizes ----------------------------------------------------------------------
    GLView* getOpenGLView() const { return m_view; }
    void setOpenGLView(GLView* view);
    // The design size in points (the frame size while no view or design size is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }
    // View points (y down) to world points (y up) and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& worldPoint) const;

    // --- services ----------------------------------------------------------------------------
    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    Renderer* getRenderer() const { return m_renderer; }

private:
    Director();
    ~Director() = delete;

    void applyPendingScene();
    void tearDown();

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;
    Renderer* m_renderer;
    GLView* m_view = nullptr;

    std::vector<Scene*> m_sceneStack;  // retained
    Scene* m_runningScene = nullptr;   // retained
    Scene* m_nextScene = nullptr;      // not retained: the stack holds it
    bool m_sceneChangePending = false;
    bool m_cleanupOutgoing = true;

    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    float m_deltaTime = 0;
    uint64_t m_totalFrames = 0;
    bool m_endRequested = false;
    bool m_ended = false;
    float m_contentScaleFactor = 1;
    bool m_displayStats = false;
};

}  // namespace engine
