// Window events as the game hears them: the left mouse button as touch 0, the back and menu
// keys, background and foreground on minimise and focus changes, and closing the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "engine/Application.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

namespace {

using engine::EventKeyboard;

// Feeds made-up SDL events to a real window and checks what reaches the engine's listeners, the
// edit box and the application callbacks. The touch and key tests put a listener on the scene,
// queue events with the push helpers, run frame() so that the view takes them in order, and
// compare the recorded list with the exact one expected. The lifecycle cases skip the queue and
// hand their events straight to the view, so they need no frame. The shared SetUp empties both the
// queue and the recorded application calls, since anything left over would show up as extra
// entries.
class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// SDL_PushEvent copies the event into the queue, so a local one will do. It is zeroed first, so
// fields not set here, the window id among them, stay 0. Positions are window pixels counted from
// the top left, not design points.
void pushMouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The left-button mask is set whether or not a press was queued before, so a motion sent on its
// own still looks like a drag.
void pushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// A held key arrives as further SDL_KEYDOWN events with the repeat flag set and no SDL_KEYUP
// between them; `repeat` imitates that.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// A 480x320 window over a 960x640 design: a pixel is two points, y flipped.
class InputTest : public desktop_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check a
        // skipped test would still open its window.
        if (IsSkipped()) return;
        open(480, 320, 960, 640);
        // Whatever the window system said on opening is not part of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Opening the window may already have called the application, and the lifecycle tests
        // compare the whole list, so it has to start empty.
        application.calls.clear();
    }

    // Listens to every touch on the scene, recording "phase id x,y" in world points.
    void listenToTouches() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Copied into each of the four callbacks, so it may outlive this function, but it writes
        // through `this` and must not run after the fixture is gone. Coordinates are cut to whole
        // numbers.
        auto record = [this](const char* phase, engine::Touch* touch) {
            const engine::Vec2 p = touch->getLocation();
            touches.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " " +
                              std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
        listener->onTouchBegan = [record](engine::Touch* t, engine::Event*) {
            record("began", t);
            // True claims the touch; a listener that declines it here is not told of its later
            // phases.
            return true;
        };
        listener->onTouchMoved = [record](engine::Touch* t, engine::Event*) { record("moved", t); };
        listener->onTouchEnded = [record](engine::Touch* t, engine::Event*) { record("ended", t); };
        listener->onTouchCancelled = [record](engine::Touch* t, engine::Event*) { record("cancelled", t); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, scene);
    }

    // As a member it is constructed before SetUp runs, so it already exists when open() makes the
    // window.
    RecordingApplication application;
    std::vector<std::string> touches;
};

TEST_F(InputTest, LeftClickReachesATouchListenerAsTouchZeroAtTheWorldPoint) {
    listenToTouches();
    // Pixel (100, 80) becomes (100 x 2, 640 - 80 x 2) = (200, 480). Going down the window lowers
    // y, so (110, 90) gives (220, 460).
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 80);
    pushMouseMotion(110, 90);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 100);
    frame();
    EXPECT_EQ(touches, (std::vector<std::string>{"began 0 200,480", "moved 0 220,460", "ended 0 240,440"}));
}

TEST_F(InputTest, OtherButtonsAndMotionWithoutAPressAreNotTouches) {
    listenToTouches();
    // This motion carries the left-button mask, so the mask alone must not be enough to start or
    // move a touch.
    pushMouseMotion(50, 50);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 80);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 80);
    // A left release with no press before it has no touch to end.
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 80);
    frame();
    EXPECT_TRUE(touches.empty());
}

struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas given as cases cannot capture anything.
    void (*leave)();
};

class LeavingTheWindow : public InputTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWindow, CancelsTheTouchAtItsLastPointAndTheReleaseIsIgnored) {
    listenToTouches();
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 80);
    // 150 pixels are 300 points: the last position inside the window, and the one the cancel has
    // to report.
    pushMouseMotion(150, 80);
    GetParam().leave();
    // The touch is already gone when the button comes up, so no "ended" entry may follow.
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 80);
    frame();
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began 0 200,480", "moved 0 300,480", "cancelled 0 300,480"}));
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

// The window is 480 pixels wide, so a drag to x = 500 lies outside it and cancels at 300,480
// rather than recording a move to 1000. The last lambda makes each name part of a test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWindow,
    ::testing::Values(LeaveCase{"LeaveEvent", [] { pushWindowEvent(SDL_WINDOWEVENT_LEAVE); }},
                      LeaveCase{"DragPastTheEdge", [] { pushMouseMotion(500, 80); }},
                      LeaveCase{"FocusLost", [] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, EscapeAndBackspaceAreBackAndF1IsMenu) {
    std::vector<std::string> keys;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](EventKeyboard::KeyCode code, engine::Event*) {
        keys.push_back("down " + std::to_string(int(code)));
    };
    listener->onKeyReleased = [&](EventKeyboard::KeyCode code, engine::Event*) {
        keys.push_back("up " + std::to_string(int(code)));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  scene);

    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat is not a second press
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_F1);
    pushKey(SDL_KEYDOWN, SDLK_a);
    pushKey(SDL_KEYUP, SDLK_F1);
    frame();
    // Escape and Backspace both give 6, which is KEY_BACK, and F1 gives 8. The repeat and the
    // letter key add nothing, and the second "down 6" has no "up 6" because no Backspace release
    // was queued.
    EXPECT_EQ(keys, (std::vector<std::string>{"down 6", "up 6", "down 6", "down 8", "up 8"}));
}

void pushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The text sits in a fixed array inside the event; SDL_strlcpy cuts longer text to fit and
    // still ends it with a zero.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

class ReturnCounter : public engine::EditBoxDelegate {
public:
    void editBoxReturn(engine::EditBox*) override { ++returns; }
    int returns = 0;
};

// Typing on the desktop reaches the box being edited: text events whole, Backspace erasing
// (held, it keeps erasing) rather than going back, Return ending the edit; with no box being
// edited, Backspace is the back key again.
TEST_F(InputTest, TypingReachesTheEditBoxBeingEditedAndBackspaceErasesInsteadOfGoingBack) {
    std::vector<int> backKeys;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode code, engine::Event*) { backKeys.push_back(int(code)); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                                  scene);
    auto* box = engine::EditBox::create({300, 40}, nullptr);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    // The limit counts letters, not bytes: a, b, the three-byte letter and c are four letters in
    // six bytes, so the d is dropped.
    box->setMaxLength(4);
    ReturnCounter delegate;
    box->setDelegate(&delegate);
    scene->addChild(box);
    box->beginEditing();

    pushText("ab");
    pushText("\xe5\xaf\x86");  // one Chinese letter, three bytes
    pushText("cd");            // only one more letter fits
    frame();
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the c would become part of \x86.
    EXPECT_EQ(std::string(box->getText()),
              "ab\xe5\xaf\x86"
              "c");

    // The press erases the c and the repeat erases the three-byte letter whole; removing a single
    // byte would leave broken UTF-8.
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    pushKey(SDL_KEYUP, SDLK_BACKSPACE);
    frame();
    EXPECT_EQ(std::string(box->getText()), "ab");
    EXPECT_TRUE(backKeys.empty());

    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYUP, SDLK_RETURN);
    frame();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.returns, 1);

    // Editing has ended, so this text must leave the box alone and the Backspace after it must
    // reach the keyboard listener.
    pushText("zz");
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    frame();
    EXPECT_EQ(std::string(box->getText()), "ab");
    EXPECT_EQ(backKeys, (std::vector<int>{int(EventKeyboard::KeyCode::KEY_BACK)}));
    // The delegate is a local while the box stays in the scene, so the box has to let go of it
    // before the test body returns.
    box->setDelegate(nullptr);
}

// `calls` is the complete list expected, in order, so an extra callback fails a case just as a
// missing one does.
struct LifecycleCase {
    const char* name;
    std::vector<Uint8> events;
    std::vector<std::string> calls;
};

class WindowLifecycle : public InputTest, public ::testing::WithParamInterface<LifecycleCase> {};

// Handed to the view directly: other windows on the same display may take the focus at any time.
TEST_P(WindowLifecycle, BackgroundAndForegroundFollowMinimiseAndFocus) {
    for (Uint8 what : GetParam().events) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        view->handleEvent(event);
    }
    EXPECT_EQ(application.calls, GetParam().calls);
}

// Coming to the foreground takes both a restored window and the focus. In MinimiseWithFocusLoss
// the minimise gives "background", the focus loss adds nothing, the restore is not enough without
// focus, and the focus gain gives "foreground".
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowLifecycle,
    ::testing::Values(LifecycleCase{"FocusLostThenGained",
                                    {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                    {"background", "foreground"}},
                      LifecycleCase{"MinimisedThenRestored",
                                    {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                    {"background", "foreground"}},
                      // Minimising also takes the focus: one trip to the background, not two.
                      LifecycleCase{"MinimiseWithFocusLoss",
                                    {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
                                    {"background", "foreground"}},
                      // Restored but still without focus: still in the background.
                      LifecycleCase{
                          "RestoredWithoutFocus",
                          {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          {"background"}},
                      LifecycleCase{"FocusGainedWhileFocused", {SDL_WINDOWEVENT_FOCUS_GAINED}, {}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

// Counts its exits, to see the scene leave when the window closes.
class ExitCountingNode : public engine::Node {
public:
    static ExitCountingNode* create(int* exits) {
        return engine::createAutoreleased<ExitCountingNode>(exits);
    }
    // Keeps the caller's pointer and does not check it, so it must be non-null and stay valid
    // until the node has left the scene.
    bool init(int* exits) {
        m_exits = exits;
        return Node::init();
    }
    void onExit() override {
        ++*m_exits;
        Node::onExit();
    }

private:
    int* m_exits = nullptr;
};

TEST_F(InputTest, ClosingTheWindowEndsTheDirectorAndClosesTheView) {
    int exits = 0;
    scene->addChild(ExitCountingNode::create(&exits));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // One frame has to do it all: take the quit event, close the view, end the director and make
    // the running scene exit, exactly once.
    frame();
    EXPECT_TRUE(view->windowShouldClose());
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(exits, 1);
}

}  // namespace
