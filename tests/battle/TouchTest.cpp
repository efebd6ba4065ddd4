// A finger on the battlefield, as the player's touches reach it: taps strike, a held finger
// drains with a beam, swipes kill swipe monsters one per touch, and the sun prop is dragged onto
// the pharaoh. Nothing happens while the battle does not run.
#include <fstream>
#include <functional>

#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/actors/enemies/Xiaofalao.h"
#include "battle/drops/SunProp.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "tools/FrameAnim.h"

namespace {

using engine::Vec2;

constexpr int WEAK_MONSTER = 3100;   // 40 hp
constexpr int HELD_MONSTER = 4000;   // drained by holding
constexpr int SWIPE_MONSTER = 4200;  // the snowman: a swipe to the right
constexpr int PHARAOH = 4800;

class Touch : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        startLevel(7);
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
        makeHeroSturdy();
        // One tap takes 100: the 40 hp monsters die at once; a 120 hp monster is drained in 0.6 s.
        PlayerAttr::getInstance()->setAttackValue(100);
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }

    static Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    // A monster on `hole`, up and standing.
    Enemy* standingEnemy(int hole, int id) {
        Enemy* enemy = putEnemy(hole, id);
        for (int frame = 0; frame < 90 && enemy->getState() != PersionState_Stand; ++frame) step();
        EXPECT_EQ(enemy->getState(), PersionState_Stand);
        return enemy;
    }

    int kills() const { return battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1); }
    int hpOf(const Enemy* enemy) const { return enemy->getPersionAttr()->getHp(); }
};

TEST_F(Touch, ATapKillsAWeakMonster) {
    Enemy* monster = standingEnemy(4, WEAK_MONSTER);
    tap(centreOf(monster));
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 1) << "hp left " << hpOf(monster);
}

TEST_F(Touch, AWeaponWithoutASkillMakesNoAttack) {
    Enemy* monster = standingEnemy(4, WEAK_MONSTER);
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    std::ofstream(writablePath() + "Lua/itemSkillTable.lua") << "itemSkillTable = {}\n";
    SkillMgr::getInstance()->parseLua();
    tap(centreOf(monster));
    stepSeconds(1.5);
    EXPECT_EQ(hpOf(monster), monster->getPersionAttr()->getHpMax());
    EXPECT_TRUE(logContains("has no skill"));
}

TEST_F(Touch, TapsPassOverSwipeAndSunMonstersAndMissEmptyGround) {
    Enemy* swiper = standingEnemy(0, SWIPE_MONSTER);
    Enemy* pharaoh = standingEnemy(8, PHARAOH);
    tap(centreOf(swiper));
    tap(centreOf(pharaoh));
    tap(centreOf(battle()->getGrid(4)));
    stepSeconds(1.5);
    EXPECT_EQ(hpOf(swiper), swiper->getPersionAttr()->getHpMax());
    EXPECT_EQ(hpOf(pharaoh), pharaoh->getPersionAttr()->getHpMax());
    EXPECT_EQ(kills(), 0);
}

TEST_F(Touch, AHeldFingerDrainsWithABeamAndLettingGoHeals) {
    Enemy* monster = standingEnemy(4, HELD_MONSTER);
    monster->startImprison(30);  // it neither attacks nor leaves meanwhile
    ASSERT_EQ(monster->getTouchDeadType(), TouchDeadType_Hold);
    const float holdTime = monster->getLongTouchTime();
    ASSERT_GT(holdTime, 0.5f);
    const int hpMax = monster->getPersionAttr()->getHpMax();

    touchDown(centreOf(monster));
    ASSERT_NE(battle()->getLongTouchAnim(), nullptr);
    EXPECT_EQ(battle()->getLongTouchAnim()->getParent(), GameScene::getGameScene()->getFightLayer());
    stepSeconds(holdTime / 2);
    EXPECT_NEAR(hpOf(monster), hpMax / 2.0, hpMax / 10.0) << "half the hold drains half the hp";

    touchUp(centreOf(monster));
    EXPECT_EQ(battle()->getLongTouchAnim(), nullptr) << "lifting ends the beam";
    stepSeconds(holdTime / 4 + 0.1);
    EXPECT_EQ(hpOf(monster), hpMax) << "released, it heals twice as fast as it was drained";

    hold(centreOf(monster), holdTime + 0.2);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(battle()->getLongTouchAnim(), nullptr);
}

