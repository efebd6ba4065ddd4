// The monster, fever-box, effect and partner tables.
#include "test_tables_fixture.h"

namespace {

// Parses the scripts for monsters, fever boxes, effects and partners and checks the rows by id.
// Unlike the level rows, these are found by the id in the row and not by position, so much here is
// about repeated and unknown ids. Fever boxes end up in the monster table beside the real
// monsters, which is why their tests run the full parseLua(). The getters treat an unknown id
// differently: a monster gives null, an effect gives an empty entry, and a partner gives the first
// row.
class MonsterTables : public TablesTest {};

TEST_F(MonsterTables, MonsterRowReadsItsFieldsAndParallelDropLists) {
    useFixtureSet("basic");
    GameMgr::parseMonsterLua();

    const _EnemyAttrItem* imp = GameMgr::getEnemyAttrItem(1001);
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(imp->id, 1001);
    EXPECT_EQ(imp->isFlay, 0);
    EXPECT_EQ(imp->type, 10);
    EXPECT_EQ(imp->name, "小怪");
    EXPECT_EQ(imp->Englishname, "Imp");
    EXPECT_EQ(imp->animName, "imp");
    EXPECT_EQ(imp->describe, "A small imp");
    EXPECT_FLOAT_EQ(imp->startTime, 0.5f);
    EXPECT_FLOAT_EQ(imp->firstAttackWaitTime, 1.5f);
    EXPECT_FLOAT_EQ(imp->longDeadTime, 2.0f);
    EXPECT_FLOAT_EQ(imp->scale, 0.8f);
    EXPECT_EQ(imp->attack, 12);
    EXPECT_EQ(imp->defense, 3);
    EXPECT_EQ(imp->hp, 150);
    EXPECT_FLOAT_EQ(imp->attackRate, 0.25f);
    EXPECT_EQ(imp->energy, 5);
    EXPECT_EQ(imp->leave, 2) << "2.9 seconds truncated";
    EXPECT_EQ(imp->soleEffect, "spark");
    EXPECT_EQ(imp->commonSkill, 20001);
    EXPECT_EQ(imp->specialSkill, 20002);
    EXPECT_FLOAT_EQ(imp->specialSkillRate, 12.5f);
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so 1100 has
    // the rate 20 and 800 has 5.5.
    EXPECT_EQ(imp->dropIds, (std::vector<int>{1100, 800}));
    EXPECT_EQ(imp->dropRates, (std::vector<float>{20.0f, 5.5f}));

    const _EnemyAttrItem* bat = GameMgr::getEnemyAttrItem(2001);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->isFlay, 1);
    EXPECT_EQ(bat->describe, "");
    EXPECT_TRUE(bat->dropIds.empty());

    // Level 1 of the same fixture set lists 1002 among its enemies, but there is no monster row
    // for it. Code that spawns from a level row has to expect null.
    EXPECT_EQ(GameMgr::getEnemyAttrItem(1002), nullptr);
}

TEST_F(MonsterTables, LeaveIsTruncatedTowardZeroAndHeldInRange) {
    writeScript("Lua/monsterTable.lua", R"(
monsterTable = {
    {id = 1, leave = 2.9}, {id = 2, leave = -2.9}, {id = 3, leave = "4.5"},
    {id = 4, leave = 1e30}, {id = 5, leave = 0/0}, {id = 6},
})");
    GameMgr::parseMonsterLua();
    // Truncation goes toward zero, so -2.9 gives -2 and not -3. The text "4.5" is converted first
    // and gives 4. 1e30 does not fit into an int and is held at the largest one, 0/0 is not a
    // number and gives 0, and a missing field gives 0 as well.
    const struct { int id, leave; } cases[] = {{1, 2}, {2, -2}, {3, 4}, {4, 2147483647}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        ASSERT_NE(GameMgr::getEnemyAttrItem(c.id), nullptr) << c.id;
        EXPECT_EQ(GameMgr::getEnemyAttrItem(c.id)->leave, c.leave) << c.id;
    }
}

TEST_F(MonsterTables, ALaterRowWithTheSameIdReplacesTheEarlierOneWhole) {
    writeScript("Lua/monsterTable.lua", R"(
monsterTable = {
    {id = 7, name = "first", hp = 10, thing = {{id = 1, rate = 5}, {id = 2, rate = 6}}},
    {id = 7, hp = 20},
})");
    GameMgr::parseMonsterLua();
    const _EnemyAttrItem* monster = GameMgr::getEnemyAttrItem(7);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->hp, 20);
    // The second row has no name. An empty one here, and not "first", shows that the rows are not
    // merged field by field.
    EXPECT_EQ(monster->name, "");
    EXPECT_TRUE(monster->dropIds.empty()) << "a row without \"thing\" never drops";
    EXPECT_TRUE(monster->dropRates.empty());
}

