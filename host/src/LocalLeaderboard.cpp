// Local best-score lists.
#include "host/LocalLeaderboard.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "engine/Log.h"

namespace host {

// Keeps a score list per board and a percentage per achievement in memory, backed by a plain text
// file. The constructor reads entries such as "score 3 1200" or "achievement 5 40" up to the first
// that does not parse, then sorts each list highest first and cuts it to kScoresKept. Later
// changes keep that order and length and rewrite the whole file, so the queries can take the front
// of a list as the best score.
LocalLeaderboard::LocalLeaderboard(std::string path) : m_path(std::move(path)) {
    std::ifstream file(m_path);
    std::string kind;
    int id = 0;
    int value = 0;
    while (file >> kind >> id >> value) {
        if (kind == "score") {
            m_scores[id].push_back(value);
        } else if (kind == "achievement") {
            // A repeated achievement id overwrites the earlier value, so its last entry in the
            // file wins.
            m_achievements[id] = value;
        }
    }
    for (auto& [board, list] : m_scores) {
        std::sort(list.begin(), list.end(), std::greater<int>());
        if (list.size() > kScoresKept) list.resize(kScoresKept);
    }
}

void LocalLeaderboard::submit(int board, int score) {
    std::vector<int>& list = m_scores[board];
    // Finds the first entry below the new score, so the list stays sorted and an equal score goes
    // after those already there: 50 into 90, 50, 20 gives 90, 50, 50, 20.
    list.insert(std::upper_bound(list.begin(), list.end(), score, std::greater<int>()), score);
    // Cutting after the insertion drops the lowest entry, which may be the new score itself.
    if (list.size() > kScoresKept) list.resize(kScoresKept);
    save();
}

std::vector<int> LocalLeaderboard::scores(int board) const {
    const auto found = m_scores.find(board);
    // An unknown board gives an empty list and is not added to the map.
    return found == m_scores.end() ? std::vector<int>() : found->second;
}

int LocalLeaderboard::best(int board) const {
    const std::vector<int> list = scores(board);
    return list.empty() ? 0 : list.front();
}

void LocalLeaderboard::setAchievement(int achievement, int percent) {
    m_achievements[achievement] = percent;
    save();
}

std::string LocalLeaderboard::describe(int board) const {
    const std::vector<int> list = scores(board);
    if (list.empty()) return "No scores yet.";
    std::ostringstream text;
    text << "Board " << board << ":";
    for (size_t i = 0; i < list.size(); ++i) text << "\n  " << i + 1 << ". " << list[i];
    return text.str();
}

std::string LocalLeaderboard::describeAchievements() const {
    if (m_achievements.empty()) return "No achievements yet.";
    std::ostringstream text;
    text << "Achievements:";
    for (const auto& [id, percent] : m_achievements) text << "\n  #" << id << ": " << percent << "%";
    return text.str();
}

void LocalLeaderboard::save() const {
    std::ofstream file(m_path, std::ios::trunc);
    // A failure is only logged; the change stays in memory, and the next save writes everything
    // again.
    if (!file) {
        engine::log("desktop games service: cannot write \"%s\"", m_path.c_str());
        return;
    }
    for (const auto& [board, list] : m_scores)
        for (int score : list) file << "score " << board << ' ' << score << '\n';
    for (const auto& [id, percent] : m_achievements) file << "achievement " << id << ' ' << percent << '\n';
}

}  // namespace host
