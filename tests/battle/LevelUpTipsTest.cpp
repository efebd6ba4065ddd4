// The level-up tips: the head and the hint by grade, shown once per new grade, and both ways to
// close them lead to the review.
#include "DialogTest.h"
#include "battle/dialogs/LevelUpTips.h"
#include "core/PlayerAttr.h"
#include "engine/Label.h"

namespace {

// Checks the rules that give a head and a hint for a grade on their own, then the panel as it
// appears after a won level. winToNewGrade() wins level 3 and waits until the panel is the top
// dialog; levelUpDialogs() counts such panels on the scene, which tells one shown from one left
// over or shown again.
class LevelUp : public DialogTest {
protected:
    // Level 3 from 2090 experience: grade 10 to 11.
    void winToNewGrade() {
        startLevel(3);
        // Set before the kills, since the win adds its 60 to whatever stands here: 2090 becomes
        // 2150.
        PlayerAttr::getInstance()->setExperience(2090);
        for (int kill = 0; kill < 30; ++kill) battle()->addKillEnemyCount(-1);
        battle()->checkGameOver();
        ASSERT_TRUE(stepUntil([this] { return showsPicture(topDialog(), "recharge_bg.png"); }));
        step(12);
    }
    int levelUpDialogs() const {
        int count = 0;
        for (engine::Node* child : scene()->getChildren()) {
            count += dynamic_cast<Dialog*>(child) && showsPicture(child, "recharge_bg.png");
        }
        return count;
    }
};

TEST_F(LevelUp, HeadsAndTheHintFollowTheGradesThatChangeTheLooks) {
    struct Case {
        int grade;
        const char* head;
        int toNextHead;
    };
    // The grades lie on both sides of each change: 19 is one short of the head at 20, and 20 is
    // twenty short of the one at 40. At 40 no further head follows, so the distance is 0.
    for (const Case& c : {Case{9, "head_1.png", 1}, Case{10, "head_2.png", 10}, Case{19, "head_2.png", 1},
                          Case{20, "head_3.png", 20}, Case{39, "head_3.png", 1}, Case{40, "head_4.png", 0}}) {
        EXPECT_EQ(LevelUpTips::headFor(c.grade), std::string("image/png/") + c.head) << c.grade;
        EXPECT_EQ(LevelUpTips::gradesToNextHead(c.grade), c.toNextHead) << c.grade;
    }
}

TEST_F(LevelUp, ANewGradeShowsItsTipsOnceAndTheyLeadToTheReview) {
    struct Case {
        const char* name;
        bool closeButton;
    };
    for (const Case& c : {Case{"tap on the panel", false}, Case{"close button", true}}) {
        winToNewGrade();
        EXPECT_EQ(levelUpDialogs(), 1) << c.name;
        EXPECT_TRUE(showsPicture(topDialog(), "head_2.png")) << c.name;
        if (c.closeButton) {
            const engine::Size size = scene()->getContentSize();
            // A point 40 units in from the right and top edges.
            tap(engine::Vec2(size.width - 40, size.height - 40));
        } else {
            tap(engine::Vec2(scene()->getContentSize().width / 2, scene()->getContentSize().height / 2));
        }
        ASSERT_TRUE(stepUntil([this] { return scene()->getContinueItem() != nullptr; }, 2)) << c.name;
        step(12);
        EXPECT_EQ(levelUpDialogs(), 0) << "popped out: " << c.name;
        ASSERT_TRUE(continueReview()) << c.name;
        // Gives a second panel time to turn up before the count is taken again.
        stepSeconds(2);
        EXPECT_EQ(levelUpDialogs(), 0) << "shown once: " << c.name;
    }
}

}  // namespace
