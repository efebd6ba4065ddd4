// The flight of a projectile row: created hidden or shown, turned, waiting, sounding, moving
// and removing itself, in that order, as the row says.
#include "battle/effects/MoveEffects.h"

#include <cmath>
#include <vector>

#include "battle/effects/CellEffects.h"
#include "battle/scene/GameScene.h"
#include "core/EffectItem.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tools/FrameAnim.h"

using namespace engine;
using MoveTable::Attacker;
using MoveTable::Object;
using MoveTable::Row;
using MoveTable::Twist;

namespace MoveEffects {
namespace {

// Turns a table row and a shot into a node on the fight layer with one sequence of actions that
// ends in its removal. launch calls launchOne for the row's object and, for two of the twists,
// adds a second object. launchOne creates and places the node, then runs the sequence from
// flightSteps, with any growth as a separate action beside it. Points must already be in
// fight-layer coordinates, which callers get from toFightLayer.
constexpr float kComboAnimationLife = 0.3f;
constexpr float kFadeInTime = 0.8f;

Node* fightLayer() {
    GameScene* scene = GameScene::getGameScene();
    return scene ? scene->getFightLayer() : nullptr;
}

// Limits are inclusive: 9 still gives the first picture, 10 to 19 the second, and 20 or more the
// third.
const char* comboPicture() {
    const int combo = PlayerAttr::getInstance()->getCamboNum();
    if (combo <= 9) return "image/frameAnim/bsgj1.png";
    if (combo <= 19) return "image/frameAnim/bsgj2.png";
    return "image/frameAnim/bsgj3.png";
}

Node* createObject(const Row& row, const EffectAction& action, float factor) {
    switch (row.object) {
        case Object::Animation:
            return CellEffects::createEffectAction(action, CellEffects::stepFactor(action, factor));
        case Object::Picture:
            // For the combo twist the file named in the row is ignored and the picture follows the
            // current combo count.
            return Sprite::create(row.twist == Twist::ComboPicture ? comboPicture() : row.file);
        case Object::Emitter: {
            ParticleSystemQuad* emitter = ParticleSystemQuad::create(row.file);
            if (emitter && row.texture)
                emitter->setTexture(TextureCache::getInstance()->addImage(row.texture));
            return emitter;
        }
        case Object::None:
            return nullptr;
    }
    return nullptr;
}

// 30005 stands between the two points, scaled by the height it spans.
float distanceScale(const Shot& shot) {
    // The fraction is cut first, so a rise of 299.9 counts as 299 and gives 0.5, and 500.9 counts
    // as 500 and gives 1. A target below the start has a negative rise and also gets 0.5.
    const int rise = static_cast<int>(std::trunc(shot.end.y - shot.start.y));
    if (rise <= 299) return 0.5f;
    if (rise > 500) return 1.5f;
    return 1;
}

FiniteTimeAction* playSound(const std::string& sound) {
    return CallFunc::create([sound] { SoundMgr::getInstance()->playEffect(sound, false); });
}

std::vector<FiniteTimeAction*> flightSteps(const Row& row, const EffectAction& action, const Shot& shot) {
    std::vector<FiniteTimeAction*> steps;
    const bool sounds = row.sound && !action.sound.empty();
    const bool waits = row.wait != MoveTable::kNoWait;
    // A sky monster takes aim after its wait; everyone else turns first.
    const bool turnFirst = row.attacker != Attacker::SkyMonster;
    if (row.twist == Twist::ScaleByDistance) steps.push_back(ScaleTo::create(0, distanceScale(shot)));
    if (row.turn && turnFirst) steps.push_back(RotateBy::create(0, shot.angle));
    if (sounds && row.twist == Twist::SoundFirst) steps.push_back(playSound(action.sound));
    if (waits) steps.push_back(DelayTime::create(row.wait));
    if (row.turn && !turnFirst) steps.push_back(RotateBy::create(0, shot.angle));
    // Opacity drops to 0 before Show, or the object would flash at full strength before fading in.
    // The flight starts only after the 0.8 second fade.
    if (row.twist == Twist::FadeIn) steps.push_back(FadeTo::create(0, 0));
    if (row.hidden) steps.push_back(Show::create());
    if (sounds && row.twist != Twist::SoundFirst) steps.push_back(playSound(action.sound));
    if (row.twist == Twist::FadeIn) steps.push_back(FadeTo::create(kFadeInTime, 255));
    if (row.flight > 0) {
        FiniteTimeAction* move = MoveTo::create(row.flight, shot.end + row.endOffset);
        if (row.twist == Twist::QuarterTurn && shot.skySide) {
            // Toward the sky the turn is a step of its own before the move, so a 0.2 flight takes
            // 0.4 in all; on the ground both run together in 0.2.
            steps.push_back(RotateBy::create(row.flight, 90));
        } else if (row.twist == Twist::QuarterTurn) {
            move = Spawn::create(RotateBy::create(row.flight, 90), move);
        }
        steps.push_back(move);
    }
    steps.push_back(RemoveSelf::create());
    return steps;
}

void launchOne(Node* layer, const Row& row, const EffectAction& action, float factor, const Shot& shot) {
    Node* object = createObject(row, action, factor);
    if (!object) return;
    const bool standing = row.twist == Twist::ScaleByDistance;
    // A standing object sits halfway: from (100, 100) to (100, 500) it is placed at (100, 300),
    // and the row's start offset is not used.
    object->setPosition(standing ? (shot.start + shot.end) * 0.5f : shot.start + row.startOffset);
    const bool skyKeepsScale = shot.skySide && row.skillId == 30003;
    if (row.scale != MoveTable::kKeepScale && !skyKeepsScale) object->setScale(row.scale);
    // Pairs with the Show step, which flightSteps adds under the same condition; without it the
    // object would stay unseen.
    if (row.hidden) object->setVisible(false);
    layer->addChild(object, row.z);
    object->runAction(Sequence::createWithVector(flightSteps(row, action, shot)));
    // Growth runs beside the flight, so the object changes size while it moves, and it stops if
    // the object is removed first.
    if (row.growth.time > 0) {
        object->runAction(Sequence::create(DelayTime::create(row.growth.delay),
                                           ScaleTo::create(row.growth.time, row.growth.scale)));
    }
}

}  // namespace

Vec2 toFightLayer(const Node* node, const Vec2& point) {
    Node* layer = fightLayer();
    if (!layer || !node) return point;
    return layer->convertToNodeSpace(node->convertToWorldSpace(point));
}

void launch(const Row& row, const EffectAction& action, float factor, const Shot& shot) {
    Node* layer = fightLayer();
    if (!layer) return;
    launchOne(layer, row, action, factor, shot);
    if (row.twist == Twist::TrailEmitter) {
        // The copy keeps the row's wait, flight, offsets and hidden flag, so the trail appears and
        // moves together with the picture. It would also repeat the row's sound, but the rows with
        // this twist have theirs off.
        Row trail = row;
        trail.object = Object::Emitter;
        trail.file = "image/particle/lsgj.plist";
        trail.texture = "image/particle/datuowei.png";
        trail.turn = false;
        trail.scale = MoveTable::kKeepScale;
        trail.z = 1;
        trail.twist = Twist::None;
        launchOne(layer, trail, action, factor, shot);
    }
    // On the ground the step's own animation plays at the target while the picture is still
    // flying, and is cut off after 0.3 seconds even if its passes are not over.
    if (row.twist == Twist::ComboPicture && !shot.skySide) {
        FrameAnim* animation =
            CellEffects::createEffectAction(action, CellEffects::stepFactor(action, factor));
        if (!animation) return;
        animation->setPosition(shot.end);
        layer->addChild(animation, 1);
        animation->runAction(Sequence::create(DelayTime::create(kComboAnimationLife), RemoveSelf::create()));
    }
}

}  // namespace MoveEffects
