// Message boxes through SDL.
#include "host/SdlDialogs.h"

#include <SDL.h>

#include "engine/Log.h"

namespace host {
namespace {

// Holds SDL's video open while a box shows, so the box is the running video driver's own (an
// X11 dialog under X) rather than whatever helper program SDL would try without one. SDL counts
// these, so the desktop's window is not touched.
class VideoOpen {
public:
    VideoOpen() : m_open(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoOpen() {
        if (m_open) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoOpen(const VideoOpen&) = delete;
    VideoOpen& operator=(const VideoOpen&) = delete;

private:
    bool m_open;
};

}  // namespace

bool SdlDialogs::confirmPurchase(const std::string& title, const std::string& message) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelButton, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kBuyButton, "Buy"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = SDL_arraysize(buttons);
    box.buttons = buttons;
    int chosen = kCancelButton;
    VideoOpen video;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        engine::log("desktop store: the purchase dialog could not open: %s", SDL_GetError());
        return false;
    }
    return chosen == kBuyButton;
}

void SdlDialogs::inform(const std::string& title, const std::string& message) {
    VideoOpen video;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
        engine::log("desktop: the message could not open: %s", SDL_GetError());
}

}  // namespace host
