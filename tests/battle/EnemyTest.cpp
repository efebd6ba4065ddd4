// A monster taking hits: defence, misses and invincibility with its piercing skills, the boss's
// hp gates and their one drawing challenge, the boss's entrance and clock, the blood bar, and
// the fever's box opened by the hero's fever attack.
#include "BattleTest.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Box.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Sprite.h"

namespace {

constexpr int HERO_CELL = 10;
constexpr int PLAIN_SKILL = 95020;
constexpr int ARMOURED_MONSTER = 3802;  // defence 10
constexpr int SHIELDED_MONSTER = 3000;
constexpr int FROG = 3800;  // first attack after 3 s of standing, then every 4 s
constexpr int FLYER = 4500;

class EnemyHits : public BattleTest {
protected:
    // Entering the battle reads the design tables afresh: the test's scripts come after.
    void start(int level) {
        // The effect edits must follow startLevel, because entering a battle reloads the tables
        // and would discard them. With a single hurt time of 0.1 seconds, a strike with these
        // skills lands once and soon.
        startLevel(level);
        for (int skill : {PLAIN_SKILL, 20000, 30039, 30040}) effect(skill).hurtTimes = {{0.1f, false}};
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }

    // Waits until the monster stands, for at most 90 steps, so one that never gets there cannot
    // hang the test. The imprisonment keeps it in place, and subtracting -60 lengthens its
    // remaining time so that it does not leave midway through the test.
    Enemy* standingEnemy(int hole, int id) {
        Enemy* enemy = putEnemy(hole, id);
        for (int frame = 0; frame < 90 && enemy->getState() != PersionState_Stand; ++frame) step();
        enemy->startImprison(60);
        enemy->subLeaveOverTime(-60);
        return enemy;
    }

    // The attack starts from the hero's cell with no attacker behind it. Four steps at 30 a second
    // are about 0.13 seconds, just past the 0.1 second hurt time, so callers can read the hp as
    // soon as this returns.
    void strike(Enemy* enemy, int value, float defensePercent = 0, int skill = PLAIN_SKILL) {
        const AttackData attack(battle()->getGrid(HERO_CELL), nullptr, value, defensePercent, skill);
        enemy->addHurt(battle()->getGrid(HERO_CELL), attack, 1);
        step(4);
    }

    // The first 10 steps run unconditionally, since the show may not have begun yet and
    // isBossShowing would end the wait at once. After that the loop lasts as long as the show, up
    // to 300 steps. The static_cast checks no type, so use this on boss levels; an empty cell
    // comes back as null.
    Boss* groundBoss() {
        for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
        return static_cast<Boss*>(battle()->getGrid(battle()->getEnemyBossGride())->getPersion());
    }

    // Counts the prompts by their tag among the fight layer's direct children, so a second
    // challenge drawn over the first shows up as 2.
    int promptsShown() const {
        int shown = 0;
        for (const engine::Node* child : GameScene::getGameScene()->getFightLayer()->getChildren()) {
            if (child->getTag() == GameScene::PATTERN_BAR_BG_TAG) ++shown;
        }
        return shown;
    }

