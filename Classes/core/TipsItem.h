// The story tips of one level: its name and texts and up to twelve talk lists, each a list of
// lines spoken by one talker in both languages. Row k of the tips table belongs to level k.
#pragma once

#include <string>
#include <vector>

// One line of a talk. The twelve talk lists share this form; only their script keys differ
// (list n reads "talkerID<n>", "chinese<n>", "english<n>").
struct TipsTalk {
    int talkerID = 0;
    std::string chinese;
    std::string english;
};

using TipsTalk_one = TipsTalk;
using TipsTalk_two = TipsTalk;
using TipsTalk_three = TipsTalk;
using TipsTalk_four = TipsTalk;
using TipsTalk_five = TipsTalk;
using TipsTalk_six = TipsTalk;
using TipsTalk_seven = TipsTalk;
using TipsTalk_eight = TipsTalk;
using TipsTalk_nine = TipsTalk;
using TipsTalk_ten = TipsTalk;
using TipsTalk_eleven = TipsTalk;
using TipsTalk_twelve = TipsTalk;

struct TipsItem {
    static constexpr int kTalkListCount = 12;

    int levelID = 0;
    std::string name;
    std::string chinese;
    std::string english;
    std::vector<TipsTalk_one> talk_one;
    std::vector<TipsTalk_two> talk_two;
    std::vector<TipsTalk_three> talk_three;
    std::vector<TipsTalk_four> talk_four;
    std::vector<TipsTalk_five> talk_five;
    std::vector<TipsTalk_six> talk_six;
    std::vector<TipsTalk_seven> talk_seven;
    std::vector<TipsTalk_eight> talk_eight;
    std::vector<TipsTalk_nine> talk_nine;
    std::vector<TipsTalk_ten> talk_ten;
    std::vector<TipsTalk_eleven> talk_eleven;
    std::vector<TipsTalk_twelve> talk_twelve;

    // The n-th talk list, n from 1 to 12 (the lists in the order above).
    const std::vector<TipsTalk>& talk(int n) const;
    std::vector<TipsTalk>& talk(int n);
};
