// The desktop games service's boards: the ten best scores of each leaderboard id, kept in a
// text file ("board score" a line) so they outlast the run. Achievements are kept alike, as the
// last percent reported for each id.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

class LocalLeaderboard {
public:
    static constexpr size_t kScoresKept = 10;

    // Reads what the file holds (none when it does not exist).
    explicit LocalLeaderboard(std::string path);

    // Saves at once.
    void submit(int board, int score);
    // Best first.
    std::vector<int> scores(int board) const;
    // The best score of the board, 0 when it has none.
    int best(int board) const;

    void setAchievement(int achievement, int percent);
    const std::map<int, int>& achievements() const { return m_achievements; }

    // "Board 0:\n  1. 900\n  2. 450" and so on; "No scores yet." for an empty board.
    std::string describe(int board) const;
    std::string describeAchievements() const;

private:
    void save() const;

    std::string m_path;
    std::map<int, std::vector<int>> m_scores;
    std::map<int, int> m_achievements;
};

}  // namespace host
