// The hero as the battle meets it: hits taken by the table of its rules, the revive of the
// phoenix staff, the special skill and its energy, keys into the fever, falling to the end of
// the level, what its taps and hits show, and the announcement of changed attributes.
#include <cstdlib>

#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/ItemIds.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

constexpr int PLAIN_SKILL = 95030;
constexpr int MONSTER = 3100;
constexpr int JEWEL = 1500;

class Hero : public BattleTest {
protected:
    // All settings come after startLevel, so nothing done by the level's start can override them.
    void start(int level) {
        startLevel(level);
        // One hurt moment at 0.1 s, or three frames at 30 a second, which the five frames stepped
        // in blow() cover.
        effect(PLAIN_SKILL).hurtTimes = {{0.1f, false}};
        // With both spawnings off, no later wave can hurt the hero or give its skill a target.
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

// Defence counts by the attack's share, here one half: 100 - 20 * 0.5 leaves 90. A defence of 300
// would take off 150, more than the blow, and the loss stops at 0 instead of healing.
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
        // A hit that costs nothing must still be used up, or it would wait and land once the
        // protection is over.
        EXPECT_EQ(hero()->getPendingHitCount(), 0u) << c.name;
    }
}

TEST_F(Hero, FallingEndsTheLevel) {
    start(7);
    attr()->setDefense(0);
    // Health goes 700, 400, 100 and then 0, not -200, so the fourth blow fells the hero. The fifth
    // is spare, and the loop stops when the battle ends.
    for (int i = 0; i < 5 && battle()->isGameIng(); ++i) blow(300, 0);
    EXPECT_EQ(attr()->getHp(), 0);
    EXPECT_FALSE(battle()->isGameIng());
}

TEST_F(Hero, ThePhoenixStaffRevivesOnceAtThirtyPercentPlusTen) {
    start(7);
    PackageMgr::getInstance()->replacePackageThing(ItemId::REVIVING_WEAPON, true);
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
    auto revivalLights = [] {
        int lights = 0;
        for (engine::Node* child : GameScene::getGameScene()->getFightLayer()->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            lights += sprite && sprite->isVisible() && sprite->getTexture() &&
                      sprite->getTexture()->getPath().find("buddyLight1.png") != std::string::npos;
        }
        return lights;
    };
    EXPECT_EQ(revivalLights(), 0);
    stepSeconds(3.6);
    EXPECT_EQ(revivalLights(), 1) << "the light swells 3.5 s into the show";
    stepSeconds(0.4);
    EXPECT_EQ(attr()->getHp(), static_cast<int>(hpMax * 0.3f) + 10);
    EXPECT_TRUE(battle()->isGameIng());
    stepSeconds(5.5);  // past the revive's invincibility, which runs down only in a running battle
    blow(hpMax, 0);
    EXPECT_FALSE(battle()->isGameIng()) << "a second fall ends the level";
}

