// A reference-counted handle on a Lua table that sits in one slot of an interpreter's stack.
// Copies share one count; when the last copy goes, the slot is removed from the stack (the
// slots above move down), but only if the slot still holds the same table. Handles must
// therefore be released in the reverse order of their creation, which C++ scopes give for free.
// Getters push the element, convert it and pop it again; get<LuaTable> leaves the sub-table on
// the stack for the handle it returns.
#pragma once

#include <string>
#include <type_traits>

struct lua_State;

namespace ELuna {

class LuaTable;

// get<char*> hands out a copy of the text: a number converted to text is not anchored anywhere
// once it is popped, so a pointer to it could be collected under the caller.
template <typename T>
using LuaTableValue = std::conditional_t<std::is_same_v<T, char*>, std::string, T>;

class LuaTable {
public:
    // Unset: no state, not valid, size 0, every getter reads defaults.
    LuaTable() = default;
    // Pushes the global `name`; takes the top slot when it is a table, otherwise shows
    // "<name> is not a lua table!" (caption "ELuna error"), pops it and stays unset.
    LuaTable(lua_State* L, const char* name);
    // Takes the slot at `index` (negative counts from the top) when it holds a table, otherwise
    // shows "stack pos <absolute index> is not a lua table!" and stays unset; pushes nothing.
    LuaTable(lua_State* L, int index);

    LuaTable(const LuaTable& other);
    LuaTable& operator=(const LuaTable& other);
    ~LuaTable();

    // Gives up this handle's share of the count (removing the slot when it was the last share),
    // keeping the state and identity.
    void releaseRef();

    // True when the handle's slot still holds the table it was made on.
    bool isValid() const;
    // The table's length operator (rows 1..n of a sequence); 0 when not valid.
    int size() const;

    int stackIndex() const { return m_index; }

    // By 1-based position: float, int, LuaTable.
    template <typename T>
    LuaTableValue<T> get(int position) const;
    // By key: int, char* (as std::string), float, bool, LuaTable.
    template <typename T>
    LuaTableValue<T> get(const char* key) const;

private:
    void release(bool clearAll);
    // Pushes the element (nil when the handle is not valid but has a state); false without a state.
    bool pushElement(int position) const;
    bool pushElement(const char* key) const;
    // Turns the value on top of the stack into a handle, or shows the boxes and pops it.
    LuaTable takeSubTable(const std::string& notTableMessage) const;

    int m_index = 0;
    int* m_refCount = nullptr;
    const void* m_luaTable = nullptr;
    lua_State* m_L = nullptr;
};

template <>
float LuaTable::get<float>(int position) const;
template <>
int LuaTable::get<int>(int position) const;
template <>
LuaTable LuaTable::get<LuaTable>(int position) const;

template <>
int LuaTable::get<int>(const char* key) const;
template <>
std::string LuaTable::get<char*>(const char* key) const;
template <>
float LuaTable::get<float>(const char* key) const;
template <>
bool LuaTable::get<bool>(const char* key) const;
template <>
LuaTable LuaTable::get<LuaTable>(const char* key) const;

}  // namespace ELuna
