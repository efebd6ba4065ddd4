// Stack discipline of table handles: what each handle takes, shares and gives back, and the
// boxes shown when a value is not a table.
#include "test_lua_capture.h"

namespace {

// Row 2 is a plain number and row 3 has neither drops nor boss, which gives the tests a row of the
// wrong type and one with missing fields.
const char* const kTables = R"(
rows = {
    { id = 1, drops = { 10, 20, 30 }, boss = { id = 6001 } },
    7,
    { id = 3 },
}
count = 5
)";

class LuaHandles : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        ASSERT_TRUE(run(kTables));
        lua_pushinteger(L, 99);  // something below the handles that must survive them
        // The height includes the 99, so each live handle shows as exactly one slot above m_top.
        m_top = lua_gettop(L);
    }

    int m_top = 0;
};

// The inner block destroys drops, row and rows in that order. Each one is the top slot when it is
// released, so no other handle's slot moves.
TEST_F(LuaHandles, NestedReadInReverseOrderLeavesTheStackAsItWas) {
    {
        ELuna::LuaTable rows(L, "rows");
        ASSERT_TRUE(rows.isValid());
        EXPECT_EQ(rows.size(), 3);
        ELuna::LuaTable row = rows.get<ELuna::LuaTable>(1);
        ELuna::LuaTable drops = row.get<ELuna::LuaTable>("drops");
        ASSERT_EQ(drops.size(), 3);
        EXPECT_EQ(drops.get<int>(3), 30);
        // The boss handle is a temporary that gives its slot back at the end of the statement,
        // which is why the next line counts three slots and not four.
        EXPECT_EQ(row.get<ELuna::LuaTable>("boss").get<int>("id"), 6001);
        EXPECT_EQ(lua_gettop(L), m_top + 3);
    }
    EXPECT_EQ(lua_gettop(L), m_top);
    EXPECT_EQ(lua_tointeger(L, -1), 99);
    EXPECT_TRUE(boxTexts().empty());
}

// The three tables sit at m_top + 1, + 2 and + 3. Once the lowest is removed, the slot that row
// remembers holds the drops table and the slot of drops is past the top. Finding some table in its
// slot is therefore not enough for a handle to be valid; it must be its own table.
TEST_F(LuaHandles, ReleasingInCreationOrderLeavesTablesBehind) {
    ELuna::LuaTable rows(L, "rows");
    ELuna::LuaTable row = rows.get<ELuna::LuaTable>(1);
    ELuna::LuaTable drops = row.get<ELuna::LuaTable>("drops");

    rows.releaseRef();  // removes its slot: row and drops slide down and lose their tables
    EXPECT_EQ(lua_gettop(L), m_top + 2);
    EXPECT_FALSE(row.isValid());
    EXPECT_FALSE(drops.isValid());
    EXPECT_EQ(drops.get<int>(1), 0);  // an invalid handle reads nil
    EXPECT_EQ(lua_gettop(L), m_top + 2);

    row.releaseRef();
    drops.releaseRef();
    // Neither removed a slot that was not its own, so two tables stay and 99 is untouched.
    EXPECT_EQ(lua_gettop(L), m_top + 2);
    EXPECT_EQ(lua_tointeger(L, m_top), 99);
    // The two tables left over have no handle to free them, so the test clears them itself.
    lua_settop(L, m_top);
}

// A default handle takes no slot, and assigning to it adds a share in the same slot. When the
// inner block ends two shares go, but the table stays because rows still holds one.
TEST_F(LuaHandles, CopiesShareOneCountAndTheLastOneReleases) {
    ELuna::LuaTable rows(L, "rows");
    {
        ELuna::LuaTable copy = rows;
        ELuna::LuaTable assigned;
        assigned = copy;
        EXPECT_EQ(assigned.stackIndex(), rows.stackIndex());
    }
    EXPECT_EQ(lua_gettop(L), m_top + 1);
    EXPECT_TRUE(rows.isValid());
    rows.releaseRef();
    EXPECT_EQ(lua_gettop(L), m_top);
    rows.releaseRef();  // a second release has no share left to give
    EXPECT_EQ(lua_gettop(L), m_top);
}

