// One row of the mission table. missiontype is kind × 100 + sub-value; the sub-value names a
// monster kind, a buddy or a boss level for the kinds that need one.
#pragma once

#include <string>

struct MissionTableDate {
    int id = -1;  // -1: no mission
    int missiontype = 0;
    int content = 0;  // target: done when the progress value reaches it
    int reward = 0;
    std::string chinese;
    std::string english;
    std::string rewardtype;  // "coin", "exp" or "chip"

    int kind() const { return missiontype / 100; }
    int subValue() const { return missiontype % 100; }
};
