// Spawning on the real level rows, the special monsters, and bosses leaving and coming back.
#include <map>
#include <set>

#include "BattleTest.h"
#include "battle/actors/Boss.h"
#include "battle/actors/enemies/Shamofashi.h"
#include "battle/drops/SunProp.h"
#include "services/Chartboost.h"

namespace {

// The rates are checked over a couple of dozen arrivals, so a seed can be unlucky; every user of
// the one generator (the backdrop's ambient loops draw from it too) moves the sequence along.
class Waves : public BattleTest {
protected:
    long randomSeed() const override { return 1; }
};

// Every monster that came onto the field, by id: a cell whose occupant changed since the
// previous frame has a new arrival (a monster's address may be reused by a later one, but a
// refill never lands in the frame its cell was emptied).
struct Arrivals {
    engine::Node* lastGround[9] = {};
    engine::Node* lastSky[25] = {};
    std::map<int, int> ground, sky;
    int mostOnHoles = 0;

    void look(GameMgr* mgr) {
        int onHoles = 0;
        for (int i = 0; i < 9; ++i) {
            auto* enemy = static_cast<Enemy*>(mgr->getGrid(i)->getPersion());
            onHoles += enemy != nullptr;
            if (enemy && enemy != lastGround[i]) ++ground[enemy->getEnemyId()];
            lastGround[i] = enemy;
        }
        mostOnHoles = std::max(mostOnHoles, onHoles);
        for (int i = 0; i < 25; ++i) {
            auto* enemy = static_cast<Enemy*>(mgr->getGrude(i)->getPersion());
            if (enemy && enemy != lastSky[i]) ++sky[enemy->getEnemyId()];
            lastSky[i] = enemy;
        }
    }
};

TEST_F(Waves, ALevelSpawnsItsRowsMonstersAtItsRates) {
    // A level won by surviving its 70 seconds, with flyers from second 65 on.
    GameMgr* mgr = startLevel(18);
    makeHeroSturdy();
    const GameLevelItem& row = *GameMgr::getGameLevelItem();
    Arrivals arrivals;
    for (int frame = 0; frame < 68 * 30; ++frame) {
        step();
        arrivals.look(mgr);
    }
    ASSERT_TRUE(mgr->isGameIng());

    // The ground part of the rates is the first 100 percent; the rest is the sky's.
    std::map<int, float> groundRates, skyRates;
    float running = 0;
    for (size_t i = 0; i < row.enemyId.size(); ++i) {
        (running < 100 ? groundRates : skyRates)[row.enemyId[i]] += row.enemyRate[i];
        running += row.enemyRate[i];
    }
    int groundTotal = 0;
    for (const auto& [id, count] : arrivals.ground) {
        EXPECT_TRUE(groundRates.count(id)) << "ground monster " << id << " is not the row's";
        groundTotal += count;
    }
    ASSERT_GT(groundTotal, 20);
    for (const auto& [id, rate] : groundRates) {
        const float share = 100.0f * arrivals.ground[id] / groundTotal;
        EXPECT_NEAR(share, rate, 20) << id;
    }
    EXPECT_LE(arrivals.mostOnHoles, static_cast<int>(row.enemyNumRate.size()));
    int skyTotal = 0;
    for (const auto& [id, count] : arrivals.sky) {
        EXPECT_TRUE(skyRates.count(id)) << "flyer " << id << " is not the row's";
        skyTotal += count;
    }
    EXPECT_GT(skyTotal, 0);
}

TEST_F(Waves, TheSameSeedReplaysTheSameLevel) {
    auto play = [this] {
        srand48(77);
        GameMgr* mgr = startLevel(7);
        makeHeroSturdy();
        Arrivals arrivals;
        for (int frame = 0; frame < 20 * 30; ++frame) {
            step();
            arrivals.look(mgr);
        }
        return std::make_pair(arrivals.ground, arrivals.sky);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first, second);
}

TEST_F(Waves, TheDesertMageComesWithItsCloneAndOnlyItCounts) {
    GameMgr* mgr = startLevel(7);
    mgr->setGameState(GameMgr::e_gameState_Ing);
    mgr->clearEnemy();
    for (int i = 1; i < 9; ++i) mgr->getGrid(i)->setPersion(Enemy::create(3100));
    mgr->addEnemy(0, 4600);
    EXPECT_EQ(mgr->getGrid(0)->getPersion(), nullptr) << "one free hole is too few";

    mgr->clearEnemy();
    mgr->addEnemy(0, 4600);
    auto* mage = static_cast<Shamofashi*>(mgr->getGrid(0)->getPersion());
    ASSERT_NE(mage, nullptr);
    const int cloneHole = mage->getFenshenGridIndex();
    ASSERT_GE(cloneHole, 0);
    EXPECT_EQ(static_cast<Enemy*>(mgr->getGrid(cloneHole)->getPersion())->getEnemyId(), -4600);

    const int before = mgr->getKillEnemyCount(4, -1);
    mage->switchState(PersionState_Dead);
    EXPECT_EQ(mgr->getGrid(cloneHole)->getPersion(), nullptr);
    EXPECT_EQ(mgr->getKillEnemyCount(4, -1), before + 1);
    EXPECT_EQ(mgr->getKillEnemyCount(4, 4600), 1);
}

TEST_F(Waves, AGoblinComesOnlyWhileAVideoIsReady) {
    GameMgr* mgr = startLevel(7);
    mgr->clearEnemy();
    mgr->addEnemy(0, 4900);
    EXPECT_EQ(static_cast<Enemy*>(mgr->getGrid(0)->getPersion())->getEnemyId(), 3800);

    Chartboost* videos = Chartboost::create();
    videos->retain();
    videos->setIsAdColony(true);
    mgr->addEnemy(1, 4900);
    EXPECT_EQ(static_cast<Enemy*>(mgr->getGrid(1)->getPersion())->getEnemyId(), 4900);
    videos->release();
}

TEST_F(Waves, APharaohBringsASunProp) {
    GameMgr* mgr = startLevel(7);
    mgr->clearEnemy();
    mgr->addEnemy(0, 4800);
    EXPECT_EQ(SunProp::getPropGridNum(), 1);
}

class Bosses : public BattleTest {
protected:
    Boss* groundBoss() {
        const int holder = battle()->getEnemyBossGride();
        return static_cast<Boss*>(battle()->getGrid(holder)->getPersion());
    }
    // The entrance (rise, roar, skill) lasts as long as the boss model's movements.
    void waitForEntrance() {
        for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
        ASSERT_FALSE(battle()->isBossShowing());
    }
};

TEST_F(Bosses, AGroundBossHidesAndComesBackAtANewBlock) {
    GameMgr* mgr = startLevel(10);
    makeHeroSturdy();
    waitForEntrance();
    ASSERT_EQ(mgr->getBossNum(), 1);
    EXPECT_EQ(mgr->getAttachBossNum(), 3);

    Boss* boss = groundBoss();
    mgr->checkBossLeaveReShow(0);
    EXPECT_EQ(mgr->getAttachBossNum(), 0);
    EXPECT_TRUE(boss->isVisible()) << "it fades away first";
    stepSeconds(0.25);
    EXPECT_FALSE(boss->isVisible());

    stepSeconds(GameMgr::getGameLevelItem()->bossOutTime + 0.5);
    EXPECT_TRUE(boss->isVisible());
    EXPECT_EQ(mgr->getBossNum(), 1);
    EXPECT_EQ(mgr->getAttachBossNum(), 3);
}

TEST_F(Bosses, AHiddenBossIsNotImprisonedSoItAlwaysComesBack) {
    writeSkills({{95001, 0, 0, 3, 1, 1, 0, 1, 30}});
    EffectItem& script = effect(95001);
    script.hurtTimes = {{-1, false}};
    GameMgr* mgr = startLevel(10);
    makeHeroSturdy();
    waitForEntrance();
    Boss* boss = groundBoss();
    mgr->checkBossLeaveReShow(0);
    stepSeconds(0.25);
    ASSERT_FALSE(boss->isVisible());

    // A prop's blast over every hole, aimed at the cells whatever they hold.
    mgr->getGrid(10)->attack(3, 95001);
    step(2);
    EXPECT_FALSE(boss->isImprisoning());
    stepSeconds(GameMgr::getGameLevelItem()->bossOutTime + 0.5);
    EXPECT_TRUE(boss->isVisible());
}

TEST_F(Bosses, TheSkyBossLeavesItsCellsAndComesBackToThem) {
    GameMgr* mgr = startLevel(20);
    makeHeroSturdy();
    waitForEntrance();
    Grude* cell = mgr->getGrude(2);
    ASSERT_NE(cell->getPersion(), nullptr);
    auto* boss = static_cast<Boss*>(cell->getPersion());
    EXPECT_EQ(mgr->getGrude(7)->getAttachBoss(), boss);

    mgr->checkBossLeaveReShow(0.5f);
    EXPECT_EQ(mgr->getGrude(7)->getAttachBoss(), nullptr);
    step(30);
    EXPECT_FALSE(boss->isVisible());
    stepSeconds(GameMgr::getGameLevelItem()->bossOutTime + 0.5);
    EXPECT_TRUE(boss->isVisible());
    EXPECT_EQ(mgr->getGrude(0)->getAttachBoss(), boss);
}

}  // namespace
