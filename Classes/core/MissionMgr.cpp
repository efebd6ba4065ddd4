// Mission table, progress tests, rewards and the window of four.
#include "core/MissionMgr.h"

#include <string>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/LuaScript.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "tools/Resets.h"

std::vector<MissionTableDate> MissionMgr::m_missionTableDate;
MissionMgr* MissionMgr::m_instance = nullptr;
const ResetRegistration instanceReset("MissionMgr", ResetStage::Core, [] {
    MissionMgr::destroyInstance();
    MissionMgr::clearTable();
});

namespace {

// The values must match what mission.kind() returns. isKnownKind() uses the first and last as its
// bounds, so a kind added after Kind_CollectStars needs that bound moved too.
enum MissionKind {
    Kind_AllGold = 0,
    Kind_BuyEquipment = 1,
    Kind_BuyBlood = 2,
    Kind_Fevers = 3,
    Kind_KillKind = 4,
    Kind_AllKills = 5,
    Kind_UseSkill = 6,
    Kind_BuddyCards = 7,
    Kind_ReachLevel = 8,
    Kind_BossLevel = 9,
    Kind_CollectStars = 10,
};

// Monster kinds and buddies (÷ 100) that kill and card missions may name.
bool isKindOrBuddy(int subValue) {
    // Callers multiply an accepted value by 100 to get the id, so 34 stands for 3400. The gaps at
    // 33, 37, 41 and 45 are refused.
    switch (subValue) {
        case 30:
        case 31:
        case 32:
        case 34:
        case 35:
        case 36:
        case 38:
        case 39:
        case 40:
        case 42:
        case 43:
        case 44:
        case 46:
        case 47:
        case 48:
            return true;
        default:
            return false;
    }
}

int storedGameLevel() {
    return SavedKeys::gameLevel.getOr(0);
}

// Stars of every stored level, whichever is being played: replaying an early level must not
// hide the stars of the levels after it. Computed always: the reset stores 0 under
// "mission_collectStars" and nothing writes it later, so reading the key would leave every
// star mission unfinishable.
int collectedStars() {
    return sumOfStored(SavedKeys::levelStar);
}

// The progress value a mission is judged with; `forDisplay` switches kinds 8 and 9 to what the
// panel shows.
int progressOf(const MissionTableDate& mission, bool forDisplay) {
    const int sub = mission.subValue();
    switch (mission.kind()) {
        case Kind_AllGold:
            return GameMgr::getAllGold();
        case Kind_BuyEquipment:
            return GameMgr::getBuyEquipmentNum();
        case Kind_BuyBlood:
            return SavedKeys::missionBuyBloodNum.get();
        case Kind_Fevers:
            return SavedKeys::missionFeverTimeNum.get();
        case Kind_KillKind:
            return isKindOrBuddy(sub) ? GameMgr::getEnemyKillNum(sub * 100) : 0;
        case Kind_AllKills:
            return GameMgr::getAllEnemyKillNum();
        case Kind_UseSkill:
            return SavedKeys::missionUseSkillNum.get();
        case Kind_BuddyCards:
            return isKindOrBuddy(sub) ? GameMgr::getBuddyNum(sub * 100) : 0;
        case Kind_ReachLevel:
            // The panel gets a yes or no, the judge gets the level itself. With content 20 and a
            // level of 25, the panel shows 1, while judging compares 25 with 20.
            if (forDisplay) return storedGameLevel() >= mission.content ? 1 : 0;
            return GameMgr::getGameLevelReal();
        case Kind_BossLevel: {
            if (!LevelRules::isMissionBossLevel(sub)) return 0;
            // The level reached is only a fallback for the panel: at stored level 35 with no
            // stored entry for boss 30, the panel shows 1 but judging sees 0.
            const int byLevel = forDisplay && storedGameLevel() >= sub ? 1 : 0;
            return SavedKeys::missionBossLevel[sub].getOr(byLevel);
        }
        case Kind_CollectStars:
            return collectedStars();
        default:
            return 0;
    }
}

bool isKnownKind(const MissionTableDate& mission) {
    const int kind = mission.kind();
    // An id of -1 marks an empty window place or a failed lookup. Such missions must be stopped
    // here, since their progress of 0 would otherwise satisfy a content of 0.
    if (mission.id == -1 || kind < Kind_AllGold || kind > Kind_CollectStars) return false;
    if (kind == Kind_KillKind || kind == Kind_BuddyCards) return isKindOrBuddy(mission.subValue());
    if (kind == Kind_BossLevel) return LevelRules::isMissionBossLevel(mission.subValue());
    return true;
}

}  // namespace

MissionMgr* MissionMgr::getInstance() {
    // Creating the object does not read the table; parseMissionTableLua() is a separate call.
    if (!m_instance) m_instance = new MissionMgr();
    return m_instance;
}

void MissionMgr::destroyInstance() {
    delete m_instance;
    m_instance = nullptr;
}

void MissionMgr::clearTable() {
    m_missionTableDate.clear();
}

MissionMgr::~MissionMgr() = default;

