// Fever boxes.
#include "battle/actors/Box.h"

#include "engine/ActionInstant.h"
#include "engine/Armature.h"

using namespace engine;

// Holds a box in "stand" until a hit plays "open", whose end returns through onAnimEnd to hurtEnd.
Box* Box::create(int id) {
    return createEnemyOfKind(new Box(), id);
}

void Box::switchState(PersionState state) {
    if (m_dead) return;
    m_state = state;
    switch (state) {
        case PersionState_Duck:
        case PersionState_Stand:
            playMovement("stand", -1, -1);
            break;
        case PersionState_Hurt:
            playMovement("open", -1, 0);
            break;
        case PersionState_Dead:
            playMovement("open", -1, 0);
            dead();
            break;
        default:
            break;
    }
}

void Box::onAnimEnd(Armature*, MovementEventType type, const std::string& name) {
    if (type == MovementEventType::COMPLETE && name == "open") {
        // Run as an action, so the state does not change inside the armature's own event. After a
        // death hurtEnd finds Dead, not Hurt, and does nothing.
        runAction(CallFunc::create([this] { hurtEnd(); }));
    }
}
