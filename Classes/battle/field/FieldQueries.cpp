// The controller's field operations that the field answers itself.
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SkillItem.h"
#include "tools/Check.h"

void GameMgr::initGrid() {
    GameScene* scene = GameScene::getGameScene();
    ERR_FAIL_COND_MSG(!scene || !scene->getFightLayer(), "no battle scene");
    m_field->initGrid(scene->getFightLayer(), scene->getGridSize());
}

void GameMgr::initGrude() {
    GameScene* scene = GameScene::getGameScene();
    ERR_FAIL_COND_MSG(!scene || !scene->getFightLayer(), "no battle scene");
    m_field->initGrude(scene->getFightLayer(), scene->getGridSize());
}

Grid* GameMgr::getGrid(int index) const {
    return m_field->grid(index);
}

Grude* GameMgr::getGrude(int index) const {
    return m_field->grude(index);
}

float GameMgr::getScale(float y) {
    return BattleField::getScale(y);
}

std::vector<Grid*> GameMgr::getGrids(int index, int range, int type) const {
    return m_field->getGrids(index, range, type);
}

// The type argument is ignored.
std::vector<Grude*> GameMgr::getGrude(int index, int range, int) const {
    return m_field->getGrude(index, range);
}

// Hidden enemies are left out, because index -1 selects holes with a visible enemy.
std::vector<Grid*> GameMgr::getAllEnemyGrids() const {
    return getGrids(-1, E_SkillRange_All, PersionType_Enemy);
}

// Takes in hidden enemies as well, since the sky query does not test visibility.
std::vector<Grude*> GameMgr::getAllEnemySkyGrude() const {
    return getGrude(-1, E_SkillRange_All, PersionType_Enemy);
}

int GameMgr::getEnemyNum() const {
    return m_field->getEnemyNum();
}

int GameMgr::getBossNum() const {
    return m_field->getBossNum();
}

int GameMgr::getPropNum() const {
    return m_field->getPropNum();
}

int GameMgr::getAttachBossNum() const {
    return m_field->getAttachBossNum();
}

int GameMgr::getAllNullGridNum() const {
    return m_field->getAllNullGridNum();
}

int GameMgr::randCreateEnemyGridIndex() const {
    return m_field->randCreateEnemyGridIndex();
}

int GameMgr::randCreateEnemyGrudeIndex(int lane) const {
    return m_field->randCreateEnemyGrudeIndex(lane);
}

// Draws from the left two columns of the lower two rows, so that a boss has a hole to its right
// and a row above: holder 7 covers 8, 4 and 5.
int GameMgr::randCreateBossGridIndex() {
    static const int holders[] = {3, 4, 6, 7};
    return holders[lrand48() % 4];
}
