// The actor base: statuses, scheduled hits, damage over time, buffs, the counter-attack and
// the damage text.
#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/field/AttackData.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"

namespace {

// Every test gets a running battle on level 7, a hero with 1,000,000 hp and both enemy flags off,
// so the hp changes it measures come from what it does itself.
class Actors : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        startLevel(7);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }

    // Frames until the target's hp changes, as seconds after the attack.
    std::vector<std::pair<int, int>> landings(Enemy* target, int frames) {
        std::vector<std::pair<int, int>> out;  // (frame, hp lost)
        int hp = target->getPersionAttr()->getHp();
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            const int now = target->getPersionAttr()->getHp();
            // Records the loss of this frame only, as `hp` moves along with each step. Hits
            // landing in the same frame merge into one entry holding their sum.
            if (now != hp) out.emplace_back(frame, hp - now);
            hp = now;
        }
        return out;
    }
};

TEST_F(Actors, StatusesOnlyEverGetLonger) {
    Persion* hero = Player::getPlayer();
    EXPECT_TRUE(hero->startImprison(2));
    EXPECT_TRUE(hero->startImprison(5));
    // A shorter time is refused and leaves the running one alone. The times do not add up either:
    // the 5 s call still holds after 4.5 s and is over after 5.1 s, not after 7 s.
    EXPECT_FALSE(hero->startImprison(1));
    stepSeconds(4.5);
    EXPECT_TRUE(hero->isImprisoning());
    stepSeconds(0.6);
    EXPECT_FALSE(hero->isImprisoning());

    hero->startFanjia(3, 0.2f);
    hero->startFanjia(1, 0.5f);
    // The second call's share of 0.5 applies at once, and by 3.1 s the share is back to 0.
    EXPECT_FLOAT_EQ(hero->getFanjiaAttackPercent(), 0.5f);
    stepSeconds(3.1);
    EXPECT_FLOAT_EQ(hero->getFanjiaAttackPercent(), 0.0f);
}

struct HitCase {
    const char* name;
    int skill;
    int level;
    int hurtValue;
    std::vector<std::pair<double, int>> expected;  // (seconds after the attack, hp lost)
};

class HitSchedule : public Actors, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitSchedule, HitsLandAtTheScriptsHurtTimes) {
    const HitCase& c = GetParam();
    // Changes only the level number; the battle on the field is still the one entered in SetUp.
    GameMgr::m_gameLevel = c.level;
    effect(c.skill).hurtTimes = {{0.2f, false}, {0.5f, false}, {0.9f, false}};
    Enemy* target = putEnemy(4, 3100);
    // The maximum goes up before the hp so that hp is not above it in between. 100000 is far more
    // than the largest total here, 3 * 525 = 1575, so the target outlives all hits.
    target->getPersionAttr()->setHpMax(100000);
    target->getPersionAttr()->setHp(100000);
    step(2);
    // No defence share: the hp lost is the hit's value.
    AttackData attack(battle()->getGrid(10), nullptr, c.hurtValue, 0, c.skill);
    target->addHurt(battle()->getGrid(10), attack, 1);
    // The 40 frames must last beyond the latest hurt time, 0.9 s, or the last hit would be missed.
    const auto landed = landings(target, 40);
    // Stops here on a wrong count, because the loop indexes `expected` with the landed hits.
    ASSERT_EQ(landed.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < landed.size(); ++i) {
        // A hit can only be seen at the end of a frame. One due at 0.0 s is found in frame 1, a
        // full frame late, which the margin of 1.5 frames allows.
        EXPECT_NEAR(landed[i].first * frameDt(), c.expected[i].first, 1.5 * frameDt())
            << c.name << " hit " << i;
        EXPECT_EQ(landed[i].second, c.expected[i].second) << c.name << " hit " << i;
    }
    EXPECT_EQ(target->getPendingHitCount(), 0u);
}

