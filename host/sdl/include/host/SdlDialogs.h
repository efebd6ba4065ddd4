// The desktop host's dialogs as SDL message boxes: a purchase is a box titled as asked with the
// buttons "Buy" (Return) and "Cancel" (Escape); closing the box cancels. A message is a plain
// information box. Both block the game until answered, like the phone's store sheet.
#pragma once

#include "host/DesktopDialogs.h"

namespace host {

class SdlDialogs : public DesktopDialogs {
public:
    static constexpr int kBuyButton = 1;
    static constexpr int kCancelButton = 0;

    bool confirmPurchase(const std::string& title, const std::string& message) override;
    void inform(const std::string& title, const std::string& message) override;
};

}  // namespace host
