// Opening and closing interpreter states and running chunks under a traceback handler.
#include "core/ELuna.h"

#include <lua.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tools/Resets.h"

namespace ELuna {

namespace {

// Logs the error value on top of the stack and pops it. Only a string is read as text: turning
// a number into one would allocate, outside any protection.
void logError(lua_State* L) {
    engine::log("error : %s",
                lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(error object is not a string)");
    lua_pop(L, 1);
}

}  // namespace

std::vector<GenericFunction*> CPPGarbage::m_CPPFunctions;
std::vector<GenericMethod*> CPPGarbage::m_CPPMethods;
const ResetRegistration garbageReset("ELuna::CPPGarbage", ResetStage::Core, &CPPGarbage::release);

void CPPGarbage::release() {
    for (GenericFunction* function : m_CPPFunctions) delete function;
    m_CPPFunctions.clear();
    for (GenericMethod* method : m_CPPMethods) delete method;
    m_CPPMethods.clear();
}

lua_State* openLua() {
    lua_State* L = luaL_newstate();
    if (L) luaL_openlibs(L);  // the base and every standard library, debug included
    return L;
}

void closeLua(lua_State* L) {
    CPPGarbage::release();
    if (L) lua_close(L);
}

bool doData(lua_State* L, const char* data, size_t size, const char* chunkName) {
    if (!detail::pushStoredFunction(L, error_log)) return false;
    const int handler = lua_gettop(L);
    bool ran = false;
    // Text only: a precompiled chunk is not checked by the loader and could corrupt memory.
    // The loader runs protected itself.
    if (luaL_loadbufferx(L, size ? data : "", size, chunkName, "t") != 0) {
        engine::log("dofile error: %s",
                    lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(no message)");
    } else {
        ran = lua_pcall(L, 0, 0, handler) == 0;
    }
    lua_settop(L, handler - 1);
    return ran;
}

namespace detail {
namespace {

int trampoline(lua_State* L) {
    ProtectedWork* work = static_cast<ProtectedWork*>(lua_touserdata(L, 1));
    lua_remove(L, 1);
    const int argumentCount = lua_gettop(L);
    work->run(L);
    return lua_gettop(L) - argumentCount;
}

struct StoredFunction {
    lua_CFunction function;
};

// Keeps the function's closure in the registry under the function's address.
int storeFunction(lua_State* L) {
    const lua_CFunction function = static_cast<StoredFunction*>(lua_touserdata(L, 1))->function;
    lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
    lua_pushcfunction(L, function);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}

}  // namespace

bool pushStoredFunction(lua_State* L, lua_CFunction function) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (lua_isfunction(L, -1)) return true;
        lua_pop(L, 1);
        // Making the closure allocates, so that runs protected.
        StoredFunction stored{function};
        if (lua_cpcall(L, storeFunction, &stored) != 0) {
            logError(L);
            return false;
        }
    }
    return false;
}

bool callProtected(lua_State* L, int argument, int results, ProtectedWork& work) {
    if (argument < 0 && argument > LUA_REGISTRYINDEX) argument = lua_gettop(L) + argument + 1;
    bool ok = pushStoredFunction(L, trampoline);
    if (ok) {
        lua_pushlightuserdata(L, &work);
        if (argument != 0) lua_pushvalue(L, argument);
        ok = lua_pcall(L, argument != 0 ? 2 : 1, results, 0) == 0;
        if (!ok) logError(L);
    }
    if (!ok)
        for (int i = 0; i < results; ++i) lua_pushnil(L);
    return ok;
}

}  // namespace detail

bool doFile(lua_State* L, const char* fileName) {
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(fileName);
    return doData(L, reinterpret_cast<const char*>(data.getBytes()), data.getSize(), fileName);
}

int error_log(lua_State* L) {
    // error() takes any value; only strings and numbers have a text of their own.
    if (lua_isstring(L, 1)) {
        engine::log("error : %s", lua_tostring(L, 1));
    } else {
        engine::log("error : (error object is a %s value)", luaL_typename(L, 1));
    }
    traceStack(L, 0);
    return 0;
}

void traceStack(lua_State* L, int level) {
    // One level after another rather than by recursion: a runaway script can be thousands of
    // levels deep when it fails.
    lua_Debug ar;
    for (; lua_getstack(L, level, &ar); ++level) {
        lua_getinfo(L, "nSl", &ar);
        if (ar.name) {
            engine::log("\tstack[%d] -> line %d : %s()[%s : line %d]", level, ar.currentline, ar.name,
                        ar.short_src, ar.linedefined);
        } else {
            engine::log("\tstack[%d] -> line %d : unknown[%s : line %d]", level, ar.currentline, ar.short_src,
                        ar.linedefined);
        }
    }
}

}  // namespace ELuna
