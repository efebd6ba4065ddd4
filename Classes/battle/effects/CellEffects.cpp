// Shared pieces of the cells' effect players.
#include "battle/effects/CellEffects.h"

#include <algorithm>
#include <limits>

#include "battle/scene/GameScene.h"
#include "core/EffectItem.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace CellEffects {

// Turns effect script entries into nodes playing on a cell and estimates how long a script runs.
// showOnCell() gets its time factor from here, so only entries marked speedUp are rescaled, and
// passes it to createEffectAction() or applies it to a still picture. Each node shown carries its
// own ending, so callers need not remove it.
float stepFactor(const EffectAction& action, float factor) {
    return action.speedUp ? factor : 1.0f;
}

FrameAnim* createEffectAction(const EffectAction& action, float factor) {
    FrameAnim* animation = FrameAnim::create(action.name, action.scale);
    if (!animation) return nullptr;
    // With both flags set, only the horizontal flip is applied.
    if (action.flipX) {
        animation->setScaleX(-1);
    } else if (action.flipY) {
        animation->setScaleY(-1);
    }
    animation->play(factor * action.speed, action.loop, action.loop != -1);
    // A loop of -1 repeats without end, so a timer removes the animation after its scaled sumTime.
    // With factor 0.5 and sumTime 2 it goes after 1 s.
    if (action.loop == -1) {
        animation->runAction(
            Sequence::create(DelayTime::create(factor * action.sumTime), RemoveSelf::create()));
    } else if (animation->getFrameNum() == 0) {
        animation->runAction(RemoveSelf::create());
    }
    if (!action.sound.empty()) SoundMgr::getInstance()->playEffect(action.sound, false);
    return animation;
}

void showOnCell(Node* cell, const EffectAction& action, float factor, const Vec2& position) {
    const float played = stepFactor(action, factor);
    // This one name is drawn as a single pulsing picture instead of a frame animation, taking only
    // the scale and sumTime from the entry.
    if (action.name != "fhz") {
        FrameAnim* animation = createEffectAction(action, played);
        if (!animation) return;
        animation->setPosition(position);
        cell->addChild(animation, action.atGridLayer ? -1 : 1);
        return;
    }
    Sprite* picture = Sprite::create("image/png/fhz.png");
    if (!picture) return;
    picture->setPosition(position);
    cell->addChild(picture, 1);
    picture->setOpacity(0);
    picture->setScale(action.scale);
    picture->runAction(
        RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 255), DelayTime::create(0.2f),
                                               FadeTo::create(0.4f, 64), DelayTime::create(0.2f))));
    // Runs beside the endless pulse, which would never finish by itself, and removes the picture
    // when its time is up.
    picture->runAction(Sequence::create(DelayTime::create(played * action.sumTime), RemoveSelf::create()));
}

float scriptLength(const EffectItem& effect) {
    // An effect with neither hurt times nor actions returns minus infinity, so callers must be
    // ready for a length that is not a real time.
    float length = -std::numeric_limits<float>::infinity();
    if (!effect.hurtTimes.empty()) length = effect.hurtTimes.back().time + 0.2f;
    if (!effect.actions.empty()) {
        const EffectAction& last = effect.actions.back();
        float end = last.delayPlay + last.sumTime;
        // Finite loops are timed from the real frame count, using an animation made only to be
        // counted. With delay 0.5, 10 frames, speed 0.1 and loop 1 the end is 0.5 + 10 * 0.1 * 2 =
        // 2.5; a last hurt at 1.0 gives 1.2, so the result is 2.5. Only the last entry of each
        // list is looked at, and no speed-up factor is applied.
        if (last.loop != -1) {
            FrameAnim* probe = FrameAnim::create(last.name, last.scale);
            const int frames = probe ? probe->getFrameNum() : 0;
            end = last.delayPlay + frames * last.speed * (last.loop + 1);
        }
        length = std::max(length, end);
    }
    return length;
}

}  // namespace CellEffects