TEST_F(Touch, ADrainedMonsterLeavingTheFieldAliveTakesItsBeamAndSoundAlong) {
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "sound");
    std::ofstream(writablePath() + "sound/dian.mp3") << "sound";
    engine::AudioEngine::getInstance()->setPathResolver(
        [](const std::string& name) { return engine::FileUtils::getInstance()->fullPathForFilename(name); });
    auto* speaker = dynamic_cast<engine::headless::RecordingAudioBackend*>(
        engine::AudioEngine::getInstance()->getBackend());
    ASSERT_NE(speaker, nullptr);
    struct Case {
        const char* name;
        std::function<void(GameMgr*, Enemy*)> takeOff;
    };
    const Case cases[] = {
        {"removed", [](GameMgr* field, Enemy* held) { field->removeEnemy(held); }},
        {"the holes cleared", [](GameMgr* field, Enemy*) { field->clearEnemy(); }},
        {"a boss taking its hole",
         [](GameMgr* field, Enemy* held) { field->bossClearGrid(held->getGrid()->getGridIndex()); }},
        {"the last key starting the fever",
         [](GameMgr*, Enemy*) {
             PlayerAttr* hero = PlayerAttr::getInstance();
             hero->setKeyNum(hero->getCamboMax() - 1);
             Player::getPlayer()->addKeyNum(1);
         }},
    };
    for (const Case& c : cases) {
        Enemy* monster = standingEnemy(4, HELD_MONSTER);
        monster->startImprison(30);
        const Vec2 at = centreOf(monster);
        touchDown(at);
        ASSERT_TRUE(monster->isLongTouchSubHping()) << c.name;
        ASSERT_EQ(speaker->liveEffectCount(), 1u) << c.name;
        c.takeOff(battle(), monster);
        EXPECT_EQ(battle()->getLongTouchAnim(), nullptr) << c.name;
        EXPECT_EQ(speaker->liveEffectCount(), 0u) << c.name << ": the drain's sound stops";
        touchUp(at);
        stepSeconds(1);
        battle()->clearEnemy();
        step(10);
    }
    // Out of the fever and past its banner's count-down.
    battle()->switchFightState(GameMgr::e_fightState_Normal);
    battle()->clearEnemy();
    for (int frame = 0; frame < 10 * 30 && !battle()->isGameIng(); ++frame) step();

    // Leaving the battle with the finger still down stops the sound as well.
    Enemy* monster = standingEnemy(4, HELD_MONSTER);
    touchDown(centreOf(monster));
    ASSERT_EQ(speaker->liveEffectCount(), 1u);
    runScene();
    EXPECT_EQ(speaker->liveEffectCount(), 0u);
}

TEST_F(Touch, SlidingOffTheDrainedMonsterEndsTheDrain) {
    Enemy* monster = standingEnemy(4, HELD_MONSTER);
    touchDown(centreOf(monster));
    stepSeconds(0.2);
    touchMoveTo(centreOf(battle()->getGrid(0)));
    EXPECT_FALSE(monster->isLongTouchSubHping());
    EXPECT_EQ(battle()->getLongTouchAnim(), nullptr);
    touchUp(centreOf(battle()->getGrid(0)));
}

TEST_F(Touch, ASwipeKillsOneSwipeMonsterPerTouch) {
    // Three snowmen along the top row; each dies to a swipe to the right that starts on it.
    Enemy* row[] = {standingEnemy(0, SWIPE_MONSTER), standingEnemy(1, SWIPE_MONSTER),
                    standingEnemy(2, SWIPE_MONSTER)};
    const Vec2 across(centreOf(row[2]).x + 60, centreOf(row[2]).y);

    swipe(centreOf(row[0]), across);
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 1) << "one touch across three holes kills the first only";

    swipe(centreOf(row[1]), across);
    swipe(centreOf(row[2]), across);
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 3) << "each new touch kills one more";
}

TEST_F(Touch, ASwipeTheWrongWayOrTooShortKillsNothing) {
    Enemy* snowman = standingEnemy(4, SWIPE_MONSTER);
    const Vec2 from = centreOf(snowman);
    swipe(from, from + Vec2(-120, 0));
    swipe(from, from + Vec2(45, 0));
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 0);
}

