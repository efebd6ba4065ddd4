// Missions: a fixed sequence of goals from "Lua/missionTable.lua", of which the player sees a
// window of four, the first four unfinished ones from the stored start index
// ("mission_missionHaveFinished"). Progress lives in counters of the key-value store that the
// battle, the shop and the buddies keep; this manager only reads them, and keeps the finished
// flags ("mission_finished%d"), the window's start and the rewards.
#pragma once

#include <array>
#include <vector>

#include "core/MissionFeedBack.h"
#include "core/MissionTableDate.h"
#include "engine/Ref.h"

class MissionMgr : public engine::Ref {
public:
    static constexpr int WINDOW_SIZE = 4;
    using Window = std::array<int, WINDOW_SIZE>;

    static MissionMgr* getInstance();
    // Drops the singleton so that the next getInstance() starts afresh; the table stays.
    static void destroyInstance();
    // Forgets the table read, as a launch finds it (for tests; the game reads it once a run).
    static void clearTable();
    ~MissionMgr() override;

    static void parseMissionTableLua();
    static const std::vector<MissionTableDate>& getMissionDate() { return m_missionTableDate; }
    // A copy of the first row with the id, or the none record (id -1).
    static MissionTableDate getMissionDateByID(int id);

    // The stored finished flag (true once the reward was paid).
    bool chargeMissionHistory(int id) const;
    // Progress value ≥ content; with `save` the answer is also stored as the finished flag.
    bool chargeMissionIsFinished(int id, bool save = false) const;
    std::array<MissionFeedBack, WINDOW_SIZE> judgeMissionIsDown(const Window& ids) const;
    // The progress value the mission panel shows beside content.
    int getScheduleByID(int id) const;
    // Pays the mission's reward; experience is stored at once, as gold is.
    void missionReward(int id) const;

    // The four ids of the window, -1 where no unfinished mission is left; moves the stored start
    // to the first unfinished row.
    Window getCurrentMission();
    // Marks the mission finished; returns the id that enters the window, -1 when none is left.
    int checkCurrentMission(int id);

private:
    MissionMgr() = default;

    static std::vector<MissionTableDate> m_missionTableDate;
    static MissionMgr* m_instance;
};
