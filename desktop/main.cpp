// The desktop entry point: the game's application object run in an SDL2 window.
// Options are the run loop's (see engine/sdl/Desktop.h): --frames N, --screenshot FILE.
#include "core/GameApp.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "menus/HomeScene.h"

int main(int argc, char** argv) {
    engine::log("lanternA: starting on the desktop");
    GameApp::setFirstScene(&HomeScene::createScene);
    GameApp app;
    return engine::sdl::runApplication(app, argc, argv);
}
