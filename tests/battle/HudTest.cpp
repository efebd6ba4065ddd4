// The head-up display: each value follows its source, the timed buttons, the count-down, the
// fever banner, the first-time guides and the buddy show.
#include <functional>
#include <set>
#include <string>

#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace {

using engine::Node;
using engine::Vec2;

class Hud : public BattleTest {
protected:
    GameUI* hud() const { return GameUI::getGameUI(); }
    GameScene* scene() const { return GameScene::getGameScene(); }

    // Walks the whole tree below the node and gathers label texts, including those of hidden
    // labels. The set drops duplicates.
    static void collectTexts(const Node* node, std::set<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.insert(label->getString());
        for (const Node* child : node->getChildren()) collectTexts(child, texts);
    }
    // Compares whole labels, so "3" is not found in "13". The tree is walked again on each call,
    // so the answer reflects what the display holds now.
    bool shows(const std::string& text) const {
        std::set<std::string> texts;
        collectTexts(hud(), texts);
        return texts.count(text) > 0;
    }
    // Counts the node itself too, so a leaf gives 1.
    static int countNodes(const Node* node) {
        int count = 1;
        for (const Node* child : node->getChildren()) count += countNodes(child);
        return count;
    }
    // Half the content size is the centre in the node's own space. Converting it to world space
    // brings in the position and scale of its parents and gives the point a tap needs.
    static Vec2 centreOf(const Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // This total covers the whole director, not just the display, so tests compare it with an
    // earlier reading and not with a fixed number.
    size_t listeners() const {
        return engine::Director::getInstance()->getEventDispatcher()->getListenerCount();
    }
};

TEST_F(Hud, EachValueFollowsItsSource) {
    startLevel(5);
    makeHeroSturdy();
    // With spawning off, the kill case's own monster is the one that can raise the count to 1.
    battle()->setIsHaveEnemy(false);
    battle()->setIsHaveSkyEnemy(false);
    PlayerAttr* hero = PlayerAttr::getInstance();
    // The check is a function and not a ready value, so its expected text is worked out after the
    // change has been made.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> shown;
    };
    // The cases run in order on one battle and their changes add up, so a new case has to allow
    // for what earlier ones left behind.
    const Case cases[] = {
        {"hp", [&] { hero->setHp(57); }, [&] { return shows("57/" + std::to_string(hero->getHpMax())); }},
        {"gold", [&] { hero->addGold(25); }, [&] { return shows(std::to_string(hero->getGold())); }},
        {"combo", [] { Player::getPlayer()->addCamboNum(3); }, [&] { return shows("3"); }},
        {"kills",
         [&] {
             putEnemy(0, 3100)->switchState(PersionState_Dead);
             step();
         },
         [&] { return shows("1"); }},
        {"time", [&] { stepSeconds(2); },
         [&] { return shows(std::to_string(static_cast<int>(battle()->getGameOverTime()))); }},
        {"keys", [] { Player::getPlayer()->addKeyNum(1); },
         [&] {
             // One key fills one part of the bar out of getCamboMax: with a maximum of 10, a tenth
             // of the full width.
             const float expected = hud()->getKeyBarFullWidth() / hero->getCamboMax();
             return std::abs(hud()->getKeyBarFill()->getTextureRect().size.width - expected) < 0.01f;
         }},
        {"energy",
         [&] {
             hero->setEnergy(hero->getEnergyMax() / 2);
             // The ring is refreshed explicitly here, unlike the other values, which are expected
             // to follow by themselves.
             hud()->refreshEnergy();
         },
         [&] {
             auto* ring = static_cast<engine::ProgressTimer*>(
                 hud()->getSkillLayer()->getChildByTag(GameUI::TAG_ENERGY_RING));
             // Halving is whole-number division: a maximum of 25 gives 12, which is 48 percent.
             // The expected value is therefore computed from the halved number and not assumed to
             // be 50.
             const int half = hero->getEnergyMax() / 2;
             const float expected = 100.0f * static_cast<float>(half) / hero->getEnergyMax();
             return ring && std::abs(ring->getPercentage() - expected) < 0.01f;
         }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(c.shown()) << c.name;
    }
}

TEST_F(Hud, HpReadsHpOverItsMaximumEvenWithoutAMaximum) {
    startLevel(5);
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(101);
    // An odd maximum with 30 and 31 gives uneven shares, -5 tries a value below zero, and 101 is a
    // full bar. The expected text uses getHp, so it follows whatever the setter stores.
    for (int hp : {30, 31, -5, 101}) {
        hero->setHp(hp);
        EXPECT_TRUE(shows(std::to_string(hero->getHp()) + "/101")) << hp;
    }
    hero->setHpMax(0);
    hero->setHp(0);
    EXPECT_TRUE(shows("0/0")) << "no hp maximum: an empty bar, no division by zero";
}

// The made art is missing on a build that did not run the asset tool: the battle must still run.
TEST_F(Hud, BuildsWithoutItsArtAndTheBattleRuns) {
    // Leaves just the writable folder and the plain assets to search. It has to come before
    // startLevel, which builds the display and looks up its pictures.
    engine::FileUtils::getInstance()->setSearchPaths({writablePath(), std::string(LANTERN_ASSETS_DIR) + "/"});
    startLevel(5);
    ASSERT_NE(hud(), nullptr);
    for (engine::Menu* button : {hud()->getPauseMenu(), hud()->getBuddyMenu()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getChildren().size(), 1u) << "a blank button stands in for the missing picture";
    }
    stepSeconds(3);
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Hud, PauseAndBuddyButtonsWorkOnlyAfterTheFirstSecondAndBeforeTheLast) {
    startLevel(5);
    // The hero has to survive nearly the whole level, because the loop below plays on until its
    // last second.
    makeHeroSturdy();
    const float total = GameMgr::getGameTimeMax();
    // A level longer than three seconds keeps the locked first and last seconds apart, with time
    // between them when the buttons work.
    ASSERT_GT(total, 3);
    EXPECT_FALSE(hud()->getPauseMenu()->isEnabled()) << "at the start";
    stepSeconds(0.5);
    EXPECT_FALSE(hud()->getPauseMenu()->isEnabled());
    EXPECT_FALSE(hud()->getBuddyMenu()->isEnabled());
    // 0.5 + 0.6 = 1.1 seconds, just past the first second.
    stepSeconds(0.6);
    EXPECT_TRUE(hud()->getPauseMenu()->isEnabled()) << "after the first second";
    EXPECT_TRUE(hud()->getBuddyMenu()->isEnabled());
    while (battle()->isGameIng() && battle()->getGameOverTime() > 0.6f) step();
    EXPECT_FALSE(hud()->getPauseMenu()->isEnabled()) << "in the last second";
    EXPECT_FALSE(hud()->getBuddyMenu()->isEnabled());
}

TEST_F(Hud, ABossLevelsCountDownShowsEachDigitThenRuns) {
    GameMgr::setGameLevel(30);
    runScene(GameScene::createScene());
    std::set<std::string> digits;
    int frame = 0;
    // Takes at least two steps before trusting isStopIng, as the count-down may not have stopped
    // the battle yet. The counter is declared outside the loop because the length check needs it
    // afterwards.
    for (; frame < 5 * 30 && (frame < 2 || battle()->isStopIng()); ++frame) {
        step();
        for (const Node* child : scene()->getFightLayer()->getChildren()) {
            // Reads visible labels only, so a digit that is hidden or waiting its turn does not
            // count as shown.
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->isVisible()) {
                digits.insert(label->getString());
            }
        }
        EXPECT_FALSE(hud()->getPauseMenu()->isEnabled()) << "nothing to pause before the battle runs";
    }
    EXPECT_EQ(digits, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(battle()->isGameIng());
    // Steps taken times the length of a step is the time the battle was held, which must match the
    // count-down to within 0.1 seconds.
    EXPECT_NEAR(frame * frameDt(), GameScene::START_COUNT_DOWN, 0.1);
}

TEST_F(Hud, TheFeverBannerPausesThenCountsDownIntoTheFeverAndGoes) {
    startLevel(5);
    // Despite its name, this call starts the banner: the battle is paused at once, then held by a
    // count-down, then runs.
    hud()->getFevereTime();
    EXPECT_TRUE(battle()->isPauseIng());
    ASSERT_NE(hud()->getFeverLayer(), nullptr);
    stepSeconds(2.1);
    EXPECT_TRUE(battle()->isStopIng());
    // More than three seconds left after 2.1 shows that the count-down starts when the banner's
    // pause ends, and not together with the banner.
    EXPECT_GT(scene()->getCountDown(), 3);
    stepSeconds(3.6);
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_EQ(hud()->getFeverLayer(), nullptr) << "the banner's layer goes after its count-down";
}

TEST_F(Hud, KeysAfterTheLevelEndedStartNoFever) {
    startLevel(5);
    battle()->setGameState(GameMgr::e_gameState_Stop);  // the level has ended
    PlayerAttr* hero = PlayerAttr::getInstance();
    // A full set of keys on a stopped battle. Neither this nor the direct call after it may open
    // the banner.
    Player::getPlayer()->addKeyNum(hero->getCamboMax());
    hud()->getFevereTime();
    EXPECT_EQ(hud()->getFeverLayer(), nullptr);
    // Seven seconds outlast the banner and its count-down, about 5.7 seconds in the test above, so
    // a late start would show here too.
    stepSeconds(7);
    EXPECT_TRUE(battle()->isStopIng()) << "the finished battle stays finished";
    EXPECT_EQ(battle()->getFightState(), GameMgr::e_fightState_Normal);
}

TEST_F(Hud, AGuideEndsOnlyWithATapAfterTwoSecondsAndThatTapStrikesNothing) {
    startLevel(7);
    makeHeroSturdy();
    battle()->setIsHaveEnemy(false);
    battle()->setIsHaveSkyEnemy(false);
    PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
    PlayerAttr::getInstance()->setAttackValue(100);  // one tap kills
    Enemy* monster = putEnemy(4, 3100);
    for (int frame = 0; frame < 90 && monster->getState() != PersionState_Stand; ++frame) step();
    const auto kills = [this] { return battle()->getKillEnemyCount(GameMgr::e_fightState_All, -1); };

    hud()->firstGameGuid(1);
    EXPECT_TRUE(battle()->isPauseIng());
    stepSeconds(1);
    // The taps aim at the monster itself, so one that slipped past the guide would show up as a
    // kill.
    tap(centreOf(monster));
    EXPECT_TRUE(battle()->isPauseIng()) << "too early to end the guide";
    EXPECT_NE(hud()->getGuideLayer(), nullptr);
    // 1 + 1.2 = 2.2 seconds since the guide opened, so this tap is late enough to end it.
    stepSeconds(1.2);
    tap(centreOf(monster));
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_EQ(hud()->getGuideLayer(), nullptr);
    EXPECT_EQ(hud()->getGuideListener(), nullptr);
    // Leaves time for an attack to land before the kills are read. Checking at once would pass
    // even if the tap had struck.
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 0) << "the dismissing tap was the guide's";

