// The level's end: whether the running level is won or lost, and the start of what follows.
//
// Built here: the decision and the battle stopping, the drops picked up, the life taken on a
// loss, the field cleared and the experience added on a win. The result and mission dialogs,
// the level-up show and the boss mission counters are the level end's own work still to come.
#include "battle/PlayerAttr.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace engine;

namespace {
constexpr int EXPERIENCE_CAP = 51975;
}

void GameMgr::checkGameOver() {
    if (m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal) return;
    const GameLevelItem* row = getGameLevelItem();
    const int winType = row ? row->winType : 0;
    bool won = false;
    if (winType == 1) won = getKillEnemyCount(e_fightState_All, row->winFactor) >= row->winValue;
    if (winType == 2) won = getGameOverTime() <= 0;
    if (winType == 3) won = getDropOutCount(e_fightState_All, row->winFactor) >= row->winValue;
    if (winType != 2 && getGameOverTime() <= 0) {
        won ? winLevel() : loseLevel();
    } else if (!won) {
        if (PlayerAttr::getInstance()->getHp() <= 0) loseLevel();
    } else {
        winLevel();
    }
}

void GameMgr::loseLevel() {
    m_gameState = e_gameState_Stop;
    DropOutMgr::getInstance()->gameOverPickup();
    setPersionLife(false);
}

void GameMgr::winLevel() {
    if (GameScene* scene = GameScene::getGameScene()) {
        scene->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([] {
                                              if (GameMgr::isInstance())
                                                  GameMgr::getInstance()->clearEnemyByDead();
                                          })));
    }
    m_gameState = e_gameState_Stop;
    DropOutMgr::getInstance()->gameOverPickup();
    PlayerAttr* player = PlayerAttr::getInstance();
    int experience = player->getExperience() + 5 * m_gameLevel + 45;
    if (experience > EXPERIENCE_CAP - 1) experience = EXPERIENCE_CAP;
    player->setExperience(experience);
    saveExperience(experience);
}
