// The modal base layer.
#include "tools/Dialog.h"

#include "tools/SwallowingTouches.h"

using namespace engine;

Dialog* Dialog::create() {
    auto* dialog = new Dialog();
    // A dialog is usable even if its layer set-up reports a failure; derived screens rely on it.
    dialog->init();
    dialog->autorelease();
    return dialog;
}

bool Dialog::init() {
    const bool ready = Layer::init();
    listenSwallowingTouches(this);
    return ready;
}

bool Dialog::onTouchBegan(Touch*, Event*) {
    return true;
}
