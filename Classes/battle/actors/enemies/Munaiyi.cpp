// The mummy's poison.
#include "battle/actors/enemies/Munaiyi.h"

#include "battle/actors/Perks.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "engine/Armature.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {
// Opens a poison window when the mummy comes up and runs it down in the timer. While it is open, a
// hit of the hero's starts a continuous hurt on the hero; the mummy takes the hit unchanged either
// way.
constexpr float POISON_WINDOW = 2.5f;
constexpr int ANTIDOTE_BUDDY = 3600;
}  // namespace

void Munaiyi::chuxian() {
    Enemy::chuxian();
    // Set ahead of the early returns, so the window opens even when the smoke cannot be shown.
    // Coming up again restores the full time.
    m_poisonTime = POISON_WINDOW;
    if (!m_armature) return;
    ParticleSystemQuad* smoke = ParticleSystemQuad::create("image/particle/mnyddw.plist");
    if (!smoke) return;
    smoke->setTexture(TextureCache::getInstance()->addImage("image/particle/particle-smoke.png"));
    smoke->setAutoRemoveOnFinish(true);
    smoke->setScale(2);
    m_armature->addChild(smoke, 10);
}

void Munaiyi::timer(float dt) {
    Enemy::timer(dt);
    // A mummy in a hole is ticked by the battle only while visible, so hidden time does not use up
    // the window.
    if (m_poisonTime > 0) m_poisonTime -= dt;
}

void Munaiyi::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    Player* hero = Player::getPlayer();
    if (m_poisonTime > 0 && hero && isHeroHit(*hit) && !isBuddyCalledUp(ANTIDOTE_BUDDY)) {
        ContinueHurt poison;
        poison.leftTime = 3.0f;
        poison.hurtRate = 2.0f;
        // An attack of 100 makes 30 a tick.
        poison.hurtValue = m_item.attack * 0.3f;
        hero->startContinueHurt(poison);
    }
    hurtWith(hit, *hit);
}
