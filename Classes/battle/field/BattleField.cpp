// The battlefield's layout, range queries, counts and free-cell draws.
#include "battle/field/BattleField.h"

#include <cstdlib>

#include "battle/BattleTypes.h"
#include "battle/actors/Enemy.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "core/SkillItem.h"
#include "engine/Director.h"

using namespace engine;

namespace {

// Builds the ground and sky cells, places them on the fight layer and answers which of them a
// skill reaches, how many are taken and where something new may appear. The two init methods fill
// the cell lists that the queries then read, so they must run first. The cells themselves know
// their actor and covering boss, while drops and sun props are asked of their own managers by hole
// index. The spawn draws build on the free-cell tests and return -1 when they find no place.
bool holdsVisibleEnemy(const Grid* grid) {
    return grid->getGridPersionType() == PersionType_Enemy && grid->getPersion()->isVisible();
}

bool holdsBoss(const Grid* grid) {
    return grid->getGridPersionType() == PersionType_Enemy &&
           static_cast<Enemy*>(grid->getPersion())->isBoss();
}

}  // namespace

BattleField::~BattleField() {
    releaseGrids();
    releaseGrudes();
}

void BattleField::releaseGrids() {
    for (Grid* grid : m_grids) grid->release();
    m_grids.clear();
    // Walks the addresses of the two members, so that writing null clears the members and a second
    // call releases nothing.
    for (Grid** grid : {&m_playerGrid, &m_partnerGrid}) {
        if (*grid) (*grid)->release();
        *grid = nullptr;
    }
}

void BattleField::releaseGrudes() {
    for (Grude* grude : m_grudes) grude->release();
    m_grudes.clear();
}

// Cells shrink towards the top of the window: full size in the lower third, then linearly down to
// 0.6 at the top edge. With a height of 900, y = 300 gives 1.0, y = 600 gives 0.8 and y = 900
// gives 0.6, so there is no jump at the border.
float BattleField::getScale(float y) {
    const float height = Director::getInstance()->getWinSize().height;
    if (y < height / 3) return 1.0f;
    return 0.6f + 0.4f * (height - y) / (height - height / 3);
}

void BattleField::initGrid(Node* fightLayer, const Size& cellSize) {
    // A level set up again gets new cells; the old ones leave the field with what they hold.
    for (Grid* grid : m_grids) grid->removeFromParent();
    if (m_playerGrid) m_playerGrid->removeFromParent();
    if (m_partnerGrid) m_partnerGrid->removeFromParent();
    // Comes after the removals above, because the field's references keep the old pointers valid
    // until then.
    releaseGrids();
    const Size scene = fightLayer->getContentSize();
    const float nudges[HOLES] = {40, 0, -30, 20, 0, -15, 0, 0, 0};
    for (int i = 0; i < HOLES; ++i) {
        Grid* grid = Grid::create(i);
        // The cell arrives autoreleased; this reference is the one releaseGrids gives back.
        grid->retain();
        m_grids.push_back(grid);
        const int row = i / 3;
        const int column = i % 3;
        // Column 1 sits on the scene's middle, and the nudges pull the outer columns of the upper
        // two rows inwards, more so in the top row.
        const float x = scene.width / 2 - cellSize.width + column * cellSize.width + nudges[i];
        const float y = scene.height / 2 + cellSize.height - row * cellSize.height;
        grid->ignoreAnchorPointForPosition(false);
        grid->setPosition(x, y);
        grid->setScale(getScale(y));
        fightLayer->addChild(grid, 1);
    }
    // Half the height left below the bottom row of holes, whose lower edge lies 1.5 cells under
    // the scene's middle: a scene of 960 with cells of 160 gives (480 - 240) / 2 = 120.
    const float heroY = (scene.height / 2 - 1.5f * cellSize.height) / 2;
    m_playerGrid = Grid::create(PLAYER_CELL);
    m_partnerGrid = Grid::create(PARTNER_CELL);
    m_playerGrid->setPosition(scene.width / 2, heroY);
    m_partnerGrid->setPosition(scene.width / 2 - cellSize.width, heroY);
    for (Grid* grid : {m_playerGrid, m_partnerGrid}) {
        grid->retain();
        grid->ignoreAnchorPointForPosition(false);
        fightLayer->addChild(grid, 2);
    }
}

void BattleField::initGrude(Node* fightLayer, const Size& cellSize) {
    for (Grude* grude : m_grudes) grude->removeFromParent();
    releaseGrudes();
    const Size scene = fightLayer->getContentSize();
    const float laneX[LANES] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (int i = 0; i < SKY_CELLS; ++i) {
        Grude* grude = Grude::create(i);
        grude->retain();
        m_grudes.push_back(grude);
        grude->ignoreAnchorPointForPosition(false);
        // The five cells of a lane share one spot, half a hole's height above the top edge: cells
        // 2, 7, 12, 17 and 22 all stand at the middle of the width.
        grude->setPosition(scene.width * laneX[i % LANES], scene.height + cellSize.height / 2);
        fightLayer->addChild(grude, 3);
    }
}

// Before the build the list is empty, so even 0-8 fall through to the partner's pointer, which is
// null then.
Grid* BattleField::grid(int index) const {
    if (index >= 0 && index < static_cast<int>(m_grids.size())) return m_grids[index];
    return index == PLAYER_CELL ? m_playerGrid : m_partnerGrid;
}

Grude* BattleField::grude(int index) const {
    if (index < 0 || index >= static_cast<int>(m_grudes.size())) return nullptr;
    return m_grudes[index];
}

