// Every monster kind of the design data as the player meets it: made in the class of its kind,
// it comes up, attacks on its clock, and dies to the touch its kind asks for while the others
// pass over it; then the kinds' own hit rules, each on a small fixture.
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/actors/enemies/Ciwei.h"
#include "battle/actors/enemies/Gobin.h"
#include "battle/actors/enemies/Kuloubing.h"
#include "battle/actors/enemies/Munaiyi.h"
#include "battle/actors/enemies/Shaguai.h"
#include "battle/actors/enemies/Shamofashi.h"
#include "battle/actors/enemies/Tuzi.h"
#include "battle/actors/enemies/Xianrenzhang.h"
#include "battle/actors/enemies/Xiaofalao.h"
#include "battle/actors/enemies/Xueyuan.h"
#include "battle/drops/SunProp.h"
#include "battle/field/AttackData.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "services/Chartboost.h"

namespace {

using engine::Vec2;

// Brings up monsters one at a time on a level without spawns of its own, then lets them attack,
// touches them or hits them directly. A table of kinds drives two parameterized tests, one for
// class and attack clock, the other for the touch that kills. The remaining tests check single hit
// rules with strike(), which puts a hit from the hero's cell on the monster and steps four frames,
// and then read hit points, state or pending hits. Most of them let the monster reach its standing
// state first, because the checks count from there.
constexpr int HERO_CELL = 10;
constexpr int PIERCING_SKILL = 20002;
constexpr int PLAIN_SKILL = 95010;

class EnemyKinds : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A fixed seed makes the random rolls, such as the sand monster's misses, repeat from run
        // to run.
        srand48(7);
        startLevel(7);
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        // Both skills get the same script, one hit at 0.1 s, so a difference between them does not
        // come from their timing.
        effect(PLAIN_SKILL).hurtTimes = {{0.1f, false}};
        effect(PIERCING_SKILL).hurtTimes = {{0.1f, false}};
    }

    // Works from the content size and the node's lower left corner, so the result is the middle of
    // the node whatever its anchor point is.
    static Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    // Waits up to 90 frames for the monster to stand. A failure is recorded but does not end the
    // test, and the monster is returned either way.
    Enemy* standingEnemy(int hole, int id) {
        Enemy* enemy = putEnemy(hole, id);
        for (int frame = 0; frame < 90 && enemy->getState() != PersionState_Stand; ++frame) step();
        EXPECT_EQ(enemy->getState(), PersionState_Stand) << id;
        return enemy;
    }

    // A hit of `value` (no defence share) from the hero's cell, landing at once.
    void strike(Enemy* enemy, int value, int skill = PLAIN_SKILL) {
        const AttackData attack(battle()->getGrid(HERO_CELL), nullptr, value, 0, skill);
        enemy->addHurt(battle()->getGrid(HERO_CELL), attack, 1);
        step(4);
    }

    int kills() const { return battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1); }
    static int hpOf(const Enemy* enemy) { return enemy->getPersionAttr()->getHp(); }
};

enum class KilledBy { Tap, Hold, Swipe, Sun };

// type_info cannot be copied, so the case holds a reference. The objects that typeid returns last
// until the program ends, which keeps it valid.
struct KindCase {
    int id;
    const std::type_info& kind;
    KilledBy killedBy;
};

// GoogleTest calls this to print a parameter. Without it a failing case would be shown as raw
// bytes instead of the monster's id.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.id;
}

class EveryKind : public EnemyKinds, public ::testing::WithParamInterface<KindCase> {
protected:
    // The kind where the field puts it: a flyer in a lane, any other on the middle hole.
    Enemy* standingOnTheField(int id) {
        if (GameMgr::getEnemyAttrItem(id)->isFlay != 1) return standingEnemy(4, id);
        Enemy* flyer = putSkyEnemy(12, id);
        for (int frame = 0; frame < 90 && flyer->getState() != PersionState_Stand; ++frame) step();
        EXPECT_EQ(flyer->getState(), PersionState_Stand) << id;
        return flyer;
    }
};

