// What one test reads and installs is gone for the next: the tables, the battle hooks and the
// level choice.
#include "FreshWorld.h"
#include "core/SkillMgr.h"
#include "test_progress_fixture.h"

using namespace progress_test;

// The ASSERT lines before the reset prove that each piece of state was really there, so the EXPECT
// lines after it cannot pass merely because the world was empty from the start.
TEST_F(ProgressWorld, AFreshWorldForgetsTablesHooksAndTheLevel) {
    writeScript("skillTable.lua", "skillTable = { { id = 1 } }");
    writeScript("itemSkillTable.lua", "itemSkillTable = { { itemID = 1200, skillID = 1 } }");
    writeScript("missionTable.lua", "missionTable = { { id = 5, missiontype = 1, content = 1 } }");
    SkillMgr::getInstance()->parseLua();
    MissionMgr::parseMissionTableLua();
    // The hook captures this fixture object. Left installed, it would hand a later test the
    // address of a battle that no longer exists.
    gameImport().runningBattle = [this] { return &m_battle; };
    // At 85 the row played is a drawn one and differs from the real level, so both getters are
    // checked after the reset.
    GameMgr::setGameLevel(85);
    ASSERT_NE(SkillMgr::getInstance()->getSkillItem(1), nullptr);
    ASSERT_EQ(GameMgr::getGameConfig().weapon, 1200);
    ASSERT_NE(PackageMgr::getThingItem(1200), nullptr);

    test_support::freshWorld();

    EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(1), nullptr);
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1200), -1);
    EXPECT_TRUE(MissionMgr::getMissionDate().empty());
    EXPECT_EQ(PackageMgr::getThingItem(1200), nullptr);
    EXPECT_EQ(GameMgr::getGameConfig().weapon, 0);
    EXPECT_EQ(runningBattle(), nullptr);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 1);
    EXPECT_EQ(GameMgr::getGameLevel(), 1);
}
