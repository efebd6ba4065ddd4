// Opening and closing interpreter states and running chunks under a traceback handler.
#include "core/ELuna.h"

#include <lua.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace ELuna {

std::vector<GenericFunction*> CPPGarbage::m_CPPFunctions;
std::vector<GenericMethod*> CPPGarbage::m_CPPMethods;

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
    lua_pushcfunction(L, error_log);
    const int handler = lua_gettop(L);
    bool ran = false;
    // Text only: a precompiled chunk is not checked by the loader and could corrupt memory.
    if (luaL_loadbufferx(L, size ? data : "", size, chunkName, "t") != 0) {
        engine::log("dofile error: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)");
    } else {
        ran = lua_pcall(L, 0, 0, handler) == 0;
    }
    lua_settop(L, handler - 1);
    return ran;
}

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
