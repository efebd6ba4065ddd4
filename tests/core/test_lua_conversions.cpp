// What the typed getters make of each kind of value a script can hold.
#include <cmath>

#include "test_lua_capture.h"

namespace {

const char* const kRow = R"(
row = {
    int12 = 12, text12 = "12", pos = 3.9, neg = -3.9, yes = true, no = false, zero = 0,
    half = 3.5, sub = {}, big = 1e300, nan = 0/0, spaced = " 7 ", word = "abc",
    [1] = 12, [2] = "12", [3] = -3.9, [4] = "x",
}
)";

class LuaConversions : public LuaTest {
protected:
    // The base set-up runs first because run() and lua_gettop both work on L. The height is taken
    // after the script has run, so it is the level every test must return to.
    void SetUp() override {
        LuaTest::SetUp();
        ASSERT_TRUE(run(kRow));
        m_top = lua_gettop(L);
    }

    // The handles are locals of the test body and are gone by now, so any extra slot was left by a
    // getter or a handle. The box check means a failed conversion has to stay silent.
    void TearDown() override {
        EXPECT_EQ(lua_gettop(L), m_top) << "a getter left something on the stack";
        EXPECT_TRUE(boxTexts().empty());
        LuaTest::TearDown();
    }

    int m_top = 0;
};

// Both 3.9 and -3.9 lose their fraction toward zero, where flooring would turn -3.9 into -4. A
// boolean, a table, nil and a word all read as 0, while " 7 " is a number because Lua's text
// conversion accepts spaces around the digits. A plain C++ cast of nan or 1e300 to int is
// undefined, so the getter must settle those itself: 0 and INT_MAX.
TEST_F(LuaConversions, IntTruncatesTowardZeroAndReadsNumericText) {
    const ELuna::LuaTable row(L, "row");
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"int12", 12}, {"text12", 12}, {"pos", 3},         {"neg", -3},
                 {"yes", 0},    {"missing", 0}, {"sub", 0},         {"word", 0},
                 {"spaced", 7}, {"nan", 0},     {"big", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(row.get<int>(c.key), c.expected) << c.key;

    // Integer keys read the array entries, which hold the same kinds of value, and an absent index
    // such as 99 gives the same 0 as an absent name.
    EXPECT_EQ(row.get<int>(1), 12);
    EXPECT_EQ(row.get<int>(2), 12);
    EXPECT_EQ(row.get<int>(3), -3);
    EXPECT_EQ(row.get<int>(4), 0);
    EXPECT_EQ(row.get<int>(99), 0);
}

TEST_F(LuaConversions, FloatReadsNumbersAndNumericText) {
    const ELuna::LuaTable row(L, "row");
    const struct {
        const char* key;
        float expected;
    } cases[] = {{"int12", 12.0f}, {"text12", 12.0f}, {"pos", 3.9f}, {"neg", -3.9f},
                 {"yes", 0.0f},    {"missing", 0.0f}, {"word", 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(row.get<float>(c.key), c.expected) << c.key;
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it becomes
    // infinity here while the int getter stops at INT_MAX.
    EXPECT_TRUE(std::isinf(row.get<float>("big")));

    EXPECT_FLOAT_EQ(row.get<float>(2), 12.0f);
    EXPECT_FLOAT_EQ(row.get<float>(3), -3.9f);
    EXPECT_FLOAT_EQ(row.get<float>(4), 0.0f);
}

// In Lua only nil and false are false. A missing key reads as nil and so gives false, while 0 and
// an empty table give true.
TEST_F(LuaConversions, BoolIsLuaTruthinessSoZeroIsTrue) {
    const ELuna::LuaTable row(L, "row");
    const struct {
        const char* key;
        bool expected;
    } cases[] = {{"zero", true}, {"yes", true}, {"word", true},
                 {"sub", true},  {"no", false}, {"missing", false}};
    for (const auto& c : cases) EXPECT_EQ(row.get<bool>(c.key), c.expected) << c.key;
}

TEST_F(LuaConversions, TextOfStringsAndNumbersOnly) {
    const ELuna::LuaTable row(L, "row");
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {{"word", "abc"}, {"int12", "12"}, {"half", "3.5"}, {"neg", "-3.9"},
                 {"sub", ""},     {"yes", ""},     {"missing", ""}};
    for (const auto& c : cases) EXPECT_EQ(row.get<char*>(c.key), c.expected) << c.key;
}

// Adding 0.25 keeps each value a number with a fraction, so reading it as text has to create a new
// string, "1.25" for i = 1.
TEST_F(LuaConversions, TextOfANumberSurvivesCollection) {
    // A number turned into text has no home once popped; the copy must not depend on one.
    ASSERT_TRUE(run("numbers = {} for i = 1, 100 do numbers['k' .. i] = i + 0.25 end"));
    const ELuna::LuaTable numbers(L, "numbers");
    std::vector<std::string> texts;
    for (int i = 1; i <= 100; ++i) {
        texts.push_back(numbers.get<char*>(("k" + std::to_string(i)).c_str()));
        // A full collection after each read frees the string just made, and the texts are compared
        // only after all of them.
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(texts[i - 1], std::to_string(i) + ".25");
}

TEST_F(LuaConversions, MetatablesAreNeverConsulted) {
    // A raising __index must not escape outside a protected call (that would end the process).
    ASSERT_TRUE(
        run("trap = setmetatable({}, {__index = function() error('boom') end})"
            " setmetatable(_G, {__index = function() error('boom') end})"));
    const ELuna::LuaTable trap(L, "trap");
    // The key is absent, so an ordinary lookup would call the raising __index. Getting the default
    // shows that the read is raw, for names and for the integer key below.
    EXPECT_EQ(trap.get<int>("anything"), 0);
    EXPECT_EQ(trap.get<char*>("anything"), "");
    EXPECT_EQ(trap.get<float>(1), 0.0f);
}

}  // namespace
