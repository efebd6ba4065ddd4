// One attack over the whole field: a skill reaching every hole and every sky monster, from the
// attack to its last hit landing, stepped frame by frame. The figure is the cost of one frame.
#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Persion.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"

namespace {

using namespace battle_bench;

constexpr int SKILL = 91000;
const char* kSkillTable =
    "skillTable = {\n"
    "  { id = 91000, hurtValue = 1, hurtPercent = 100, defensePercent = 0, attackRange = 3, buffType = 0,\n"
    "    destIsGrid = 1, onceHurtValuepercent = 0, onceHurtRate = 0, continueSumTime = 0 },\n"
    "}\n";

// The effect: five hits, a step on each target, one on the attacker, a full-screen flash and a
// step on the hero's cell.
void writeEffect() {
    EffectItem& effect = GameMgr::getEffectItem(SKILL);
    effect.hurtTimes = {{0.1f, false}, {0.2f, false}, {0.3f, false}, {0.4f, false}, {0.5f, false}};
    EffectAction action;
    action.name = "hit";
    action.scale = 1;
    action.speed = 0.05f;
    action.loop = 0;
    for (int type : {0, 1, 3, 4}) {
        action.type = type;
        action.delayPlay = 0.05f * type;
        effect.actions.push_back(action);
    }
}

bool hitsPending(GameMgr* battle) {
    for (int hole = 0; hole < 9; ++hole) {
        Persion* actor = battle->getGrid(hole)->getPersion();
        if (actor && actor->getPendingHitCount() > 0) return true;
    }
    for (int cell = 0; cell < 25; ++cell) {
        Persion* actor = battle->getGrude(cell)->getPersion();
        if (actor && actor->getPendingHitCount() > 0) return true;
    }
    return false;
}

void BM_AttackFrame(benchmark::State& state) {
    test_support::TempFolder folder("lanternA-bench");
    GameMgr* battle = enterBattle(folder, 18, kSkillTable);
    battle->setIsHaveEnemy(false);
    battle->setIsHaveSkyEnemy(false);
    battle->setGameState(GameMgr::e_gameState_Stop);  // only the attack moves
    writeEffect();
    for (int hole = 0; hole < 9; ++hole) {
        Enemy* enemy = Enemy::create(3100);
        enemy->getPersionAttr()->setHp(100000000);
        battle->getGrid(hole)->setPersion(enemy);
        enemy->chuxian();
    }
    for (int cell = 0; cell < 25; ++cell) {
        Enemy* flyer = Enemy::create(4500);
        flyer->getPersionAttr()->setHp(100000000);
        battle->getGrude(cell)->setPersion(flyer);
        flyer->chuxianSky();
    }
    engine::headless::stepFrame(FRAME);
    long attacks = 0;
    for (auto _ : state) {
        if (!hitsPending(battle)) {
            battle->getGrid(10)->attack(3, SKILL);
            Grude::attack(-1, SKILL, true);
            ++attacks;
        }
        engine::headless::stepFrame(FRAME);
    }
    state.counters["attacks"] = static_cast<double>(attacks);
    leaveBattle();
}
BENCHMARK(BM_AttackFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
