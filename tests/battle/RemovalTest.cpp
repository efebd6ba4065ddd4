// Monsters leaving the field and what their leaving counts for: the win's clearing of the field,
// the bosses' gates sweeping the monsters away, a boss taking holes for its new block, the holes
// refilling after a kill, and the fever holding back the level's end.
#include "BattleTest.h"
#include "battle/actors/Prop.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"

namespace {

constexpr int WEAK_MONSTER = 3100;  // 40 hp
constexpr int FLYER = 4500;
constexpr int COIN = 1104;

class Removal : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        startLevel(7);
        makeHeroSturdy();
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
        PlayerAttr::getInstance()->setAttackValue(1000);
        // Nothing spawns but what a test asks for.
        row().enemyAriseTime = row().skyEnemyAriseTime = -1;
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }

    // The level row in play, for a test to write its own rules into.
    static GameLevelItem& row() { return *const_cast<GameLevelItem*>(GameMgr::getGameLevelItem()); }
    int kills() const { return battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1); }
    int monstersOnField() const {
        int found = battle()->getEnemyNum();
        for (int cell = 0; cell < 25; ++cell) found += battle()->getGrude(cell)->getPersion() != nullptr;
        return found;
    }
};

TEST_F(Removal, AfterAWinTheSkysMonstersCountAsKillsAndTheHolesDoNot) {
    row().winType = 1;
    row().winFactor = -1;
    row().winValue = 1;
    Enemy* target = putEnemy(0, WEAK_MONSTER);
    putEnemy(1, WEAK_MONSTER);
    putSkyEnemy(3, FLYER);
    putSkyEnemy(9, FLYER);
    stepSeconds(1.5);
    tap(centreOf(target));
    for (int frame = 0; frame < 60 && !battle()->isStopIng(); ++frame) step();
    ASSERT_TRUE(battle()->isStopIng()) << "the first kill wins";
    ASSERT_EQ(kills(), 1);

    stepSeconds(1);  // the field is cleared 0.8 s after the win
    EXPECT_EQ(monstersOnField(), 0);
    EXPECT_EQ(kills(), 3) << "the two flyers count, the monster left on its hole does not";
}

TEST_F(Removal, ABossGateSweepsTheFieldTheSkysMonstersAsKills) {
    struct Case {
        const char* name;
        void (GameMgr::*sweep)();
        int kills;
    };
    const Case cases[] = {
        {"sky boss: the flyers die as kills", &GameMgr::skyEnemyFlyOut, 2},
        {"ground boss: the hole monsters just go", &GameMgr::enemyDisappear, 0},
    };
    for (const Case& c : cases) {
        const int before = kills();
        putEnemy(0, WEAK_MONSTER);
        putEnemy(4, WEAK_MONSTER);
        putSkyEnemy(2, FLYER);
        putSkyEnemy(14, FLYER);
        stepSeconds(1.5);
        (battle()->*c.sweep)();
        EXPECT_EQ(kills() - before, c.kills) << c.name;
        stepSeconds(0.5);
        // Each sweep takes its own half of the field; the test takes the rest.
        battle()->clearEnemy();
        battle()->clearSkyEnemy();
        step(10);
        EXPECT_EQ(monstersOnField(), 0) << c.name;
    }
}

TEST_F(Removal, ABossTakesAHoleOnlyFromTheLivingOrTheEmpty) {
    struct Case {
        const char* name;
        int hole;
        bool cleared;
    };
    putEnemy(0, WEAK_MONSTER);
    Enemy* dying = putEnemy(1, WEAK_MONSTER);
    dying->getPersionAttr()->setHp(0);
    battle()->getGrid(2)->setPersion(Prop::create());
    DropOutMgr::getInstance()->addDropOut(3, COIN);
    SunProp::addSunProp(3);
    const Case cases[] = {
        {"a living monster leaves", 0, true},
        {"a dying monster keeps its hole", 1, false},
        {"a prop keeps its hole", 2, false},
        {"an empty hole gives up its drop and sun prop", 3, true},
    };
    for (const Case& c : cases) EXPECT_EQ(battle()->bossClearGrid(c.hole), c.cleared) << c.name;
    EXPECT_EQ(battle()->getGrid(0)->getPersion(), nullptr);
    EXPECT_EQ(battle()->getGrid(1)->getPersion(), dying);
    EXPECT_FALSE(DropOutMgr::getInstance()->haveDropOutByGrid(3));
    EXPECT_FALSE(SunProp::havePropByGrid(3));
}

TEST_F(Removal, TheHolesRefillAfterTheRowsDelayOrASecondAfterTheSpecialSkill) {
    // One monster at a time, refilled 0.4 s after a kill by the row, every 2 s by the waves.
    row().enemyNumRate = {100};
    row().enemyId = {WEAK_MONSTER};
    row().enemyRate = {100};
    row().enemyCreateDelayTime = 0.4f;
    battle()->setIsHaveEnemy(true);
    struct Case {
        const char* name;
        int remembered;  // the energy the controller remembered at the last kill
        double refill;
    };
    const Case cases[] = {
        {"energy at or above the remembered", 0, 0.4},
        {"within the second after the skill", 1000000, 1.0},
    };
    for (const Case& c : cases) {
        // Just after a wave filled the hole, the next wave is 2 s away.
        battle()->clearEnemy();
        step(10);
        for (int frame = 0; frame < 90 && battle()->getEnemyNum() == 0; ++frame) step();
        ASSERT_EQ(battle()->getEnemyNum(), 1) << c.name;
        battle()->setRememberEnemy(c.remembered);
        auto* monster = static_cast<Enemy*>(battle()->getAllEnemyGrids().at(0)->getPersion());
        monster->getPersionAttr()->setHp(0);
        monster->switchState(PersionState_Dead);
        ASSERT_EQ(battle()->getEnemyNum(), 0) << c.name;
        stepSeconds(c.refill - 0.1);
        EXPECT_EQ(battle()->getEnemyNum(), 0) << c.name;
        stepSeconds(0.2);
        EXPECT_EQ(battle()->getEnemyNum(), 1) << c.name;
    }
}

TEST_F(Removal, TheFeverHoldsBackTheLevelsEndUntilItsLastBox) {
    row().winType = 1;
    row().winFactor = -1;
    row().winValue = 1;
    battle()->switchFightState(GameMgr::e_fightState_Super);
    stepSeconds(1.2);  // every box is up
    battle()->addKillEnemyCount(WEAK_MONSTER);
    for (int hole = 0; hole < 8; ++hole) {
        tap(centreOf(battle()->getGrid(hole)->getPersion()));
        step(10);
    }
    EXPECT_TRUE(battle()->isGameIng()) << "the kill target is met, but the fever runs";
    tap(centreOf(battle()->getGrid(8)->getPersion()));
    for (int frame = 0; frame < 30 && battle()->isGameIng(); ++frame) step();
    EXPECT_EQ(battle()->getFightState(), GameMgr::e_fightState_Normal);
    EXPECT_TRUE(battle()->isStopIng()) << "the last box ends the fever and the level is won";
}

}  // namespace