TEST_F(Touch, TouchesDoNothingWhileTheBattleDoesNotRun) {
    struct Case {
        const char* name;
        GameMgr::e_gameState state;
        bool bossEntrance;
    };
    const Case cases[] = {
        {"paused", GameMgr::e_gameState_Pause, false},
        {"count-down or level over", GameMgr::e_gameState_Stop, false},
        {"boss entrance", GameMgr::e_gameState_Ing, true},
    };
    for (const Case& c : cases) {
        Enemy* monster = standingEnemy(4, WEAK_MONSTER);
        Enemy* held = standingEnemy(5, HELD_MONSTER);
        battle()->setGameState(c.state);
        battle()->setBossShowing(c.bossEntrance);
        tap(centreOf(monster));
        touchDown(centreOf(held));
        EXPECT_FALSE(held->isLongTouchSubHping()) << c.name;
        touchUp(centreOf(held));
        stepSeconds(1.5);
        EXPECT_EQ(hpOf(monster), monster->getPersionAttr()->getHpMax()) << c.name;
        battle()->setGameState(GameMgr::e_gameState_Ing);
        battle()->setBossShowing(false);
        battle()->removeEnemy(monster);
        battle()->removeEnemy(held);
        step(10);
    }
}

TEST_F(Touch, TheSunPropKillsThePharaohAndIsUsedUpEvenByABlindHero) {
    for (const bool blind : {false, true}) {
        const engine::RefPtr<Enemy> pharaoh(standingEnemy(4, PHARAOH));  // read after it has gone
        SunProp::addSunProp(0);
        SunProp* prop = SunProp::getSunProps().at(0);
        // A blinded hero's hits are misses; the prop it drops must still kill.
        if (blind) Player::getPlayer()->startBlind(10);

        swipe(centreOf(prop), centreOf(pharaoh.get()));
        EXPECT_EQ(SunProp::getPropGridNum(), 0) << "used up; blind " << blind;
        // Read before it leaves the field: a killed monster is gone a moment later.
        EXPECT_TRUE(static_cast<Xiaofalao*>(pharaoh.get())->isKilledBySun());
        stepSeconds(1.5);
        EXPECT_EQ(hpOf(pharaoh.get()), 0) << "blind " << blind;
        EXPECT_EQ(kills(), blind ? 2 : 1);
    }
}

TEST_F(Touch, TheSunPropDroppedOffAPharaohSlidesHome) {
    SunProp::addSunProp(0);
    SunProp* prop = SunProp::getSunProps().at(0);
    const Vec2 home = prop->getPosition();

    swipe(centreOf(prop), centreOf(battle()->getGrid(4)));
    EXPECT_NE(prop->getPosition(), home);
    stepSeconds(0.2);
    EXPECT_EQ(prop->getPosition(), home);
    EXPECT_EQ(SunProp::getPropGridNum(), 1);

    // A touch that starts off the prop does not take it.
    swipe(centreOf(battle()->getGrid(8)), centreOf(battle()->getGrid(4)));
    EXPECT_EQ(prop->getPosition(), home);
}

TEST_F(Touch, APharaohLeavingWithoutTheSunTakesASunPropAlong) {
    SunProp::addSunProp(2);
    SunProp::addSunProp(6);
    Enemy* pharaoh = standingEnemy(4, PHARAOH);
    // It stays its "leave" seconds of standing, between its attacks.
    for (int frame = 0; frame < 60 * 30 && pharaoh->getState() != PersionState_Dead; ++frame) step();
    ASSERT_EQ(pharaoh->getState(), PersionState_Dead);
    ASSERT_EQ(SunProp::getPropGridNum(), 1);
    EXPECT_TRUE(SunProp::havePropByGrid(6)) << "the lowest hole's prop went";
}

TEST_F(Touch, APropTakenOffTheFieldDuringATouchIsSkippedNotTouched) {
    // Every touch walks a snapshot of the props; one that a handler took off the field stays
    // alive until the walk is over and is passed over.
    SunProp::addSunProp(1);
    SunProp::addSunProp(3);
    const std::vector<engine::RefPtr<SunProp>> snapshot = SunProp::getSunPropsSnapshot();
    SunProp::removeOne();
    step();
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_FALSE(snapshot[0]->isOnField());
    EXPECT_EQ(snapshot[0]->getReferenceCount(), 1) << "only the snapshot holds it";
    EXPECT_TRUE(snapshot[1]->isOnField());
    // A touch now reaches only the prop on the field.
    touchDown(centreOf(snapshot[0].get()));
    EXPECT_FALSE(snapshot[0]->isHeld());
    touchUp(centreOf(snapshot[0].get()));
}

}  // namespace
