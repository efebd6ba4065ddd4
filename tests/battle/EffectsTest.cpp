// The attack-effect player: quick repeats play faster, scripts without hits or steps are safe,
// and actors leaving mid-attack take their pending hits with them.
#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/PersionAttr.h"

namespace {

class Effects : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        writeSkills({{90020, 0, 100, 0, 0, 0, 0, 0, 0}, {90021, -5, 0, 0, 0, 0, 0, 0, 0}});
        startLevel(7);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }
    bool sceneShaking() { return GameScene::getGameScene()->getScale() > 1.0f; }
};

TEST_F(Effects, AStrikeSoonAfterThePreviousOnePlaysFaster) {
    putEnemy(4, 3100);
    step(2);
    // A script 1.5 s long whose pulse comes at 1.3 s.
    effect(90020).hurtTimes = {{1.3f, true}};
    Grid* heroCell = battle()->getGrid(10);
    heroCell->attack(4, 90020);
    stepSeconds(0.3);
    // 0.3 s of a 1.5 s script: the second plays at a fifth, its pulse after 0.26 s.
    heroCell->attack(4, 90020);
    stepSeconds(0.2);
    EXPECT_FALSE(sceneShaking());
    stepSeconds(0.15);
    EXPECT_TRUE(sceneShaking());
    EXPECT_TRUE(Player::getPlayer()->isWudiing()) << "the first pulse keeps the hero invulnerable";
}

TEST_F(Effects, AScriptWithoutHitsOrStepsDealsNothing) {
    Enemy* target = putEnemy(4, 3100);
    step(2);
    const int hp = target->getPersionAttr()->getHp();
    effect(90020);  // empty: no hurt times, no steps, and no effect time taken
    battle()->getGrid(10)->attack(4, 90020);
    EXPECT_EQ(battle()->getGrid(10)->getLastEffectTime(), 0);
    effect(90020).hurtTimes = {{-1, false}};  // a purely visual script
    battle()->getGrid(10)->attack(4, 90020);
    stepSeconds(1.0);
    EXPECT_EQ(target->getPersionAttr()->getHp(), hp);
    EXPECT_GT(battle()->getGrid(10)->getLastEffectTime(), 0);
}

TEST_F(Effects, ANegativeHitValueIsNoHugeHit) {
    Enemy* target = putEnemy(4, 3100);
    step(2);
    const int hp = target->getPersionAttr()->getHp();
    effect(90021).hurtTimes = {{0.1f, false}, {0.2f, false}, {0.3f, false}};
    battle()->getGrid(10)->attack(4, 90021);
    stepSeconds(0.5);
    EXPECT_EQ(target->getPersionAttr()->getHp(), hp);
}

TEST_F(Effects, AFlyerLeavingBeforeTheHerosStrikeLandsTakesItsHitsAlong) {
    Enemy* flyer = putSkyEnemy(3, 4500);
    step(2);
    effect(90020).hurtTimes = {{0.2f, false}};
    Grude::attack(3, 90020, true);
    EXPECT_EQ(flyer->getPendingHitCount(), 1u);
    battle()->removeEnemy(flyer);
    stepSeconds(1.0);
    EXPECT_EQ(AttackData::liveCount(), 0);
}

TEST_F(Effects, AMonsterLeavingWhileItsPoisonRunsStopsTheTicks) {
    writeSkills({{90022, 0, 0, 0, 2, 0, 50, 0.5f, 3}});
    effect(90022).hurtTimes = {{0.1f, false}};
    Enemy* target = putEnemy(4, 3100);
    Enemy* attacker = putEnemy(0, 3100);
    step(2);
    attacker->getGrid()->attack(4, 90022);
    stepSeconds(0.8);
    battle()->removeEnemy(target);
    stepSeconds(3.0);
    EXPECT_EQ(AttackData::liveCount(), 0);
    EXPECT_EQ(battle()->getGrid(0)->getAttackDataCount(), 0u);
}

}  // namespace
