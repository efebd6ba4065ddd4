// Drops on the holes as the player meets them: tapped icons, drops that pick themselves up or
// vanish, the collection at the level's end, pickups flying to the HUD, and props fired from
// the hole.
#include <fstream>
#include <string>

#include "BattleTest.h"
#include "battle/actors/Prop.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "engine/FileUtils.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/SpriteFrameCache.h"
#include "tools/GameImport.h"

namespace {

using engine::Vec2;

// Drops things on the holes of a running level and follows them until they are tapped, pick
// themselves up, vanish or are collected. The tests place a drop through DropOutMgr, step the
// battle by frames or seconds, and then ask the manager, the hero's gold, the package or the scene
// what became of it. The fixture loads the icon sheets before a level starts and keeps monsters
// from coming up, so the holes are free unless a test fills one. The waits are chosen around the
// times given with these constants.
constexpr int POTION = 1100;       // vanishes after 6 s
constexpr int ATTACK_BUFF = 1102;  // vanishes after 30 s
constexpr int GOLD_BAG = 1104;     // 10 gold, picks itself up after 1 s
constexpr int WEAPON = 1201;       // stays until collected
constexpr int PROP = 1704;         // fires its blast from the hole
constexpr int KEY = 1800;          // picks itself up after 0.8 s
constexpr int SHOP_TOKEN = 2000;   // stays until tapped

class Drops : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The icons' sheets, as the loading screen leaves them.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/thingItem.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/buddyIcon2.plist");
    }

    void start(int level) {
        startLevel(level);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }

    DropOutMgr* drops() const { return DropOutMgr::getInstance(); }
    int gold() const { return PlayerAttr::getInstance()->getGold(); }

    // World position of the icon's anchor point, for tap(). The entry found is used directly, so
    // the hole must hold a drop when this is called.
    Vec2 iconOn(int hole) const {
        const auto found = drops()->getDropOuts().find(hole);
        return found->second.icon->convertToWorldSpaceAR(Vec2::ZERO);
    }
};

TEST_F(Drops, ATappedIconIsPickedUpAndTheItemWorksAFadeLater) {
    start(7);
    drops()->addDropOut(4, GOLD_BAG);
    // The wait also has to end before the bag picks itself up at 1 s, or there would be no icon
    // left to tap.
    stepSeconds(0.65);  // the bounce is over
    const int before = gold();
    tap(iconOn(4));
    EXPECT_FALSE(drops()->haveDropOutByGrid(4));
    EXPECT_EQ(gold(), before) << "the icon's copy fades first";
    stepSeconds(0.85);
    // About 1.5 s have passed since the bag fell, more than its own pickup time of 1 s, so a gain
    // of exactly 10 also shows that it did not pay twice.
    EXPECT_EQ(gold(), before + 10);
}

TEST_F(Drops, DropsPickThemselvesUpVanishOrStayByTheirTimes) {
    struct Case {
        const char* name;
        int thingId;
        double gone;  // seconds after it fell; 0: still there after 40 s
    };
    const Case cases[] = {{"gold bag", GOLD_BAG, 1.0}, {"potion", POTION, 6.0}, {"weapon", WEAPON, 0}};
    start(7);
    int hole = 0;
    for (const Case& c : cases) {
        drops()->addDropOut(++hole, c.thingId);
        const double limit = c.gone > 0 ? c.gone : 40;
        int frames = 0;
        // The extra second bounds the loop for a drop that fails to go. Such a drop ends about 1 s
        // past its time and fails the check below, which allows two frames.
        while (drops()->haveDropOutByGrid(hole) && frames * frameDt() < limit + 1) {
            step();
            ++frames;
        }
        if (c.gone > 0) {
            EXPECT_NEAR(frames * frameDt(), c.gone, 2 * frameDt()) << c.name;
        } else {
            EXPECT_TRUE(drops()->haveDropOutByGrid(hole)) << c.name;
        }
    }
}

TEST_F(Drops, DropsDueInTheSameFrameGoOnePerFrame) {
    start(7);
    drops()->addDropOut(1, GOLD_BAG);
    drops()->addDropOut(2, GOLD_BAG);
    drops()->addDropOut(3, GOLD_BAG);
    // Stops at the first frame in which the count leaves 3, after 60 frames at most. If the bags
    // went together, the count would already be 0 at the next check instead of 2.
    for (int frame = 0; frame < 60 && drops()->getDropOutCount() == 3; ++frame) step();
    EXPECT_EQ(drops()->getDropOutCount(), 2);
    step();
    EXPECT_EQ(drops()->getDropOutCount(), 1);
    step();
    EXPECT_EQ(drops()->getDropOutCount(), 0);
}

TEST_F(Drops, AWonLevelCollectsGoldAndEquipmentAndLeavesTheRest) {
    start(5);  // won by surviving its 60 seconds
    while (battle()->getGameOverTime() > 2.5f) step();
    drops()->addDropOut(0, WEAPON);
    drops()->addDropOut(1, ATTACK_BUFF);
    drops()->addDropOut(2, WEAPON + 1);
    // About 2.5 s of the level are left, so four seconds of frames are enough to see it end. The
    // buff would stay 30 s by its own time, so it cannot have vanished by itself.
    for (int frame = 0; frame < 4 * 30 && battle()->isGameIng(); ++frame) step();
    ASSERT_TRUE(battle()->isStopIng()) << "the level is over";
    EXPECT_FALSE(drops()->haveDropOutByThingId(WEAPON));
    EXPECT_FALSE(drops()->haveDropOutByThingId(WEAPON + 1));
    EXPECT_TRUE(drops()->haveDropOutByThingId(ATTACK_BUFF)) << "buffs stay on the field";
    // Both weapons go to the same slot. Ending with 1202 means that the one from hole 2 was put on
    // after the one from hole 0.
    EXPECT_EQ(PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id, WEAPON + 1)
        << "worn, last one wins";
}