    static int hpOf(const Enemy* enemy) { return enemy->getPersionAttr()->getHp(); }
};

TEST_F(EnemyHits, DefenceTakesItsShareAndAnInvincibleMonsterOnlyFallsToPiercingSkills) {
    start(7);
    Enemy* armoured = standingEnemy(0, ARMOURED_MONSTER);
    ASSERT_EQ(armoured->getEnemyAttrItem().defense, 10);
    armoured->getPersionAttr()->setHp(1000);
    // The percentage scales the defence, not the hit: 10 * 0.5 = 5 comes off 100, the monster
    // loses 95, and 1000 becomes 905.
    strike(armoured, 100, 0.5f);
    EXPECT_EQ(hpOf(armoured), 905);
    stepSeconds(1);
    // With the full defence counted, 5 - 10 is negative. The hp must stay at 905 and not rise.
    strike(armoured, 5, 1);
    EXPECT_EQ(hpOf(armoured), 905) << "a hit below the defence takes nothing";

    struct Case {
        int skill;
        bool pierces;
    };
    for (const Case& c :
         {Case{20000, true}, Case{30039, true}, Case{30040, false}, Case{PLAIN_SKILL, false}}) {
        // Uses putEnemy directly, without standingEnemy's wait, because the monster has to be hit
        // while it is still coming up and invincible.
        Enemy* shielded = putEnemy(1, SHIELDED_MONSTER);
        ASSERT_TRUE(shielded->isWudiing()) << "invincible as it comes up";
        const int hp = hpOf(shielded);
        strike(shielded, 5, 0, c.skill);
        EXPECT_EQ(hp - hpOf(shielded), c.pierces ? 5 : 0) << c.skill;
        // Emptying the hole lets the next case put a fresh monster there, again at the start of
        // its rise.
        battle()->getGrid(1)->setPersion(nullptr);
        step();
    }
}

TEST_F(EnemyHits, AFlyingMonsterShowsItsBarFromItsFirstDamage) {
    start(7);
    // Looks the flyer up by its data, so the test does not depend on one fixed id. Ids without a
    // row are skipped, and the last match wins.
    int flyer = 0;
    for (const auto& entry : {3700, 3701, 3702, 4500, 4510}) {
        const _EnemyAttrItem* row = GameMgr::getEnemyAttrItem(entry);
        if (row && row->isFlay == 1 && row->type >= 1 && row->type <= 3) flyer = entry;
    }
    ASSERT_NE(flyer, 0) << "the design data has a flyer with a bar";
    Enemy* enemy = putSkyEnemy(2, flyer);
    enemy->startImprison(60);
    stepSeconds(1.5);
    EXPECT_EQ(enemy->getBloodBar(), nullptr);
    // Takes the hp off directly, so the bar has to react to the hp change itself and not to a hit.
    enemy->getPersionAttr()->subHp(1);
    ASSERT_NE(enemy->getBloodBar(), nullptr);
    const int hpMax = enemy->getPersionAttr()->getHpMax();
    // The visible part of the bar is the share of hp left: with a maximum of 50, one point lost
    // leaves 49/50 of the full width.
    EXPECT_NEAR(enemy->getBloodBar()->getTextureRect().size.width,
                enemy->getBloodBarFullWidth() * (hpMax - 1) / hpMax, 0.01);
}

// One row of the gate table: the boss's hp before a hit, the size of the hit, the hp it must end
// on, and whether that hit starts a drawing challenge.
struct GateCase {
    int hpMax;
    int hp;
    int hit;
    int hpAfter;
    bool challenge;
};

class BossGates : public EnemyHits, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BossGates, AHitStopsJustBelowTheNextGateAndStartsOneChallenge) {
    const GateCase& c = GetParam();
    start(10);
    Boss* boss = groundBoss();
    ASSERT_NE(boss, nullptr);
    // The maximum is replaced as well as the hp, because the gates are shares of the maximum and
    // the table needs round numbers.
    boss->getPersionAttr()->setHpMax(c.hpMax);
    boss->getPersionAttr()->setHp(c.hp);
    strike(boss, c.hit);
    EXPECT_EQ(hpOf(boss), c.hpAfter);
    EXPECT_EQ(battle()->getGestureRecognize(), c.challenge);
    EXPECT_EQ(promptsShown(), c.challenge ? 1 : 0);
}

// With a maximum of 1000 there are gates at 800 and 600. From 850 a hit of 200 would reach 650 but
// stops at 799. From 799 it ends on 599, just under the second gate. For 1001 the gate is 800.8,
// so the highest whole number below it is 800. From 150 no gate is left and the boss falls to 0,
// while 990 - 100 = 890 crosses none.
INSTANTIATE_TEST_SUITE_P(Table, BossGates,
                         ::testing::Values(GateCase{1000, 850, 200, 799, true},
                                           GateCase{1000, 799, 200, 599, true},
                                           GateCase{1001, 950, 500, 800, true},
                                           GateCase{1000, 150, 200, 0, false},
                                           GateCase{1000, 990, 100, 890, false}));

TEST_F(EnemyHits, AHitWhileAChallengeIsPendingStartsNoOther) {
    start(10);
    Boss* boss = groundBoss();
    boss->getPersionAttr()->setHpMax(1000);
    boss->getPersionAttr()->setHp(1000);
    // 1000 - 300 = 700 crosses the gate at 800, so the hp stops at 799 and a challenge begins. The
    // two further hits must leave both the hp and the prompt count unchanged.
    strike(boss, 300);
    ASSERT_TRUE(battle()->getGestureRecognize());
    boss->setVisible(true);  // whatever the withdrawal did, it still takes hits
    strike(boss, 300);
    strike(boss, 300);
    EXPECT_EQ(hpOf(boss), 799);
    EXPECT_EQ(promptsShown(), 1);
}

TEST_F(EnemyHits, TheBossEntranceRoarsThenShowsItsBarAndItsClockStopsDuringAChallenge) {
    // The entrance plays under the level's count-down.
    GameMgr::setGameLevel(10);
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    runScene(GameScene::createScene());
    // Steps through the count-down, for at most five seconds, until the game counts as started.
    for (int frame = 0; frame < 5 * 30 && !battle()->getIsStartGame(); ++frame) step();
    Boss* boss = static_cast<Boss*>(battle()->getGrid(battle()->getEnemyBossGride())->getPersion());
    ASSERT_TRUE(battle()->isBossShowing());
    std::vector<PersionState> states;
    for (int frame = 0; frame < 10 * 30 && battle()->isBossShowing(); ++frame) {
        step();
        // Records a state only when it differs from the last one, so a long stand appears once.
        // The empty check comes first because back() on an empty vector is undefined.
        if (states.empty() || states.back() != boss->getState()) states.push_back(boss->getState());
    }
    EXPECT_EQ(states,
              (std::vector<PersionState>{PersionState_Duck, PersionState_Stand, PersionState_Attack,
                                         PersionState_Stand, PersionState_Skill, PersionState_Stand}));
    EXPECT_FALSE(battle()->isBossShowing());
    EXPECT_NE(boss->getBloodBar(), nullptr) << "the bar comes with the end of the show";

    // A challenge, as a hp gate starts it: the boss holds its strikes until it times out.
    const double watched = GameMgr::patternTimeLimit() - 0.3;
    // If the boss's attack interval were longer than the watched time, it might not strike anyway
    // and the check below would prove nothing.
    ASSERT_LT(boss->getEnemyAttrItem().attackRate, watched);
    battle()->setGestureRecognize(true);
    // The pattern has to be drawn before showPattern, which is handed the result of that draw.
    battle()->randomPattern();
    battle()->showPattern(battle()->getRandomPattern());
    bool attacked = false;
    for (int frame = 0; frame < watched * 30; ++frame) {
        step();
        attacked =
            attacked || boss->getState() == PersionState_Attack || boss->getState() == PersionState_Skill;
    }
    EXPECT_FALSE(attacked);
}

