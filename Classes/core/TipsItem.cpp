// The talk lists of a tips row by number.
#include "core/TipsItem.h"

#include "tools/Check.h"

namespace {

using TalkList = std::vector<TipsTalk> TipsItem::*;

// Entry n - 1 points at list n, so the order must stay one to twelve; an entry left out would
// become a null member pointer.
constexpr TalkList kTalkLists[TipsItem::kTalkListCount] = {
    &TipsItem::talk_one,  &TipsItem::talk_two, &TipsItem::talk_three,  &TipsItem::talk_four,
    &TipsItem::talk_five, &TipsItem::talk_six, &TipsItem::talk_seven,  &TipsItem::talk_eight,
    &TipsItem::talk_nine, &TipsItem::talk_ten, &TipsItem::talk_eleven, &TipsItem::talk_twelve,
};

}  // namespace

const std::vector<TipsTalk>& TipsItem::talk(int n) const {
    GAME_ASSERT(n >= 1 && n <= kTalkListCount);
    // Lists count from 1 and the table from 0: talk(1) reads entry 0, talk_one.
    return this->*kTalkLists[n - 1];
}

std::vector<TipsTalk>& TipsItem::talk(int n) {
    GAME_ASSERT(n >= 1 && n <= kTalkListCount);
    return this->*kTalkLists[n - 1];
}
