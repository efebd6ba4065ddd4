// The result tips' pictures.
#include "menus/BuyResult.h"

#include "core/Language.h"

// Chooses the tip picture by result and language. Both kinds of success share one picture, and
// BUY_RESULT_FAILED goes through the default with unknown values. The names returned are literals,
// so callers don't free them.
const char* buyResultTipFrame(int result) {
    const bool chinese = Language::getInstance()->isChinese();
    switch (result) {
        case BUY_RESULT_BOUGHT:
        case BUY_RESULT_STORE_PURCHASE:
            return chinese ? "buySucceed_bg_ch.png" : "buySucceed_bg_en.png";
        case BUY_RESULT_NOT_ENOUGH_GOLD:
            return chinese ? "noEnoughMoney_bg_ch.png" : "noEnoughMoney_bg_en.png";
        case BUY_RESULT_BUFF_RUNNING:
            return chinese ? "repeBuyWarn_ch.png" : "repeBuyWarn_en.png";
        default:
            return chinese ? "buyFail_ch.png" : "buyFail_en.png";
    }
}
