// One product of the phone's store as the store described it.
#pragma once

#include <string>

struct RechargeProduct {
    std::string productId;
    std::string title;
    std::string description;
    // The store's price text, shown as it comes.
    std::string price;
    bool valid = false;  // true when filled
};