TEST_P(EveryKind, IsMadeInItsClassRisesAndAttacksOnItsClock) {
    const KindCase& c = GetParam();
    Enemy* enemy = standingOnTheField(c.id);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(typeid(*enemy), c.kind);
    EXPECT_EQ(enemy->getTouchDeadType(), c.killedBy == KilledBy::Hold    ? TouchDeadType_Hold
                                         : c.killedBy == KilledBy::Swipe ? TouchDeadType_Swipe
                                         : c.killedBy == KilledBy::Sun   ? TouchDeadType_SunProp
                                                                         : TouchDeadType_Tap);
    enemy->subLeaveOverTime(-60);  // some kinds leave before their first attack

    const _EnemyAttrItem& row = enemy->getEnemyAttrItem();
    const double firstAttack = row.firstAttackWaitTime + row.attackRate;
    // The goblin's clock is longer than its stay: it never attacks.
    const double watched = std::min(firstAttack + 1, 20.0);
    int attackFrame = -1;
    for (int frame = 0; frame < watched * 30 && attackFrame < 0; ++frame) {
        step();
        const PersionState state = enemy->getState();
        if (state == PersionState_Attack || state == PersionState_Skill) attackFrame = frame;
    }
    if (firstAttack > watched) {
        EXPECT_LT(attackFrame, 0);
        return;
    }
    ASSERT_GE(attackFrame, 0) << "no attack within its first wait and attack rate";
    EXPECT_NEAR(attackFrame * frameDt(), firstAttack, 0.2);
}

TEST_P(EveryKind, DiesToTheTouchItsKindAsksForAndNoOther) {
    const KindCase& c = GetParam();
    PlayerAttr::getInstance()->setAttackValue(100000);
    PlayerAttr::getInstance()->setEnergy(0);
    Enemy* enemy = standingOnTheField(c.id);
    enemy->startImprison(60);
    enemy->subLeaveOverTime(-60);
    stepSeconds(enemy->getEnemyAttrItem().startTime + 2.6);  // past any opening invincibility
    const int energy = enemy->getEnemyAttrItem().energy;     // the monster is gone once killed

    if (c.killedBy != KilledBy::Tap) {
        tap(centreOf(enemy));
        stepSeconds(1);
        EXPECT_EQ(hpOf(enemy), enemy->getPersionAttr()->getHpMax()) << "a tap passes over it";
    }
    switch (c.killedBy) {
        case KilledBy::Tap:
            for (int taps = 0; taps < 12 && kills() == 0; ++taps) {
                tap(centreOf(enemy));
                stepSeconds(1);
            }
            break;
        case KilledBy::Hold:
            hold(centreOf(enemy), enemy->getLongTouchTime() + 0.3);
            stepSeconds(0.5);
            break;
        case KilledBy::Swipe: {
            static const Vec2 WAYS[] = {{0, 120}, {0, -120}, {-120, 0}, {120, 0}};
            const Vec2 from = centreOf(enemy);
            swipe(from, from + WAYS[static_cast<Xueyuan*>(enemy)->getDirection()]);
            stepSeconds(1);
            break;
        }
        case KilledBy::Sun:
            SunProp::addSunProp(0);
            swipe(centreOf(SunProp::getSunProps().at(0)), centreOf(enemy));
            stepSeconds(1);
            break;
    }
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(PlayerAttr::getInstance()->getEnergy(), energy) << "the kill gives the hero its energy";
}

// Each of the 21 rows runs through both EveryKind tests, which makes 42 tests. A new kind needs a
// row with its id, its exact class and the touch that kills it.
INSTANTIATE_TEST_SUITE_P(
    DesignData, EveryKind,
    ::testing::Values(
        KindCase{3000, typeid(Enemy), KilledBy::Tap}, KindCase{3100, typeid(Enemy), KilledBy::Tap},
        KindCase{3200, typeid(Tuzi), KilledBy::Tap}, KindCase{3300, typeid(Enemy), KilledBy::Tap},
        KindCase{3400, typeid(Kuloubing), KilledBy::Tap}, KindCase{3500, typeid(Xianrenzhang), KilledBy::Tap},
        KindCase{3600, typeid(Munaiyi), KilledBy::Tap}, KindCase{3700, typeid(Enemy), KilledBy::Tap},
        KindCase{3800, typeid(Enemy), KilledBy::Tap}, KindCase{3900, typeid(Shaguai), KilledBy::Tap},
        KindCase{4000, typeid(Enemy), KilledBy::Hold}, KindCase{4100, typeid(Enemy), KilledBy::Tap},
        KindCase{4200, typeid(Xueren), KilledBy::Swipe}, KindCase{4300, typeid(Enemy), KilledBy::Tap},
        KindCase{4400, typeid(Xueyuan), KilledBy::Swipe}, KindCase{4500, typeid(Enemy), KilledBy::Tap},
        KindCase{4600, typeid(Shamofashi), KilledBy::Tap},
        KindCase{4700, typeid(Shitouguai), KilledBy::Swipe}, KindCase{4800, typeid(Xiaofalao), KilledBy::Sun},
        KindCase{4900, typeid(Gobin), KilledBy::Tap}, KindCase{5000, typeid(Ciwei), KilledBy::Tap}));

