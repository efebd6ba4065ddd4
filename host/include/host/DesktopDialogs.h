// How the desktop host asks the person at the screen: a purchase to confirm and a message to
// read. The SDL implementation (host/sdl) shows real dialogs; without one the desktop host
// logs instead and refuses purchases.
#pragma once

#include <string>

namespace host {

class DesktopDialogs {
public:
    virtual ~DesktopDialogs() = default;
    // Blocks until answered; true when the person chose to buy.
    virtual bool confirmPurchase(const std::string& title, const std::string& message) = 0;
    virtual void inform(const std::string& title, const std::string& message) = 0;
};

}  // namespace host
