// What a level counted: kills by enemy id and drops by item id, one table per fight stage.
#pragma once

#include <map>

class LevelStatistics {
public:
    static constexpr int ALL_STAGES = 4;
    static constexpr int ALL_IDS = -1;

    void addKill(int stage, int enemyId);
    void addDrop(int stage, int thingId);
    // Sums over `stage` (ALL_STAGES: every one) and `id` (ALL_IDS: every one).
    int kills(int stage, int id) const { return sum(m_kills, stage, id); }
    int drops(int stage, int id) const { return sum(m_drops, stage, id); }

private:
    static constexpr int STAGES = 4;
    static int sum(const std::map<int, int> (&tables)[STAGES], int stage, int id);

    std::map<int, int> m_kills[STAGES];
    std::map<int, int> m_drops[STAGES];
};
