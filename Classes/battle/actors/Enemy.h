// A monster on the field, made from its row of the monster table. The kind is chosen by the id
// divided by 100 (`create`); kinds with rules of their own derive from this class.
//
// Life: hidden until it comes up (`chuxian` on a hole, `chuxianSky` in a lane), it stands,
// counts down its stay, attacks the hero on its attack clock, takes hits (damage = hit − its
// defence × the hit's defence percent, never below 0), and dies at hp 0: the kill reaches the
// controller (`GameMgr::enemyDead`) only while the monster still has a cell. `xiaoshi` takes it
// off the screen after a delay.
#pragma once

#include <memory>

#include "battle/actors/Persion.h"
#include "core/EnemyAttrItem.h"

class EnemyAttr;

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

    PersionType getPersionType() const override { return PersionType_Enemy; }
    virtual bool isBoss() const { return false; }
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

    void hurt(const AttackData* hit) override;
    void hurtEnd() override;
    int getAttackValue() override { return m_item.attack; }
    void timer(float dt) override;
    void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                   const std::string& name) override;
    void switchState(PersionState state) override;
    // The kill: the hero's energy, then the controller's death processing.
    virtual void dead();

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
    // Hp lost by this hit after defence.
    virtual int damageOf(const AttackData& hit) const;
    // The share of `damage` the monster takes; a boss stops just below its next hp gate.
    virtual int passHpGate(int damage) { return damage; }

    // The drain of a held finger for this frame; a released monster heals twice as fast.
    void longTouchTimer(float dt);
    void initLongTouch();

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
    bool m_dead = false;
};
