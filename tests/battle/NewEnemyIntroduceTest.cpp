// The new-monster lesson as the player meets it: lines advanced by taps, the kill order, the
// second monster and the start of the level, then never again; no lesson without its text.
#include <fstream>

#include "BattleTest.h"
#include "battle/actors/Enemy.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/StoryDialog.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "core/TipsItem.h"
#include "engine/FileUtils.h"

namespace {

constexpr int LESSON_LEVEL = 6;  // a new monster; two lines, then talker 2

class Lesson : public BattleTest {
protected:
    StoryDialog* panel() { return NewEnemyIntroduce::getInstance()->getDialog(); }
    Enemy* holder(int hole) { return static_cast<Enemy*>(battle()->getGrid(hole)->getPersion()); }
    void tapPanel() {
        tap(engine::Vec2(100, 50));
        step();
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // Taps `monster` once it stands; one tap kills a lesson monster.
    void strike(Enemy* monster) {
        for (int frame = 0; frame < 90 && monster->getState() != PersionState_Stand; ++frame) step();
        tap(centreOf(monster));
        stepSeconds(1.5);
    }
    int hpOf(const Enemy* enemy) const { return enemy->getPersionAttr()->getHp(); }
    // Tips rows of a test, written over the real table.
    void writeTips(const std::string& rows) {
        engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
        std::ofstream(writablePath() + "Lua/tipsTable.lua") << "tipsTable = {\n" << rows << "}\n";
        GameMgr::parseLua();
    }
};

TEST_F(Lesson, WalksThePlayerThroughTheNewMonsterOnce) {
    GameMgr* mgr = startLevel(LESSON_LEVEL, true);
    PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
    PlayerAttr::getInstance()->setAttackValue(100);
    ASSERT_TRUE(NewEnemyIntroduce::isInstance());
    step();
    const TipsItem* tips = GameMgr::getTipsItem();
    ASSERT_NE(tips, nullptr);
    const bool chinese = Language::getInstance()->isChinese();
    Enemy* first = holder(4);
    ASSERT_NE(first, nullptr) << "the new monster comes up in the middle hole";
    EXPECT_EQ(first->getEnemyId(), GameMgr::getGameLevelItem()->newEnemyId);
    EXPECT_FALSE(mgr->getIsStartGame());

    struct Line {
        int speaker;
        std::string text;
    };
    const Line lines[] = {
        {1, chinese ? tips->talk(1).front().chinese : tips->talk(1).front().english},
        {0, chinese ? tips->talk(2).front().chinese : tips->talk(2).front().english},
        {0, chinese ? tips->chinese : tips->english},  // talker 2: the kill order
    };
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->getSpeaker(), lines[i].speaker);
        EXPECT_EQ(panel()->getText(), lines[i].text);
        if (i + 1 == std::size(lines)) break;
        const int hp = hpOf(first);
        for (int frame = 0; frame < 90 && first->getState() != PersionState_Stand; ++frame) step();
        tap(centreOf(first));  // a tap on the monster only turns the page
        step();
        EXPECT_EQ(hpOf(first), hp);
    }
    EXPECT_EQ(NewEnemyIntroduce::getInstance()->getStep(), NewEnemyIntroduce::Step_KillOrder);
    strike(first);  // from the kill order on, taps are the battle's
    ASSERT_TRUE(NewEnemyIntroduce::isInstance());
    EXPECT_EQ(panel()->getText(), Language::getInstance()->getLanguageByInfo("NewEnemyIntroduce001"));
    Enemy* second = nullptr;
    for (int hole = 0; hole < 9 && !second; ++hole) second = holder(hole);
    ASSERT_NE(second, nullptr) << "a second one comes up";
    EXPECT_FALSE(mgr->getIsStartGame());
    strike(second);
    EXPECT_FALSE(NewEnemyIntroduce::isInstance());
    EXPECT_TRUE(mgr->getIsStartGame());

    startLevel(LESSON_LEVEL, true);
    EXPECT_FALSE(NewEnemyIntroduce::isInstance()) << "a lesson seen never comes back";
}

TEST_F(Lesson, IsNotGivenWithoutItsTips) {
    struct Case {
        const char* name;
        int level;
        bool writeEmptyTips;
    };
    const Case cases[] = {{"past the tips table", 81, false}, {"no tips row", LESSON_LEVEL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.writeEmptyTips) writeTips("");
        GameMgr* mgr = startLevel(c.level, true);
        EXPECT_FALSE(NewEnemyIntroduce::isInstance());
        step(2);
        EXPECT_TRUE(mgr->getIsStartGame());
    }
}

// Rows 1..10 of a tips table, each with `talks` as its talk lists.
std::string tipsRows(const std::string& talks) {
    std::string rows;
    for (int level = 1; level <= 10; ++level) {
        rows += "{ levelID = " + std::to_string(level) +
                ", name = \"x\", chinese = \"order\", english = \"order\", " + talks + " },\n";
    }
    return rows;
}

// Talk lists that end early, by talker 2 on the first list or by an empty list: an ordinary
// level goes straight to the kill order, a boss level ends the lesson from inside its first
// panel without running on the deleted lesson or the removed panel.
TEST_F(Lesson, LinesEndingEarlyGoStraightToTheKillOrder) {
    struct Case {
        const char* name;
        int level;
        const char* talks;
        bool lessonLeft;
    };
    const char* talkerTwoFirst = "talk_one = { { talkerID1 = 2, chinese1 = \"\", english1 = \"\" } }";
    const char* emptyFirst = "talk_one = {}";
    const char* oneLineThenEmpty = "talk_one = { { talkerID1 = 1, chinese1 = \"a\", english1 = \"a\" } }";
    const Case cases[] = {
        {"talker 2 first", LESSON_LEVEL, talkerTwoFirst, true},
        {"empty first list", LESSON_LEVEL, emptyFirst, true},
        {"boss, talker 2 first", 10, talkerTwoFirst, false},
        {"boss, empty first list", 10, emptyFirst, false},
        {"boss, one line", 10, oneLineThenEmpty, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTips(tipsRows(c.talks));
        GameMgr::saveNewEnemyIntroduce(c.level, false);
        GameMgr* mgr = startLevel(c.level, true);
        ASSERT_TRUE(NewEnemyIntroduce::isInstance());
        step();
        ASSERT_EQ(NewEnemyIntroduce::isInstance(), c.lessonLeft);
        if (!c.lessonLeft) {
            EXPECT_TRUE(GameMgr::getNewEnemyIntroduce(c.level));
            continue;
        }
        if (c.level == 10) {
            EXPECT_EQ(panel()->getText(), "a");
            tapPanel();  // the empty second list ends the lines
            EXPECT_FALSE(NewEnemyIntroduce::isInstance());
            continue;
        }
        EXPECT_EQ(NewEnemyIntroduce::getInstance()->getStep(), NewEnemyIntroduce::Step_KillOrder);
        EXPECT_EQ(panel()->getText(), "order");
        EXPECT_NE(holder(4), nullptr);
        EXPECT_FALSE(mgr->getIsStartGame());
    }
}

}  // namespace
