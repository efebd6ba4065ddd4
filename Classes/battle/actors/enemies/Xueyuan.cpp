// The swipe kinds.
#include "battle/actors/enemies/Xueyuan.h"

#include <cstdlib>

#include "core/BuddyMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Gives a monster a swipe direction at init, shows a pulsing arrow for it when the monster comes
// up, and tests swipes against it. The subclasses change one step each: one fixes the direction,
// the other changes the arrow shown while the swipe test stays the same.
constexpr float SWIPE_DISTANCE = 50;
constexpr int TRUE_ARROW_BUDDY = 4700;

}  // namespace

bool Xueyuan::init(int id) {
    if (!Enemy::init(id)) return false;
    m_touchDeadType = TouchDeadType_Swipe;
    m_direct = static_cast<TouchMoveDeadDirect>(lrand48() % 4);
    return true;
}

bool Xueren::init(int id) {
    if (!Xueyuan::init(id)) return false;
    // Replaces the direction rolled by the base init.
    m_direct = Right;
    return true;
}

void Xueyuan::chuxian() {
    Enemy::chuxian();
    if (m_arrow) return;
    m_arrow = Sprite::create("image/png/arrow_purple.png");
    // An empty sprite stands in when the picture fails to load, because `showArrow` uses `m_arrow`
    // without a check.
    if (!m_arrow) m_arrow = Sprite::create();
    const Vec2 at = m_armature ? m_armature->getPosition()
                               : Vec2(getContentSize().width / 2, getContentSize().height / 2);
    m_arrow->setPosition(at);
    addChild(m_arrow, m_armature ? m_armature->getLocalZOrder() : 0);
    showArrow(m_direct);
}

void Xueyuan::showArrow(TouchMoveDeadDirect direct) {
    // Indexed by direction, so the order must follow the enum: up, down, left, right.
    static const float kRotation[] = {180, 0, 90, 270};
    m_arrow->setRotation(kRotation[direct]);
    m_arrow->setOpacity(0);
    // From invisible, the arrow fades in for 1 s and down to 20 for 1 s, over and over.
    m_arrow->runAction(
        RepeatForever::create(Sequence::create(FadeTo::create(1, 255), FadeTo::create(1, 20))));
}

void Shitouguai::showArrow(TouchMoveDeadDirect direct) {
    // Also indexed by direction: up gives down, left gives right. `m_direct` is left alone, so the
    // swipe must still go the true way.
    static const TouchMoveDeadDirect kOpposite[] = {Down, Up, Right, Left};
    const BuddyItem* buddy = BuddyMgr::getInstance()->getBuddyItem(TRUE_ARROW_BUDDY);
    Xueyuan::showArrow(buddy && buddy->isCallUp ? direct : kOpposite[direct]);
}

void Xueyuan::xiaoshi(float) {
    Enemy::xiaoshi(0.2f);
    if (m_arrow) {
        m_arrow->removeFromParent();
        // Cleared so that the next `chuxian` makes a new arrow instead of returning early.
        m_arrow = nullptr;
    }
}

// Only the start has to lie on the monster, and drift across the direction is not limited. For an
// upward swipe from y 100, an end at 150 fails and one at 151 passes.
bool Xueyuan::checkTouchMoveDead(const Vec2& start, const Vec2& end) const {
    if (!checkPointAtThis(start)) return false;
    switch (m_direct) {
        case Up:
            return end.y - start.y > SWIPE_DISTANCE;
        case Down:
            return end.y - start.y < -SWIPE_DISTANCE;
        case Left:
            return end.x - start.x < -SWIPE_DISTANCE;
        case Right:
            return end.x - start.x > SWIPE_DISTANCE;
    }
    return false;
}
