// The attack effect of one skill: the moments at which it hits and the visual steps it plays.
#pragma once

#include <string>
#include <vector>

// One hit moment, in seconds from the start of the effect.
struct HurtTime {
    float time = 0.0f;
    bool play = false;
};

// One visual step of an effect.
struct EffectAction {
    std::string name;
    int type = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;  // whole points
    bool flipX = false;
    bool flipY = false;
    float scale = 0.0f;
    float delayPlay = 0.0f;
    float speed = 0.0f;
    int loop = 0;
    float sumTime = 0.0f;  // whole seconds
    bool atGridPlay = false;
    bool atGridLayer = false;
    bool speedUp = false;
    std::string sound;
};

struct EffectItem {
    int id = 0;
    std::vector<HurtTime> hurtTimes;
    std::vector<EffectAction> actions;
};
