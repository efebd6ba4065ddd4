// The reading pattern every design-table reader follows: a fresh interpreter state for one
// script, found through the engine's file utilities and run plain or unscrambled, whose global
// tables are read row by row, then closed. A reader states only its script, its globals, its
// keys and its conversions:
//
//     std::vector<SkillItem> skills;
//     LuaScript script("Lua/skillTable.lua");
//     script.readRows("skillTable", skills, [](const ELuna::LuaTable& row, SkillItem& item) {
//         item.id = row.get<int>("id");
//         item.name = row.get<char*>("name");             // std::string copy
//         item.hurtPercent = row.get<float>("hurtPercent") * 0.01f;
//         ELuna::LuaTable hits = row.get<ELuna::LuaTable>("hurtTime");
//         item.hurtTimes.resize(hits.size());
//         for (int i = 1; i <= hits.size(); ++i) item.hurtTimes[i - 1] = hits.get<float>(i);
//     });                                                  // state closed with `script`
//
//     LuaScript config("Lua/config.lua");                  // key-value globals
//     ELuna::LuaTable base = config.global("playerBase");
//     gameConfig.attack = base.get<int>("attack");
//
// Handles are released when they go out of scope, so sub-tables taken inside a row callback are
// released before the row, and the row before the global: keep handles in local variables and
// never let one outlive a handle made before it. A row that is not a table shows the loader's
// two boxes and reaches the callback as an unset handle, whose getters read 0, 0.0, "", false.
// A missing or broken script shows "<global> is not a lua table!" and gives zero rows.
#pragma once

#include <vector>

#include "core/ELuna.h"

struct lua_State;

class LuaScript {
public:
    enum class Container {
        MaybeScrambled,  // scrambled behind the signature, or plain (every table under "Lua/")
        Plain,           // always run as plain text, never tested for the signature
    };

    // Opens a state and runs `assetName` from the engine's search paths (a missing file runs
    // nothing).
    explicit LuaScript(const char* assetName, Container container = Container::MaybeScrambled);
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    // A handle on the global table `name` (unset, after the box, when it is not a table).
    ELuna::LuaTable global(const char* name) const { return ELuna::LuaTable(m_L, name); }

    // Calls readRow(row, position) for each position 1..n of the global table; returns n.
    template <typename ReadRow>
    int forEachRow(const char* globalName, ReadRow&& readRow) const {
        ELuna::LuaTable table = global(globalName);
        const int rows = table.size();
        for (int position = 1; position <= rows; ++position) {
            ELuna::LuaTable row = table.get<ELuna::LuaTable>(position);
            readRow(static_cast<const ELuna::LuaTable&>(row), position);
        }
        return rows;
    }

    // Makes `records` as long as the global table (keeping the leading records, adding default
    // ones or cutting the tail) and calls readRow(row, records[position - 1]) for each row.
    // Records are filled in place: a reader that appends to a list inside a record clears it.
    template <typename Record, typename ReadRow>
    void readRows(const char* globalName, std::vector<Record>& records, ReadRow&& readRow) const {
        ELuna::LuaTable table = global(globalName);
        const int rows = table.size();
        records.resize(rows);
        for (int position = 1; position <= rows; ++position) {
            ELuna::LuaTable row = table.get<ELuna::LuaTable>(position);
            readRow(static_cast<const ELuna::LuaTable&>(row), records[position - 1]);
        }
    }

    lua_State* state() const { return m_L; }

private:
    lua_State* m_L;
};