// A value of 90 over three hurt times gives 30 a hit. Skill 10008 lands each hit 0.2 s earlier, so
// 0.2, 0.5 and 0.9 become 0.0, 0.3 and 0.7. Skill 20016 at level 85 takes 525 a hit instead of the
// share of 90. A value of -1 is a miss: no hp is lost and no hit stays pending.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitSchedule,
    ::testing::Values(HitCase{"split", 90010, 7, 90, {{0.2, 30}, {0.5, 30}, {0.9, 30}}},
                      HitCase{"earlier", 10008, 7, 90, {{0.0, 30}, {0.3, 30}, {0.7, 30}}},
                      HitCase{"fixedBlowPast80", 20016, 85, 90, {{0.2, 525}, {0.5, 525}, {0.9, 525}}},
                      HitCase{"miss", 90011, 7, -1, {}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Actors, ACancelledHitIsIgnoredWhenItsStepComes) {
    Enemy* target = putEnemy(4, 3100);
    step(2);
    effect(90012).hurtTimes = {{0.2f, false}, {0.4f, false}};
    AttackData attack(battle()->getGrid(10), nullptr, 20, 0, 90012);
    const int hp = target->getPersionAttr()->getHp();
    // Taken while the local `attack` exists, so it is counted both here and at the end. Equal
    // counts then mean that the cancelled hits left no attack data behind.
    const int live = AttackData::liveCount();
    target->addHurt(battle()->getGrid(10), attack, 1);
    // The hits are cancelled by the cell they came from, the same one given to addHurt. The second
    // that follows runs past both hurt times.
    target->cancelHurt(battle()->getGrid(10));
    stepSeconds(1.0);
    EXPECT_EQ(target->getPersionAttr()->getHp(), hp);
    EXPECT_EQ(AttackData::liveCount(), live);
}

TEST_F(Actors, DamageOverTimeTicksByItsIntervalAndNotAtItsEnd) {
    Persion* hero = Player::getPlayer();
    const int hp = PlayerAttr::getInstance()->getHp();
    // The one loss of 12 falls between 0.9 and 1.1 s. After 3.6 s in all there is no second loss,
    // and the entry has left the list.
    hero->startContinueHurt(ContinueHurt{3, 2, 12});
    stepSeconds(0.9);
    EXPECT_EQ(PlayerAttr::getInstance()->getHp(), hp);
    stepSeconds(0.2);
    EXPECT_EQ(PlayerAttr::getInstance()->getHp(), hp - 12);
    stepSeconds(2.5);
    EXPECT_EQ(PlayerAttr::getInstance()->getHp(), hp - 12);
    EXPECT_TRUE(hero->getContinueHurts().empty());
}

TEST_F(Actors, TheHeroKilledByDamageOverTimeLosesTheLevel) {
    // Overrides the large hp from SetUp so that a single tick of 50 is fatal.
    PlayerAttr::getInstance()->setHp(10);
    Player::getPlayer()->startContinueHurt(ContinueHurt{2, 1, 50});
    stepSeconds(1.2);
    EXPECT_EQ(Player::getPlayer()->getState(), PersionState_Dead);
    EXPECT_TRUE(battle()->isStopIng());
}

TEST_F(Actors, TheCounterAttackHurtsTheAttackerAndNeedsACell) {
    Enemy* attacker = putEnemy(4, 3100);
    step(2);
    Persion* hero = Player::getPlayer();
    hero->startFanjia(5, 0.5f);
    const int hp = attacker->getPersionAttr()->getHp();
    hero->fanjia(attacker->getGrid(), 10);
    // The attacker takes the share of the blow: 10 * 0.5 = 5.
    EXPECT_EQ(attacker->getPersionAttr()->getHp(), hp - 5);
    hero->fanjia(nullptr, 10);  // a sky monster's strike has no attacker cell
    // Half of 1000 is more than the attacker has left. The killing blow comes last because the
    // calls before it need the attacker on its cell.
    hero->fanjia(attacker->getGrid(), 1000);
    EXPECT_EQ(attacker->getState(), PersionState_Dead);
}

TEST_F(Actors, ASecondBuffReplacesTheFirstAndARefreshKeepsIt) {
    Persion* hero = Player::getPlayer();
    PlayerAttr* attr = PlayerAttr::getInstance();
    const int base = attr->getAttackValue();
    hero->useThingAddAttack(20, 3);
    EXPECT_EQ(attr->getAttackValue(), base + 20);
    hero->useThingAddAttack(10, 3);
    // The buffs do not add up: after +20 and then +10 the attack is base + 10, not base + 30.
    EXPECT_EQ(attr->getAttackValue(), base + 10);
    attr->refresh(false);
    EXPECT_EQ(attr->getAttackValue(), base + 10);
    stepSeconds(3.1);
    EXPECT_EQ(attr->getAttackValue(), base);
    // A refresh after the time is up must not bring the buff back, which would happen if it were
    // still remembered.
    attr->refresh(false);
    EXPECT_EQ(attr->getAttackValue(), base);
}

TEST_F(Actors, TheComboWeaponGrowsTheHerosAttack) {
    PackageMgr::getInstance()->replacePackageThing(1214, true);
    PlayerAttr* attr = PlayerAttr::getInstance();
    // Set after the weapon is swapped, so that the figures below start from 100 whatever the swap
    // did to the attack.
    attr->setAttackValue(100);
    struct Case {
        int combo, attack;
    };
    // Each combo step adds a tenth of the attack, up to ten steps: 3 gives 100 + 30 = 130, while
    // 10 and 11 both give 200.
    for (const Case& c : {Case{0, 100}, Case{3, 130}, Case{10, 200}, Case{11, 200}}) {
        attr->setCamboNum(c.combo);
        EXPECT_EQ(Player::getPlayer()->getAttackValue(), c.attack) << c.combo;
    }
}

TEST_F(Actors, DamageTextsOfOneBurstStack) {
    Persion* hero = Player::getPlayer();
    hero->showSubHpEffect("5");
    EXPECT_FLOAT_EQ(hero->getLastSubHpOffset(), 0);
    hero->showSubHpEffect("6");  // same millisecond
    // No frame passes between the first two texts, so the second is moved off the first. After one
    // step the offset starts from 0 again.
    EXPECT_LT(hero->getLastSubHpOffset(), 0);
    step(1);
    hero->showSubHpEffect("7");
    EXPECT_FLOAT_EQ(hero->getLastSubHpOffset(), 0);
}

TEST_F(Actors, APropLeavesOnItsFirstIdleTick) {
    battle()->getGrid(4)->setPersion(Prop::create());
    // The tick is called directly, without stepping the scene. The cell is then asked again, as a
    // pointer kept from before might no longer be valid.
    battle()->getGrid(4)->getPersion()->timer(0);
    EXPECT_EQ(battle()->getGrid(4)->getPersion(), nullptr);
}

}  // namespace