void MissionMgr::parseMissionTableLua() {
    LuaScript script("Lua/missionTable.lua");
    // Every field is assigned for every row, so parsing again overwrites the old records
    // completely.
    script.readRows("missionTable", m_missionTableDate,
                    [](const ELuna::LuaTable& row, MissionTableDate& mission) {
                        mission.id = row.get<int>("id");
                        mission.missiontype = row.get<int>("missiontype");
                        mission.content = row.get<int>("content");
                        mission.reward = row.get<int>("reward");
                        mission.chinese = row.get<char*>("chinese");
                        mission.english = row.get<char*>("english");
                        mission.rewardtype = row.get<char*>("rewardtype");
                    });
}

MissionTableDate MissionMgr::getMissionDateByID(int id) {
    // The first row with the id wins, and the caller gets a copy. A miss gives a default record,
    // which callers recognise by its id of -1.
    for (const MissionTableDate& mission : m_missionTableDate) {
        if (mission.id == id) return mission;
    }
    return MissionTableDate();
}

bool MissionMgr::chargeMissionHistory(int id) const {
    // Reads the stored flag only; chargeMissionIsFinished() is the one that works the answer out
    // from current progress.
    return SavedKeys::missionFinished[id].get();
}

bool MissionMgr::chargeMissionIsFinished(int id, bool save) const {
    const MissionTableDate mission = getMissionDateByID(id);
    const bool finished = isKnownKind(mission) && progressOf(mission, false) >= mission.content;
    // The result is stored either way, so false also replaces an earlier true.
    if (save) SavedKeys::missionFinished[id].set(finished);
    return finished;
}

std::array<MissionFeedBack, MissionMgr::WINDOW_SIZE> MissionMgr::judgeMissionIsDown(const Window& ids) const {
    std::array<MissionFeedBack, WINDOW_SIZE> answers;
    // Answers keep the places of the ids, and a place holding -1 comes out unfinished.
    for (int place = 0; place < WINDOW_SIZE; ++place) {
        answers[place].id = ids[place];
        answers[place].finished = chargeMissionIsFinished(ids[place]);
    }
    return answers;
}

int MissionMgr::getScheduleByID(int id) const {
    const MissionTableDate mission = getMissionDateByID(id);
    // Uses the display values, so for kinds 8 and 9 this can differ from the number the mission is
    // judged by.
    return isKnownKind(mission) ? progressOf(mission, true) : 0;
}

void MissionMgr::missionReward(int id) const {
    const MissionTableDate mission = getMissionDateByID(id);
    if (mission.id == -1) return;
    // Nothing here tests whether the mission is finished or already paid, so each call pays again
    // and the caller must call once per mission. An unknown rewardtype pays nothing.
    if (mission.rewardtype == "coin") {
        PlayerAttr::getInstance()->addGold(mission.reward);
    } else if (mission.rewardtype == "exp") {
        // Stored at once like gold: the level end has already saved the experience when the
        // review pays, and nothing else would keep the reward.
        PlayerAttr* player = PlayerAttr::getInstance();
        player->addExperience(mission.reward);
        GameMgr::saveExperience(player->getExperience());
    } else if (mission.rewardtype == "chip") {
        // The buddy comes from the mission's own sub value: 34 with a reward of 5 adds 5 to buddy
        // 3400.
        if (isKindOrBuddy(mission.subValue()))
            BuddyMgr::getInstance()->addBuddy(mission.subValue() * 100, mission.reward);
    }
}

MissionMgr::Window MissionMgr::getCurrentMission() {
    Window window;
    window.fill(-1);
    const int start = GameMgr::getMissionHaveFinished();
    int collected = 0;
    const int rows = static_cast<int>(m_missionTableDate.size());
    // Collects the first four rows not marked finished, in table order. With start 2 and rows 2
    // and 4 finished, the window holds the ids of rows 3, 5, 6 and 7; places left over stay -1.
    for (int index = start < 0 ? 0 : start; index < rows && collected < WINDOW_SIZE; ++index) {
        const int id = m_missionTableDate[index].id;
        if (chargeMissionHistory(id)) continue;
        // Moves the stored start to the first unfinished row, 3 in that example, so later scans
        // skip the finished rows before it. When no row is left, the start stays where it was.
        if (collected == 0) GameMgr::setMissionHaveFinished(index);
        window[collected++] = id;
    }
    return window;
}

int MissionMgr::checkCurrentMission(int id) {
    // Must come before the scan, which then passes over this mission and lets the next one move
    // up.
    SavedKeys::missionFinished[id].set(true);
    const int start = GameMgr::getMissionHaveFinished();
    const int rows = static_cast<int>(m_missionTableDate.size());
    int entering = -1;
    int unfinished = 0;
    for (int index = start < 0 ? 0 : start; index < rows && unfinished < WINDOW_SIZE; ++index) {
        const int rowId = m_missionTableDate[index].id;
        if (chargeMissionHistory(rowId)) continue;
        ++unfinished;
        // Ends as the last row of the new window. If rows 3, 5, 6 and 7 were shown and 5 is done,
        // the scan counts 3, 6, 7 and 8 and returns the id of row 8. With fewer than four left it
        // is the last of those, and -1 when none is.
        entering = rowId;
    }
    return entering;
}