std::vector<Grid*> BattleField::getGrids(int index, int range, int type) const {
    if (index == PLAYER_CELL) return {m_playerGrid};
    if (index == PARTNER_CELL) return {m_partnerGrid};
    std::vector<Grid*> candidates;
    if (range == E_SkillRange_None) return candidates;
    // The whole field needs no hole to centre on. An attack without a target hole (-1) of any
    // other range reaches every hole with a visible enemy: a row, column or cross around no hole
    // has no cells of its own.
    if ((index < 0 || index >= HOLES) && range != E_SkillRange_All) {
        if (range < E_SkillRange_One || range > E_SkillRange_Cross) return candidates;
        for (Grid* grid : m_grids) {
            if (holdsVisibleEnemy(grid)) candidates.push_back(grid);
        }
        return candidates;
    }
    const int row = index / 3;
    const int column = index % 3;
    switch (range) {
        case E_SkillRange_One:
            candidates.push_back(m_grids[index]);
            break;
        case E_SkillRange_Row:
            for (int c = 0; c < 3; ++c) candidates.push_back(m_grids[row * 3 + c]);
            break;
        case E_SkillRange_Column:
            for (int r = 0; r < 3; ++r) candidates.push_back(m_grids[r * 3 + column]);
            break;
        case E_SkillRange_All:
            for (Grid* grid : m_grids) {
                if (type == PersionType_All || grid->getGridPersionType() == type) candidates.push_back(grid);
            }
            break;
        case E_SkillRange_Cross:
            candidates.push_back(m_grids[index]);
            if (row > 0) candidates.push_back(m_grids[index - 3]);
            if (column > 0) candidates.push_back(m_grids[index - 1]);
            if (column < 2) candidates.push_back(m_grids[index + 1]);
            if (row < 2) candidates.push_back(m_grids[index + 3]);
            break;
        default:
            return candidates;
    }
    std::vector<Grid*> kept;
    for (Grid* grid : candidates) {
        const bool holds =
            grid->getGridPersionType() == type && (type != PersionType_Enemy || holdsVisibleEnemy(grid));
        if (type == PersionType_All || holds) kept.push_back(grid);
    }
    return kept;
}

// Unlike the ground query this does not look at visibility, and a single cell is returned even
// when it is empty.
std::vector<Grude*> BattleField::getGrude(int index, int range) const {
    std::vector<Grude*> cells;
    const bool everyEnemy = range == E_SkillRange_All || (range == E_SkillRange_One && index == -1);
    if (everyEnemy) {
        for (Grude* grude : m_grudes) {
            if (grude->getGrudePersionType() == PersionType_Enemy) cells.push_back(grude);
        }
    } else if (range == E_SkillRange_One && grude(index)) {
        cells.push_back(grude(index));
    }
    return cells;
}

int BattleField::getEnemyNum() const {
    int count = 0;
    for (Grid* grid : m_grids) count += grid->getGridPersionType() == PersionType_Enemy;
    return count;
}

// Counts a boss once, by the hole that holds it; the holes it covers are counted by
// getAttachBossNum.
int BattleField::getBossNum() const {
    int count = 0;
    for (Grid* grid : m_grids) count += holdsBoss(grid);
    return count;
}

int BattleField::getPropNum() const {
    int count = 0;
    for (Grid* grid : m_grids) count += grid->getGridPersionType() == PersionType_Prop;
    return count;
}

int BattleField::getAttachBossNum() const {
    int count = 0;
    for (Grid* grid : m_grids) count += grid->getAttachBoss() != nullptr;
    return count;
}

// Subtracts each kind of occupant from the nine holes. Two plain enemies, a boss covering three
// holes and one drop leave 9 - 3 - 1 - 3 = 2. A hole that counts under two kinds is subtracted
// twice, so the result can fall below the real number.
int BattleField::getAllNullGridNum() const {
    return HOLES - getEnemyNum() - DropOutMgr::getInstance()->getDropOutGridNum() -
           SunProp::getPropGridNum() - getPropNum() - getAttachBossNum();
}

bool BattleField::isHoleFree(int index) const {
    const Grid* hole = grid(index);
    // The range test comes before the pointer is used, because grid() answers an index such as -1
    // with the partner's cell, which may be null.
    return index >= 0 && index < HOLES && !hole->getPersion() && !hole->getAttachBoss() &&
           !DropOutMgr::getInstance()->haveDropOutByGrid(index) && !SunProp::havePropByGrid(index);
}

bool BattleField::isSkyCellFree(int index) const {
    const Grude* cell = grude(index);
    return cell && !cell->getPersion() && !cell->getAttachBoss();
}

int BattleField::randCreateEnemyGridIndex() const {
    const int free = getAllNullGridNum();
    if (free <= 0) return -1;
    // Draws a rank from 1 to the number of free holes; the loop then returns the hole with that
    // rank, which gives each free hole its turn without redrawing.
    const int wanted = static_cast<int>(lrand48() % free) + 1;
    int met = 0;
    for (int i = 0; i < HOLES; ++i) {
        if (isHoleFree(i) && ++met == wanted) return i;
    }
    // Reached when the loop meets fewer free holes than the subtraction promised.
    return -1;
}

int BattleField::randCreateEnemyGrudeIndex(int lane) const {
    // Lane 2 with a draw of 3 gives cell 2 + 5 × 3 = 17. There is one draw per call, so a taken
    // slot yields -1 even if the lane has other free slots.
    const int cell = lane + LANES * static_cast<int>(lrand48() % LANES);
    return isSkyCellFree(cell) ? cell : -1;
}
