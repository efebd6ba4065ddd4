// The swipe kinds: the snow ape (kind 44, a random direction), the snowman (kind 42, always to
// the right) and the stone monster (kind 47, whose arrow points the other way). Taps pass over
// them; a swipe that starts on one and runs more than 50 points its way strikes it.
#pragma once

#include "battle/actors/Enemy.h"

namespace engine {
class Sprite;
}

class Xueyuan : public Enemy {
public:
    static constexpr int KIND = 44;
    enum TouchMoveDeadDirect { Up = 0, Down = 1, Left = 2, Right = 3 };

    bool init(int id) override;
    void chuxian() override;
    // Leaves 0.2 s later whatever is asked, taking its arrow along.
    void xiaoshi(float seconds) override;
    bool checkTouchMoveDead(const engine::Vec2& start, const engine::Vec2& end) const override;
    TouchMoveDeadDirect getDirection() const { return m_direct; }

protected:
    virtual void showArrow(TouchMoveDeadDirect direct);

    engine::Sprite* m_arrow = nullptr;  // a child of the monster
    TouchMoveDeadDirect m_direct = Up;
};

class Xueren : public Xueyuan {
public:
    static constexpr int KIND = 42;
    bool init(int id) override;
};

class Shitouguai : public Xueyuan {
public:
    static constexpr int KIND = 47;

protected:
    // The arrow points against the swipe, unless buddy 4700 is called up.
    void showArrow(TouchMoveDeadDirect direct) override;
};
