// What a purchase came to, as the shop's result tip shows it.
#pragma once

enum BuyResult {
    BUY_RESULT_BOUGHT = 0,
    BUY_RESULT_NOT_ENOUGH_GOLD = 1,
    BUY_RESULT_BUFF_RUNNING = 2,
    BUY_RESULT_STORE_PURCHASE = 3,  // a coin pack paid
    BUY_RESULT_FAILED = 4,
};

// The tip's picture in the current language; anything but 0 to 3 is a failure.
const char* buyResultTipFrame(int result);
