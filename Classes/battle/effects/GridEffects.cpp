// The ground cell's effect player: an attack's effect script scheduled on the attacker's cell,
// with the speed-up of quick successive attacks, the hits handed to the targets and the
// invulnerability pulses.
#include <cmath>

#include "battle/actors/Persion.h"
#include "battle/actors/Player.h"
#include "battle/effects/CellEffects.h"
#include "battle/effects/MoveEffects.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/RefPtr.h"
#include "tools/FrameAnim.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Turns one attack record into timed actions on the attacker's cell. playAttackEffect looks up the
// script by skill id, derives a factor from the time since this cell's previous script, and passes
// it to the steps, the hits and the pulses. Each step waits as an action on the cell, then runs
// the play method for its type, which places an animation or launches a projectile. Hits, pulses
// and shakes are handed over within the call itself, after the steps are scheduled. lastEffectTime
// is the state that links one attack to the next.
enum StepType {
    StepType_Targets = 0,
    StepType_Attacker = 1,
    StepType_Projectile = 2,
    StepType_FullScreen = 3,
    StepType_Player = 4,
};

// How fast the script plays after the previous one of the same cell: the share of the script's
// length that has passed since, within [0.01, 1]; very quick repeats play at 0.05.
float speedFactor(int64_t sinceLastMs, float scriptSeconds) {
    // A script without length gives nothing to measure against, so it plays at factor 1 and the
    // division below never sees a zero.
    if (!(scriptSeconds > 0)) return 1.0f;
    // A 2 second script repeated after 500 ms gives 500 / 2000 = 0.25, so its sped-up steps show
    // each frame for a quarter of the usual time.
    const float k = static_cast<float>(static_cast<double>(sinceLastMs) / (scriptSeconds * 1000.0));
    if (k < 0.01f) return 0.05f;
    return k > 1 ? 1.0f : k;
}

}  // namespace

void Grid::playAttackEffect(AttackData* record) {
    const EffectItem& effect = GameMgr::getEffectItem(record->getSkillId());
    if (effect.hurtTimes.empty() && effect.actions.empty()) return;

    const int64_t now = Tools::millisecondNow();
    const float k = speedFactor(now - lastEffectTime, CellEffects::scriptLength(effect));
    lastEffectTime = now;

    for (const EffectAction& action : effect.actions) {
        // Steps that reach the record hold it until they ran, then let the cell drop its own
        // record of the attack when nobody else holds it.
        auto withRecord = [this, action, k, held = RefPtr<AttackData>(record)](
                              void (Grid::*play)(AttackData*, const EffectAction&, float)) mutable {
            return CallFunc::create([this, action, k, held, play]() mutable {
                AttackData* played = held.get();
                (this->*play)(played, action, k);
                held = RefPtr<AttackData>();
                attackDataRelease(played);
            });
        };
        switch (action.type) {
            case StepType_Targets:
                runAction(Sequence::create(DelayTime::create(action.delayPlay),
                                           withRecord(&Grid::playHurterEffect)));
                break;
            case StepType_Attacker:
                runAction(Sequence::create(
                    DelayTime::create(action.delayPlay),
                    CallFunc::create([this, action, k] { playAttackHurtEffect(action, k); })));
                break;
            case StepType_Projectile:
                runAction(
                    Sequence::create(DelayTime::create(action.delayPlay), withRecord(&Grid::playMoveEffect)));
                break;
            case StepType_FullScreen:
                runAction(Sequence::create(
                    DelayTime::create(k * action.delayPlay),
                    CallFunc::create([this, action, k] { playFullScreenEffect(action, k); })));
                break;
            case StepType_Player:
                runAction(Sequence::create(DelayTime::create(action.delayPlay),
                                           withRecord(&Grid::playPlayerEffect)));
                break;
            default:
                break;
        }
    }

    if (!effect.hurtTimes.empty() && effect.hurtTimes.front().time >= 0) {
        for (const RefPtr<Grid>& target : record->getHurters()) {
            if (Persion* victim = target->getPersion()) victim->addHurt(record->getGrid(), *record, k);
        }
    }

    Player* player = Player::getPlayer();
    GameScene* scene = GameScene::getGameScene();
    for (const HurtTime& moment : effect.hurtTimes) {
        if (!moment.play) continue;
        if (player) player->startWudi(k * moment.time);
        if (scene) scene->hurtShake(k * moment.time);
    }
}

