// A monster on the field, made from its row of the monster table. The kind is chosen by the id
// divided by 100 (`create`); kinds with rules of their own derive from this class.
//
// Life: hidden until it comes up (`chuxian` on a hole, `chuxianSky` in a lane; a flyer and the
// sky boss come down into the screen from their cell above it, the sky boss by 0.4 of the
// scene's height less a little by kind; a ground boss stays on its block), it stands,
// counts down its stay, attacks the hero on its attack clock, takes hits (damage = hit − its
// defence × the hit's defence percent, never below 0), and dies at hp 0: the kill reaches the
// controller (`GameMgr::enemyDead`) only while the monster still has a cell. `xiaoshi` takes it
// off the screen after a delay.
//
// Touch (input/EnemyTouch.cpp): how a finger kills it (tap, hold, swipe, or only the sun prop),
// where it can be touched, and the drain of a held finger: holding takes hp max over the hold
// time; let go, it heals twice as fast.
#pragma once

#include <memory>

#include "battle/actors/Persion.h"
#include "core/EnemyAttrItem.h"
#include "engine/RefPtr.h"

class EnemyAttr;
namespace engine {
class Bone;
class MoveBy;
class Sprite;
}  // namespace engine

// Makes a `Kind` of monster `id`, autoreleased; null when the monster table lacks the id.
template <typename Kind>
Kind* createEnemyOfKind(Kind* made, int id) {
    if (made->init(id)) {
        made->autorelease();
        return made;
    }
    delete made;
    return nullptr;
}

class Enemy : public Persion {
public:
    // The monster of `id` in the class of its kind; null when the monster table lacks the id.
    static Enemy* create(int id);
    Enemy();
    ~Enemy() override;
    virtual bool init(int id);
    // A monster leaving the screen lets go of a finger's drain, so its looping sound stops.
    void onExit() override;

    PersionType getPersionType() const override { return PersionType_Enemy; }
    virtual bool isBoss() const { return false; }
    // Bosses remember: the controller keeps their energy for the hero's special skill.
    bool isRemember() const { return m_remember; }
    bool isFlying() const { return m_item.isFlay == 1; }
    int getEnemyId() const { return m_item.id; }
    const _EnemyAttrItem& getEnemyAttrItem() const { return m_item; }

    virtual void chuxian();
    virtual void chuxianSky();
    // Removes the monster from the screen `seconds` from now.
    virtual void xiaoshi(float seconds);
    virtual void attack(int kind);

    // Restarts the attack clock.
    void waitAttack() { m_attackWaitTime = m_item.attackRate; }
    void subLeaveOverTime(float dt) { m_leaveOverTime -= dt; }
    float getLeaveOverTime() const { return m_leaveOverTime; }

    // Every hit restarts the attack clock. On a hole a miss shows "miss!" and an invincible
    // monster takes 0 from all but the piercing skills; in the sky neither applies. The hit is
    // retired once it has landed.
    void hurt(const AttackData* hit) override;
    void hurtEnd() override;
    int getAttackValue() override { return m_item.attack; }
    void timer(float dt) override;
    void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                   const std::string& name) override;
    void switchState(PersionState state) override;
    // The kill: the hero's energy, then the controller's death processing.
    virtual void dead();
    // One burst of the sky boss's death show: "lbossbm" at `scale` at (x, y) of the battle scene.
    static void skyBossDead(float scale, float x, float y);
    // The dying movement's events: "1119" a burst of sparks on the monster, "1120" the scene's
    // flash.
    void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);

    // --- blood bar (EnemyBloodBar.cpp) --------------------------------------------------------
    // Its style is the row's "type": 1 to 3 above the monster, 4 the big bar at the top of the
    // fight layer (tags 20 to 23), 5 none. A flying monster shows it from its first damage.
    virtual void refreshBloodBar();
    engine::Sprite* getBloodBar() const { return m_bloodBar; }
    float getBloodBarFullWidth() const { return m_bloodBarWidth; }

    // Skills that strike through invincibility, and those that also pass the kinds' own hit
    // rules (the sand monster's misses, the skeleton's halving).
    static bool piercesInvincibility(int skillId);
    static bool piercesKindRules(int skillId);

    // --- touch (input/EnemyTouch.cpp) ---------------------------------------------------------
    TouchDeadType getTouchDeadType() const { return m_touchDeadType; }
    // Visible, not dead, and the world point lies on the monster.
    virtual bool checkPointAtThis(const engine::Vec2& worldPoint) const;
    // Whether the swipe from `start` to `end` kills it; only swipe kinds ever say yes.
    virtual bool checkTouchMoveDead(const engine::Vec2& start, const engine::Vec2& end) const;
    // Drained by a held finger (its row's "longDeadTime" is above 0).
    bool isLongTouchSubHp() const { return m_holdTime > 0; }
    bool isLongTouchSubHping() const { return m_holding; }
    void startLongTouchSubHp();
    void endLongTouchSubHp();
    float getLongTouchTime() const { return m_holdTime; }

protected:
    virtual void drawAnimMode();
    // The row's own frame animation ("soleEffect"), looping behind the monster; none when the
    // row names none or its frames are missing.
    void drawSoleEffect();
    // `landing` lands in place of the pending `pending` (a kind's substitute, or the hit itself),
    // and `pending` is retired.
    void hurtWith(const AttackData* pending, const AttackData& landing);
    void drawBloodBar();
    void removeBloodBar();
    // Hp lost by this hit after defence (against a boss the sky or ground weapon of 1.3 times).
    virtual int damageOf(const AttackData& hit) const;
    // The share of `damage` the monster takes; a boss stops just below its next hp gate.
    virtual int passHpGate(int damage) { return damage; }

    // The drain of a held finger for this frame; a released monster heals twice as fast.
    void longTouchTimer(float dt);
    void initLongTouch();
    // A flyer's fall for this frame, `delta` over `dt`, on the one move it keeps for it.
    void drift(const engine::Vec2& delta, float dt);

    _EnemyAttrItem m_item;
    std::unique_ptr<EnemyAttr> m_enemyAttr;
    TouchDeadType m_touchDeadType = TouchDeadType_Tap;
    float m_holdTime = 0;
    float m_heldTime = 0;
    float m_holdTextTime = 0.2f;
    bool m_holding = false;
    unsigned int m_holdSoundId = 0;
    float m_leaveOverTime = 0;
    float m_attackWaitTime = 0;
    float m_firstAttackWaitTime = 0;
    bool m_remember = false;
    bool m_dead = false;
    engine::Sprite* m_bloodBarBg = nullptr;
    engine::Sprite* m_bloodBar = nullptr;
    engine::Sprite* m_bloodBarStar = nullptr;
    float m_bloodBarWidth = 0;
    engine::RefPtr<engine::MoveBy> m_drift;
    engine::Vec2 m_driftMove;

private:
    // The hit's damage, the state it leaves, the counter-attack.
    void takeHit(const AttackData& hit);
    // Stores a living state and plays its movement.
    void playStateMovement(PersionState state);
    // What the screen shows of a death or of leaving (EnemyDeath.cpp): a flyer leaving alive
    // drops out of the sky and then plays "deal"; a sky boss dies in a show of bursts; the
    // bombs (33xx, 37xx, 41xx, 45xx) play "deal" slower and send its events; every other
    // monster plays "deal".
    void playDeath();
};