// The old table of row must be released by the assignment itself, since no other handle refers to
// it. Only the slot of rows is left.
TEST_F(LuaHandles, AssigningOverAHandleReleasesWhatItHeld) {
    ELuna::LuaTable rows(L, "rows");
    ELuna::LuaTable row = rows.get<ELuna::LuaTable>(3);
    row = ELuna::LuaTable();
    EXPECT_EQ(lua_gettop(L), m_top + 1);
    EXPECT_TRUE(rows.isValid());
}

TEST_F(LuaHandles, AGlobalThatIsNotATableShowsItsNameAndStaysUnset) {
    const char* const names[] = {"count", "nothing"};
    for (const char* name : names) {
        engine::headless::clearRecordedMessageBoxes();
        ELuna::LuaTable table(L, name);
        EXPECT_FALSE(table.isValid());
        EXPECT_EQ(table.size(), 0);
        EXPECT_EQ(table.get<int>("id"), 0);
        // Exactly one box is expected, so the constructor reports the problem once and the later
        // size() and get() calls on the invalid handle add nothing.
        EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(name) + " is not a lua table!\n"});
        EXPECT_EQ(lua_gettop(L), m_top);
    }
}

TEST_F(LuaHandles, ARowThatIsNotATableShowsTwoBoxesAndReadsDefaults) {
    ELuna::LuaTable rows(L, "rows");
    // This is the slot just above rows, where a fetched row would be pushed. The first box names
    // the key that was asked for and the second names this position.
    const int absolute = lua_gettop(L) + 1;
    const struct {
        const char* what;
        // Lambdas without captures convert to this pointer, so one list can mix integer and string
        // keys.
        ELuna::LuaTable (*take)(const ELuna::LuaTable&);
        std::string firstBox;
    } cases[] = {
        {"number row", [](const ELuna::LuaTable& t) { return t.get<ELuna::LuaTable>(2); },
         "stack pos 2 is not a lua table!\n"},
        {"missing row", [](const ELuna::LuaTable& t) { return t.get<ELuna::LuaTable>(9); },
         "stack pos 9 is not a lua table!\n"},
        {"missing key", [](const ELuna::LuaTable& t) { return t.get<ELuna::LuaTable>("thing"); },
         "stack pos thing is not a lua table!\n"},
    };
    for (const auto& c : cases) {
        engine::headless::clearRecordedMessageBoxes();
        ELuna::LuaTable row = c.take(rows);
        EXPECT_FALSE(row.isValid()) << c.what;
        EXPECT_EQ(row.get<int>("id"), 0) << c.what;
        EXPECT_EQ(row.get<ELuna::LuaTable>("drops").size(), 0) << c.what;
        const std::vector<std::string> boxes = boxTexts();
        // The nested read of "drops" from an invalid row can add boxes of its own, so only the
        // first two are checked and the total is a minimum.
        ASSERT_GE(boxes.size(), 2u) << c.what;
        EXPECT_EQ(boxes[0], c.firstBox) << c.what;
        EXPECT_EQ(boxes[1], "stack pos " + std::to_string(absolute) + " is not a lua table!\n") << c.what;
        EXPECT_EQ(lua_gettop(L), m_top + 1) << c.what;
    }
}

TEST_F(LuaHandles, AStackIndexOutsideTheStackIsNotATable) {
    const int top = lua_gettop(L);
    // Index 0 is never a slot, the next two lie just past either end, and -1 is a real slot
    // holding the number 99. LUA_GLOBALSINDEX does name a table, but it is a pseudo-index and not
    // a stack position. Each of the five shows one box.
    const int indices[] = {0, top + 1, -(top + 1), -1, LUA_GLOBALSINDEX};
    for (int index : indices) {
        ELuna::LuaTable table(L, index);
        EXPECT_FALSE(table.isValid()) << index;
    }
    EXPECT_EQ(boxTexts().size(), 5u);
    EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaHandles, ANegativeIndexBecomesAbsolute) {
    lua_newtable(L);
    lua_pushinteger(L, 1);
    // With the integer on top, -2 means m_top + 1. The handle has to keep the absolute form,
    // because -2 would name another slot after the next push or pop.
    ELuna::LuaTable table(L, -2);
    EXPECT_TRUE(table.isValid());
    EXPECT_EQ(table.stackIndex(), m_top + 1);
    // The integer goes first, so the table is the top slot when its handle is destroyed.
    lua_pop(L, 1);
}

}  // namespace
