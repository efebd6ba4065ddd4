// What monsters show as the player meets them: the ghost's frost flash at the end of its fade,
// the bombs' sparks and flash as they fall apart, and a boss that fades away before it is gone.
#include "BattleTest.h"
#include "battle/actors/Boss.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr int GHOST = 4300;  // fades in over its row's 1.5 s
constexpr int BOMB = 3300;
constexpr int PLAIN = 3100;

class EnemyShows : public BattleTest {
protected:
    void start(int level) {
        startLevel(level);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
    }
    template <typename Kind>
    static int childrenOf(engine::Node* parent) {
        int found = 0;
        for (engine::Node* child : parent->getChildren()) found += dynamic_cast<Kind*>(child) != nullptr;
        return found;
    }
};

TEST_F(EnemyShows, AFadingMonsterFlashesFrostAsItsFadeEnds) {
    start(7);
    Enemy* ghost = putEnemy(4, GHOST);
    const engine::SpriteFrame* frost =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bingbing.png");
    ASSERT_NE(frost, nullptr) << "the HUD's sheet holds the frost";
    engine::Sprite* flash = nullptr;
    for (engine::Node* child : ghost->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getSpriteFrame() == frost) flash = sprite;
    }
    ASSERT_NE(flash, nullptr);
    engine::RefPtr<engine::Sprite> held(flash);
    EXPECT_EQ(flash->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::ONE}));
    EXPECT_TRUE(ghost->isWudiing()) << "untouchable while it fades in";
    stepSeconds(1.2);
    EXPECT_FALSE(flash->isVisible()) << "hidden until 0.2 s before the fade ends";
    stepSeconds(0.2);
    EXPECT_TRUE(flash->isVisible());
    stepSeconds(0.5);
    EXPECT_EQ(flash->getParent(), nullptr) << "gone after its flash";
}

TEST_F(EnemyShows, BombsSparkAndFlashAsTheyFallApartOtherMonstersDoNot) {
    // A monster killed on a hole leaves the screen 0.2 s later, before its "deal" reaches the
    // events; this one stands on the fight layer outside the cells, so its movement plays out.
    for (const auto& [id, explodes] : {std::pair{BOMB, true}, std::pair{PLAIN, false}}) {
        start(7);
        GameScene* scene = GameScene::getGameScene();
        engine::RefPtr<Enemy> monster(Enemy::create(id));
        monster->setPosition(scene->getContentSize().width / 2, scene->getContentSize().height / 2);
        scene->getFightLayer()->addChild(monster.get());
        monster->chuxian();
        step(20);
        const int flashes = childrenOf<engine::LayerColor>(scene);
        monster->getPersionAttr()->setHp(0);
        monster->switchState(PersionState_Dead);
        bool sparked = false, flashed = false;
        for (int frame = 0; frame < 45; ++frame) {
            sparked = sparked || childrenOf<engine::ParticleSystemQuad>(monster.get()) > 0;
            flashed = flashed || childrenOf<engine::LayerColor>(scene) > flashes;
            step();
        }
        EXPECT_EQ(sparked, explodes) << id;
        EXPECT_EQ(flashed, explodes) << id;
        monster->removeFromParent();
    }
}

TEST_F(EnemyShows, ABombTappedToDeathOnAHoleSparksBeforeItLeaves) {
    start(7);
    engine::RefPtr<Enemy> bomb(putEnemy(4, BOMB));
    step(20);
    bool sparked = false;
    for (int taps = 0; taps < 50 && bomb->getParent() && !sparked; ++taps) {
        tap(centreOf(bomb.get()));
        for (int frame = 0; frame < 3 && !sparked; ++frame) {
            sparked = childrenOf<engine::ParticleSystemQuad>(bomb.get()) > 0;
            step();
        }
    }
    EXPECT_TRUE(sparked) << "the sparks come while the dying bomb is still on screen";
}

TEST_F(EnemyShows, ABossFadesAwayBeforeItIsGoneAndACallBackMeanwhileKeepsIt) {
    start(10);
    for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
    auto* boss = static_cast<Boss*>(battle()->getGrid(battle()->getEnemyBossGride())->getPersion());
    boss->hide();
    step(3);
    EXPECT_TRUE(boss->isVisible()) << "still fading";
    boss->reShow();
    stepSeconds(0.5);
    EXPECT_TRUE(boss->isVisible()) << "called back before it was gone";
    boss->hide();
    stepSeconds(0.3);
    EXPECT_FALSE(boss->isVisible());
}

}  // namespace
