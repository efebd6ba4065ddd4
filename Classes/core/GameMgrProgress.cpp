// Saved progress: the keys of the key-value store, their save rules, loading a saved game and
// starting a new one.
#include <climits>
#include <string>

#include "battle/PlayerAttr.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/ProgressStore.h"
#include "core/ShopCatalog.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "services/SessionToken.h"

namespace {

// Slots 0 to 4 in order.
const char* const EQUIPMENT_KEYS[PACKAGE_SLOT_COUNT] = {"useWeapon", "useClothes", "useHat", "useJewel",
                                                        "useWing"};

// The first-run reset happens at most once per process, even when the store did not keep the
// 0 the reset wrote.
bool s_firstRunResetDone = false;

int getInt(const std::string& key, int defaultValue) {
    return progressStore().getIntegerForKey(key, defaultValue);
}
void setInt(const std::string& key, int value) {
    progressStore().setIntegerForKey(key, value);
}
bool getBool(const std::string& key, bool defaultValue) {
    return progressStore().getBoolForKey(key, defaultValue);
}
void setBool(const std::string& key, bool value) {
    progressStore().setBoolForKey(key, value);
}

void incrementInt(const std::string& key) {
    setInt(key, getInt(key, 0) + 1);
}

// Counts that only grow, except that 0 clears them.
void saveHigherOrClear(const std::string& key, int value) {
    const int stored = getInt(key, 0);
    if (value > stored || (value == 0 && stored != 0)) setInt(key, value);
}

// Flags where true is always written and false only over a stored true.
void saveFlagClearingOnlyTrue(const std::string& key, bool value) {
    if (value || getBool(key, false)) setBool(key, value);
}

}  // namespace

// ---- loading and a new game -------------------------------------------------------------

void GameMgr::readGameData() {
    const int highestCleared = getInt("gameLevel", -1);
    if (highestCleared == -1 && !s_firstRunResetDone) {
        s_firstRunResetDone = true;
        resetGameData();
        return;
    }
    setGameLevel(highestCleared < INT_MAX ? highestCleared + 1 : INT_MAX);

    PlayerAttr* player = PlayerAttr::getInstance();
    player->setGold(getInt("gold", 0));
    player->setExperience(getInt("experience", 0));
    player->setKeyNum(getInt("KeyNum", 1));

    PackageMgr* package = PackageMgr::getInstance();
    for (const char* key : EQUIPMENT_KEYS) package->replacePackageThing(getInt(key, 1), true);

    BuddyMgr::getInstance()->refreshData();
}

void GameMgr::resetGameData() {
    for (int level = 1; level <= LevelRules::kSavedLevels; ++level) {
        setInt(storeKey("levelStar%d", level), 0);
        saveNewEnemyIntroduce(level, false);
        saveLevelKillNum(level, 0);
        if (LevelRules::isBossLevel(level)) setInt(storeKey("mission_BossLevel_%d", level), 0);
    }

    // Buddy ids also name monster kinds, whose kill counters start again with the buddies.
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        saveBuddyNum(buddy.id, 0);
        saveBuddyIsCallUp(buddy.id, false);
        setInt(storeKey("mission_enemyKill%d", buddy.id), 0);
    }

    // Only the mission panel reads the mission table; a new game started before it opened in
    // this process must still clear the finished flags, or those missions stay skipped forever.
    if (MissionMgr::getMissionDate().empty()) MissionMgr::parseMissionTableLua();
    for (const MissionTableDate& mission : MissionMgr::getMissionDate()) {
        setBool(storeKey("mission_finished%d", mission.id), false);
    }

    for (const char* key :
         {"mission_missionHaveFinished", "mission_allGold", "mission_buyEquipmentNum", "mission_buyBloodNum",
          "mission_feverTimeNum", "mission_collectStars", "mission_allEnemyKillNum", "mission_useSkillNum"}) {
        setInt(key, 0);
    }

    setUserName("");
    SessionToken::remove();

    setNewBuddy(-1);
    saveNewSkillIntroduce(false);
    saveFevereTimeIntroduce(false);
    saveBuyThingIntroduce(false);
    saveBuddyIntroduce(false);

    for (const char* key : {"gameLevel", "gold", "experience", "KeyNum"}) setInt(key, 0);

    const GameConfig& config = getGameConfig();
    const int startingItems[PACKAGE_SLOT_COUNT] = {config.weapon, config.clothes, config.hat, config.jewel,
                                                   config.wing};
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) setInt(EQUIPMENT_KEYS[slot], startingItems[slot]);

    setBool("pictureStory", true);
    ShopCatalog::resetIsBuy();

    readGameData();
}

void GameMgr::setGameLevel(int level) {
    m_gameLevel = level;
    m_skyconfig = LevelRules::drawRow(level);
}

// ---- level, gold, experience, keys, equipment ------------------------------------------

void GameMgr::saveGameLevel() {
    if (getGameLevelReal() > getInt("gameLevel", -1)) setInt("gameLevel", getGameLevelReal());
}

void GameMgr::saveGold(int gold) {
    setInt("gold", gold);
}

void GameMgr::saveExperience(int experience) {
    setInt("experience", experience);
}

void GameMgr::saveKeyNum(int keys) {
    setInt("KeyNum", keys);
}

void GameMgr::saveEquipment() {
    const PackageMgr* package = PackageMgr::getInstance();
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) {
        setInt(EQUIPMENT_KEYS[slot], package->getPackageThing(static_cast<PackageType>(slot)).id);
    }
}

// Compared with the stored count for every level, so that levels past 100 (which never end
// the sequence) keep their stars too.
void GameMgr::saveLevelStar(int level, int stars) {
    const std::string key = storeKey("levelStar%d", level);
    if (getInt(key, 0) < stars) setInt(key, stars);
}

