// The small binding layer over the Lua 5.1 interface that runs the design-data scripts.
// Nothing of the game is bound into Lua: the scripts only define global tables, which readers
// take apart through ELuna::LuaTable. Load errors, run errors and their call traces go to the
// engine log, one line per message.
#pragma once

#include <cstddef>
#include <vector>

#include "core/LuaTable.h"

struct lua_State;

namespace ELuna {

// Wrappers of native functions and methods bound into Lua. The game binds nothing, so the
// lists stay empty; closing a state still frees whatever was registered.
class GenericFunction {
public:
    virtual ~GenericFunction() = default;
};

class GenericMethod {
public:
    virtual ~GenericMethod() = default;
};

class CPPGarbage {
public:
    static std::vector<GenericFunction*> m_CPPFunctions;
    static std::vector<GenericMethod*> m_CPPMethods;

    // Deletes every wrapper of both lists and empties them.
    static void release();
};

// A new state with the base, standard and debug libraries.
lua_State* openLua();
// CPPGarbage::release(), then closes the state.
void closeLua(lua_State* L);

// Loads `data` as one text chunk named `chunkName` and runs it under error_log. Binary chunks
// are refused like any other load error. Returns true when the chunk loaded and ran to its end.
// The stack is left as it was; globals the chunk defined stay.
bool doData(lua_State* L, const char* data, size_t size, const char* chunkName);
// Reads the whole file through the engine's file utilities and runs it as doData does, with the
// file name as chunk name. A missing file is an empty chunk.
bool doFile(lua_State* L, const char* fileName);

// Message handler of doData: logs the error value as text (any type), then the call trace.
int error_log(lua_State* L);
// Logs one line per call level from `level` upward.
void traceStack(lua_State* L, int level);

}  // namespace ELuna
