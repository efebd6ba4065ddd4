// The mission panel: a review after a battle pays each finished mission once and brings the
// next ones in; the pause dialog's panel only stamps; the end of the mission table, card-reward
// pictures and long texts.
#include "MissionBattle.h"
#include "core/MissionMgr.h"
#include "core/SavedKeys.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "menus/Mission.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

class MissionPanel : public BattleMenusTest {
protected:
    void SetUp() override {
        BattleMenusTest::SetUp();
        SavedKeys::gold.set(0);
        PlayerAttr::destroyInstance();
    }

    // The panel as a dialog adds it, over the running scene.
    Mission* openPanel(bool showOnly) {
        Mission* panel = Mission::create(showOnly);
        runningScene()->addChild(panel, 2);
        step();
        return panel;
    }

    // A mission table of its own for the test, in place of the shipped one.
    void writeMissions(const std::string& rows) const {
        art().write("Lua/missionTable.lua", "missionTable = {\n" + rows + "}\n");
    }
    static std::string coinMission(int id, int type, int content, int reward) {
        return "{ id = " + std::to_string(id) + ", missiontype = " + std::to_string(type) +
               ", content = " + std::to_string(content) + ", reward = " + std::to_string(reward) +
               ", chinese = \"c\", english = \"e\", rewardtype = \"coin\" },\n";
    }

    static int storedGold() { return SavedKeys::gold.get(); }
};

// The shipped table's first missions: 1001 "Defeat 10 monsters in total" (150 coins), 1002
// "Clear level 3" (50 experience), 1003 and 1004 far off.
TEST_F(MissionPanel, KillsInABattleFinishAMissionWhoseRewardTheReviewPaysOnce) {
    startLevel(7);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(1000000);
    hero->setHp(1000000);
    hero->setAttackValue(100);
    // Moles, one at a time, on the holes in turn, until the battle has counted ten kills.
    for (int monster = 0; monster < 20 && SavedKeys::missionAllEnemyKillNum.get() < 10; ++monster)
        tapDownMonster(monster % 9, 3100);
    ASSERT_GE(SavedKeys::missionAllEnemyKillNum.get(), 10);
    GameMgr::getInstance()->pause();

    // The review's dialog with its continue button hidden, as the result dialog records it.
    Dialog* review = Dialog::create();
    MenuItem* continueItem = MenuItem::create();
    continueItem->setVisible(false);
    review->addChild(continueItem);
    GameScene::getGameScene()->addChild(review, 2);
    GameScene::getGameScene()->recordPauseDialog(review, continueItem);

    const int gold = storedGold();
    const int experience = SavedKeys::experience.get();
    Mission* panel = Mission::create(false);
    review->addChild(panel);
    step();
    EXPECT_EQ(panel->getMissionIds(), (MissionMgr::Window{1001, 1002, 1003, 1004}));
    EXPECT_TRUE(panel->getStamp(0)->isVisible() || panel->getStamp(0)->getNumberOfRunningActions() > 0);
    stepSeconds(Mission::kFirstRoundDelay - 0.1);
    EXPECT_EQ(storedGold(), gold) << "nothing is paid before the first round";
    EXPECT_FALSE(continueItem->isVisible());

    stepSeconds(0.2);
    EXPECT_EQ(storedGold(), gold + 150);
    EXPECT_EQ(SavedKeys::experience.get(), experience + 50);
    EXPECT_EQ(panel->getMissionIds(), (MissionMgr::Window{1005, 1006, 1003, 1004}));

    stepSeconds(Mission::kRoundInterval + 3);
    EXPECT_TRUE(panel->isDone());
    EXPECT_TRUE(continueItem->isVisible());
    EXPECT_EQ(storedGold(), gold + 150);
    EXPECT_EQ(SavedKeys::experience.get(), experience + 50);
    EXPECT_EQ(panel->getText(0)->getString(), "Buy 1 health potion");

    // A second review finds them paid.
    review->removeFromParent();
    openPanel(false);
    stepSeconds(6);
    EXPECT_EQ(storedGold(), gold + 150);
}

