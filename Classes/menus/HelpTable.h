// The help pages of "Lua/helpTable.lua", read afresh each time the help dialog opens, and the
// page text as the dialog shows it: at most 299 bytes, cut where a character ends so that a
// Chinese text never ends in half a character.
#pragma once

#include <string>
#include <vector>

// One row of the help table: its page number (kept; pages show in table order), the sprite
// frame of its picture and its text in both languages.
struct HelpItem {
    int page = 0;
    std::string name;
    std::string chinese;
    std::string english;
};

class HelpTable {
public:
    static constexpr size_t kMaxTextBytes = 299;

    // The rows in table order.
    static std::vector<HelpItem> read();
    static std::string pageText(const HelpItem& item, bool chinese);
};
