// What a finger does to a monster: where it can be touched, the drain of a held finger and its
// beam, and the swipe test the swipe kinds answer.
#include <algorithm>
#include <cstdio>

#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyAttr.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"

using namespace engine;

namespace {

constexpr int SLOW_DRAIN_BUDDY = 4000;
constexpr float MIN_HOLD_TIME = 0.25f;
constexpr float HOLD_TEXT_INTERVAL = 0.2f;

bool weaponIs(int itemId) {
    return PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id == itemId;
}

}  // namespace

void Enemy::initLongTouch() {
    m_holdTime = 0;
    if (m_item.longDeadTime > 0) {
        // A hero without attack would make the hold endless: count it as 1.
        const int attack = std::max(1, PlayerAttr::getInstance()->getAttackValue());
        // Half a second for each attack's worth of hp: 30 hp against an attack of 10 takes 1.5 s.
        // longDeadTime only switches the hold on; its value is not used here.
        m_holdTime = static_cast<float>(m_item.hp) / static_cast<float>(attack) * 0.5f;
        const BuddyItem* buddy = BuddyMgr::getInstance()->getBuddyItem(SLOW_DRAIN_BUDDY);
        // Applies to ids 4000 to 4099, as the division drops the last two digits.
        if (m_item.id / 100 == SLOW_DRAIN_BUDDY / 100 && buddy && buddy->isCallUp && buddy->param1 > 0) {
            m_holdTime *= buddy->param1;
        }
        if (m_holdTime > 0 && m_holdTime < MIN_HOLD_TIME) m_holdTime = MIN_HOLD_TIME;
    }
    m_heldTime = 0;
    m_holdTextTime = HOLD_TEXT_INTERVAL;
    m_touchDeadType = m_holdTime > 0 ? TouchDeadType_Hold : TouchDeadType_Tap;
}

bool Enemy::checkPointAtThis(const Vec2& worldPoint) const {
    if (!isVisible() || m_state == PersionState_Dead) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    // Tested in the monster's own space, so its position and scale are accounted for; the edges
    // count as inside.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool Enemy::checkTouchMoveDead(const Vec2&, const Vec2&) const {
    return false;
}

void Enemy::startLongTouchSubHp() {
    m_holding = true;
    if (weaponIs(ItemId::GOLD_PER_TAP_WEAPON)) PlayerAttr::getInstance()->subGold(1);
    m_holdSoundId = SoundMgr::getInstance()->playEffectAdd("dian.mp3", true, 1, 0, 1);
}

void Enemy::endLongTouchSubHp() {
    // Makes a second call harmless, so the sound is stopped once per hold.
    if (!m_holding) return;
    m_holding = false;
    SoundMgr::getInstance()->stopEffect(m_holdSoundId);
    m_holdSoundId = 0;
    if (!GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    if (battle->getLongTouchAnim()) battle->resetLongTouchAnim();
}

void Enemy::longTouchTimer(float dt) {
    if (m_holdTime <= 0 || m_heldTime >= m_holdTime) return;
    const int hpMax = m_attr->getHpMax();
    // The share left first, so that nothing held leaves exactly hp max.
    auto hpLeftAt = [&](float held) {
        return static_cast<int>(hpMax * (static_cast<double>(m_holdTime - held) / m_holdTime));
    };
    if (m_holding) {
        m_heldTime = std::min(m_heldTime + dt, m_holdTime);
        const int target = hpLeftAt(m_heldTime);
        // Only the difference is taken, so hp already lost to other damage counts towards the
        // target.
        if (target < m_attr->getHp()) m_enemyAttr->subHp(m_attr->getHp() - target, false);
        m_holdTextTime -= dt;
        if (m_holdTextTime <= 0) {
            char text[16];
            // Shows half a second's drain: 30 hp over 1.5 s gives 10, the attack value in the
            // plain case.
            snprintf(text, sizeof text, "%d", static_cast<int>(hpMax * 0.5f / m_holdTime));
            showSubHpEffect(text);
            m_holdTextTime = HOLD_TEXT_INTERVAL;
        }
        // The target is cut to a whole number, so with 30 hp and 1.5 s death comes just after 1.45
        // s.
        if (target < 1) switchState(PersionState_Dead);
        return;
    }
    if (m_heldTime <= 0) return;
    // Held time runs back at double speed: 1 s of holding is undone in 0.5 s. Once it reaches zero
    // the refill ends, and later damage from elsewhere stays.
    m_heldTime = std::max(0.0f, m_heldTime - 2 * dt);
    const int target = hpLeftAt(m_heldTime);
    if (m_attr->getHp() < target) m_enemyAttr->addHp(target - m_attr->getHp());
}