TEST_F(EnemyHits, TheFeverAttackOpensABoxAtOnceWithoutText) {
    start(7);
    battle()->switchFightState(GameMgr::e_fightState_Super);
    step(40);
    // The dynamic_cast gives null for anything that is not a box, so the assertion also proves
    // that the fever put one in hole 0.
    auto* box = dynamic_cast<Box*>(battle()->getGrid(0)->getPersion());
    ASSERT_NE(box, nullptr);
    // Both counts are taken just before the strike, so whatever the fever's start added does not
    // disturb the comparison.
    const size_t children = box->getChildrenCount();
    const int kills = battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1);
    strike(box, PlayerAttr::getInstance()->getAttackValue());
    EXPECT_EQ(box->getState(), PersionState_Dead);
    EXPECT_EQ(box->getChildrenCount(), children) << "no damage text";
    EXPECT_EQ(battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1), kills) << "boxes are no kills";
}

TEST_F(EnemyHits, AnAttackRefusedWhileImprisonedComesOnTheFirstTickAfterRelease) {
    start(7);
    Enemy* frog = putEnemy(4, FROG);
    for (int frame = 0; frame < 90 && frog->getState() != PersionState_Stand; ++frame) step();
    ASSERT_EQ(frog->getEnemyAttrItem().firstAttackWaitTime, 3);
    ASSERT_EQ(frog->getEnemyAttrItem().attackRate, 4);
    frog->subLeaveOverTime(-60);
    frog->startImprison(8);
    for (;;) {
        step();
        if (!frog->isImprisoning()) break;
        ASSERT_EQ(frog->getState(), PersionState_Stand) << "an imprisoned frog does not strike";
    }
    EXPECT_TRUE(frog->getState() == PersionState_Attack || frog->getState() == PersionState_Skill)
        << "its clock ran out at 7 s: it strikes at once, not a whole attack rate later";
}

TEST_F(EnemyHits, MovementsPlayAtTheirOwnSpeedButTheHurtOneFollowsTheHits) {
    start(7);
    Enemy* frog = standingEnemy(4, FROG);
    ASSERT_NE(frog->getArmature(), nullptr);
    struct Case {
        PersionState state;
        bool spedUp;
    };
    // Each state twice a frame apart, as fast hits or attacks would ask for it.
    for (const Case& c : {Case{PersionState_Hurt, true}, Case{PersionState_Attack, false},
                          Case{PersionState_Skill, false}, Case{PersionState_Duck, false}}) {
        frog->switchState(c.state);
        step();
        frog->switchState(c.state);
        const float speed = frog->getArmature()->getAnimation()->getSpeedScale();
        if (c.spedUp) {
            EXPECT_GT(speed, 1.0f) << c.state;
        } else {
            EXPECT_EQ(speed, 1.0f) << c.state;
        }
        frog->switchState(PersionState_Stand);
        step();
    }
}

TEST_F(EnemyHits, TheFeverHoldsEveryStatusOfTheField) {
    start(7);
    battle()->switchFightState(GameMgr::e_fightState_Super);
    step(40);
    Enemy* box = static_cast<Enemy*>(battle()->getGrid(0)->getPersion());
    box->startImprison(1);
    stepSeconds(2);
    EXPECT_TRUE(box->isImprisoning()) << "nothing on the field runs down in the fever";
}

TEST_F(EnemyHits, AFlyerFallsAtTheSkySpeedWhateverItsFrames) {
    start(7);
    Enemy* flyer = putSkyEnemy(12, FLYER);
    for (int frame = 0; frame < 90 && flyer->getState() != PersionState_Stand; ++frame) step();
    flyer->startImprison(60);
    flyer->subLeaveOverTime(-60);
    stepSeconds(1.1);  // its coming down is over
    const float height = GameScene::getGameScene()->getContentSize().height;
    const float start = flyer->getPositionY();
    // Uneven frames: a short one after a long one leaves part of the long one's fall.
    double seconds = 0;
    for (int frame = 0; frame < 40; ++frame) {
        setFrameDt(frame % 2 ? 1.0f / 60 : 1.0f / 20);
        step();
        seconds += frameDt();
    }
    const double expected = height * battle()->getSkyEnemySpeed() * seconds;
    EXPECT_NEAR(start - flyer->getPositionY(), expected, expected * 0.02);
}

}  // namespace
