/*
 * Loads the Lua help table into HelpItem records in table order and hands out a record's text in
 * one of two languages, cut to a byte limit.
 */
#include "menus/HelpTable.h"

#include "core/LuaScript.h"
#include "engine/Utf8.h"

std::vector<HelpItem> HelpTable::read() {
    std::vector<HelpItem> rows;
    LuaScript script("Lua/helpTable.lua");
    script.readRows("helpTable", rows, [](const ELuna::LuaTable& row, HelpItem& item) {
        // The number is read as a float, then truncated to int.
        item.page = static_cast<int>(row.get<float>("page"));
        item.name = row.get<char*>("name");
        item.chinese = row.get<char*>("chinese");
        item.english = row.get<char*>("english");
    });
    return rows;
}

std::string HelpTable::pageText(const HelpItem& item, bool chinese) {
    return engine::utf8::truncateBytes(chinese ? item.chinese : item.english, kMaxTextBytes);
}
