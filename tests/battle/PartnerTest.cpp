// The partner as the player meets it: the called-up buddy's model beside the hero, changing
// when another buddy is called up in the battle, and its strikes on its own clock: the first
// monster on the holes while ground spawning is on, else the last one in the sky.
#include <fstream>

#include "BattleTest.h"
#include "battle/actors/Partner.h"
#include "core/BuddyMgr.h"
#include "core/PartnerAttrItem.h"
#include "core/PersionAttr.h"
#include "engine/Armature.h"
#include "engine/FileUtils.h"

namespace {

constexpr int FROG = 3800;  // partner row: "qingwa", scale 0.8, a strike every 3 s
constexpr int MOLE = 3100;  // partner row: "laoshu"
constexpr int GROUND_MONSTER = 3100;
constexpr int FLYER = 4500;

class PartnerFight : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuddyMgr::getInstance()->parseLua();
    }
    void start(int calledUp) {
        if (calledUp) BuddyMgr::getInstance()->callUpBuddy(calledUp);
        startLevel(7);
        makeHeroSturdy();
        const int skill = GameMgr::getPartnerAttrItem(FROG)->skillId;
        effect(skill).hurtTimes = {{0.1f, false}};
        // Past the level's first second, whose spawning window may turn spawning on again, and
        // with the first wave gone: the test places the monsters, and the partner's clock
        // starts over.
        stepSeconds(1);
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        battle()->clearEnemy();
        battle()->clearSkyEnemy();
        stepSeconds(0.5);
        partner()->partnerWaitAttack();
    }
    static Partner* partner() { return Partner::getPartner(); }
    static std::string modelName() {
        engine::Armature* model = partner()->getArmature();
        return model ? model->getName() : "";
    }
    Enemy* sturdy(Enemy* enemy) {
        enemy->getPersionAttr()->setHpMax(100000);
        enemy->getPersionAttr()->setHp(100000);
        return enemy;
    }
    static bool wasHit(Enemy* enemy) { return enemy->getPersionAttr()->getHp() < 100000; }
};

TEST_F(PartnerFight, TheCalledUpBuddyStandsBesideTheHeroAndChangesWithTheCallUp) {
    start(0);
    ASSERT_NE(partner(), nullptr);
    EXPECT_EQ(partner()->getPartnerId(), 0);
    EXPECT_EQ(partner()->getArmature(), nullptr);

    BuddyMgr::getInstance()->callUpBuddy(FROG);
    EXPECT_EQ(partner()->getPartnerId(), FROG);
    EXPECT_EQ(modelName(), "qingwa");
    const PartnerAttrItem* row = GameMgr::getPartnerAttrItem(FROG);
    EXPECT_FLOAT_EQ(partner()->getArmature()->getScale(), row->scale);
    EXPECT_FLOAT_EQ(partner()->getArmature()->getPositionX(),
                    partner()->getContentSize().width / 2 + row->offsetX);
    EXPECT_EQ(partner()->getState(), PersionState_Stand);

    BuddyMgr::getInstance()->callUpBuddy(MOLE);
    EXPECT_EQ(modelName(), "laoshu");
    EXPECT_EQ(partner()->getChildrenCount(), 1u) << "the old model is gone";

    BuddyMgr::getInstance()->cancelBuddy(MOLE);
    EXPECT_EQ(partner()->getPartnerId(), 0);
    EXPECT_EQ(partner()->getArmature(), nullptr);
}

TEST_F(PartnerFight, ABuddyWithoutAPartnerRowBringsNoPartner) {
    // The partner table of this test has the mole's row only.
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    std::ofstream(writablePath() + "Lua/PartnerTable.lua")
        << "PartnerTable = {\n    { id = 3100, attack = 25, skillId = 10006, name = \"m\", animName = "
           "\"laoshu\","
           " scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },\n}\n";
    start(FROG);
    battle()->setIsHaveEnemy(true);
    Enemy* target = sturdy(putEnemy(0, GROUND_MONSTER));
    stepSeconds(4);
    EXPECT_EQ(partner()->getPartnerId(), 0);
    EXPECT_EQ(partner()->getArmature(), nullptr);
    EXPECT_FALSE(wasHit(target)) << "no other buddy's row strikes in its place";
}

TEST_F(PartnerFight, ItStrikesTheFirstMonsterOnTheHolesOnItsClock) {
    start(FROG);
    battle()->setIsHaveEnemy(true);
    Enemy* first = sturdy(putEnemy(1, GROUND_MONSTER));
    Enemy* later = sturdy(putEnemy(5, GROUND_MONSTER));
    stepSeconds(2.8);
    EXPECT_FALSE(wasHit(first)) << "the first strike comes after the row's 3 s";
    stepSeconds(0.5);
    EXPECT_TRUE(wasHit(first));
    EXPECT_FALSE(wasHit(later));
}

TEST_F(PartnerFight, WithNothingToHitItStrikesTheMomentATargetComes) {
    start(FROG);
    stepSeconds(4);  // both spawnings off: nothing it may strike, the wait stays used up

    battle()->setIsHaveSkyEnemy(true);
    Enemy* low = sturdy(putSkyEnemy(3, FLYER));
    Enemy* last = sturdy(putSkyEnemy(18, FLYER));
    stepSeconds(0.3);
    EXPECT_TRUE(wasHit(last)) << "the last sky cell with a monster, at once";
    EXPECT_FALSE(wasHit(low));

    stepSeconds(2.5);
    battle()->setIsHaveEnemy(true);
    Enemy* ground = sturdy(putEnemy(4, GROUND_MONSTER));
    stepSeconds(0.5);
    EXPECT_TRUE(wasHit(ground)) << "ground spawning on: the holes come first";
}

}  // namespace