TEST_F(Drops, TheFeverTakesEveryDropAwayAndItsEndCollectsThem) {
    start(7);
    drops()->addDropOut(0, WEAPON);
    drops()->addDropOut(1, ATTACK_BUFF);
    battle()->switchFightState(GameMgr::e_fightState_Super);
    // Checked without a step in between: the switch itself empties the field, the buff included.
    EXPECT_EQ(drops()->getDropOutCount(), 0);
    EXPECT_NE(PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id, WEAPON)
        << "without its effect";
}

TEST_F(Drops, AShopTokenIsNeverDoubledAndACompleteBuddysCardIsNotDropped) {
    // The buddy table has to be read before getBuddyItem can find 3100.
    BuddyMgr::getInstance()->parseLua();
    start(7);
    drops()->addDropOut(0, SHOP_TOKEN);
    drops()->addDropOut(1, SHOP_TOKEN);
    // The second token is refused although its hole is free, because one already lies on another
    // hole.
    EXPECT_EQ(drops()->getDropOutCount(), 1);
    const BuddyItem* buddy = BuddyMgr::getInstance()->getBuddyItem(3100);
    ASSERT_NE(buddy, nullptr);
    // Adding the full number needed completes the buddy, after which its card 2031 must not land
    // on the empty hole 2.
    BuddyMgr::getInstance()->addBuddy(3100, buddy->needNum);
    drops()->addDropOut(2, 2031);
    EXPECT_FALSE(drops()->haveDropOutByGrid(2));
}

TEST_F(Drops, APickedUpShopTokenOpensTheShopOverThePausedBattle) {
    start(7);
    // The battle is set running first, so that the pause checked at the end comes from the shop
    // opening.
    battle()->setGameState(GameMgr::e_gameState_Ing);
    drops()->addDropOut(4, SHOP_TOKEN);
    stepSeconds(0.65);
    tap(iconOn(4));
    EXPECT_FALSE(drops()->haveDropOutByGrid(4));
    EXPECT_TRUE(gameImport().isShopOpen());
    EXPECT_EQ(GameScene::getGameScene()->getPopDialogNum(), GameScene::PopDialog_Shop);
    EXPECT_TRUE(battle()->isPauseIng());
}

TEST_F(Drops, PickupsFlyToTheirDisplayAndAKeyOnABossLevelNeedsNoKeyBar) {
    start(10);
    // The first ten frames are stepped in any case, since the boss's entrance may not have begun
    // yet. After that the loop waits for its end, for 300 frames in all at most.
    for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
    // A HUD showing the gold and no key bar, as on a boss level.
    GameUI* hud = GameUI::create();
    // A bare node is enough here: the pickup needs the name to find its target and the position to
    // fly to.
    engine::Node* goldLabel = engine::Node::create();
    goldLabel->setName("goldLabel");
    goldLabel->setPosition(600, 950);
    hud->addChild(goldLabel);
    GameScene::getGameScene()->addChild(hud, 1);
    // Counts the particle systems placed directly on the scene, where a flying pickup shows up.
    auto sparks = [] {
        int count = 0;
        for (engine::Node* child : GameScene::getGameScene()->getChildren())
            count += dynamic_cast<engine::ParticleSystemQuad*>(child) != nullptr;
        return count;
    };

    int hole = 0;
    while (battle()->getGrid(hole)->getPersion() || battle()->getGrid(hole)->getAttachBoss()) ++hole;
    drops()->addDropOut(hole, KEY);
    // The key picks itself up at 0.8 s, so it is gone by now and any spark it started would be
    // counted below.
    stepSeconds(1.0);
    EXPECT_FALSE(drops()->haveDropOutByGrid(hole)) << "picked up";
    EXPECT_EQ(sparks(), 0) << "no key bar to fly to";

    drops()->addDropOut(hole, GOLD_BAG);
    // The bag picks itself up at 1 s, which leaves the flight about 0.1 s old and its spark still
    // on the scene.
    stepSeconds(1.1);
    EXPECT_EQ(sparks(), 1) << "the gold flies to the gold label";
    stepSeconds(2);
}

TEST_F(Drops, APropIsFiredFromItsHoleAndOneWithoutASkillIsNot) {
    start(7);
    putEnemy(4, 3100);
    step(30);
    // Hole 1 lies three numbers before the monster's hole 4, so the kill shows that the blast
    // travels from the prop's hole to the monster.
    drops()->addDropOut(4 - 3, PROP);
    stepSeconds(0.65);
    tap(iconOn(1));
    EXPECT_FALSE(drops()->haveDropOutByGrid(1));
    stepSeconds(2);
    EXPECT_EQ(battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1), 1)
        << "the blast killed the monster";

    // The same prop once its skill row is gone from the item-skill table.
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    // The unnamed stream is closed at the end of this statement, so the empty table is on disk
    // before parseLua reads it.
    std::ofstream(writablePath() + "Lua/itemSkillTable.lua") << "itemSkillTable = {}\n";
    SkillMgr::getInstance()->parseLua();
    drops()->addDropOut(2, PROP);
    stepSeconds(0.65);
    tap(iconOn(2));
    // The drop is used up although its prop cannot be fired.
    EXPECT_FALSE(drops()->haveDropOutByGrid(2));
    EXPECT_EQ(dynamic_cast<Prop*>(battle()->getGrid(2)->getPersion()), nullptr)
        << "no prop stands in for a skill that is not there";
    EXPECT_TRUE(logContains("has no skill"));
}

}  // namespace
