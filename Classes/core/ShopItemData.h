// One row of the shop table: what the shop offers, in both languages, at what price.
#pragma once

#include <string>

struct ShopItemData {
    struct Texts {
        std::string chinese;
        std::string english;
    };

    int No = 0;     // row number; price labels show only below 38
    int limit = 0;  // kept as read; nothing uses it
    int id = 0;     // item id in the item table
    Texts name;
    Texts Description;
    int price = 0;         // gold
    std::string position;  // sprite-frame name of the row's picture
};
