// The 36 cells of the battlefield and the questions asked of them: the nine holes (index =
// row × 3 + column, row 0 at the top), the partner's cell 9 and the hero's cell 10 below them,
// and the 25 sky cells in five lanes above the top edge (lane = index mod 5). The field holds a
// reference on every cell.
//
// A hole is free when it holds nothing, carries no drop and no sun prop, and no boss covers it;
// a sky cell when it holds nothing and the sky boss does not cover it. Indices outside the field
// are answered with nothing: no query reads past its cells.
#pragma once

#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}
class Grid;
class Grude;

class BattleField {
public:
    static constexpr int HOLES = 9;
    static constexpr int SKY_CELLS = 25;
    static constexpr int LANES = 5;
    static constexpr int PARTNER_CELL = 9;
    static constexpr int PLAYER_CELL = 10;
    static constexpr int SKY_BOSS_CELL = 2;  // the sky boss always stands here

    BattleField() = default;
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;
    ~BattleField();

    // Builds and places the cells on `fightLayer`, whose content size is the scene's, with
    // holes of `cellSize`.
    void initGrid(engine::Node* fightLayer, const engine::Size& cellSize);
    void initGrude(engine::Node* fightLayer, const engine::Size& cellSize);

    // 0-8 a hole, 10 the hero's cell, anything else the partner's (null before the build).
    Grid* grid(int index) const;
    // 0-24 a sky cell, else null.
    Grude* grude(int index) const;
    const std::vector<Grid*>& holes() const { return m_grids; }
    const std::vector<Grude*>& skyCells() const { return m_grudes; }

    // Holes (or cell 9 or 10 by their own number) by a skill's range and what they hold; a
    // hole index outside 0-8 is read as every hole holding a visible enemy.
    std::vector<Grid*> getGrids(int index, int range, int type) const;
    // Sky cells: range 0 the cell (-1: every one holding an enemy), range 3 every one holding
    // an enemy, anything else none.
    std::vector<Grude*> getGrude(int index, int range) const;

    int getEnemyNum() const;
    int getBossNum() const;
    int getPropNum() const;
    int getAttachBossNum() const;
    int getAllNullGridNum() const;
    bool isHoleFree(int index) const;
    bool isSkyCellFree(int index) const;
    // A random free hole, or -1.
    int randCreateEnemyGridIndex() const;
    // Slot (lrand48 mod 5) of `lane` when it is free, else -1.
    int randCreateEnemyGrudeIndex(int lane) const;

    static float getScale(float y);

private:
    void releaseGrids();
    void releaseGrudes();

    std::vector<Grid*> m_grids;
    std::vector<Grude*> m_grudes;
    Grid* m_playerGrid = nullptr;
    Grid* m_partnerGrid = nullptr;
};
