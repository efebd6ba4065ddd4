// The cactus's thorns.
#include "battle/actors/enemies/Xianrenzhang.h"

#include "battle/actors/Perks.h"
#include "battle/field/AttackData.h"
#include "engine/Armature.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {
// Coming up starts the invincibility, the counter clock and the thorns together, and the timer
// runs the clock down and removes the thorns. A hit of the hero's inside the window first lands as
// usual, then sets off the cactus's own attack.
constexpr float COUNTER_WINDOW = 2.5f;
constexpr int THORNLESS_BUDDY = 3500;
}  // namespace

void Xianrenzhang::chuxian() {
    Enemy::chuxian();
    startWudi(COUNTER_WINDOW);
    // Renewed before the check for existing thorns, so coming up again restarts the window while
    // the old thorns stay in use.
    m_counterTime = COUNTER_WINDOW;
    if (m_thorns) return;
    m_thorns = FrameAnim::create("xrzfj2", 1);
    if (!m_thorns) return;
    const Vec2 at = m_armature ? m_armature->getPosition() : Vec2();
    const float height = m_armature ? m_armature->getContentSize().height : 0;
    m_thorns->setScale(0.7f);
    m_thorns->setPosition(at.x, at.y + height / 10);
    addChild(m_thorns);
    m_thorns->play(0.1f, -1, false);
    if (FrameAnim* inner = FrameAnim::create("xrzfj2", 1)) {
        inner->setPosition(m_thorns->getContentSize().width / 2, m_thorns->getContentSize().height / 2);
        // The second effect sits at the centre of the first as its child, so removing `m_thorns`
        // takes both away.
        m_thorns->addChild(inner);
        inner->play(0.1f, -1, false);
    }
}

void Xianrenzhang::timer(float dt) {
    Enemy::timer(dt);
    if (m_counterTime <= 0) return;
    m_counterTime -= dt;
    if (m_counterTime < 0 && m_thorns) {
        m_thorns->removeFromParent();
        // Cleared because removal may free the node, and so that the next `chuxian` builds new
        // thorns.
        m_thorns = nullptr;
    }
}

void Xianrenzhang::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    // Read before the hit lands: landing retires (and may free) the record.
    const bool answered = isVisible() && isHeroHit(*hit) && m_counterTime > 0 && isWudiing() &&
                          !piercesInvincibility(hit->getSkillId()) && !isBuddyCalledUp(THORNLESS_BUDDY);
    hurtWith(hit, *hit);
    if (answered) attack(0);
}