TEST_F(EnemyKinds, TheCloneIsMadeFromItsMagesRowAndTakesNothing) {
    // The negative id asks for the clone of the monster with that number, here 4600.
    Enemy* clone = standingEnemy(2, -4600);
    EXPECT_EQ(typeid(*clone), typeid(Shamofashifenshen));
    strike(clone, 100000);
    EXPECT_EQ(hpOf(clone), clone->getPersionAttr()->getHpMax());
    EXPECT_EQ(clone->getPendingHitCount(), 0u);
    EXPECT_EQ(clone->getBloodBar(), nullptr);
}

TEST_F(EnemyKinds, TheSkeletonTakesHalfThenAllAndPiercingSkillsDealTheirOwnValue) {
    Enemy* skeleton = standingEnemy(0, 3400);
    skeleton->startImprison(60);
    // The odd maximum shows the rounding: half of 101 is taken as 50, which leaves 51 although the
    // hit itself is worth 1.
    skeleton->getPersionAttr()->setHpMax(101);
    skeleton->getPersionAttr()->setHp(101);
    strike(skeleton, 1);
    EXPECT_EQ(hpOf(skeleton), 51);
    EXPECT_EQ(skeleton->getPendingHitCount(), 0u) << "the substituted hit's record is retired";
    stepSeconds(1);  // out of its hurt movement

    // A piercing hit is not replaced by the skeleton's own rule: 51 less 7 is 44.
    strike(skeleton, 7, PIERCING_SKILL);
    EXPECT_EQ(hpOf(skeleton), 44);
    stepSeconds(1);
    strike(skeleton, AttackData::MISS);
    EXPECT_EQ(hpOf(skeleton), 0) << "any later hit, a miss included, takes all it has";
}

TEST_F(EnemyKinds, ThePharaohFallsToAnyHitOfTheHerosButAPropStrikesItAsAnyMonster) {
    battle()->getGrid(0)->setPersion(Prop::create());
    struct Case {
        const char* name;
        int hole;
        int fromCell;
        int value;
        int lost;  // -1: all it has
    };
    const Case cases[] = {
        {"the hero's hit", 3, HERO_CELL, 1, -1},
        {"a blind hero's miss", 4, HERO_CELL, AttackData::MISS, -1},
        {"a used item's prop", 5, 0, 30, 30},
    };
    for (const Case& c : cases) {
        Enemy* pharaoh = standingEnemy(c.hole, 4800);
        pharaoh->startImprison(60);
        const int hp = hpOf(pharaoh);
        const AttackData attack(battle()->getGrid(c.fromCell), nullptr, c.value, 0, PLAIN_SKILL);
        pharaoh->addHurt(battle()->getGrid(c.fromCell), attack, 1);
        step(4);
        EXPECT_EQ(hp - hpOf(pharaoh), c.lost < 0 ? hp : c.lost) << c.name;
        EXPECT_EQ(pharaoh->getPendingHitCount(), 0u) << c.name;
    }
}

TEST_F(EnemyKinds, TheGoblinIgnoresHitsBelowItsHp) {
    Enemy* goblin = standingEnemy(0, 4900);
    goblin->startImprison(60);
    const int hp = hpOf(goblin);
    // One point short of its hit points the goblin loses nothing at all, and the refused hit
    // leaves no pending record.
    strike(goblin, hp - 1);
    EXPECT_EQ(hpOf(goblin), hp);
    EXPECT_EQ(goblin->getPendingHitCount(), 0u);
    strike(goblin, hp);
    EXPECT_LT(hpOf(goblin), hp);
}

TEST_F(EnemyKinds, AGoblinsDeathOffersTheGiftBoxOnlyWhenTheVideoLayerIsThere) {
    for (const bool withVideos : {false, true}) {
        Chartboost* videos = nullptr;
        if (withVideos) {
            videos = Chartboost::create();
            // create() hands out an object that the engine frees at the end of a frame unless it
            // is held. The retain keeps it through the steps below and is balanced by the release.
            videos->retain();
            videos->setIsAdColony(true);
            videos->getIsHaveLoading();
        }
        Enemy* goblin = standingEnemy(0, 4900);
        goblin->startImprison(60);
        strike(goblin, hpOf(goblin));
        EXPECT_EQ(goblin->getState(), PersionState_Dead);
        EXPECT_EQ(battle()->isPauseIng(), withVideos) << "the gift box holds the battle";
        if (videos) {
            // The battle has to run again before the frames at the end of the pass.
            battle()->resume();
            videos->release();
        }
        // Gives the dead goblin time to leave hole 0 before the next pass puts another one there.
        step(30);
    }
}

