// Fever boxes.
#include "battle/actors/Box.h"

Box* Box::create(int id) {
    auto* box = new Box();
    if (box->init(id)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}
