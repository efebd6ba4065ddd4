// The new-monster lesson's steps.
#include "battle/dialogs/NewEnemyIntroduce.h"

#include "core/GameMgr.h"

NewEnemyIntroduce* NewEnemyIntroduce::s_instance = nullptr;

namespace {
constexpr int MIDDLE_HOLE = 4;

int lessonMonster() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    return row && row->newEnemyId != 0 ? row->newEnemyId : GameMgr::getInstance()->randCreateEnemyId();
}
}  // namespace

bool NewEnemyIntroduce::createForLevel() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    if (!row || row->haveNewmonst == 0) return false;
    if (GameMgr::getNewEnemyIntroduce(GameMgr::getGameLevel())) return false;
    if (!GameMgr::getTipsItem()) return false;
    destroyInstance();
    s_instance = new NewEnemyIntroduce();
    return true;
}

void NewEnemyIntroduce::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void NewEnemyIntroduce::next() {
    m_started = true;
    if (m_step == Step_Start) {
        if (GameMgr::isBossLevel()) {
            finish();
            return;
        }
        m_step = Step_KillOrder;
        GameMgr::getInstance()->addEnemy(MIDDLE_HOLE, lessonMonster());
    } else if (m_step == Step_SecondKill) {
        GameMgr::getInstance()->addEnemy(MIDDLE_HOLE, lessonMonster());
    } else if (m_step >= Step_End) {
        finish();
    }
}

void NewEnemyIntroduce::addStep() {
    ++m_step;
}

void NewEnemyIntroduce::finish() {
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    const bool bossLevel = GameMgr::isBossLevel();
    destroyInstance();
    if (!bossLevel && GameMgr::isInstance()) GameMgr::getInstance()->startGame();
}
