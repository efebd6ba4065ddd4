// The headless backend: a view with no window, frames run on demand, and input injected in
// design coordinates.
#include "engine/headless/Headless.h"

#include <memory>

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace engine::headless {
namespace {

// Returns null, after logging, when no view is set; the input functions then drop the event.
GLView* currentView() {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) log("headless: no view to inject input into; call createView first");
    return view;
}

// Shared path of the four touch functions: the world point becomes frame pixels, and the callable
// picks which handler of the view receives them.
template <typename Inject>
void injectTouch(const Vec2& worldPoint, Inject inject) {
    if (GLView* view = currentView()) {
        const Vec2 pixel = view->worldToFrame(worldPoint);
        inject(view, pixel);
    }
}

}  // namespace

// The view is autoreleased, so a caller that keeps it without handing it to an owner has to retain
// it.
HeadlessGLView* HeadlessGLView::create(const Size& frameSize, const std::string& title,
                                       float frameZoomFactor) {
    return createAutoreleased<HeadlessGLView>(frameSize, title, frameZoomFactor);
}

void install(int64_t virtualStartMilliseconds) {
    GLView::setFactory([](const std::string& title, const Rect& rect, float zoom) -> GLView* {
        return HeadlessGLView::create(rect.size, title, zoom);
    });
    Clock::getInstance()->useVirtualTime(virtualStartMilliseconds);
    // A worker's reads finish in real time, so frames of virtual time would not replay.
    TextureCache::getInstance()->setReadsOnMainThread(true);
    installRecorders();
}

void installRecorders() {
    // The factory is replaced before the current backend is given up, so a player built afterwards
    // is a recorder.
    AudioEngine::setBackendFactory([] { return std::make_unique<RecordingAudioBackend>(); });
    AudioEngine::getInstance()->setBackend(nullptr);
    setMessageBoxPresenter(recordingPresenter(true));
}

HeadlessGLView* createView(const Size& frameSize) {
    HeadlessGLView* view = HeadlessGLView::create(frameSize);
    Director::getInstance()->setOpenGLView(view);
    return view;
}

// The context attributes must be set before the launch hook runs, since the hook may create the
// view.
bool launch(Application& application) {
    application.initGLContextAttrs();
    return application.applicationDidFinishLaunching();
}

void enterBackground(Application& application) {
    application.applicationDidEnterBackground();
}

void enterForeground(Application& application) {
    application.applicationWillEnterForeground();
}

void stepFrame(float dt) {
    Director::getInstance()->mainLoop(dt);
}

void stepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) stepFrame(dt);
}

// With seconds 1.0 and dt 0.3 the total goes 0.3, 0.6, 0.9, 1.2, so four frames run. Zero seconds
// runs none.
void stepSeconds(double seconds, float dt) {
    // A dt of zero or less would never bring the total up to the target, and the loop would not
    // end.
    if (dt <= 0) return;
    double passed = 0;
    // The epsilon keeps a total that rounding leaves a hair under the target from costing an extra
    // frame.
    while (passed + kTimeEpsilon < seconds) {
        stepFrame(dt);
        passed += dt;
    }
}

// The id tells fingers apart, so the move, end or cancel of a touch must pass the same id as its
// begin.
void touchBegin(int id, const Vec2& p) {
    injectTouch(p, [id](GLView* v, const Vec2& px) { v->handleTouchBegin(id, px.x, px.y); });
}
void touchMove(int id, const Vec2& p) {
    injectTouch(p, [id](GLView* v, const Vec2& px) { v->handleTouchMove(id, px.x, px.y); });
}
void touchEnd(int id, const Vec2& p) {
    injectTouch(p, [id](GLView* v, const Vec2& px) { v->handleTouchEnd(id, px.x, px.y); });
}
void touchCancel(int id, const Vec2& p) {
    injectTouch(p, [id](GLView* v, const Vec2& px) { v->handleTouchCancel(id, px.x, px.y); });
}

// A press stays a press until keyRelease is called with the same code; nothing here pairs them.
void keyPress(EventKeyboard::KeyCode code) {
    if (GLView* view = currentView()) view->handleKey(code, true);
}
void keyRelease(EventKeyboard::KeyCode code) {
    if (GLView* view = currentView()) view->handleKey(code, false);
}

// This is the renderer's own list, not a copy, so copy it before stepping when two frames are to
// be compared.
const std::vector<RenderCommand>& drawnCommands() {
    return Director::getInstance()->getRenderer()->getCommands();
}

}  // namespace engine::headless
