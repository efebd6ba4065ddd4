// The fixture of the battle suites: a fresh game on the headless backend with the real design
// tables (assets/Lua), a battle scene entered for a chosen level, and helpers that put actors
// on the field and author skills and effect scripts for a test.
#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "battle/actors/Enemy.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "core/EffectItem.h"
#include "core/GameMgr.h"

class BattleTest : public GameTest {
public:
    // One skill row of a test (defence percent 0).
    struct SkillRow {
        int id;
        int hurtValue;
        int hurtPercent;
        int attackRange;
        int buffType;
        int destIsGrid;
        int onceHurtValuepercent;
        float onceHurtRate;
        float continueSumTime;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // Skills of a test, written over the real skill table.
    void writeSkills(const std::vector<SkillRow>& rows);

    // Enters the battle scene of `level` (its lesson marked seen unless `withLesson`, the
    // first-time guides seen) as it opens: the story or the introduction of a map's first level
    // up, a boss level's count-down not yet begun.
    GameMgr* enterLevel(int level, bool withLesson = false);
    // Enters `level` and plays into the running battle as the player does: taps through a
    // map's first level's story and introduction, waits out the count-down.
    GameMgr* startLevel(int level, bool withLesson = false);
    GameMgr* battle() const { return GameMgr::getInstance(); }

    // A monster of `id` put on hole `index` (or sky cell when flying) and come up.
    Enemy* putEnemy(int index, int id);
    Enemy* putSkyEnemy(int cell, int id);
    // The effect script of `skillId`, replaced.
    EffectItem& effect(int skillId);
    // The hero stays alive through a long test.
    void makeHeroSturdy();
    // The middle of `node` in world points, where a finger touches it.
    static engine::Vec2 centreOf(const engine::Node* node);
    // Frame animations of sheet `name` among the children of `parent`.
    static std::vector<engine::Node*> frameAnimsOf(engine::Node* parent, const std::string& name);

private:
    // Taps through the story pictures and the introduction's start button, when they are up.
    // False when the level opened with neither.
    bool tapThroughOpening();
};