FrameAnim* Grid::createEffectAction(const EffectAction& action, float factor) {
    return CellEffects::createEffectAction(action, factor);
}

void Grid::playFullScreenEffect(const EffectAction& action, float factor) {
    GameScene* scene = GameScene::getGameScene();
    Node* fightLayer = scene ? scene->getFightLayer() : nullptr;
    if (!fightLayer) return;
    // The passed factor counts only for steps marked speedUp; stepFactor turns it into 1 for the
    // others.
    FrameAnim* animation = createEffectAction(action, CellEffects::stepFactor(action, factor));
    if (!animation) return;
    const Size size = fightLayer->getContentSize();
    animation->setPosition(size.width / 2 + action.offsetX, size.height / 2 + action.offsetY);
    fightLayer->addChild(animation, 0);
}

void Grid::playAttackHurtEffect(const EffectAction& action, float factor) {
    // Offsets lose their fraction toward zero, so 12.7 becomes 12 and -12.7 becomes -12.
    const Vec2 position = calEffectPosition(action, static_cast<int>(std::trunc(action.offsetX)),
                                            static_cast<int>(std::trunc(action.offsetY)));
    CellEffects::showOnCell(this, action, factor, position);
}

void Grid::playHurterEffect(AttackData* record, const EffectAction& action, float factor) {
    for (const RefPtr<Grid>& target : record->getHurters()) target->playAttackHurtEffect(action, factor);
}

// The record is not needed here; the parameter keeps the signature that withRecord's method
// pointer expects.
void Grid::playPlayerEffect(AttackData*, const EffectAction& action, float factor) {
    Player* player = Player::getPlayer();
    if (player && player->getGrid()) player->getGrid()->playAttackHurtEffect(action, factor);
}

void Grid::playMoveEffect(AttackData* record, const EffectAction& action, float factor) {
    using MoveTable::Attacker;
    const Attacker attacker = m_gridIndex == 10  ? Attacker::Player
                              : m_gridIndex == 9 ? Attacker::Buddy
                                                 : Attacker::HoleMonster;
    const MoveTable::Row* row = MoveTable::find(attacker, record->getSkillId());
    if (!row) return;
    const int dx = static_cast<int>(std::trunc(action.offsetX));
    const int dy = static_cast<int>(std::trunc(action.offsetY));
    MoveEffects::Shot shot;
    shot.start = MoveEffects::toFightLayer(this, calEffectPosition(action, dx, dy));
    for (const RefPtr<Grid>& target : record->getHurters()) {
        shot.end = MoveEffects::toFightLayer(target.get(), target->calEffectPosition(action, dx, dy));
        shot.angle =
            MoveTable::turnAngle(attacker, m_gridIndex, MoveTable::flightAngle(shot.start, shot.end));
        MoveEffects::launch(*row, action, factor, shot);
    }
}

// Without an actor, or with atGridPlay set, the point is the cell's centre raised by a third of
// its height: a 90 by 120 cell gives (45 + dx, 100 + dy). Otherwise it follows the actor's current
// position.
Vec2 Grid::calEffectPosition(const EffectAction& action, int dx, int dy) const {
    if (m_persion && !action.atGridPlay) {
        return Vec2(m_persion->getPositionX() + dx, m_persion->getPositionY() + dy);
    }
    const Size size = getContentSize();
    return Vec2(size.width * 0.5f + dx, size.height * 0.5f + dy + size.height / 3);
}
