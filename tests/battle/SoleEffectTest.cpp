// A monster whose row names its own frame animation shows it behind itself for as long as it
// stands; the others show none.
#include <vector>

#include "BattleTest.h"
#include "tools/FrameAnim.h"

namespace {

// Places monsters with and without an animation of their own and looks for it among their direct
// children. effectsOf finds the animation by its type, and framesShown counts its visible frames,
// which tells a running loop from one that has ended and shows nothing.
class SoleEffect : public BattleTest {
protected:
    static std::vector<FrameAnim*> effectsOf(const Enemy* monster) {
        std::vector<FrameAnim*> effects;
        for (engine::Node* child : monster->getChildren())
            if (auto* effect = dynamic_cast<FrameAnim*>(child)) effects.push_back(effect);
        return effects;
    }
    static int framesShown(const FrameAnim* effect) {
        int shown = 0;
        for (const engine::Node* frame : effect->getChildren()) shown += frame->isVisible();
        return shown;
    }
};

TEST_F(SoleEffect, TheSandMageAndTheLittlePharaohStandOnTheirOwnLoopingAnimation) {
    startLevel(7);
    makeHeroSturdy();
    battle()->setIsHaveEnemy(false);
    battle()->setIsHaveSkyEnemy(false);
    struct Case {
        int id;
        bool hasEffect;
    };
    const Case cases[] = {{4600, true}, {4800, true}, {3100, false}};
    // Holes are handed out in the order of the cases, so the two animated monsters stand on holes
    // 0 and 1, where the last loop looks for them.
    int hole = 0;
    for (const Case& c : cases) {
        Enemy* monster = putEnemy(hole++, c.id);
        const std::vector<FrameAnim*> effects = effectsOf(monster);
        if (!c.hasEffect) {
            EXPECT_TRUE(effects.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(effects.size(), 1u) << c.id;
        const FrameAnim* effect = effects.front();
        EXPECT_GT(effect->getFrameNum(), 1) << c.id;
        EXPECT_EQ(effect->getLocalZOrder(), -1) << c.id << ": behind the monster";
        const engine::Size size = monster->getContentSize();
        // The offset counts from the monster's centre: for a size of 100 by 100 the animation sits
        // at (130, -110).
        EXPECT_EQ(effect->getPosition(), engine::Vec2(size.width / 2 + 80, size.height / 2 - 160)) << c.id;
    }
    // Long past one pass of its frames, each animation still shows a frame.
    stepSeconds(5);
    for (int standing = 0; standing < 2; ++standing) {
        const Enemy* monster = static_cast<Enemy*>(battle()->getGrid(standing)->getPersion());
        // A monster that left during the five seconds stops the test here, before its children are
        // read.
        ASSERT_NE(monster, nullptr);
        ASSERT_EQ(effectsOf(monster).size(), 1u);
        EXPECT_EQ(framesShown(effectsOf(monster).front()), 1) << monster->getEnemyId();
    }
}

}  // namespace
