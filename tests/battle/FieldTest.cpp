// The field: layout, range queries, counts and free holes.
#include <set>

#include "BattleTest.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "battle/scene/GameScene.h"

namespace {

// Arranges level 7 as an empty, stopped battle, so each test decides what stands on the cells.
class Field : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        startLevel(7);
        // A quiet field: nothing spawns while the test arranges it.
        battle()->setGameState(GameMgr::e_gameState_Stop);
        // Cleared after the stop: the other way round, the running level could put new monsters
        // into the emptied holes.
        battle()->clearEnemy();
        battle()->clearSkyEnemy();
        step(10);
    }

    // Keeps the order of the cells, so comparing the result also checks the order in which a query
    // returns them.
    std::vector<int> indices(const std::vector<Grid*>& cells) {
        std::vector<int> out;
        out.reserve(cells.size());
        for (Grid* cell : cells) out.push_back(cell->getGridIndex());
        return out;
    }
};

TEST_F(Field, HolesStandThreeByThreeWithTheirNudgesAndPerspective) {
    GameScene* scene = GameScene::getGameScene();
    const engine::Size size = scene->getFightLayer()->getContentSize();
    const engine::Size cell = scene->getGridSize();
    // Sideways shifts in hole order, row by row. Hole 2 is in row 0, column 2, so its x is half
    // the width plus one cell width minus 30. The last row is not shifted.
    const float nudges[9] = {40, 0, -30, 20, 0, -15, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        Grid* hole = battle()->getGrid(i);
        const int row = i / 3;
        const int column = i % 3;
        const float y = size.height / 2 + cell.height - row * cell.height;
        EXPECT_FLOAT_EQ(hole->getPositionX(), size.width / 2 - cell.width + column * cell.width + nudges[i])
            << i;
        EXPECT_FLOAT_EQ(hole->getPositionY(), y) << i;
        EXPECT_FLOAT_EQ(hole->getScale(), GameMgr::getScale(y)) << i;
    }
    EXPECT_FLOAT_EQ(battle()->getGrid(10)->getPositionX(), size.width / 2);
    EXPECT_FLOAT_EQ(battle()->getGrid(9)->getPositionX(), size.width / 2 - cell.width);
    EXPECT_FLOAT_EQ(battle()->getGrude(13)->getPositionX(), size.width * 0.7f);
    // The scale shrinks with height, from 1.0 at y = 100 to 0.6 at y = 1024, so holes further up
    // look further away.
    EXPECT_FLOAT_EQ(GameMgr::getScale(100), 1.0f);
    EXPECT_FLOAT_EQ(GameMgr::getScale(1024), 0.6f);
}

TEST_F(Field, RangeQueriesPickTheirCellsInOrder) {
    putEnemy(3, 3100);
    putEnemy(5, 3100)->setVisible(false);
    putEnemy(8, 3100);
    struct Case {
        int index, range, type;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {4, 4, 6, {4, 1, 3, 5, 7}},
        {0, 4, 6, {0, 1, 3}},
        {8, 4, 6, {8, 5, 7}},
        {5, 1, 2, {3}},  // row 1: the hidden monster on 5 is not a target
        {-1, 0, 2, {3, 8}},
        {3, 5, 2, {}},
        {2, 2, 6, {2, 5, 8}},
        {10, 3, 2, {10}},
        {9, 0, 2, {9}},
        // An attack without a target hole reaches every visible monster whatever its range,
        // and never reads outside the holes.
        {-1, 1, 2, {3, 8}},
        {-1, 2, 2, {3, 8}},
        {-1, 4, 2, {3, 8}},
        {42, 4, 2, {3, 8}},
        // The whole field needs no target: every visible monster, or every hole for any content.
        {-1, 3, 2, {3, 8}},
        {-1, 3, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {4, 3, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {4, 3, 0, {0, 1, 2, 4, 6, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(indices(battle()->getGrids(c.index, c.range, c.type)), c.expected)
            << c.index << " " << c.range << " " << c.type;
    }
    EXPECT_TRUE(battle()->getGrude(7, 1, 2).empty());
    EXPECT_EQ(battle()->getGrid(-1), battle()->getGrid(9));
    EXPECT_EQ(battle()->getGrude(25), nullptr);
}

TEST_F(Field, DropsSunPropsAndBossesTakeHolesOutOfTheFreeOnes) {
    DropOutMgr::getInstance()->addDropOut(2, 1104);
    DropOutMgr::getInstance()->addDropOut(5, 1104);
    DropOutMgr::getInstance()->addDropOut(5, 1100);
    SunProp::addSunProp(7);
    // Nine holes less 2, 5 and 7 leave six. The two drops on hole 5 take it out once.
    EXPECT_EQ(battle()->getAllNullGridNum(), 6);
    std::set<int> drawn;
    // With six free holes and even draws, 300 tries make it practically certain that each turns
    // up, so the exact set can be compared.
    for (int i = 0; i < 300; ++i) drawn.insert(battle()->randCreateEnemyGridIndex());
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 3, 4, 6, 8}));

    putEnemy(0, 3100);
    EXPECT_EQ(battle()->getEnemyNum(), 1);
    EXPECT_EQ(battle()->getAllNullGridNum(), 5);
}

TEST_F(Field, SkyWavesUseEachLaneOnceWhateverTheRowSays) {
    // SetUp stopped the battle, so it is set running again before waves are created.
    battle()->setGameState(GameMgr::e_gameState_Ing);
    battle()->setIsHaveSkyEnemy(true);
    // Edits the loaded level row in place, so the next wave reads the new percentage.
    auto* row = const_cast<GameLevelItem*>(GameMgr::getGameLevelItem());
    for (int percent : {0, 19, 100, 500}) {
        row->skyEnemyRowPercent = percent;
        for (int wave = 0; wave < 20; ++wave) {
            // Without clearing first, flyers from the last wave would be counted again and look
            // like shared lanes.
            battle()->clearSkyEnemy();
            battle()->createSkyEnemy();
            std::set<int> lanes;
            int flyers = 0;
            for (int cell = 0; cell < 25; ++cell) {
                if (!battle()->getGrude(cell)->getPersion()) continue;
                ++flyers;
                // A lane is the cell index modulo 5, so cells 3 and 8 share lane 3. The insert
                // reports false for a lane already taken.
                EXPECT_TRUE(lanes.insert(cell % 5).second) << percent;
            }
            // Percentages under 40 allow one flyer at most. At 500 the limit is still five, one
            // for each lane.
            EXPECT_LE(flyers, percent < 40 ? 1 : 5) << percent;
        }
    }
}

}  // namespace