int GameMgr::getLevelStar(int level) {
    return getInt(storeKey("levelStar%d", level), 0);
}

void GameMgr::saveLevelKillNum(int level, int kills) {
    saveHigherOrClear(storeKey("killNum%d", level), kills);
}

int GameMgr::getLevelKillNum(int level) {
    return getInt(storeKey("killNum%d", level), 0);
}

void GameMgr::addBloodBottle(int amount) {
    setInt("BloodBottleNum", getBloodBottle() + amount);
}

int GameMgr::getBloodBottle() {
    return getInt("BloodBottleNum", 0);
}

// ---- buddies -----------------------------------------------------------------------------

void GameMgr::saveBuddyNum(int buddyId, int cards) {
    saveHigherOrClear(storeKey("buddy%d", buddyId), cards);
}

int GameMgr::getBuddyNum(int buddyId) {
    return getInt(storeKey("buddy%d", buddyId), 0);
}

void GameMgr::saveBuddyIsCallUp(int buddyId, bool callUp) {
    saveFlagClearingOnlyTrue(storeKey("buddy%d_isCallUp", buddyId), callUp);
}

bool GameMgr::getBuddyIsCallUp(int buddyId) {
    return getBool(storeKey("buddy%d_isCallUp", buddyId), false);
}

void GameMgr::setNewBuddy(int buddyId) {
    setInt("newBuddy", buddyId);
}

int GameMgr::getNewBuddy() {
    return getInt("newBuddy", -1);
}

// ---- mission counters ----------------------------------------------------------------------

void GameMgr::saveEnemyKillNum(int enemyId) {
    incrementInt(storeKey("mission_enemyKill%d", enemyId / 100 * 100));
}

int GameMgr::getEnemyKillNum(int kind) {
    return getInt(storeKey("mission_enemyKill%d", kind), 0);
}

void GameMgr::saveAllEnemyKillNum() {
    incrementInt("mission_allEnemyKillNum");
}

int GameMgr::getAllEnemyKillNum() {
    return getInt("mission_allEnemyKillNum", 0);
}

void GameMgr::saveUseSkillNum() {
    incrementInt("mission_useSkillNum");
}

void GameMgr::saveFevereTimeNum() {
    incrementInt("mission_feverTimeNum");
}

void GameMgr::saveAllGold(int amount) {
    setInt("mission_allGold", getInt("mission_allGold", PlayerAttr::getInstance()->getGold()) + amount);
}

void GameMgr::saveBuyEquipmentNum(int amount) {
    setInt("mission_buyEquipmentNum",
           getInt("mission_buyEquipmentNum", ShopCatalog::getEquipmentNum()) + amount);
}

void GameMgr::setMissionHaveFinished(int startIndex) {
    setInt("mission_missionHaveFinished", startIndex);
}

int GameMgr::getMissionHaveFinished() {
    return getInt("mission_missionHaveFinished", 0);
}

// ---- first-time guides -----------------------------------------------------------------------

void GameMgr::saveNewEnemyIntroduce(int level, bool seen) {
    saveFlagClearingOnlyTrue(storeKey("newEnemyIntroduce%d", level), seen);
}

bool GameMgr::getNewEnemyIntroduce(int level) {
    return getBool(storeKey("newEnemyIntroduce%d", level), false);
}

void GameMgr::saveNewSkillIntroduce(bool seen) {
    setBool("newSkillIntroduce", seen);
}

bool GameMgr::getnewSkillIntroduce() {
    return getBool("newSkillIntroduce", false);
}

void GameMgr::saveFevereTimeIntroduce(bool seen) {
    setBool("newFevereTimeIntroduce", seen);
}

bool GameMgr::getFevereTimeIntroduce() {
    return getBool("newFevereTimeIntroduce", false);
}

void GameMgr::saveBuyThingIntroduce(bool seen) {
    setBool("newBuyThingIntroduce", seen);
}

bool GameMgr::getBuyThingIntroduce() {
    return getBool("newBuyThingIntroduce", false);
}

void GameMgr::saveBuddyIntroduce(bool seen) {
    setBool("newBuddyIntroduce", seen);
}

bool GameMgr::getBuddyIntroduce() {
    return getBool("newBuddyIntroduce", false);
}

void GameMgr::savenewPatternIntroduce(bool seen) {
    setBool("newPatternIntroduce", seen);
}

bool GameMgr::getnewPatternIntroduce() {
    return getBool("newPatternIntroduce", false);
}

// ---- lives and account -------------------------------------------------------------------------

void GameMgr::setPersionLife(bool hasLife) {
    setBool("reborn_isLife", hasLife);
}

bool GameMgr::getPersionLife() {
    return getBool("reborn_isLife", true);
}

void GameMgr::setForeverLife(bool forever) {
    setBool("Reborn_foreverLife", forever);
}

bool GameMgr::getForeverLife() {
    return getBool("Reborn_foreverLife", false);
}

void GameMgr::setUserName(const std::string& name) {
    progressStore().setStringForKey("UserName", name);
}

std::string GameMgr::getUserName() {
    return progressStore().getStringForKey("UserName", "");
}

void GameMgr::clearingGameCenter() {
    engine::log("allKillEnemy:  %d  500", getAllEnemyKillNum());
    engine::log("gamelevel  :   %d  80", getInt("gameLevel", 0));
    engine::log("allGold    :   %d  50000", getInt("mission_allGold", PlayerAttr::getInstance()->getGold()));
    engine::log("EquipmentNum:  %d  20", getInt("mission_buyEquipmentNum", ShopCatalog::getEquipmentNum()));
    engine::log("useSkillNum:   %d  100", getInt("mission_useSkillNum", 0));
    engine::log("feveretime :   %d  50", getInt("mission_feverTimeNum", 0));
}
