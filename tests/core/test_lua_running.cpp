// Running chunks: load errors, run errors with their trace, hostile chunks, and the release of
// native wrappers when a state closes.
#include <random>

#include "test_lua_capture.h"

namespace {

class LuaRunning : public LuaTest {};

// Lua compiles the whole chunk before running any of it, so the bad second line also keeps the
// valid first line from setting early. The 5 stands for a caller's value that must stay on the
// stack.
TEST_F(LuaRunning, ALoadErrorIsLoggedAndRunsNothing) {
    lua_pushinteger(L, 5);
    EXPECT_FALSE(run("early = 1\nthis is not lua", "broken.lua"));
    EXPECT_TRUE(logged("dofile error: [string \"broken.lua\"]:2:"))
        << (m_log.lines().empty() ? "" : m_log.lines()[0]);
    EXPECT_EQ(lua_gettop(L), 1);
    lua_getglobal(L, "early");
    EXPECT_TRUE(lua_isnil(L, -1));
}

TEST_F(LuaRunning, ARunErrorKeepsEarlierGlobalsAndLogsTheTrace) {
    const char* const chunk =
        "before = { 1 }\n"
        "local function explode()\n"
        "  error('bad row')\n"
        "end\n"
        "explode()\n"
        "after = { 2 }\n";
    // The leading @ makes Lua print the name as a file, "rows.lua:3:", where a plain name prints
    // as [string "..."].
    EXPECT_FALSE(run(chunk, "@rows.lua"));
    EXPECT_EQ(lua_gettop(L), 0);

    EXPECT_TRUE(logged("error : rows.lua:3: bad row"));
    // Level 0 is the handler itself.
    const std::vector<std::string> expected = {
        "\tstack[0] -> line -1 : unknown[[C] : line -1]",
        "\tstack[1] -> line -1 : error()[[C] : line -1]",
        "\tstack[2] -> line 3 : explode()[rows.lua : line 2]",
        "\tstack[3] -> line 5 : unknown[rows.lua : line 0]",
    };
    ASSERT_EQ(m_log.lines().size(), 1 + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(m_log.lines()[i + 1], expected[i]);

    // A failed run is not rolled back: before keeps its table, and only the assignment after the
    // error is missing.
    EXPECT_EQ(ELuna::LuaTable(L, "before").size(), 1);
    engine::headless::clearRecordedMessageBoxes();
    EXPECT_FALSE(ELuna::LuaTable(L, "after").isValid());
}

// Level 0 stops error() from putting a position in front of the message, and Lua adds one only to
// strings anyway. A number converts to text, so 42 prints as it is; the other values have no text
// form and are named by their type.
TEST_F(LuaRunning, ErrorValuesOfAnyTypeAreLoggedAsText) {
    const struct {
        const char* raise;
        const char* line;
    } cases[] = {
        {"error(42, 0)", "error : 42"},
        {"error({}, 0)", "error : (error object is a table value)"},
        {"error(nil)", "error : (error object is a nil value)"},
        {"error(true)", "error : (error object is a boolean value)"},
        {"error(print)", "error : (error object is a function value)"},
        {"error(coroutine.create(print))", "error : (error object is a thread value)"},
    };
    for (const auto& c : cases) {
        // Without this, the first line checked below would still be the one from the previous
        // case.
        m_log.clear();
        EXPECT_FALSE(run(c.raise));
        ASSERT_FALSE(m_log.lines().empty()) << c.raise;
        EXPECT_EQ(m_log.lines()[0], c.line);
        EXPECT_EQ(lua_gettop(L), 0) << c.raise;
    }
}

TEST_F(LuaRunning, PrecompiledChunksAreRefused) {
    ASSERT_TRUE(run("dumped = string.dump(function() injected = true end)"));
    lua_getglobal(L, "dumped");
    size_t size = 0;
    const char* bytes = lua_tolstring(L, -1, &size);
    // Bytecode contains zero bytes, so it is copied by length. The copy must come before the pop,
    // after which Lua no longer promises to keep the string.
    const std::string bytecode(bytes, size);
    lua_pop(L, 1);

    EXPECT_FALSE(ELuna::doData(L, bytecode.data(), bytecode.size(), "dumped"));
    EXPECT_TRUE(logged("dofile error: "));
    lua_getglobal(L, "injected");
    EXPECT_TRUE(lua_isnil(L, -1));
}

// A null pointer with size 0 is accepted as an empty chunk, which is valid Lua and counts as a
// success.
TEST_F(LuaRunning, AnEmptyChunkRunsAndDefinesNothing) {
    EXPECT_TRUE(ELuna::doData(L, nullptr, 0, "empty"));
    EXPECT_TRUE(m_log.lines().empty());
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaRunning, RunawayRecursionIsTracedWithoutCrashing) {
    // The "1 +" matters: a bare "return deeper(n + 1)" would be a tail call, which reuses its
    // frame and would loop forever instead of overflowing the stack.
    EXPECT_FALSE(run("local function deeper(n) return 1 + deeper(n + 1) end deeper(1)"));
    EXPECT_TRUE(logged("error : "));
    EXPECT_GT(m_log.lines().size(), 100u);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaRunning, RandomAndTruncatedChunksNeverUpsetTheState) {
    const std::string valid =
        "levelTable = { { id = 1, enemyNumRate = { 25, 50, 25 }, boss = { id = 6001, outTime = 30.5 } },\n"
        "  { id = 2, name = \"two\", thing = { { id = 1100, rate = 12.5 } } } }\n"
        "local function f(t) return #t end f(levelTable)\n";
    // The fixed seed and the plain modulo give the same chunks on every run and platform, so a
    // failure can be repeated.
    std::mt19937 random(20261226);
    std::vector<std::string> chunks;
    // Every prefix is tried, from the empty chunk to the complete text, which cuts the script in
    // the middle of names, strings and tables.
    for (size_t length = 0; length <= valid.size(); ++length) chunks.push_back(valid.substr(0, length));
    for (int i = 0; i < 300; ++i) {
        std::string chunk(random() % 200, '\0');
        for (char& c : chunk) c = static_cast<char>(random() % 256);
        if (i % 3 == 0 && !chunk.empty()) chunk[0] = '\x1b';  // looks like a precompiled chunk
        chunks.push_back(chunk);
        // Changing one byte keeps the chunk close to valid, so it gets further through the loader
        // than random bytes do, and may even run.
        std::string mutated = valid;
        mutated[random() % mutated.size()] = static_cast<char>(random() % 256);
        chunks.push_back(mutated);
    }

    lua_pushinteger(L, 7);
    for (const std::string& chunk : chunks) {
        // The result is ignored because a chunk may succeed or fail. What counts is that the 7
        // pushed above stays the only stack entry.
        ELuna::doData(L, chunk.data(), chunk.size(), "fuzz");
        ASSERT_EQ(lua_gettop(L), 1);
        {
            // Whatever the chunk left behind reads without tripping anything.
            ELuna::LuaTable table(L, "levelTable");
            // All chunks share one state, so levelTable lasts until a later chunk replaces it,
            // possibly with rows or fields of another type.
            for (int i = 1; i <= table.size(); ++i) {
                ELuna::LuaTable row = table.get<ELuna::LuaTable>(i);
                row.get<int>("id");
                row.get<char*>("name");
                row.get<ELuna::LuaTable>("boss").get<float>("outTime");
            }
        }
        ASSERT_EQ(lua_gettop(L), 1);
    }
    EXPECT_EQ(lua_tointeger(L, 1), 7);
}

// The count lives in the test and is held by reference, so it can still be read after the wrapper
// is deleted.
class CountedWrapper : public ELuna::GenericFunction {
public:
    explicit CountedWrapper(int& deleted) : m_deleted(deleted) {}
    ~CountedWrapper() override { ++m_deleted; }

private:
    int& m_deleted;
};

class CountedMethod : public ELuna::GenericMethod {
public:
    explicit CountedMethod(int& deleted) : m_deleted(deleted) {}
    ~CountedMethod() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST(LuaStates, ClosingAStateFreesEveryRegisteredWrapper) {
    int deleted = 0;
    lua_State* L = ELuna::openLua();
    // After the push the list owns the wrapper, and the test never deletes it. The lists are
    // static and outlive the state, so closing must also empty them or they would keep pointers to
    // deleted objects. Two functions and one method make three deletions.
    ELuna::CPPGarbage::m_CPPFunctions.push_back(new CountedWrapper(deleted));
    ELuna::CPPGarbage::m_CPPFunctions.push_back(new CountedWrapper(deleted));
    ELuna::CPPGarbage::m_CPPMethods.push_back(new CountedMethod(deleted));
    ELuna::closeLua(L);
    EXPECT_EQ(deleted, 3);
    EXPECT_TRUE(ELuna::CPPGarbage::m_CPPFunctions.empty());
    EXPECT_TRUE(ELuna::CPPGarbage::m_CPPMethods.empty());
}

TEST(LuaStates, OpenedStatesHaveTheStandardAndDebugLibraries) {
    lua_State* L = ELuna::openLua();
    for (const char* library : {"string", "table", "math", "io", "os", "debug", "coroutine", "package"}) {
        lua_getglobal(L, library);
        EXPECT_TRUE(lua_istable(L, -1)) << library;
        lua_pop(L, 1);
    }
    ELuna::closeLua(L);
}

// A collection can run a script's finalizer inside any call that allocates, a getter's key
// push among them; the finalizer's error must stay inside Lua.
TEST_F(LuaRunning, AFailingFinalizerDuringAReadIsLoggedAndTheReadGoesOn) {
    // In Lua 5.1 only userdata run __gc, so the garbage is made with newproxy. The finalizers stay
    // quiet until armed is set, which lets the set-up finish even if some are collected early. The
    // two collector settings make cycles follow each other at once and in large steps.
    const char* const chunk =
        "armed = false\n"
        "row = { hp = 7, name = 'slime', speed = 2.5 }\n"
        "for i = 1, 200 do\n"
        "  local p = newproxy(true)\n"
        "  getmetatable(p).__gc = function() if armed then error('finalizer failed') end end\n"
        "end\n"
        "collectgarbage('setpause', 0)\n"
        "collectgarbage('setstepmul', 100000)\n"
        "armed = true\n";
    ASSERT_TRUE(run(chunk));
    ELuna::LuaTable row(L, "row");
    ASSERT_TRUE(row.isValid());
    const int top = lua_gettop(L);
    int wrong = 0;
    for (int i = 0; i < 2000; ++i) {
        // A key Lua has not seen must be allocated as a new string, and that gives the collector a
        // chance to run in the middle of the read.
        const std::string key = "unset" + std::to_string(i);  // a fresh string for Lua each time
        if (row.get<int>(key.c_str()) != 0 || row.get<int>("hp") != 7 || row.get<char*>("name") != "slime")
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(lua_gettop(L), top);
    // This proves that at least one finalizer did fail during the test; otherwise the correct
    // reads above would show nothing.
    EXPECT_TRUE(m_log.contains("finalizer failed"));
}

}  // namespace
