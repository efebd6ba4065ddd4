// The desktop run loop.
#include "engine/sdl/Desktop.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlGLView.h"

namespace engine::sdl {
namespace {

bool parseFrameCount(const char* text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

// Whether the environment names somewhere to draw: an X or Wayland display, or a driver.
bool displayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

// SDL falls back to drawing into memory when no display answers; a window nobody can see is
// only wanted when asked for by name.
bool isOnAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string current = driver;
    if (current != "offscreen" && current != "dummy") return true;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && current == requested;
}

double secondsBetween(Uint64 from, Uint64 to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}

// Runs frames until the window closes, the director ends or the frame budget is spent.
void runFrames(SdlGLView& view, const RunOptions& options) {
    Director* director = Director::getInstance();
    Uint64 previousStart = SDL_GetPerformanceCounter();
    double dt = director->getAnimationInterval();
    for (int frame = 1;; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (frame > 1) dt = secondsBetween(previousStart, start);
        previousStart = start;

        view.pollEvents();
        director->mainLoop(static_cast<float>(dt));
        if (view.windowShouldClose() || director->isEnded()) return;
        if (options.frames > 0 && frame >= options.frames) return;

        const double left =
            director->getAnimationInterval() - secondsBetween(start, SDL_GetPerformanceCounter());
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL uses for screen savers and input methods, keeps a few buffers for the life
// of the process and frees them only on an explicit shutdown SDL does not make.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

bool RunOptions::parse(int argc, const char* const* argv, RunOptions& out, std::string& error) {
    out = RunOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--frames") {
            if (!hasValue || !parseFrameCount(argv[i + 1], out.frames)) {
                error = "--frames needs a whole number of frames above 0";
                return false;
            }
            ++i;
        } else if (option == "--screenshot") {
            if (!hasValue || argv[i + 1][0] == '\0') {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshotPath = argv[++i];
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    if (!out.screenshotPath.empty() && out.frames == 0) {
        error = "--screenshot needs --frames N to say when";
        return false;
    }
    return true;
}

int runApplication(Application& application, int argc, const char* const* argv) {
    RunOptions options;
    std::string error;
    if (!RunOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s; usage: %s [--frames N [--screenshot FILE.png]]\n", error.c_str(),
                     argc > 0 ? argv[0] : "game");
        return 2;
    }
    return runApplication(application, options);
}

int runApplication(Application& application, const RunOptions& options) {
    static const char* const kNoDisplay =
        "No display to open the game window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without "
        "one)";
    // Probing drivers with nothing to find prints the drivers' own complaints; skip it.
    if (!displayNamed()) {
        std::fprintf(stderr, "%s.\n", kNoDisplay);
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s: %s.\n", kNoDisplay, SDL_GetError());
        return 1;
    }
    if (!isOnAScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        std::fprintf(stderr, "%s.\n", kNoDisplay);
        return 1;
    }
    Clock::getInstance()->useSystemTime();
    SdlGLView::install();
    AudioEngine::getInstance()->setBackend(std::make_unique<MixerAudioBackend>());

    Director* director = Director::getInstance();
    int status = 0;
    application.initGLContextAttrs();
    auto* view = application.applicationDidFinishLaunching()
                     ? dynamic_cast<SdlGLView*>(director->getOpenGLView())
                     : nullptr;
    if (!view) {
        log("desktop: the application did not start a window");
        status = 1;
    } else {
        view->retain();
        runFrames(*view, options);
        if (!options.screenshotPath.empty() && !view->windowShouldClose() &&
            !view->saveScreenshot(options.screenshotPath)) {
            status = 1;
        }
    }

    // Everything the frames made goes before the window it was drawn in.
    director->reset();
    AudioEngine::destroyInstance();
    if (view) view->release();
    GLView::setFactory(nullptr);
    // Paired with the init above, so a caller that holds SDL video open keeps it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

}  // namespace engine::sdl