TEST_F(Hero, TheSpecialSkillSpendsFullEnergyOnlyWithSomethingToHit) {
    start(7);
    PackageMgr::getInstance()->replacePackageThing(JEWEL, false);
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

TEST_F(Hero, AJewelWithoutASkillKeepsTheCharge) {
    start(7);
    putEnemy(4, MONSTER);
    attr()->resetEnergy();
    attr()->setEnergy(attr()->getEnergyMax());
    ASSERT_EQ(PackageMgr::getInstance()->getPackageThing(PackageType_Jewel).id, -1) << "no jewel worn";
    EXPECT_FALSE(hero()->skillAttack());
    EXPECT_EQ(attr()->getSkillNum(), 1) << "the charge waits for a jewel that can spend it";
    EXPECT_TRUE(logContains("has no skill"));
}

TEST_F(Hero, ACounterAttackTakingTheLastHpEndsTheLevel) {
    start(7);
    PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
    Enemy* thorny = putEnemy(4, MONSTER);
    for (int frame = 0; frame < 90 && thorny->getState() != PersionState_Stand; ++frame) step();
    thorny->startImprison(30);
    thorny->startFanjia(30, 1.0f);  // every point it loses comes back at the hero
    attr()->setAttackValue(1000);
    attr()->setHp(thorny->getPersionAttr()->getHp() - 1);
    tap(centreOf(thorny));
    for (int frame = 0; frame < 60 && battle()->isGameIng(); ++frame) step();
    EXPECT_EQ(attr()->getHp(), 0);
    EXPECT_TRUE(battle()->isStopIng()) << "the hero's fall ends the level at once";
    EXPECT_FALSE(GameMgr::getPersionLife()) << "a lost level";
}

TEST_F(Hero, ABuffsBonusEndsWithTheBattle) {
    start(7);
    const int attack = attr()->getAttackValue();
    hero()->useThingAddAttack(50, 30);
    ASSERT_EQ(attr()->getAttackValue(), attack + 50);
    runScene();
    attr()->refresh(false);
    EXPECT_EQ(attr()->getAttackValue(), attack);
}

// One key short of the maximum, so the next one fills the row: the count returns to 0 and the
// fever begins.
TEST_F(Hero, TheLastKeyStartsTheFever) {
    start(7);
    attr()->setKeyNum(attr()->getCamboMax() - 1);
    hero()->addKeyNum(1);
    EXPECT_EQ(attr()->getKeyNum(), 0);
    EXPECT_EQ(battle()->getFightState(), GameMgr::e_fightState_Super);
}

TEST_F(Hero, KeysAreNotCollectedOnABossLevel) {
    start(10);
    // Set directly, because addKeyNum is the call that must refuse here.
    attr()->setKeyNum(3);
    hero()->addKeyNum(1);
    EXPECT_EQ(attr()->getKeyNum(), 3);
}

TEST_F(Hero, TapsFasterThanTheAttackMovementPlayTheFastAttack) {
    start(7);
    PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
    Enemy* monster = putEnemy(4, MONSTER);
    monster->getPersionAttr()->setHpMax(100000);
    // Enough health to outlive the first two taps, which both need it as their target.
    monster->getPersionAttr()->setHp(100000);
    stepSeconds(2);  // past the change of equipment's show
    ASSERT_NE(hero()->getArmature(), nullptr);
    auto movement = [] { return hero()->getArmature()->getAnimation()->getCurrentMovementID(); };

    tap(centreOf(monster));
    EXPECT_EQ(movement(), "attack") << "a first tap";
    stepSeconds(0.5);
    tap(centreOf(monster));
    EXPECT_EQ(movement(), "attackfast") << "the next tap comes before the movement could end";
    // The hero's attack lasts 24 frames: taps 3 s apart or more are not fast.
    stepSeconds(3.5);
    Enemy* next = putEnemy(5, MONSTER);  // the first one has left by now
    step();
    tap(centreOf(next));
    EXPECT_EQ(movement(), "attack");
}

TEST_F(Hero, AtMostOneHitInTwoSecondsSplashesAndHalfOfThemDo) {
    start(7);
    attr()->setDefense(0);
    auto splashes = [] { return frameAnimsOf(hero(), "zjsj").size(); };
    int splashed = 0;
    for (int blowNumber = 0; blowNumber < 20; ++blowNumber) {
        // A new splash shows as a rise in the count, which works because finished splashes leave
        // the hero.
        const size_t before = splashes();
        // One point a blow: all 60 blows of this test cost 60 of the 1000, so the hero cannot fall
        // midway.
        blow(1, 0);  // 5 frames
        if (splashes() > before) ++splashed;
        EXPECT_LE(splashes(), 1u) << "one splash at a time";
    }
    // 20 blows in a little over 3 s: two splashes at most.
    EXPECT_GE(splashed, 1);
    // With 2 s needed between splashes, 100 frames have room for one early and one late. At one
    // chance in two, all 20 blows failing is about one in a million.
    EXPECT_LE(splashed, 2);

    // Over many spaced blows about half of them splash.
    splashed = 0;
    for (int blowNumber = 0; blowNumber < 40; ++blowNumber) {
        const size_t before = splashes();
        blow(1, 0);
        if (splashes() > before) ++splashed;
        // The pause alone uses up the 2 s limit, leaving only the one-in-two draw. About 20 of 40
        // are expected, and the bounds lie some three standard deviations away.
        stepSeconds(2);
    }
    EXPECT_GT(splashed, 10);
    EXPECT_LT(splashed, 30);
}

TEST_F(Hero, ChangedAttributesAreAnnouncedOneASecond) {
    start(7);
    GameScene* scene = GameScene::getGameScene();
    // Takes every label that is a direct child of the scene, so any other label added there would
    // be counted as an announcement.
    auto toasts = [scene] {
        std::vector<engine::Label*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label);
        }
        return found;
    };
    auto named = [](const char* key, const char* sign, int size) {
        return Language::getInstance()->getLanguageByInfo(key) + sign + std::to_string(size);
    };
    attr()->setExperience(0);
    // Brings the attributes to the base grade without announcing it, so the next refresh is
    // compared with known values.
    attr()->refresh(false);
    const int hpMax = attr()->getHpMax(), attack = attr()->getAttackValue(), defence = attr()->getDefense();
    attr()->setExperience(2100);  // grade 11: more of each
    attr()->refresh(true);
    const int hpUp = attr()->getHpMax() - hpMax, attackUp = attr()->getAttackValue() - attack;
    const int defenceUp = attr()->getDefense() - defence;
    ASSERT_GT(hpUp, 0);
    ASSERT_GT(attackUp, 0);
    ASSERT_GT(defenceUp, 0);
    std::vector<engine::Label*> shown = toasts();
    // All three labels are created at once, in the order health, attack, defence; the later ones
    // wait at opacity 0 for their second.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getString(), named("Persion001", "+", hpUp));
    EXPECT_EQ(shown[1]->getString(), named("Persion002", "+", attackUp));
    EXPECT_EQ(shown[2]->getString(), named("Persion003", "+", defenceUp));
    stepSeconds(0.5);
    EXPECT_GT(shown[0]->getOpacity(), 0) << "the first at once";
    EXPECT_EQ(shown[1]->getOpacity(), 0) << "the next a second later";
    stepSeconds(1);
    EXPECT_GT(shown[1]->getOpacity(), 0);
    EXPECT_EQ(shown[2]->getOpacity(), 0);
    stepSeconds(3);
    EXPECT_TRUE(toasts().empty()) << "each goes after its time";

    attr()->setExperience(0);
    attr()->refresh(true);
    // Fetched anew, since the earlier labels have left the scene and the old pointers must not be
    // used.
    shown = toasts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getString(), named("Persion001", "-", hpUp)) << "a fall shows its size";
    stepSeconds(4);
    attr()->refresh(true);
    EXPECT_TRUE(toasts().empty()) << "nothing changed, nothing shown";
}

}  // namespace
