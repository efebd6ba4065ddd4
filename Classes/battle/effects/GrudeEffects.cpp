// The sky cell's effect player: the script at once, at factor 1, without waits.
#include <cmath>

#include "battle/actors/Partner.h"
#include "battle/actors/Persion.h"
#include "battle/actors/Player.h"
#include "battle/effects/CellEffects.h"
#include "battle/effects/MoveEffects.h"
#include "battle/field/AttackData.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

// Skills whose on-target step is not shown on flyers.
bool skipsSkyTargets(int skillId) {
    return skillId == 10006 || skillId == 10010 || skillId == 10012;
}

// A sky monster's strike reaches the hero half a second after it is made.
constexpr float SKY_STRIKE_DELAY = 0.5f;

}  // namespace

void Grude::playAttackEffect(AttackData* record) {
    const EffectItem& effect = GameMgr::getEffectItem(record->getSkillId());
    for (const EffectAction& action : effect.actions) {
        if (action.type == 0 && !skipsSkyTargets(record->getSkillId())) playHurterEffect(record, action, 1);
        if (action.type == 2) playMoveEffect(record, action, 1);
    }

    if (!effect.hurtTimes.empty() && effect.hurtTimes.front().time >= 0) {
        if (!record->getHurtersSky().empty()) {
            for (const RefPtr<Grude>& target : record->getHurtersSky()) {
                if (Persion* victim = target->getPersion())
                    victim->addSkyHurt(record->getGrude(), *record, 1);
            }
        } else if (record->getGrude()) {
            GameMgr* battle = GameMgr::getInstance();
            if (Persion* hero = battle->getGrid(BattleField::PLAYER_CELL)->getPersion())
                hero->scheduleDirectHit(*record, SKY_STRIKE_DELAY);
        }
    }

    Player* player = Player::getPlayer();
    GameScene* scene = GameScene::getGameScene();
    for (const HurtTime& moment : effect.hurtTimes) {
        if (!moment.play) continue;
        if (player) player->startWudi(moment.time);
        if (scene) scene->hurtShake(moment.time);
    }
}

FrameAnim* Grude::createEffectAction(const EffectAction& action, float factor) {
    return CellEffects::createEffectAction(action, factor);
}

void Grude::playAttackHurtEffect(const EffectAction& action, float factor) {
    // Animations on a flyer sit 90 points higher; the blinking picture does not.
    const int lift = action.name == "fhz" ? 0 : 90;
    // The lift is added before the fraction is cut: an offset of -0.5 gives 89.5 and so 89, where
    // cutting first would give 90.
    const Vec2 position = calEffectPosition(action, static_cast<int>(std::trunc(action.offsetX)),
                                            static_cast<int>(std::trunc(action.offsetY + lift)));
    CellEffects::showOnCell(this, action, factor, position);
}

void Grude::playHurterEffect(AttackData* record, const EffectAction& action, float factor) {
    for (const RefPtr<Grude>& target : record->getHurtersSky()) target->playAttackHurtEffect(action, factor);
}

namespace {

// Where the hero or the buddy stands, in the fight layer: the position of the actor's cell.
Vec2 standingPoint(const Node* actor) {
    // The actor's parent is taken as its cell, and the cell's position is read in the space of the
    // cell's own parent. An actor that is missing or not attached gives the zero point.
    const Node* cell = actor ? actor->getParent() : nullptr;
    if (!cell || !cell->getParent()) return Vec2();
    return MoveEffects::toFightLayer(cell->getParent(), cell->getPosition());
}

}  // namespace

void Grude::playMoveEffect(AttackData* record, const EffectAction& action, float factor) {
    using MoveTable::Attacker;
    const int dx = static_cast<int>(std::trunc(action.offsetX));
    const int dy = static_cast<int>(std::trunc(action.offsetY));
    const int skillId = record->getSkillId();
    MoveEffects::Shot shot;
    shot.skySide = true;

    const bool byPlayer = MoveTable::find(Attacker::Player, skillId) != nullptr;
    const Attacker striker = byPlayer ? Attacker::Player : Attacker::Buddy;
    if (const MoveTable::Row* row = MoveTable::find(striker, skillId)) {
        shot.start = byPlayer ? standingPoint(Player::getPlayer()) : standingPoint(Partner::getPartner());
        for (const RefPtr<Grude>& target : record->getHurtersSky()) {
            shot.end = MoveEffects::toFightLayer(target.get(), target->calEffectPosition(action, dx, dy));
            shot.angle = MoveTable::turnAngle(striker, -1, MoveTable::flightAngle(shot.start, shot.end));
            MoveEffects::launch(*row, action, factor, shot);
        }
    }

    Grude* attacker = record->getGrude();
    const MoveTable::Row* row = MoveTable::find(Attacker::SkyMonster, skillId);
    if (!attacker || !row || record->getHurters().empty()) return;
    if (row->object == MoveTable::Object::None) {
        if (!action.sound.empty()) {
            const std::string sound = action.sound;
            attacker->runAction(Sequence::create(DelayTime::create(row->wait), CallFunc::create([sound] {
                                                     SoundMgr::getInstance()->playEffect(sound, false);
                                                 })));
        }
        return;
    }
    shot.start = MoveEffects::toFightLayer(attacker, attacker->calEffectPosition(action, dx, dy));
    for (const RefPtr<Grid>& target : record->getHurters()) {
        shot.end = MoveEffects::toFightLayer(target.get(), target->calEffectPosition(action, dx, dy));
        shot.angle =
            MoveTable::turnAngle(Attacker::SkyMonster, -1, MoveTable::flightAngle(shot.start, shot.end));
        MoveEffects::launch(*row, action, factor, shot);
    }
}

// With an actor and no atGridPlay, half the actor's height is taken off: y 200, height 80 and dy
// 10 give 170. With atGridPlay, an occupied cell gives the actor's bare position without offsets,
// and an empty cell uses its centre raised by a third of its height.
Vec2 Grude::calEffectPosition(const EffectAction& action, int dx, int dy) const {
    if (m_persion && !action.atGridPlay) {
        return Vec2(m_persion->getPositionX() + dx,
                    m_persion->getPositionY() + dy - m_persion->getContentSize().height * 0.5f);
    }
    if (m_persion) return m_persion->getPosition();
    const Size size = getContentSize();
    return Vec2(size.width * 0.5f + dx, size.height * 0.5f + dy + size.height / 3);
}
