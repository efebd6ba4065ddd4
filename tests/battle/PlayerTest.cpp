// The hero as the battle meets it: hits taken by the table of its rules, the revive of the
// phoenix staff, the special skill and its energy, keys into the fever, and falling to the end
// of the level.
#include <cstdlib>

#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"

namespace {

constexpr int PLAIN_SKILL = 95030;
constexpr int REVIVING_WEAPON = 1209;
constexpr int MONSTER = 3100;

class Hero : public BattleTest {
protected:
    void start(int level) {
        startLevel(level);
        effect(PLAIN_SKILL).hurtTimes = {{0.1f, false}};
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        attr()->setHpMax(1000);
        attr()->setHp(1000);
    }

    static PlayerAttr* attr() { return PlayerAttr::getInstance(); }
    static Player* hero() { return Player::getPlayer(); }

    // A monster's blow of `value` from hole 0.
    void blow(int value, float defensePercent) {
        const AttackData attack(battle()->getGrid(0), nullptr, value, defensePercent, PLAIN_SKILL);
        hero()->addHurt(battle()->getGrid(0), attack, 1);
        step(5);
    }
};

TEST_F(Hero, HitsCostDamageLessDefenceExceptInTheFeverWhileInvincibleAndOnAMiss) {
    struct Case {
        const char* name;
        int value;
        int defence;
        bool fever;
        bool invincible;
        int lost;
    };
    const Case cases[] = {
        {"plain", 100, 20, false, false, 90},
        {"all defended", 100, 300, false, false, 0},
        {"fever", 100, 20, true, false, 0},
        {"invincible", 100, 20, false, true, 0},
        {"miss", AttackData::MISS, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        start(7);
        attr()->setDefense(c.defence);
        if (c.fever) battle()->switchFightState(GameMgr::e_fightState_Super);
        if (c.invincible) hero()->startWudi(5);
        blow(c.value, 0.5f);
        EXPECT_EQ(1000 - attr()->getHp(), c.lost) << c.name;
        EXPECT_EQ(hero()->getPendingHitCount(), 0u) << c.name;
    }
}

TEST_F(Hero, FallingEndsTheLevel) {
    start(7);
    attr()->setDefense(0);
    for (int i = 0; i < 5 && battle()->isGameIng(); ++i) blow(300, 0);
    EXPECT_EQ(attr()->getHp(), 0);
    EXPECT_FALSE(battle()->isGameIng());
}

TEST_F(Hero, ThePhoenixStaffRevivesOnceAtThirtyPercentPlusTen) {
    start(7);
    PackageMgr::getInstance()->replacePackageThing(REVIVING_WEAPON, true);
    stepSeconds(2);  // past the change of equipment's invincibility
    attr()->setDefense(0);
    const int hpMax = attr()->getHpMax();
    // Draws until the one-in-two revive succeeds.
    long seed = 0;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 10 < 5) break;
    }
    srand48(seed);
    blow(hpMax, 0);
    EXPECT_EQ(attr()->getHp(), static_cast<int>(hpMax * 0.3f));
    ASSERT_TRUE(battle()->isPauseIng()) << "the show holds the battle";
    stepSeconds(4);
    EXPECT_EQ(attr()->getHp(), static_cast<int>(hpMax * 0.3f) + 10);
    EXPECT_TRUE(battle()->isGameIng());
    stepSeconds(5.5);  // past the revive's invincibility, which runs down only in a running battle
    blow(hpMax, 0);
    EXPECT_FALSE(battle()->isGameIng()) << "a second fall ends the level";
}

TEST_F(Hero, TheSpecialSkillSpendsFullEnergyOnlyWithSomethingToHit) {
    start(7);
    attr()->resetEnergy();
    attr()->setEnergy(attr()->getEnergyMax());
    ASSERT_EQ(attr()->getSkillNum(), 1);
    attr()->setEnergy(1);
    EXPECT_EQ(attr()->getEnergy(), attr()->getEnergyMax()) << "full energy does not change";

    EXPECT_FALSE(hero()->skillAttack()) << "nothing on the field";
    EXPECT_EQ(attr()->getSkillNum(), 1);
    putEnemy(4, MONSTER);
    EXPECT_TRUE(hero()->skillAttack());
    EXPECT_EQ(attr()->getEnergy(), 0);
    EXPECT_FALSE(hero()->skillAttack()) << "spent: no second skill for free";
}

TEST_F(Hero, TheLastKeyStartsTheFever) {
    start(7);
    attr()->setKeyNum(attr()->getCamboMax() - 1);
    hero()->addKeyNum(1);
    EXPECT_EQ(attr()->getKeyNum(), 0);
    EXPECT_EQ(battle()->getFightState(), GameMgr::e_fightState_Super);
}

TEST_F(Hero, KeysAreNotCollectedOnABossLevel) {
    start(10);
    attr()->setKeyNum(3);
    hero()->addKeyNum(1);
    EXPECT_EQ(attr()->getKeyNum(), 3);
}

}  // namespace
