// The skill catalogue and the item-to-skill binding: conversions, duplicates, lookups.
#include "core/SkillMgr.h"
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Loads a small skill table, with id 2 in it twice, and binds items 1200 and 1500 to skills.
class Skills : public ProgressWorld {
protected:
    void SetUp() override {
        ProgressWorld::SetUp();
        writeScript("skillTable.lua", R"(
skillTable = {
  { id = 1, name = "tap", hurtValue = 3, hurtPercent = 12.5, defensePercent = 50, attackRange = 2,
    buffType = 4, destIsGrid = 1, onceHurtValuepercent = 12.5, onceHurtRate = 0.5, continueSumTime = 3 },
  { id = 2, destIsGrid = 2 },
  { id = 3 },
  { id = 2, name = "later", destIsGrid = 0 },
}
)");
        writeScript("itemSkillTable.lua",
                    "itemSkillTable = { { itemID = 1200, skillID = 1 }, { itemID = 1500, skillID = 3 } }");
        // Reads both tables, so both scripts have to be written first.
        SkillMgr::getInstance()->parseLua();
    }
};

}  // namespace

TEST_F(Skills, PercentsAreStoredAsFractionsAndTheTickShareIsCutFirst) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->hurtPercent, 0.125f);
    EXPECT_FLOAT_EQ(skill->defensePercent, 0.5f);
    // This percent loses its decimals before the division: 12.5 becomes 12, then 0.12. hurtPercent
    // starts from the same 12.5 and keeps them, giving 0.125.
    EXPECT_FLOAT_EQ(skill->onceHurtValuepercent, 0.12f);
    EXPECT_EQ(skill->attackRange, E_SkillRange_Column);
    EXPECT_FLOAT_EQ(skill->onceHurtRate, 0.5f);
}

TEST_F(Skills, OnlyOneMeansAimedAtACell) {
    struct Case {
        int id;
        bool destIsGrid;
    };
    // Row 3 has no destIsGrid at all, so a missing field must read as false.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(c.id)->destIsGrid, c.destIsGrid) << c.id;
    }
}

TEST_F(Skills, TheLaterOfTwoRowsWithOneIdIsFound) {
    // The first row with id 2 has no name, so "later" can only come from the last row.
    EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(2)->name, "later");
}

TEST_F(Skills, LookupsOfWhatTheTablesLack) {
    EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(77), nullptr);
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1200), 1);
    // The coat is in the item table but has no row in the binding table; -1 stands for no skill.
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1300), -1);  // an item without a skill
}

// The new scripts share no skill id or item id with the old ones, so anything left from the first
// read would be found by the old ids.
TEST_F(Skills, ReadingAgainReplacesBothMaps) {
    writeScript("skillTable.lua", "skillTable = { { id = 9 } }");
    writeScript("itemSkillTable.lua", "itemSkillTable = { { itemID = 1300, skillID = 9 } }");
    SkillMgr::getInstance()->parseLua();
    EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(1), nullptr);
    EXPECT_NE(SkillMgr::getInstance()->getSkillItem(9), nullptr);
    // 1200 was bound to skill 1 by the set-up; -1 shows that the old binding went too, and not
    // just the skill.
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1200), -1);
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1300), 9);
}
