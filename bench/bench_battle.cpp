// One frame of a running level with every hole and five sky lanes filled and attacks playing
// their effects: the controller's tick, the actions, the scheduler and the drawing commands.
#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Persion.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"

namespace {

using namespace battle_bench;

// The monsters stay for the whole run.
void fillField(GameMgr* battle) {
    for (int hole = 0; hole < 9; ++hole) {
        if (battle->getGrid(hole)->getPersion()) continue;
        Enemy* enemy = Enemy::create(3100);
        enemy->getPersionAttr()->setHp(100000000);
        battle->getGrid(hole)->setPersion(enemy);
        enemy->chuxian();
        enemy->subLeaveOverTime(-1e9f);  // after coming up, which starts the row's stay
    }
    for (int lane = 0; lane < 5; ++lane) {
        if (battle->getGrude(lane)->getPersion()) continue;
        Enemy* flyer = Enemy::create(4500);
        flyer->getPersionAttr()->setHp(100000000);
        battle->getGrude(lane)->setPersion(flyer);
        flyer->chuxianSky();
        flyer->subLeaveOverTime(-1e9f);
    }
}

void BM_BattleFrame(benchmark::State& state) {
    test_support::TempFolder folder("lanternA-bench");
    GameMgr* battle = enterBattle(folder, 18);
    battle->setIsHaveEnemy(false);
    battle->setIsHaveSkyEnemy(false);
    fillField(battle);
    engine::headless::stepFrame(FRAME);
    int frame = 0;
    for (auto _ : state) {
        // The hero's tap every few frames keeps effects and hits in flight.
        if (frame++ % 6 == 0) battle->getGrid(10)->attack(frame % 9, 10000);
        engine::headless::stepFrame(FRAME);
    }
    state.counters["actors"] = Persion::liveCount();
    leaveBattle();
}
BENCHMARK(BM_BattleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