TEST_F(MonsterTables, FeverBoxesAreSyntheticMonsterRowsWithOneDropEach) {
    useFixtureSet("basic");
    GameMgr::parseLua();

    const struct {
        int row, boxId;
        const char* model;
        int dropId;
        float rate;
    } boxes[] = {
        {1, 5001, "box_wood", 1001, 50}, {2, 5002, "box_iron", 1002, 30}, {3, 5003, "box_gold", 1003, 100}};
    // Checks the boxes twice with a full parse in between. If a parse added to existing drops, the
    // second round would find {1001, 1001} for box 5001 in place of {1001}.
    for (int read = 1; read <= 2; ++read) {
        for (const auto& b : boxes) {
            // Takes the row number in the fever table, counted from 1, and returns the box id that
            // the monster lookup below needs.
            EXPECT_EQ(GameMgr::getFeverBoxId(b.row), b.boxId);
            const _EnemyAttrItem* box = GameMgr::getEnemyAttrItem(b.boxId);
            ASSERT_NE(box, nullptr) << b.boxId;
            EXPECT_EQ(box->id, b.boxId);
            EXPECT_EQ(box->isFlay, 0);
            EXPECT_EQ(box->type, 5);
            EXPECT_EQ(box->animName, b.model);
            EXPECT_EQ(box->name, "");
            EXPECT_FLOAT_EQ(box->scale, 1.0f);
            // The values from here to commonSkill are the same for every box, as are type and
            // scale above. Only the id, the model and the drop differ from row to row.
            EXPECT_EQ(box->hp, 1);
            EXPECT_EQ(box->attack, 0);
            EXPECT_EQ(box->leave, 100000);
            EXPECT_EQ(box->commonSkill, 0);
            EXPECT_EQ(box->dropIds, std::vector<int>{b.dropId}) << "read " << read;
            EXPECT_EQ(box->dropRates, std::vector<float>{b.rate}) << "read " << read;
        }
        GameMgr::parseLua();  // a new battle reads everything again
    }
    // A third parse ran at the end of the loop, so three ids and not more show that this list is
    // replaced too.
    EXPECT_EQ(GameMgr::getFeverBoxIds(), (std::vector<int>{5001, 5002, 5003}));

    // Spawning asks by row number; rows the fever table does not have give no box.
    EXPECT_EQ(GameMgr::getFeverBoxId(0), 0);
    EXPECT_EQ(GameMgr::getFeverBoxId(4), 0);
}

TEST_F(MonsterTables, AFeverBoxWithAMonsterIdReplacesThatMonster) {
    useFixtureSet("basic");
    writeScript("Lua/feverTable.lua",
                R"(feverTable = {{boxId = 1001, modelID = "box", dropID = 9, rate = 1}})");
    GameMgr::parseLua();

    const _EnemyAttrItem* replaced = GameMgr::getEnemyAttrItem(1001);
    ASSERT_NE(replaced, nullptr);
    // Type 5 marks the box; the monster with this id had type 10. The box wins, so its rows are
    // put in place over those of the monster script.
    EXPECT_EQ(replaced->type, 5);
    // The monster was called "Imp" in English. The empty text shows that nothing of it is left in
    // the row.
    EXPECT_EQ(replaced->Englishname, "");
    EXPECT_EQ(replaced->dropIds, std::vector<int>{9});
    // Only the row with the shared id is affected; the other monsters stay.
    EXPECT_NE(GameMgr::getEnemyAttrItem(2001), nullptr);
}

