// Running an application in a desktop window: the entry point of the desktop executable.
//
// `runApplication` opens the display, installs the SDL view and the SDL_mixer player, launches
// the application and runs frames at the director's animation interval, each with the wall-clock
// time since the previous one as dt, until the window is closed or the director ends.
//
// Options:
//   --frames N           stop after N frames (exit status 0)
//   --screenshot FILE    with --frames, write the window's content to FILE (PNG) after the
//                        last frame; a screenshot that cannot be written gives status 1
// With no display it says so in one line on standard error and returns 1 (SDL_VIDEODRIVER=offscreen
// runs without a screen on purpose, for screenshots on machines without one); bad options return 2.
#pragma once

#include <string>

namespace engine {
class Application;
}

namespace engine::sdl {

struct RunOptions {
    int frames = 0;  // 0: until closed
    std::string screenshotPath;

    // Reads the options above from a command line; false with `error` set on a bad one.
    static bool parse(int argc, const char* const* argv, RunOptions& out, std::string& error);
};

int runApplication(Application& application, int argc, const char* const* argv);
int runApplication(Application& application, const RunOptions& options);

}  // namespace engine::sdl
