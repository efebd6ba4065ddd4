// The finished state of one shown mission; id -1 means no mission in that place.
#pragma once

struct MissionFeedBack {
    int id = -1;
    bool finished = false;
};
