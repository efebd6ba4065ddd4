// The headless backend: runs the engine without a window, for tests and tools.
//
// `install` makes `GLView::createWithRect` produce headless views, puts the clock on virtual
// time, makes the audio engine play through a recorder (RecordingAudioBackend.h) and records
// message boxes (MessageBoxRecorder.h). The texture cache reads its background loads on the main
// thread, so their completions come in fixed frames. Frames run only when asked, each advancing virtual time
// by exactly its dt. Input is injected in world points (design points, y up), converted to the
// frame pixels a real screen would report, and dispatched in step 1 of the next frame like real
// input. What the last frame drew is the renderer's command list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/Renderer.h"
#include "engine/Types.h"
#include "engine/headless/HeadlessGLView.h"

namespace engine {
class Application;
}

namespace engine::headless {

// 2020-01-01 00:00:00 UTC: a fixed, ordinary wall-clock start for virtual time.
constexpr int64_t kDefaultStartMilliseconds = 1577836800000;

void install(int64_t virtualStartMilliseconds = kDefaultStartMilliseconds);
// Only the audio recorder (in a fresh player) and the message-box recorder of `install`.
void installRecorders();

// Makes a view with the given frame, gives it to the director and returns it. The design
// resolution starts equal to the frame.
HeadlessGLView* createView(const Size& frameSize);

// Launches the application as a backend does: context attributes, then the launch hook (which
// finds the view a test made, or creates one through GLView::createWithRect). Returns the
// hook's result.
bool launch(Application& application);
void enterBackground(Application& application);
void enterForeground(Application& application);

// Runs frames.
void stepFrame(float dt);
void stepFrames(int count, float dt);
// Runs frames of dt until at least `seconds` have passed (the last one may overshoot).
void stepSeconds(double seconds, float dt);

// Queues input for the next frame.
void touchBegin(int id, const Vec2& worldPoint);
void touchMove(int id, const Vec2& worldPoint);
void touchEnd(int id, const Vec2& worldPoint);
void touchCancel(int id, const Vec2& worldPoint);
void keyPress(EventKeyboard::KeyCode code);
void keyRelease(EventKeyboard::KeyCode code);

// What the last frame drew, in visit order.
const std::vector<RenderCommand>& drawnCommands();

}  // namespace engine::headless
