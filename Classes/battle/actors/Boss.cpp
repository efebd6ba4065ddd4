// Bosses: the entrance, hiding and showing again.
#include "battle/actors/Boss.h"

#include "core/GameMgr.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"

using namespace engine;

Boss* Boss::create(int id) {
    return createEnemyOfKind(new Boss(), id);
}

void Boss::chuxian() {
    m_entering = true;
    Enemy::chuxian();
}

void Boss::onAnimEnd(Armature* armature, MovementEventType type, const std::string& name) {
    const bool rose = m_state == PersionState_Duck && name == "duck";
    Enemy::onAnimEnd(armature, type, name);
    if (rose && m_entering && type == MovementEventType::COMPLETE) {
        m_entering = false;
        if (GameMgr::isInstance()) GameMgr::getInstance()->setBossShowing(false);
    }
}

void Boss::hide() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    m_reShowOverTime = row ? row->bossOutTime : 0;
    setVisible(false);
    if (m_armature) m_armature->runAction(FadeOut::create(0.2f));
}

void Boss::reShow() {
    setVisible(true);
    if (m_armature) m_armature->runAction(FadeIn::create(0.2f));
}
