// The configuration record: the player's base attributes and starting equipment, the game's
// limits, and the music and button sound file names (played from "sound/").
#pragma once

#include <string>

struct GameConfig {
    // "playerBase"
    int attack = 0;
    int hp = 0;
    int defense = 0;
    int weapon = 0;
    int clothes = 0;
    int hat = 0;
    int jewel = 0;
    int wing = 0;

    // "gameBase"
    int energyMax = 0;
    int camboMax = 0;          // keys that start a fever
    int camboTimeMax = 0;      // combo window, whole seconds
    int superTimeMax = 0;      // fever duration, whole seconds
    int gameLevelMax = 0;      // kept as read; nothing uses it
    int gameLevelUpLimit = 0;  // levels per map theme

    // "sound"
    std::string bgSound_gaming;
    std::string bgSound_pause;
    std::string commonButton;
    std::string closeButton;
    std::string skillButton;
};
