// The sky cell's effect player: the script at once, at factor 1, without waits.
#include <cmath>

#include "battle/actors/Persion.h"
#include "battle/actors/Player.h"
#include "battle/effects/CellEffects.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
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
            for (Grude* target : record->getHurtersSky()) {
                if (Persion* victim = target->getPersion())
                    victim->addSkyHurt(record->getGrude(), *record, 1);
            }
        } else if (record->getGrude()) {
            GameMgr* battle = GameMgr::getInstance();
            if (Persion* hero = battle->getGrid(10)->getPersion())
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
    const Vec2 position = calEffectPosition(action, static_cast<int>(std::trunc(action.offsetX)),
                                            static_cast<int>(std::trunc(action.offsetY + lift)));
    CellEffects::showOnCell(this, action, factor, position);
}

void Grude::playHurterEffect(AttackData* record, const EffectAction& action, float factor) {
    for (Grude* target : record->getHurtersSky()) target->playAttackHurtEffect(action, factor);
}

void Grude::playMoveEffect(AttackData* record, const EffectAction& action, float factor) {
    Node* start = record->getGrude();
    if (!start) {
        Player* player = Player::getPlayer();
        start = player ? static_cast<Node*>(player->getGrid()) : nullptr;
    }
    if (!start) return;
    const Vec2 from = start->convertToWorldSpace(
        Vec2(start->getContentSize().width / 2, start->getContentSize().height / 2));
    for (Grude* target : record->getHurtersSky()) {
        CellEffects::fly(action, factor, from,
                         target->convertToWorldSpace(target->calEffectPosition(action, 0, 0)));
    }
    for (Grid* target : record->getHurters()) {
        CellEffects::fly(action, factor, from,
                         target->convertToWorldSpace(target->calEffectPosition(action, 0, 0)));
    }
}

Vec2 Grude::calEffectPosition(const EffectAction& action, int dx, int dy) const {
    if (m_persion && !action.atGridPlay) {
        return Vec2(m_persion->getPositionX() + dx,
                    m_persion->getPositionY() + dy - m_persion->getContentSize().height * 0.5f);
    }
    if (m_persion) return m_persion->getPosition();
    const Size size = getContentSize();
    return Vec2(size.width * 0.5f + dx, size.height * 0.5f + dy + size.height / 3);
}
