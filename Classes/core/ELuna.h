// The small binding layer over the Lua 5.1 interface that runs the design-data scripts.
// Nothing of the game is bound into Lua: the scripts only define global tables, which readers
// take apart through ELuna::LuaTable. Load errors, run errors and their call traces go to the
// engine log, one line per message.
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <vector>

#include "core/LuaTable.h"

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

// Runs work(L) in protected mode, so that an error raised inside it, a script's failing
// finalizer run by a collection step among them, is logged instead of unwinding through the
// game. Every call into Lua that can raise (any that allocates: pushing a string, converting a
// number to text, running a chunk) goes through here. When `argument` is a stack index, its
// value is work's slot 1. What work pushes is adjusted to `results` values
// and pushed for the caller; on an error they are nils. Returns false on an error.
template <typename Work>
bool callProtected(lua_State* L, int argument, int results, Work&& work);

// Message handler of doData: logs the error value as text (any type), then the call trace.
int error_log(lua_State* L);
// Logs one line per call level from `level` upward.
void traceStack(lua_State* L, int level);

namespace detail {
struct ProtectedWork {
    virtual void run(lua_State* L) = 0;

protected:
    ~ProtectedWork() = default;
};
bool callProtected(lua_State* L, int argument, int results, ProtectedWork& work);
// Pushes a closure of `function`, made once per state and kept in the registry, so that pushing
// it again allocates nothing and so cannot raise. False (nothing pushed) when it cannot be made.
bool pushStoredFunction(lua_State* L, lua_CFunction function);
}  // namespace detail

template <typename Work>
bool callProtected(lua_State* L, int argument, int results, Work&& work) {
    struct Adapter final : detail::ProtectedWork {
        explicit Adapter(Work& w) : work(w) {}
        void run(lua_State* L) override { work(L); }
        Work& work;
    } adapter(work);
    return detail::callProtected(L, argument, results, adapter);
}

}  // namespace ELuna
