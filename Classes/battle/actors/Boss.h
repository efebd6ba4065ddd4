// A boss (ids 6000-6399): three cells tall and wide, covering the holes (or sky cells) around
// the one it stands in.
//
// Its entrance holds the battle (`GameMgr::isBossShowing`): it comes up with the show of its
// map (a frame animation by level, twelve shakes, two flashes), stands, roars (the attack
// movement) 0.5 s later, stands, plays its skill movement 0.5 s later, stands, and then the show
// ends and its blood bar appears. It attacks on its own clock in every state but coming up,
// without a first wait and not while a drawing challenge is asked for. It hides and shows again
// while the fight goes on.
#pragma once

#include "battle/actors/Enemy.h"

class Boss : public Enemy {
public:
    static Boss* create(int id);
    bool isBoss() const override { return true; }
    bool init(int id) override;

    void chuxian() override;
    void timer(float dt) override;
    void switchState(PersionState state) override;
    // Drawn only once the entrance show has ended.
    void refreshBloodBar() override;
    void showExhibitionParticleEffect();

    // Fades away in 0.2 s and is then gone from the field for the row's boss "outTime" seconds
    // (the sky boss too); it stops being hit and ticked only once it is hidden.
    void hide();
    void reShow();
    void subReShowOverTime(float t) { m_reShowOverTime -= t; }
    float getReShowOverTime() const { return m_reShowOverTime; }

protected:
    // Crossing 80, 60, 40 or 20 percent of hp max stops the boss just below that gate and starts
    // the drawing challenge (input/BossGate.cpp). One hit crosses one gate at most, and none
    // while a challenge is already asked for.
    int passHpGate(int damage) override;

private:
    static constexpr int SHOW_ENDED = 3;
    float m_reShowOverTime = 0;
    int m_showStep = 0;
};