    tap(centreOf(monster));
    stepSeconds(1.5);
    EXPECT_EQ(kills(), 1) << "the next tap reaches the battle";
}

TEST_F(Hud, AGuideReplacedEarlyLeavesOneListener) {
    startLevel(7);
    stepSeconds(0.5);
    // Read half a second into the level, so listeners added at its start are already in the
    // number.
    const size_t before = listeners();
    hud()->firstGameGuid(1);
    stepSeconds(1);
    // Replaces the first guide after one second, before a tap could have ended it. Its listener
    // has to go with it, or the total would be two above the earlier reading.
    hud()->firstGameGuid(3);
    stepSeconds(3);
    EXPECT_EQ(listeners(), before + 1);
    tap(Vec2(384, 512));
    step(2);
    EXPECT_EQ(listeners(), before) << "ending it leaves no listener behind";
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Hud, RepeatedExperienceRefreshesReplaceWhatTheyDrew) {
    PlayerAttr::getInstance()->setExperience(0);
    startLevel(7);
    // A grade with a glow over the hero.
    PlayerAttr* hero = PlayerAttr::getInstance();
    int experience = 0;
    while (PlayerAttr::chargeGradeByExperience(experience) < 25) experience += 100;
    hero->setExperience(experience);
    hud()->refreshExp();
    step();
    // The glow hangs on the fight layer and not on the display, so both trees are counted. A
    // single node left behind by each refresh would add 50 to the later total.
    const int once = countNodes(hud()) + countNodes(scene()->getFightLayer());
    for (int i = 0; i < 50; ++i) hud()->refreshExp();
    step();
    EXPECT_EQ(countNodes(hud()) + countNodes(scene()->getFightLayer()), once);
    EXPECT_NE(scene()->getFightLayer()->getChildByTag(GameUI::TAG_GRADE_GLOW), nullptr);
}

TEST_F(Hud, TheBuddyShowOpensTheBuddysPlaceInTheTable) {
    BuddyMgr* buddies = BuddyMgr::getInstance();
    buddies->parseLua();
    startLevel(7);
    const std::vector<BuddyItem>& table = buddies->getBuddyDatas();
    ASSERT_GE(table.size(), 3u);
    const BuddyItem& third = table[2];
    // Adding exactly the needed number makes this buddy ready to call, and the show should turn to
    // it.
    buddies->addBuddy(third.id, third.needNum);
    ASSERT_EQ(buddies->getNewCanCallUpBuddy(), third.id);
    // Pages count from zero, so the third buddy is page 2. The check four seconds later makes sure
    // the show has not moved on.
    EXPECT_EQ(hud()->getBuddyPageIndex(), 2);
    stepSeconds(4);
    EXPECT_EQ(hud()->getBuddyPageIndex(), 2);
}

}  // namespace
