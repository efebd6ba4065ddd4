// The special-skill ball pressed as a player would.
#include <fstream>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"

namespace {

using engine::Vec2;

class SkillBall : public BattleTest {
protected:
    host::RecordingHost host;

    void SetUp() override {
        BattleTest::SetUp();
        host::HostBridge::install(&host);
        PackageMgr::getInstance()->replacePackageThing(1500, false);
    }

    // A level with a monster in the middle hole and the ball's sound file there to be heard.
    void startWithMonster() {
        startLevel(5);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        // The directory must exist first, since an ofstream creates a file but no missing
        // directories. The stream below is a temporary, so the file is written and closed by the
        // end of its statement.
        engine::FileUtils::getInstance()->createDirectory(writablePath() + "sound");
        std::ofstream(writablePath() + "sound/" + GameMgr::getGameConfig().skillButton) << "sound";
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) {
            return engine::FileUtils::getInstance()->fullPathForFilename(name);
        });
    }

    static GameUI* hud() { return GameUI::getGameUI(); }
    static GameScene* scene() { return GameScene::getGameScene(); }
    static Vec2 ballCentre() {
        const engine::Node* ball = hud()->getSkillItem();
        const engine::Size size = ball->getContentSize();
        return ball->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    static int effectsNamed(const std::string& name) {
        auto* recorder = dynamic_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
        int count = 0;
        if (!recorder) return count;
        for (const engine::headless::AudioCall& call : recorder->calls())
            count += call.kind == engine::headless::AudioCall::Kind::PlayEffect &&
                     call.path.size() >= name.size() + 6 &&
                     call.path.compare(call.path.size() - name.size() - 6, std::string::npos,
                                       "sound/" + name) == 0;
        return count;
    }
};

TEST_F(SkillBall, AChargedBallSpendsTheChargeOnEveryMonsterWithItsSoundAndEvent) {
    startWithMonster();
    // Held, so its hp can be read after the skill has killed it.
    const engine::RefPtr<Enemy> monster(putEnemy(4, 3100));
    step(30);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setEnergy(hero->getEnergyMax());
    ASSERT_TRUE(hud()->getSkillItem()->isEnabled());
    const int hpBefore = monster->getPersionAttr()->getHp();

    tap(ballCentre());
    EXPECT_EQ(hero->getEnergy(), 0);
    EXPECT_FALSE(hud()->getSkillItem()->isEnabled()) << "the ball is spent";
    EXPECT_EQ(SavedKeys::missionUseSkillNum.get(), 1);
    EXPECT_EQ(effectsNamed(GameMgr::getGameConfig().skillButton), 1);
    EXPECT_EQ(host.callsOf("sendAnalyticsEvent"),
              (std::vector<host::HostCall>{{"sendAnalyticsEvent", {"Game", "Click", "Skill", "-1"}}}));
    stepSeconds(3);
    EXPECT_LT(monster->getPersionAttr()->getHp(), hpBefore) << "the skill reached the monster";
}

TEST_F(SkillBall, TheBallTheSkillGuidePointsAtSetsOffTheSkillAndEndsTheGuide) {
    startWithMonster();
    putEnemy(4, 3100);
    step(30);
    GameMgr::saveNewSkillIntroduce(false);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setEnergy(hero->getEnergyMax());
    step();
    ASSERT_TRUE(scene()->isBattleHeld()) << "the first charge opens the skill guide";
    ASSERT_TRUE(battle()->isPauseIng());

    tap(ballCentre());
    EXPECT_EQ(hero->getEnergy(), 0) << "the skill went off";
    EXPECT_EQ(SavedKeys::missionUseSkillNum.get(), 1);
    EXPECT_FALSE(scene()->isBattleHeld());
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(SkillBall, AFieldWideJewelSpecialBurstsOverEveryHole) {
    // Every jewel's special (its item 1500 here) covers the whole field, whatever holds a hole.
    startWithMonster();
    putEnemy(4, 3100);
    step(30);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setEnergy(hero->getEnergyMax());
    tap(ballCentre());
    stepSeconds(0.65);  // its hit bursts begin 0.6 s in
    int bursting = 0;
    for (int hole = 0; hole < 9; ++hole)
        bursting += !frameAnimsOf(battle()->getGrid(hole), "hit_big").empty();
    EXPECT_EQ(bursting, 9);
}

TEST_F(SkillBall, AnUnchargedBallDoesNothing) {
    startWithMonster();
    putEnemy(4, 3100);
    step(30);
    PlayerAttr* hero = PlayerAttr::getInstance();
    // One point below the maximum is the highest energy that must still leave the ball disabled.
    hero->setEnergy(hero->getEnergyMax() - 1);
    ASSERT_FALSE(hud()->getSkillItem()->isEnabled());

    tap(ballCentre());
    EXPECT_EQ(hero->getEnergy(), hero->getEnergyMax() - 1);
    EXPECT_EQ(SavedKeys::missionUseSkillNum.get(), 0);
    EXPECT_EQ(effectsNamed(GameMgr::getGameConfig().skillButton), 0);
    EXPECT_TRUE(host.callsOf("sendAnalyticsEvent").empty());
}

}  // namespace
