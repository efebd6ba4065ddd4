// One row of the level table: how a level is won, how long it lasts, which monsters rise out
// of the holes and fly along the sky lanes and how often, and the texts and pictures the map
// table adds to it. Rows are indexed by position; `id` is only what the script wrote.
#pragma once

#include <string>
#include <vector>

// A text that the design tables carry in both languages.
struct BilingualText {
    std::string chinese;
    std::string english;
};

struct GameLevelItem {
    int id = 0;

    // From the map table.
    BilingualText name;
    BilingualText describe;
    int winType = 0;
    int winFactor = 0;
    int winValue = 0;
    float gameOverTime = 0.0f;  // whole seconds
    int haveNewmonst = 0;
    int newEnemyId = 0;
    std::string MonstName;
    std::string LockMonstName;

    // From the level table.
    std::vector<float> enemyNumRate;
    std::vector<int> enemyId;
    std::vector<float> enemyRate;
    std::vector<bool> enemyRemember;
    int bossId = 0;
    float bossOutTime = 0.0f;
    int skybossId = 0;
    float skybossOutTime = 0.0f;
    float skyEnemyGapTime = 0.0f;
    float skyEnemySpeed = 0.0f;
    int skyEnemyRowPercent = 0;
    int skyEnemyAriseTime = 0;
    int skyEnemyDisappearTime = 0;
    int enemyAriseTime = 0;
    int enemyDisappearTime = 0;
    float enemyCreateDelayTime = 0.0f;
};
