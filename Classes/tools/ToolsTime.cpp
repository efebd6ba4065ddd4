// The game's millisecond clock and the armature speed-up that follows how often an animation is
// triggered.
#include <algorithm>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureData.h"
#include "engine/Clock.h"
#include "tools/Tools.h"

int64_t Tools::millisecondNow() {
    return engine::Clock::getInstance()->millisecondNow();
}

void Tools::animSpeedUp(engine::Armature* armature, int64_t& previousTime) {
    const int64_t now = millisecondNow();
    const int64_t previous = previousTime;
    previousTime = now;
    if (previous <= 0 || !armature) return;
    // Two triggers within the same millisecond (two taps in one frame) give no rate to follow:
    // keep the speed the previous trigger set instead of dividing by zero.
    if (now <= previous) return;
    engine::ArmatureAnimation* animation = armature->getAnimation();
    if (!animation || !animation->getAnimationData()) return;
    const engine::MovementData* movement =
        animation->getAnimationData()->getMovement(animation->getCurrentMovementID());
    if (!movement) return;

    // The screen shows no rate finer than a frame, so triggers closer together count as one
    // frame apart; that bounds the speed.
    constexpr double kFrameSeconds = 1.0 / 30;
    const double elapsedSeconds = std::max(static_cast<double>(now - previous) / 1000, kFrameSeconds);
    const double speed = movement->duration * movement->scale * 0.1 / elapsedSeconds;
    animation->setSpeedScale(static_cast<float>(speed > 1 ? speed : 1));
}
