// A boss (ids 6000-6399): three cells tall and wide, covering the holes (or sky cells) around
// the one it stands in. Its entrance holds the battle (`GameMgr::setBossShowing`) until it has
// risen and stood; it hides and shows again while the fight goes on.
#pragma once

#include "battle/actors/Enemy.h"

class Boss : public Enemy {
public:
    static Boss* create(int id);
    bool isBoss() const override { return true; }

    void chuxian() override;
    // Gone from the field for the row's boss "outTime" seconds.
    void hide();
    void reShow();
    void subReShowOverTime(float t) { m_reShowOverTime -= t; }
    float getReShowOverTime() const { return m_reShowOverTime; }

    void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                   const std::string& name) override;

protected:
    // Crossing 80, 60, 40 or 20 percent of hp max stops the boss just below that gate and starts
    // the drawing challenge (input/BossGate.cpp). One hit crosses one gate at most, and none
    // while a challenge is already asked for.
    int passHpGate(int damage) override;

private:
    float m_reShowOverTime = 0;
    bool m_entering = false;
};
