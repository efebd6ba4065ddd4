// A sky boss level played with taps: the boss comes down into the screen, where the taps reach
// it, and its death (the bursts of its show) gives back the lanes it covered and wins the level.
#include <set>

#include "BattleTest.h"
#include "battle/actors/Boss.h"
#include "battle/field/BattleField.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "engine/Armature.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

// The cells that refer to the boss through getAttachBoss. Cell 2 is not among them, as it holds
// the boss itself through getPersion.
constexpr int COVERED_CELLS[] = {7, 12, 17, 22, 1, 0};

class SkyBossLevel : public BattleTest {
protected:
    Boss* start() {
        startLevel(20);
        makeHeroSturdy();
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
        for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
        EXPECT_FALSE(battle()->isBossShowing());
        return static_cast<Boss*>(battle()->getGrude(BattleField::SKY_BOSS_CELL)->getPersion());
    }
    static int hpOf(Boss* boss) { return boss->getPersionAttr()->getHp(); }
    // Taps the boss until `done`, at most `taps` times.
    template <typename Done>
    void tapUntil(Boss* boss, Done done, int taps = 200) {
        for (int i = 0; i < taps && !done(); ++i) {
            tap(centreOf(boss));
            step(4);
        }
    }
    int picturesOnScene(const std::string& file) const {
        int found = 0;
        for (engine::Node* child : GameScene::getGameScene()->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            found += sprite && sprite->getTexture() &&
                     sprite->getTexture()->getPath().find(file) != std::string::npos;
        }
        return found;
    }
};

TEST_F(SkyBossLevel, TheBossComesDownIntoTheScreenWhereTapsReachIt) {
    Boss* boss = start();
    ASSERT_NE(boss, nullptr);
    const float height = GameScene::getGameScene()->getContentSize().height;
    EXPECT_LT(centreOf(boss).y, height) << "it came down into the screen";
    EXPECT_GT(centreOf(boss).y, height / 2);
    ASSERT_TRUE(battle()->getIsHaveSkyEnemy()) << "the row opens the sky window";
    const int full = hpOf(boss);
    tapUntil(
        boss, [&] { return hpOf(boss) < full; }, 5);
    EXPECT_LT(hpOf(boss), full);
}

TEST_F(SkyBossLevel, KillingTheBossShowsItsBurstsGivesBackItsLanesAndWinsTheLevel) {
    engine::RefPtr<Boss> boss(start());
    ASSERT_NE(boss.get(), nullptr);
    for (int cell : COVERED_CELLS) ASSERT_EQ(battle()->getGrude(cell)->getAttachBoss(), boss.get()) << cell;
    // Past its last hp gate: the taps finish it without another drawing.
    const int hpMax = boss->getPersionAttr()->getHpMax();
    boss->getPersionAttr()->setHp(hpMax / 5 - 1);
    const int experience = PlayerAttr::getInstance()->getExperience();

    tapUntil(boss.get(), [&] { return hpOf(boss.get()) == 0; });
    ASSERT_EQ(hpOf(boss.get()), 0);
    EXPECT_FALSE(battle()->isGameIng());
    EXPECT_GT(PlayerAttr::getInstance()->getExperience(), experience) << "the level is won";
    for (int cell : COVERED_CELLS)
        EXPECT_EQ(battle()->getGrude(cell)->getAttachBoss(), nullptr) << "sky cell " << cell << " given back";

    EXPECT_EQ(picturesOnScene("bong1.png"), 1);
    EXPECT_EQ(picturesOnScene("bong2.png"), 1);
    std::set<std::pair<float, float>> bursts;
    for (int frame = 0; frame < 3 * 30; ++frame) {
        for (engine::Node* burst : frameAnimsOf(GameScene::getGameScene(), "lbossbm"))
            bursts.insert({burst->getPositionX(), burst->getPositionY()});
        step();
    }
    const std::set<std::pair<float, float>> places = {{334, 612}, {434, 562}, {384, 412}};
    EXPECT_EQ(bursts, places) << "three bursts, a second apart";
    EXPECT_EQ(boss->getArmature()->getAnimation()->getCurrentMovementID(), "deal")
        << "it falls apart at 1.8 s";
}

}  // namespace
