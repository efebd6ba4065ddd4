// Stack handles on Lua tables and their typed getters. All element access is raw, so a
// script's metatables are never consulted, and whatever allocates (pushing a key) runs
// protected, so a failing finalizer that a collection step runs there is only logged.
#include "core/LuaTable.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include <lua.hpp>

#include "core/ELuna.h"
#include "engine/MessageBox.h"

namespace ELuna {
namespace {

const char* const kCaption = "ELuna error";

void showBox(const std::string& message) {
    engine::MessageBox(message.c_str(), kCaption);
}

std::string formatted(const char* format, int value) {
    char text[64];
    snprintf(text, sizeof text, format, value);
    return text;
}

std::string formatted(const char* format, const char* value) {
    const int length = snprintf(nullptr, 0, format, value);
    std::string text(length > 0 ? length : 0, '\0');
    snprintf(&text[0], text.size() + 1, format, value);
    return text;
}

// Numbers outside int's range (or NaN) would make the cast undefined; they saturate instead.
int truncatedInt(lua_Number number) {
    if (std::isnan(number)) return 0;
    const lua_Number truncated = std::trunc(number);
    if (truncated >= static_cast<lua_Number>(INT_MAX)) return INT_MAX;
    if (truncated <= static_cast<lua_Number>(INT_MIN)) return INT_MIN;
    return static_cast<int>(truncated);
}

float singlePrecision(lua_Number number) {
    if (number > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (number < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(number);
}

// The converters read the value on top of the stack and pop it.
int popInt(lua_State* L) {
    const int value = lua_isnumber(L, -1) ? truncatedInt(lua_tonumber(L, -1)) : 0;
    lua_pop(L, 1);
    return value;
}

float popFloat(lua_State* L) {
    const float value = lua_isnumber(L, -1) ? singlePrecision(lua_tonumber(L, -1)) : 0.0f;
    lua_pop(L, 1);
    return value;
}

// A number is written out here as Lua would write it: Lua's own conversion allocates a string.
std::string popText(lua_State* L) {
    std::string value;
    const int type = lua_type(L, -1);
    if (type == LUA_TSTRING) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        value.assign(text, length);
    } else if (type == LUA_TNUMBER) {
        char text[LUAI_MAXNUMBER2STR];
        snprintf(text, sizeof text, LUA_NUMBER_FMT, lua_tonumber(L, -1));
        value = text;
    }
    lua_pop(L, 1);
    return value;
}

// Pushes t[key] for the table at `index`. A raw lookup raises only when a collection step runs
// a finalizer that fails; that finalizer is done with, so the lookup is tried again. Nil when
// it keeps failing.
void pushField(lua_State* L, int index, const char* key) {
    constexpr int ATTEMPTS = 1000;
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    for (int attempt = 1;; ++attempt) {
        const bool found = ELuna::callProtected(L, index, 1, [key](lua_State* L) {
            lua_pushstring(L, key);
            lua_rawget(L, 1);
        });
        if (found || attempt == ATTEMPTS) return;
        lua_pop(L, 1);
    }
}

bool popBool(lua_State* L) {
    const bool value = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return value;
}

}  // namespace

LuaTable::LuaTable(lua_State* L, const char* name) {
    pushField(L, LUA_GLOBALSINDEX, name);
    if (lua_istable(L, -1)) {
        m_index = lua_gettop(L);
        m_refCount = new int(1);
        m_luaTable = lua_topointer(L, -1);
        m_L = L;
        return;
    }
    showBox(formatted("%s is not a lua table!\n", name));
    lua_pop(L, 1);
}

LuaTable::LuaTable(lua_State* L, int index) {
    const int top = lua_gettop(L);
    const int absolute = index < 0 ? top + index + 1 : index;
    // Slots outside 1..top (and pseudo-indices) are never a table this handle could own.
    if (absolute >= 1 && absolute <= top && lua_istable(L, absolute)) {
        m_index = absolute;
        m_refCount = new int(1);
        m_luaTable = lua_topointer(L, absolute);
        m_L = L;
        return;
    }
    showBox(formatted("stack pos %d is not a lua table!\n", absolute));
}

LuaTable::LuaTable(const LuaTable& other)
    : m_index(other.m_index), m_refCount(other.m_refCount), m_luaTable(other.m_luaTable), m_L(other.m_L) {
    if (m_refCount) ++*m_refCount;
}

LuaTable& LuaTable::operator=(const LuaTable& other) {
    if (this == &other) return *this;
    if (other.m_refCount) ++*other.m_refCount;
    release(true);
    m_index = other.m_index;
    m_refCount = other.m_refCount;
    m_luaTable = other.m_luaTable;
    m_L = other.m_L;
    return *this;
}

LuaTable::~LuaTable() {
    release(true);
}

void LuaTable::releaseRef() {
    release(false);
}

void LuaTable::release(bool clearAll) {
    if (m_refCount) {
        if (--*m_refCount == 0) {
            if (isValid()) lua_remove(m_L, m_index);
            delete m_refCount;
        }
        m_refCount = nullptr;
    }
    if (clearAll) {
        m_luaTable = nullptr;
        m_L = nullptr;
    }
}

bool LuaTable::isValid() const {
    if (!m_luaTable || !m_L) return false;
    if (m_index < 1 || m_index > lua_gettop(m_L)) return false;
    return lua_topointer(m_L, m_index) == m_luaTable;
}

int LuaTable::size() const {
    return isValid() ? static_cast<int>(lua_objlen(m_L, m_index)) : 0;
}

bool LuaTable::pushElement(int position) const {
    if (!m_L) return false;
    if (isValid()) {
        lua_rawgeti(m_L, m_index, position);
    } else {
        lua_pushnil(m_L);
    }
    return true;
}

bool LuaTable::pushElement(const char* key) const {
    if (!m_L) return false;
    if (isValid()) {
        pushField(m_L, m_index, key);
    } else {
        lua_pushnil(m_L);
    }
    return true;
}

LuaTable LuaTable::takeSubTable(const std::string& notTableMessage) const {
    if (!lua_istable(m_L, -1)) showBox(notTableMessage);
    LuaTable table(m_L, -1);
    if (!table.isValid()) lua_pop(m_L, 1);
    return table;
}

template <>
float LuaTable::get<float>(int position) const {
    return pushElement(position) ? popFloat(m_L) : 0.0f;
}

template <>
int LuaTable::get<int>(int position) const {
    return pushElement(position) ? popInt(m_L) : 0;
}

template <>
LuaTable LuaTable::get<LuaTable>(int position) const {
    const std::string message = formatted("stack pos %d is not a lua table!\n", position);
    if (!pushElement(position)) {
        // No state to read from: the same boxes as for a missing element, no slot to name.
        showBox(message);
        showBox(formatted("stack pos %d is not a lua table!\n", 0));
        return LuaTable();
    }
    return takeSubTable(message);
}

template <>
int LuaTable::get<int>(const char* key) const {
    return pushElement(key) ? popInt(m_L) : 0;
}

template <>
std::string LuaTable::get<char*>(const char* key) const {
    return pushElement(key) ? popText(m_L) : std::string();
}

template <>
float LuaTable::get<float>(const char* key) const {
    return pushElement(key) ? popFloat(m_L) : 0.0f;
}

template <>
bool LuaTable::get<bool>(const char* key) const {
    return pushElement(key) ? popBool(m_L) : false;
}

template <>
LuaTable LuaTable::get<LuaTable>(const char* key) const {
    const std::string message = formatted("stack pos %s is not a lua table!\n", key);
    if (!pushElement(key)) {
        showBox(message);
        showBox(formatted("stack pos %d is not a lua table!\n", 0));
        return LuaTable();
    }
    return takeSubTable(message);
}

}  // namespace ELuna
