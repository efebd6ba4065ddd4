// The boss banner: a light and a banner that slides in and shakes, over the battle for 2 s,
// then fades. It pauses a running battle and resumes it when it goes (a battle held for its
// count-down stays held).
#pragma once

class BossTips {
public:
    static constexpr float SHOWN_SECONDS = 2.0f;
    static void drawBossTips();
};
