// The new-monster lesson of a level, a step machine driven by the battle's first tick, by taps
// on its panel (StoryDialog) and by kills. While it exists it holds the battle: monsters do not
// attack, the hero loses nothing, and only the hole actors move.
//
// On an ordinary level the new monster comes up in the middle hole; each tap shows the next line
// of the level's tips row (steps 1 to 11, the first entry of each talk list); after the last
// line, or at a line of speaker 2, the hero says the row's own text with a spotlight on the
// monster (step 12) and taps reach the battle; the kill (13) brings a second monster on a free
// hole, and its kill (14) ends the lesson and starts the level. On a boss level the lines are
// shown without monsters and the lesson ends after the eleventh line or at the first speaker 2.
//
// The lesson exists only when the tips row exists. An empty talk list ends the lines as speaker
// 2 does. An end reached while a panel is being drawn is carried out by the outermost `next()`,
// so nothing runs on a deleted lesson or a removed panel.
//
// The flag is checked and stored under the same number, the level-table row in use, so a lesson
// once seen never comes back, also past level 80.
#pragma once

class StoryDialog;

class NewEnemyIntroduce {
public:
    enum Step {
        Step_Start = 0,
        Step_LastLine = 11,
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
    void setStep(int step) { m_step = step; }
    // Moves the lesson on; may delete it.
    void next();
    // A monster died during the lesson.
    void addStep() { ++m_step; }
    // The lesson's monster: the row's new monster, or one of the level's picked once.
    int getEnemyId() const { return m_enemyId; }
    // The lesson's monster on a random free hole.
    void addEnemy();
    StoryDialog* getDialog() const { return m_dialog; }

private:
    explicit NewEnemyIntroduce(int enemyId) : m_enemyId(enemyId) {}
    ~NewEnemyIntroduce();
    void drawStoryDialog();
    void removeDialog();
    void finish();

    static NewEnemyIntroduce* s_instance;
    bool m_started = false;
    bool m_ending = false;
    int m_step = Step_Start;
    int m_speaker = 0;
    int m_enemyId = 0;
    StoryDialog* m_dialog = nullptr;
};
