// The desktop entry point: the game's application object run in an SDL2 window, with the
// desktop host standing in for the phone's activity, store and ad plug-ins.
// Options are the run loop's (see engine/sdl/Desktop.h): --frames N, --screenshot FILE.
// The store's catalogue is "host/products.txt", found from the working folder like "assets".
#include "Launch.h"
#include "core/GameApp.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "host/DesktopHost.h"
#include "host/SdlDialogs.h"

int main(int argc, char** argv) {
    engine::log("lanternA: starting on the desktop");
    host::SdlDialogs dialogs;
    host::DesktopHost desktopHost("host/products.txt", &dialogs);
    installGameImport();
    GameApp app;
    return engine::sdl::runApplication(app, argc, argv);
}
