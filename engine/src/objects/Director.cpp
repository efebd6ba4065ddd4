// The director: the scene stack, the view, the order of work in one frame, and the mapping
// between view and design coordinates.
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

// Runs the frame and owns the scene stack. Scene calls change the stack at once but merely note
// the switch; applyPendingScene carries it out in mainLoop, after input and updates and before
// drawing. The stack holds one reference to each entry and m_runningScene holds another, while
// m_nextScene is borrowed from the stack. Ending is put off in the same way, to the start of the
// next mainLoop.
Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main still reach their services while they go.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(new EventDispatcher()),
      m_renderer(new Renderer()) {
    ActionManager* actions = m_actionManager;
    // Actions advance as an ordinary scheduler entry at system priority, so mainLoop needs no
    // separate call for them.
    m_scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                                [actions](float dt) { actions->update(dt); });
}

// --- scenes ----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene");
        return;
    }
    if (!m_sceneStack.empty()) {
        log("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
    m_ended = false;
    m_endRequested = false;
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: no scene");
        return;
    }
    if (m_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    // Retained before the old top is released, so replacing a scene with itself cannot free it.
    // The outgoing scene lives on through the reference in m_runningScene.
    scene->retain();
    m_sceneStack.back()->release();
    m_sceneStack.back() = scene;
    m_nextScene = scene;
    m_sceneChangePending = true;
    m_cleanupOutgoing = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: no scene");
        return;
    }
    scene->retain();
    m_sceneStack.push_back(scene);
    m_nextScene = scene;
    m_sceneChangePending = true;
    // The covered scene stays on the stack and will be entered again, so its actions and schedules
    // must survive.
    m_cleanupOutgoing = false;
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    m_sceneStack.back()->release();
    m_sceneStack.pop_back();
    if (m_sceneStack.empty()) {
        end();
        return;
    }
    m_nextScene = m_sceneStack.back();
    m_sceneChangePending = true;
    m_cleanupOutgoing = true;
}

// Exits the old scene fully before the new one enters. A scene that is popped or replaced is also
// cleaned up; one that is merely covered is not.
void Director::applyPendingScene() {
    if (!m_sceneChangePending) return;
    // Cleared before the callbacks run, so a scene change asked for in onExit or onEnter is kept
    // for the next frame.
    m_sceneChangePending = false;
    Scene* incoming = m_nextScene;
    m_nextScene = nullptr;
    // A push and a pop within one frame end up at the scene already running, which then sees no
    // exit or enter.
    if (incoming == m_runningScene) return;

    if (Scene* outgoing = m_runningScene) {
        m_runningScene = nullptr;
        if (outgoing->isRunning()) outgoing->onExit();
        if (m_cleanupOutgoing) outgoing->cleanup();
        outgoing->release();
    }
    if (incoming) {
        incoming->retain();
        m_runningScene = incoming;
        incoming->onEnter();
    }
}

// --- the frame -------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    // Handled before any other work, so the scenes are not torn down under a callback of theirs.
    if (m_endRequested) {
        m_endRequested = false;
        tearDown();
        m_ended = true;
        if (m_view) m_view->end();
        return;
    }
    if (!m_animating) {
        // References autoreleased while the animation is stopped would otherwise pile up.
        AutoreleasePool::getInstance()->drain();
        return;
    }
    ++m_totalFrames;
    m_deltaTime = dt;
    Clock::getInstance()->beginFrame(dt);
    m_scheduler->beginFrame();
    m_actionManager->beginFrame();

    if (m_view) m_view->dispatchPendingInput();
    m_scheduler->update(dt);
    // After the updates, so callbacks finish with their scene still in place, and before drawing,
    // so the new scene shows in this very frame.
    applyPendingScene();

    m_renderer->beginFrame();
    if (m_runningScene) m_runningScene->visit(m_renderer, Transform::IDENTITY, 0);
    if (m_view) m_view->swapBuffers();

    // Last, so that autoreleased objects stay valid for the whole frame.
    AutoreleasePool::getInstance()->drain();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_animationInterval = seconds;
}

// Exits and cleans up all scenes without waiting for a frame. The running scene goes first and
// loses its own reference last, since the stack may hold it too.
void Director::tearDown() {
    Scene* running = m_runningScene;
    m_runningScene = nullptr;
    m_nextScene = nullptr;
    m_sceneChangePending = false;
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    std::vector<Scene*> stack;
    // Emptied before the callbacks run, so a callback that changes the stack cannot disturb the
    // loop.
    stack.swap(m_sceneStack);
    for (Scene* scene : stack) {
        if (scene != running) scene->cleanup();
        scene->release();
    }
    if (running) running->release();
    m_renderer->clear();
}

// Returns the director and its services to their starting state. Scenes go first, while the
// services they call on exit are still filled.
void Director::reset() {
    tearDown();
    AutoreleasePool::getInstance()->drain();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_eventDispatcher->removeAllEventListeners();
    // Tasks posted for the old world are dropped, not run against a torn-down scene.
    MainThreadQueue::getInstance()->discardPending();
    // Removing actions, schedules, listeners and tasks can autorelease further objects, so the
    // pool is emptied again.
    AutoreleasePool::getInstance()->drain();
    setOpenGLView(nullptr);
    m_animationInterval = 1.0 / 60;
    m_animating = true;
    m_deltaTime = 0;
    m_totalFrames = 0;
    m_endRequested = false;
    m_ended = false;
    m_contentScaleFactor = 1;
    m_displayStats = false;
}

// --- view and sizes --------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return m_view ? m_view->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    // Flips y between a top-left and a bottom-left origin: with a height of 640, y 100 becomes
    // 540. convertToUI is the same flip, so each undoes the other.
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(const Vec2& worldPoint) const {
    return {worldPoint.x, getWinSize().height - worldPoint.y};
}

}  // namespace engine
