// A boss's hp gates: the drawing challenge starts each time a boss falls past a fifth of its hp.
#include "battle/actors/Boss.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PersionAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Layer.h"

using namespace engine;

namespace {

// The gate below which the hp `before` is about to fall: 0.8, 0.6, 0.4, 0.2 of hp max, or 0.
double gateOf(double before, double hpMax) {
    for (double gate : {0.8, 0.6, 0.4, 0.2}) {
        if (before >= hpMax * gate) return gate;
    }
    return 0;
}

}  // namespace

int Boss::passHpGate(int damage) {
    if (!GameMgr::isInstance()) return damage;
    GameMgr* battle = GameMgr::getInstance();
    // While a challenge is asked for, the boss waits at the gate it stopped under: a second
    // challenge on top of the first would leave its prompt behind.
    if (battle->getGestureRecognize()) return 0;
    const double before = m_attr->getHp();
    const double hpMax = m_attr->getHpMax();
    const double gate = gateOf(before, hpMax);
    if (gate == 0 || before - damage >= hpMax * gate) return damage;
    damage = static_cast<int>(before - hpMax * gate + 1);

    battle->setGestureRecognize(true);
    battle->randomPattern();
    battle->showPattern(battle->getRandomPattern());
    if (!isFlying()) {
        battle->enemyBossSkill(getEnemyId());
        battle->setIsHaveEnemy(false);
        battle->enemyDisappear();
        return damage;
    }
    battle->skyEnemyFlyOut();
    battle->setIsHaveSkyEnemy(false);
    if (GameScene* scene = GameScene::getGameScene()) {
        scene->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([scene] {
                                              scene->hideSkyBossBar(GameScene::SKY_BOSS_BAR_TAG);
                                          })));
    }
    return damage;
}