TEST_F(MissionPanel, APanelThatOnlyShowsStampsFinishedMissionsAndPaysNothing) {
    SavedKeys::missionAllEnemyKillNum.set(10);
    runScene();
    Mission* panel = openPanel(true);
    stepSeconds(5);
    EXPECT_TRUE(panel->getStamp(0)->isVisible());
    EXPECT_FALSE(panel->getStamp(2)->isVisible());
    EXPECT_EQ(storedGold(), 0);
    EXPECT_FALSE(SavedKeys::missionFinished[1001].get());
}

TEST_F(MissionPanel, AReviewWithNothingFinishedPaysNothingAndPlaysNoSound) {
    runScene();
    Mission* panel = openPanel(false);
    stepSeconds(5);
    EXPECT_TRUE(panel->isDone());
    EXPECT_EQ(storedGold(), 0);
    auto* audio = static_cast<headless::RecordingAudioBackend*>(AudioEngine::getInstance()->getBackend());
    for (const headless::AudioCall& call : audio->calls())
        EXPECT_EQ(call.path.find("mission_"), std::string::npos) << call.path;
}

// The last missions of the table: the one that would come into a place is already shown in
// another place.
TEST_F(MissionPanel, AtTheEndOfTheTableEveryMissionIsPaidOnce) {
    struct Case {
        const char* what;
        int kills;            // missions 1 and 2 need 1 and 5 kills
        int goldAfterReview;  // 100 and 200 coins
        MissionMgr::Window window;
    };
    const Case cases[] = {
        {"both finished at once", 5, 300, {-1, -1, -1, -1}},
        {"the first only", 1, 100, {-1, 2, -1, -1}},
    };
    for (const Case& c : cases) {
        eraseStore();
        PlayerAttr::destroyInstance();
        writeMissions(coinMission(1, 500, 1, 100) + coinMission(2, 500, 5, 200));
        SavedKeys::missionAllEnemyKillNum.set(c.kills);
        runScene();
        Mission* panel = openPanel(false);
        stepSeconds(10);
        EXPECT_EQ(storedGold(), c.goldAfterReview) << c.what;
        EXPECT_EQ(panel->getMissionIds(), c.window) << c.what;
    }

    // The second mission, left shown alone, is paid once when it is finished.
    SavedKeys::missionAllEnemyKillNum.set(5);
    openPanel(false);
    stepSeconds(10);
    EXPECT_EQ(storedGold(), 300);
}

TEST_F(MissionPanel, ACardRewardShowsTheBuddyItPaysWhateverTheMissionsKind) {
    writeMissions(
        "{ id = 1, missiontype = 438, content = 20, reward = 2, chinese = \"c\", english = \"kills\", "
        "rewardtype = \"chip\" },\n"
        "{ id = 2, missiontype = 731, content = 4, reward = 2, chinese = \"c\", english = \"cards\", "
        "rewardtype = \"chip\" },\n" +
        coinMission(3, 500, 10, 100) +
        "{ id = 4, missiontype = 600, content = 4, reward = 2, chinese = \"c\", english = \"exp\", "
        "rewardtype = \"exp\" },\n");
    runScene();
    Mission* panel = openPanel(true);
    const char* pictures[] = {"buddy2_3800.png", "buddy2_3100.png", "mission_reward_coin.png",
                              "mission_reward_exp.png"};
    for (int place = 0; place < Mission::kPlaces; ++place) {
        const Sprite* icon = panel->getRewardIcon(place);
        ASSERT_NE(icon, nullptr) << place;
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(pictures[place]);
        ASSERT_NE(frame, nullptr) << pictures[place];
        EXPECT_TRUE(icon->isFrameDisplayed(frame)) << pictures[place];
    }
}

TEST_F(MissionPanel, ALongTextIsCutWhereACharacterEnds) {
    std::string chinese = "a";
    for (int i = 0; i < 40; ++i) chinese += "任";  // 3 bytes each: 121 bytes
    writeMissions("{ id = 1, missiontype = 500, content = 10, reward = 1, chinese = \"" + chinese +
                  "\", english = \"e\", rewardtype = \"coin\" },\n");
    Language::getInstance()->setLanguageIndex(LANGUAGE_CHINESE);
    runScene();
    Mission* panel = openPanel(true);
    std::string expected = "a";
    for (int i = 0; i < 32; ++i) expected += "任";  // 97 bytes: a 33rd would pass 99
    EXPECT_EQ(panel->getText(0)->getString(), expected);
}

}  // namespace
