// Attacks from a cell: the hurt value, the targets, the buff timing, damage over time and the
// lifetime of the records.
#include "BattleTest.h"
#include "battle/actors/Partner.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/field/AttackData.h"
#include "core/BuddyMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"

namespace {

// Test skills: a plain hit, a level-growing prop blast and its twin without a cell aim, an
// imprisonment, damage over time. Columns: id, hurt value, hurt percent, range, buff type,
// aimed at cells, tick percent, tick interval, seconds.
const std::vector<BattleTest::SkillRow> kSkills = {
    {90001, 5, 150, 0, 0, 0, 0, 0, 0}, {20000, 0, 100, 3, 0, 1, 0, 0, 0}, {20001, 0, 100, 3, 0, 0, 0, 0, 0},
    {90002, 0, 0, 0, 1, 0, 0, 0, 3},   {90003, 0, 0, 0, 2, 0, 50, 1, 3},
};

class Cells : public BattleTest {
protected:
    // The skill rows are written before the level starts, the hurt times after it. With one hurt
    // time of 0.5 s per skill, a test that steps 0.6 s is just past the hit; tests that need other
    // timing overwrite hurtTimes for their skill before they attack.
    void SetUp() override {
        BattleTest::SetUp();
        writeSkills(kSkills);
        startLevel(7);
        // After entering: the scene reads the design tables again.
        for (int id : {90001, 20000, 20001, 90002, 90003}) effect(id).hurtTimes = {{0.5f, false}};
        makeHeroSturdy();
        // No waves: the test places its own monsters.
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }
    int hpOf(int hole) { return battle()->getGrid(hole)->getPersion()->getPersionAttr()->getHp(); }
};

TEST_F(Cells, TheHurtValueComesFromAttackerSkillLevelAndBlindness) {
    Enemy* target = putEnemy(4, 3100);
    // The loss is measured as a drop in hp, so it is exact only while the target has more hp left
    // than the hit takes. The large pool has to last through the whole case loop.
    target->getPersionAttr()->setHpMax(100000);
    target->getPersionAttr()->setHp(100000);
    step(2);
    Grid* heroCell = battle()->getGrid(10);
    const int attack = PlayerAttr::getInstance()->getAttackValue();
    const int defense = target->getEnemyAttrItem().defense;

    struct Case {
        const char* name;
        int skill;
        bool blind;
        int expectedLoss;
    };
    // With an attack of 100 on level 7, 90001 takes 100 * 1.5 + 5 = 155, 20000 takes 100 + 7 * 10
    // = 170, 20001 takes 100 and the blind attack takes 0.
    const Case cases[] = {
        {"percent and flat", 90001, false, static_cast<int>(attack * 1.5f + 5)},
        {"grows with the level", 20000, false, attack + GameMgr::getGameLevelReal() * 10 - defense * 0},
        {"no growth without a cell aim", 20001, false, attack},
        {"blind misses", 90001, true, 0},
    };
    for (const Case& c : cases) {
        // The blindness lasts 10 s and is not lifted here, so the blind case has to stay last: a
        // case added after it would miss too.
        if (c.blind) Player::getPlayer()->startBlind(10);
        const int before = target->getPersionAttr()->getHp();
        heroCell->attack(4, c.skill);
        stepSeconds(0.6);
        EXPECT_EQ(before - target->getPersionAttr()->getHp(), c.expectedLoss) << c.name;
    }
}

TEST_F(Cells, APropsBlastHitsTheVisibleMonstersOrEveryCell) {
    putEnemy(0, 3100);
    // The hidden monster tells the two skills apart: 20001 passes it over, while 20000 goes to all
    // nine cells and hits it as well.
    putEnemy(8, 3100)->setVisible(false);
    battle()->getGrid(4)->setPersion(Prop::create());
    struct Case {
        int skill;
        size_t targets;
    };
    for (const Case& c : {Case{20001, 1}, Case{20000, 9}}) {
        const int before = AttackData::liveCount();
        battle()->getGrid(4)->attack(3, c.skill);
        EXPECT_EQ(battle()->getGrid(4)->getAttackDataCount(), 1u);
        // The record, and one scheduled hit on each target that holds an actor: the visible
        // monster, or both monsters and the prop itself.
        const int actors = c.targets == 1 ? 1 : 3;
        // For 20001 that is before + 2, for 20000 before + 4: the six cells without an actor are
        // targets but get no scheduled hit.
        EXPECT_EQ(AttackData::liveCount(), before + 1 + actors) << c.skill;
        step(30);
        EXPECT_EQ(AttackData::liveCount(), before) << c.skill;
        EXPECT_EQ(battle()->getGrid(4)->getAttackDataCount(), 0u);
        // The next round needs a prop on cell 4 to attack from, whatever the last blast did to
        // this one.
        battle()->getGrid(4)->setPersion(Prop::create());
    }
}

TEST_F(Cells, ABuffStartsOnceTheEffectsLastHitTimeHasPassed) {
    Enemy* target = putEnemy(4, 3100);
    Enemy* attacker = putEnemy(0, 3100);
    step(2);
    attacker->getGrid()->attack(4, 90002);
    // The checks at 0.4 s and at 0.6 s in total bracket the hurt time of 0.5 s from SetUp.
    stepSeconds(0.4);
    EXPECT_FALSE(target->isImprisoning());
    stepSeconds(0.2);
    EXPECT_TRUE(target->isImprisoning());

    // A blind attacker's buff does not take.
    Enemy* second = putEnemy(5, 3100);
    step(2);
    attacker->startBlind(10);
    attacker->getGrid()->attack(5, 90002);
    // Twice the hurt time, so a buff that was merely late would show up here.
    stepSeconds(1.0);
    EXPECT_FALSE(second->isImprisoning());
}

TEST_F(Cells, ABuffWithoutADelayStartsInTheFirstSweepButADelayOfZeroNever) {
    Enemy* first = putEnemy(4, 3100);
    Enemy* second = putEnemy(5, 3100);
    Enemy* attacker = putEnemy(0, 3100);
    step(2);
    // A negative time stands for no delay, and the buff holds within two frames. The 0 set further
    // down is a different case: the buff does not start even after a second. A row that wants an
    // immediate buff therefore needs the negative value.
    effect(90002).hurtTimes = {{-1, false}};
    attacker->getGrid()->attack(4, 90002);
    step(2);
    EXPECT_TRUE(first->isImprisoning());
    effect(90002).hurtTimes = {{0, false}};
    attacker->getGrid()->attack(5, 90002);
    stepSeconds(1.0);
    EXPECT_FALSE(second->isImprisoning());
}

TEST_F(Cells, DamageOverTimeTicksOnceASecondAndItsRecordGoes) {
    Enemy* target = putEnemy(4, 3100);
    target->getPersionAttr()->setHpMax(10000);
    target->getPersionAttr()->setHp(10000);
    Enemy* attacker = putEnemy(0, 3100);
    step(2);
    // The cast drops the fraction, as the expected hp loss is a whole number: an attack of 25
    // gives 12 a tick.
    const int perTick = static_cast<int>(attacker->getAttackValue() * 0.5f);
    const int live = AttackData::liveCount();
    attacker->getGrid()->attack(4, 90003);
    stepSeconds(0.5 + 0.1);
    const int afterDelay = target->getPersionAttr()->getHp();
    EXPECT_EQ(10000 - afterDelay, perTick) << "the first tick comes right after the delay";
    // With a delay of 0.5 s, an interval of 1 s and a length of 3 s the ticks fall at 0.5, 1.5 and
    // 2.5 s. The checks come at 0.6, 2.6 and 3.6 s, so the last one proves that no fourth tick
    // follows.
    stepSeconds(2.0);
    EXPECT_EQ(10000 - target->getPersionAttr()->getHp(), 3 * perTick);
    stepSeconds(1.0);
    EXPECT_EQ(10000 - target->getPersionAttr()->getHp(), 3 * perTick);
    EXPECT_EQ(AttackData::liveCount(), live);
}

TEST_F(Cells, AStatusWithoutTickIntervalOnlyCountsDown) {
    writeSkills({{90004, 0, 0, 0, 2, 0, 50, 0, 2}});
    // SetUp gave hurt times to its own five skills, so this added one needs its own. The 3 s
    // stepped below outlast the 0.1 s delay plus the 2 s of the status.
    effect(90004).hurtTimes = {{0.1f, false}};
    Enemy* target = putEnemy(4, 3100);
    Enemy* attacker = putEnemy(0, 3100);
    step(2);
    const int hp = target->getPersionAttr()->getHp();
    const int live = AttackData::liveCount();
    attacker->getGrid()->attack(4, 90004);
    stepSeconds(3.0);
    EXPECT_EQ(target->getPersionAttr()->getHp(), hp);
    EXPECT_EQ(AttackData::liveCount(), live);
}

TEST_F(Cells, ThePartnersLastingSkillUsesItsRowsAttack) {
    BuddyMgr::getInstance()->parseLua();
    ASSERT_FALSE(BuddyMgr::getInstance()->getBuddyDatas().empty());
    const int buddy = BuddyMgr::getInstance()->getBuddyDatas().front().id;
    BuddyMgr::getInstance()->callUpBuddy(buddy);
    GameMgr::saveBuddyIsCallUp(buddy, true);
    Enemy* target = putEnemy(4, 3100);
    target->getPersionAttr()->setHpMax(10000);
    target->getPersionAttr()->setHp(10000);
    step(2);
    Partner* partner = Partner::getPartner();
    ASSERT_NE(partner, nullptr);
    ASSERT_GT(partner->getAttackValue(), 0);
    // Cell 9 attacks with the partner's values. Skill 90003 has no hurt value or percent of its
    // own, so a loss can come only from the tick share of the attack, which is why the attack must
    // be above 0 first.
    battle()->getGrid(9)->attack(4, 90003);
    stepSeconds(0.6);
    EXPECT_LT(target->getPersionAttr()->getHp(), 10000);
}

TEST_F(Cells, ASkyMonstersStrikeReachesTheHeroHalfASecondLater) {
    Enemy* flyer = putSkyEnemy(3, 4500);
    step(2);
    effect(90001).hurtTimes = {{0.2f, false}};
    const int hp = PlayerAttr::getInstance()->getHp();
    // The hurt time is 0.2 s, yet the hero is still unhurt at 0.4 s and hurt by 0.6 s, so a strike
    // from the sky does not land on the hurt time alone.
    flyer->getGrude()->enemyAttack(10, 90001);
    stepSeconds(0.4);
    EXPECT_EQ(PlayerAttr::getInstance()->getHp(), hp);
    stepSeconds(0.2);
    EXPECT_LT(PlayerAttr::getInstance()->getHp(), hp);
}

TEST_F(Cells, AMonsterRemovedBeforeItsHitsLandLeavesNoRecordBehind) {
    Enemy* target = putEnemy(4, 3100);
    step(2);
    effect(90001).hurtTimes = {{0.2f, false}, {0.4f, false}, {0.6f, false}};
    const int live = AttackData::liveCount();
    battle()->getGrid(10)->attack(4, 90001);
    EXPECT_EQ(target->getPendingHitCount(), 3u);
    // At 0.3 s the first of the three hits is due and the other two are still pending, so the
    // removal has to release hits that will not land.
    stepSeconds(0.3);
    battle()->removeEnemy(target);
    stepSeconds(1.0);
    EXPECT_EQ(AttackData::liveCount(), live);
}

TEST_F(Cells, LeavingTheBattleFreesEveryRecord) {
    putEnemy(4, 3100);
    step(2);
    // A delay of 2 s keeps the record waiting while the scene is left, so the cleanup is tested on
    // unfinished attacks.
    effect(90003).hurtTimes = {{2.0f, false}};
    battle()->getGrid(10)->attack(4, 90003);
    battle()->getGrid(10)->attack(4, 90001);
    EXPECT_GT(AttackData::liveCount(), 0);
    runScene(nullptr);
    step(2);
    // Compared with 0, not with a count taken earlier: without a battle no record, cell or actor
    // may remain.
    EXPECT_EQ(AttackData::liveCount(), 0);
    EXPECT_EQ(Grid::liveCount(), 0);
    EXPECT_EQ(Persion::liveCount(), 0);
}

}  // namespace