TEST_F(EnemyKinds, TheSandMonsterMissesOnFourRollsInTenUnlessTheSkillPierces) {
    int misses = 0;
    for (int i = 0; i < 40; ++i) {
        Enemy* sand = standingEnemy(i % 9, 3900);
        sand->startImprison(60);
        strike(sand, 1);
        // A landed hit takes at least one point, so full hit points mean a miss.
        if (hpOf(sand) == sand->getPersionAttr()->getHpMax()) ++misses;
        // Read again after the first hit, since that may or may not have landed; the piercing hit
        // must then take exactly one point.
        const int before = hpOf(sand);
        strike(sand, 1, PIERCING_SKILL);
        EXPECT_EQ(hpOf(sand), before - 1) << "a piercing skill never misses";
        EXPECT_EQ(sand->getPendingHitCount(), 0u);
        // The holes are used again from the tenth round on, so the monster is cleared away first.
        battle()->clearEnemy();
        step(2);
    }
    // Four in ten of 40 rolls is 16. The limits accept 7 to 25, about three standard deviations
    // (3.1 each) to either side.
    EXPECT_GT(misses, 6);
    EXPECT_LT(misses, 26);
}

TEST_F(EnemyKinds, TheRabbitRegainsHalfItsHpASecond) {
    Enemy* rabbit = standingEnemy(0, 3200);
    rabbit->startImprison(60);
    rabbit->getPersionAttr()->setHpMax(100);
    rabbit->getPersionAttr()->setHp(40);
    stepSeconds(1);
    // Half of 100 a second lifts 40 to about 90; the 3 points allow for a frame or two of healing.
    // Another second would reach 140, so the next check shows the cap at 100.
    EXPECT_NEAR(hpOf(rabbit), 90, 3);
    stepSeconds(1);
    EXPECT_EQ(hpOf(rabbit), 100);
}

TEST_F(EnemyKinds, TheCactusAnswersTheHerosHitInItsWindowOnly) {
    struct Case {
        double after;
        int skill;
        bool answers;
    };
    for (const Case& c :
         {Case{1, PLAIN_SKILL, true}, Case{1, PIERCING_SKILL, false}, Case{3, PLAIN_SKILL, false}}) {
        battle()->clearEnemy();
        step(2);
        // Put up without waiting for it to stand, because the window counts from its coming up: 1
        // s lies inside, 3 s outside.
        Enemy* cactus = putEnemy(0, 3500);
        stepSeconds(c.after);
        const AttackData attack(battle()->getGrid(HERO_CELL), nullptr, 1, 0, c.skill);
        // Hits directly instead of through strike(), whose four frames would pass unwatched. The
        // answer may come in any of the six frames looked at below.
        cactus->addHurt(battle()->getGrid(HERO_CELL), attack, 1);
        bool attacked = false;
        for (int frame = 0; frame < 6; ++frame) {
            step();
            attacked = attacked || cactus->getState() == PersionState_Attack;
        }
        EXPECT_EQ(attacked, c.answers) << c.after << " s, skill " << c.skill;
    }
}

TEST_F(EnemyKinds, TheMummyPoisonsTheHeroHittingItEarly) {
    for (const double after : {1.0, 3.0}) {
        battle()->clearEnemy();
        step(2);
        PlayerAttr* hero = PlayerAttr::getInstance();
        Enemy* mummy = putEnemy(0, 3600);
        mummy->startImprison(60);
        stepSeconds(after);
        const int hp = hero->getHp();
        strike(mummy, 1);
        stepSeconds(1.5);
        // Poison takes three tenths of the mummy's attack, cut to a whole number: an attack of 15
        // would cost 4. The 2.5 only separates the two cases, 1 s and 3 s.
        const int poison = after < 2.5 ? static_cast<int>(mummy->getEnemyAttrItem().attack * 0.3f) : 0;
        EXPECT_EQ(hp - hero->getHp(), poison) << "hit " << after << " s after it came up";
    }
}

TEST_F(EnemyKinds, TheHedgehogCostsTheHeroItsAttackAndDiesWithAHeroItKilled) {
    Enemy* hedgehog = standingEnemy(0, 5000);
    hedgehog->startImprison(60);
    PlayerAttr* hero = PlayerAttr::getInstance();
    const int spines = hedgehog->getEnemyAttrItem().attack;
    // The hero can pay for the spines once and keep 10. The second hit costs more than that, and
    // the hit points stop at 0.
    hero->setHp(spines + 10);
    strike(hedgehog, 1);
    EXPECT_EQ(hero->getHp(), 10);
    strike(hedgehog, 1);
    EXPECT_EQ(hero->getHp(), 0);
    // The two strikes took one point each, so the hedgehog dies because the hero did, not from its
    // wounds.
    EXPECT_EQ(hedgehog->getState(), PersionState_Dead);
    EXPECT_FALSE(battle()->isGameIng()) << "the hedgehog's death report ended the level";
}

}  // namespace