TEST_F(MonsterTables, EffectStepsReadTruthFlagsAndWholeNumberOffsets) {
    useFixtureSet("basic");
    GameMgr::parseEffectLua();

    const EffectItem& effect = GameMgr::getEffectItem(10001);
    EXPECT_EQ(effect.id, 10001);
    ASSERT_EQ(effect.hurtTimes.size(), 3u);
    EXPECT_FLOAT_EQ(effect.hurtTimes[0].time, 0.25f);
    EXPECT_TRUE(effect.hurtTimes[0].play);
    EXPECT_FALSE(effect.hurtTimes[1].play);
    EXPECT_FALSE(effect.hurtTimes[2].play) << "missing play";

    ASSERT_EQ(effect.actions.size(), 1u);
    const EffectAction& step = effect.actions[0];
    EXPECT_EQ(step.name, "slash");
    EXPECT_EQ(step.type, 1);
    EXPECT_FLOAT_EQ(step.offsetX, 1.5f);
    EXPECT_FLOAT_EQ(step.offsetY, 2.0f) << "read as an int";
    // The flags follow Lua's own rule, where only nil and false count as false. A script that
    // writes 0 to switch a flag off therefore switches it on.
    EXPECT_TRUE(step.flipX) << "the number 0 counts as true";
    EXPECT_FALSE(step.flipY);
    EXPECT_FLOAT_EQ(step.scale, 1.25f);
    EXPECT_FLOAT_EQ(step.delayPlay, 0.1f);
    EXPECT_FLOAT_EQ(step.speed, 2.0f);
    EXPECT_EQ(step.loop, 1);
    EXPECT_FLOAT_EQ(step.sumTime, 1.0f) << "read as an int";
    EXPECT_TRUE(step.atGridPlay);
    EXPECT_TRUE(step.atGridLayer) << "any text counts as true";
    EXPECT_FALSE(step.speedUp) << "nil";
    EXPECT_EQ(step.sound, "hit.mp3");

    // An effect may have hurt times without any action, so the two lists can differ in length.
    const EffectItem& second = GameMgr::getEffectItem(10002);
    EXPECT_EQ(second.hurtTimes.size(), 1u);
    EXPECT_TRUE(second.actions.empty());
}

TEST_F(MonsterTables, ALaterEffectRowWithTheSameSkillIdReplacesTheEarlierOne) {
    writeScript("Lua/effect.lua", R"(
effectTable = {
    {skillId = 5, hurtTime = {{time = 1}, {time = 2}}, action = {{name = "a"}, {name = "b"}}},
    {skillId = 5, hurtTime = {{time = 3, play = true}}, action = {}},
})");
    GameMgr::parseEffectLua();
    const EffectItem& effect = GameMgr::getEffectItem(5);
    // The first row has two hurt times and the second has one. Joined rows would give three, so 1
    // means that the later row stands alone. Its empty action list removes "a" and "b" in the same
    // way.
    ASSERT_EQ(effect.hurtTimes.size(), 1u);
    EXPECT_FLOAT_EQ(effect.hurtTimes[0].time, 3.0f);
    EXPECT_TRUE(effect.hurtTimes[0].play);
    EXPECT_TRUE(effect.actions.empty());
}

TEST_F(MonsterTables, AnUnknownSkillGetsOneEmptyEffectThatStays) {
    useFixtureSet("basic");
    GameMgr::parseEffectLua();

    EffectItem& unknown = GameMgr::getEffectItem(424242);
    // The new entry does not take on the number it was asked for. An id of 0 is how a caller can
    // tell it from a row that was read.
    EXPECT_EQ(unknown.id, 0);
    EXPECT_TRUE(unknown.hurtTimes.empty());
    EXPECT_TRUE(unknown.actions.empty());
    // Compares addresses, not contents: the first request created the entry and the second must
    // find that same one.
    EXPECT_EQ(&GameMgr::getEffectItem(424242), &unknown) << "asking again gives the same entry";
    EXPECT_EQ(GameMgr::getEffectItem(10001).actions.size(), 1u);

    GameMgr::parseEffectLua();
    // Looks the entry up again, because the reference from before need not hold after a new parse.
    EXPECT_TRUE(GameMgr::getEffectItem(424242).actions.empty());
}

TEST_F(MonsterTables, PartnerRowsInScriptOrderWithTheFirstRowAsFallback) {
    useFixtureSet("basic");
    GameMgr::parsePartnerLua();

    const PartnerAttrItem* second = GameMgr::getPartnerAttrItem(3100);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 3100);
    EXPECT_EQ(second->attack, 55);
    EXPECT_EQ(second->skillId, 30002);
    EXPECT_EQ(second->name, "乙");
    EXPECT_EQ(second->animName, "buddy_b");
    EXPECT_FLOAT_EQ(second->scale, 1.1f);
    EXPECT_FLOAT_EQ(second->nextAttackWaitTime, 3.0f);

    // 3000 is the first row of the fixture, and the pointer is kept so that the fallback below can
    // be compared with it.
    const PartnerAttrItem* first = GameMgr::getPartnerAttrItem(3000);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->offsetX, -12.5f);
    EXPECT_FLOAT_EQ(first->offsetY, 8.0f);
    EXPECT_EQ(GameMgr::getPartnerAttrItem(9999), first) << "an unknown id falls back to the first row";

    writeScript("Lua/PartnerTable.lua", "PartnerTable = {}");
    GameMgr::parsePartnerLua();
    // The fallback needs a first row. With an empty table even an id that was known before gives
    // null, so callers still have to check the pointer.
    EXPECT_EQ(GameMgr::getPartnerAttrItem(3000), nullptr);
}

}  // namespace
