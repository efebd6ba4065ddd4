// The new-monster lesson of a level: while it exists it holds the battle (only the hole actors
// move). On an ordinary level it puts the new monster on the middle hole, waits for it to be
// killed, puts a second one, and after that kill ends: the level's flag is stored and the first
// waves start. On a boss level it ends at once, since the boss is the lesson.
//
// The flag is checked and stored under the same number, the level-table row in use, so a lesson
// once seen never comes back, also past level 80. The story panels and the spotlight are the
// lesson's own work still to come; this holds the steps.
#pragma once

class NewEnemyIntroduce {
public:
    enum Step {
        Step_Start = 0,
        Step_KillOrder = 12,
        Step_SecondKill = 13,
        Step_End = 14,
    };

    // Created for the level in use only when its row brings a new monster, the lesson was not
    // seen, and the tips table has its text; returns whether one now exists.
    static bool createForLevel();
    static NewEnemyIntroduce* getInstance() { return s_instance; }
    static bool isInstance() { return s_instance != nullptr; }
    static void destroyInstance();

    bool isStart() const { return m_started; }
    int getStep() const { return m_step; }
    // Moves the lesson on: the first monster, the second, or the end.
    void next();
    // A monster died during the lesson.
    void addStep();

private:
    NewEnemyIntroduce() = default;
    void finish();

    static NewEnemyIntroduce* s_instance;
    bool m_started = false;
    int m_step = Step_Start;
};
