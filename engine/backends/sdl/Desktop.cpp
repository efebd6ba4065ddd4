// The desktop run loop.
#include "engine/sdl/Desktop.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "No display to open the game window on (%s).\n", SDL_GetError());
        return 1;
    }
    Clock::getInstance().useSystemTime();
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
    SDL_Quit();
    return status;
}

}  // namespace engine::sdl
