// Saved progress: the save rules of the progress keys, loading a saved game and starting a new
// one.
#include <climits>
#include <string>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "tools/GameImport.h"
#include "tools/Saturating.h"

namespace {

using namespace SavedKeys;

// Slots 0 to 4 in order.
const SavedKey<int>* const EQUIPMENT_KEYS[PACKAGE_SLOT_COUNT] = {&useWeapon, &useClothes, &useHat, &useJewel,
                                                                 &useWing};

// The first-run reset happens at most once per process, even when the store did not keep the
// 0 the reset wrote.
bool s_firstRunResetDone = false;

// Read and written in one transaction, so that another process counting at the same time
// loses none of its counts; a count stops at the end of int.
void addTo(const SavedKey<int>& key, int amount) {
    engine::UserDefault::Transaction transaction;
    key.set(Saturating::add(key.get(), amount));
    transaction.commit();
}

void increment(const SavedKey<int>& key) {
    addTo(key, 1);
}

// Counts that only grow, except that 0 clears them.
void saveHigherOrClear(const SavedKey<int>& key, int value) {
    const int stored = key.get();
    if (value > stored || (value == 0 && stored != 0)) key.set(value);
}

// Flags where true is always written and false only over a stored true.
void saveFlagClearingOnlyTrue(const SavedKey<bool>& key, bool value) {
    if (value || key.get()) key.set(value);
}

}  // namespace

// ---- loading and a new game -------------------------------------------------------------

void GameMgr::readGameData() {
    const int highestCleared = gameLevel.get();
    if (highestCleared == -1 && !s_firstRunResetDone) {
        s_firstRunResetDone = true;
        resetGameData();
        return;
    }
    setGameLevel(highestCleared < INT_MAX ? highestCleared + 1 : INT_MAX);

    PlayerAttr* player = PlayerAttr::getInstance();
    player->setGold(gold.get());
    player->setExperience(experience.get());
    player->setKeyNum(keyNum.get());

    PackageMgr* package = PackageMgr::getInstance();
    for (const SavedKey<int>* key : EQUIPMENT_KEYS) package->replacePackageThing(key->get(), true);

    BuddyMgr::getInstance()->refreshData();
}

// Every key of the reset is written in one transaction: a new game killed part way leaves the
// old progress whole, never half old and half new.
void GameMgr::resetGameData() {
    if (!writeNewGame()) engine::log("GameMgr: the new game could not be saved; the stored progress is kept");
    // The session file is outside the store; it goes once the new game is stored.
    if (const GameImport& game = gameImport(); game.forgetCloudSession) game.forgetCloudSession();
    readGameData();
}

bool GameMgr::writeNewGame() {
    engine::UserDefault::Transaction transaction;
    for (int level = 1; level <= LevelRules::kSavedLevels; ++level) {
        levelStar[level].set(0);
        saveNewEnemyIntroduce(level, false);
        saveLevelKillNum(level, 0);
        if (LevelRules::isBossLevel(level)) missionBossLevel[level].set(0);
    }

    // Buddy ids also name monster kinds, whose kill counters start again with the buddies.
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        saveBuddyNum(buddy.id, 0);
        saveBuddyIsCallUp(buddy.id, false);
        missionEnemyKill[buddy.id].set(0);
    }

    // Only the mission panel reads the mission table; a new game started before it opened in
    // this process must still clear the finished flags, or those missions stay skipped forever.
    if (MissionMgr::getMissionDate().empty()) MissionMgr::parseMissionTableLua();
    for (const MissionTableDate& mission : MissionMgr::getMissionDate()) {
        missionFinished[mission.id].set(false);
    }

    for (const SavedKey<int>* key :
         {&missionHaveFinished, &missionAllGold, &missionBuyEquipmentNum, &missionBuyBloodNum,
          &missionFeverTimeNum, &missionCollectStars, &missionAllEnemyKillNum, &missionUseSkillNum}) {
        key->set(0);
    }

    setUserName("");

    setNewBuddy(-1);
    saveNewSkillIntroduce(false);
    saveFevereTimeIntroduce(false);
    saveBuyThingIntroduce(false);
    saveBuddyIntroduce(false);

    for (const SavedKey<int>* key : {&gameLevel, &gold, &experience, &keyNum}) key->set(0);

    const GameConfig& config = getGameConfig();
    const int startingItems[PACKAGE_SLOT_COUNT] = {config.weapon, config.clothes, config.hat, config.jewel,
                                                   config.wing};
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) EQUIPMENT_KEYS[slot]->set(startingItems[slot]);

    pictureStory.set(true);
    ShopCatalog::resetIsBuy();
    // The starting gear is the player's own: going back to it in the shop costs nothing, and
    // it does not count as a piece of gear bought.
    for (const int item : startingItems) PackageMgr::saveIsBuy(item);
    return transaction.commit();
}

void GameMgr::setGameLevel(int level) {
    m_gameLevel = level;
    m_skyconfig = LevelRules::drawRow(level);
}

// ---- level, gold, experience, keys, equipment ------------------------------------------

void GameMgr::saveGameLevel() {
    if (getGameLevelReal() > gameLevel.get()) gameLevel.set(getGameLevelReal());
}

void GameMgr::saveGold(int gold) {
    SavedKeys::gold.set(gold);
}

void GameMgr::saveExperience(int experience) {
    SavedKeys::experience.set(experience);
}

void GameMgr::saveKeyNum(int keys) {
    keyNum.set(keys);
}

void GameMgr::saveEquipment() {
    const PackageMgr* package = PackageMgr::getInstance();
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) {
        EQUIPMENT_KEYS[slot]->set(package->getPackageThing(static_cast<PackageType>(slot)).id);
    }
}

// Compared with the stored count for every level, so that levels past 100 (which never end
// the sequence) keep their stars too.
void GameMgr::saveLevelStar(int level, int stars) {
    const SavedKey<int> key = levelStar[level];
    if (key.get() < stars) key.set(stars);
}

int GameMgr::getLevelStar(int level) {
    return levelStar[level].get();
}

void GameMgr::saveLevelKillNum(int level, int kills) {
    saveHigherOrClear(killNum[level], kills);
}

int GameMgr::getLevelKillNum(int level) {
    return killNum[level].get();
}

void GameMgr::addBloodBottle(int amount) {
    addTo(bloodBottleNum, amount);
}

int GameMgr::getBloodBottle() {
    return bloodBottleNum.get();
}

// ---- buddies -----------------------------------------------------------------------------

void GameMgr::saveBuddyNum(int buddyId, int cards) {
    saveHigherOrClear(buddy[buddyId], cards);
}

int GameMgr::getBuddyNum(int buddyId) {
    return buddy[buddyId].get();
}

void GameMgr::saveBuddyIsCallUp(int buddyId, bool callUp) {
    saveFlagClearingOnlyTrue(buddyIsCallUp[buddyId], callUp);
}

bool GameMgr::getBuddyIsCallUp(int buddyId) {
    return buddyIsCallUp[buddyId].get();
}

void GameMgr::setNewBuddy(int buddyId) {
    newBuddy.set(buddyId);
}

int GameMgr::getNewBuddy() {
    return newBuddy.get();
}

// ---- mission counters ----------------------------------------------------------------------

void GameMgr::saveEnemyKillNum(int enemyId) {
    increment(missionEnemyKill[enemyId / 100 * 100]);
}

int GameMgr::getEnemyKillNum(int kind) {
    return missionEnemyKill[kind].get();
}

void GameMgr::saveAllEnemyKillNum() {
    increment(missionAllEnemyKillNum);
}

int GameMgr::getAllEnemyKillNum() {
    return missionAllEnemyKillNum.get();
}

void GameMgr::saveUseSkillNum() {
    increment(missionUseSkillNum);
}

void GameMgr::saveFevereTimeNum() {
    increment(missionFeverTimeNum);
}

void GameMgr::saveAllGold(int amount) {
    engine::UserDefault::Transaction transaction;
    missionAllGold.set(Saturating::add(getAllGold(), amount));
    transaction.commit();
}

int GameMgr::getAllGold() {
    return missionAllGold.getOr(PlayerAttr::getInstance()->getGold());
}

void GameMgr::saveBuyEquipmentNum(int amount) {
    engine::UserDefault::Transaction transaction;
    missionBuyEquipmentNum.set(Saturating::add(getBuyEquipmentNum(), amount));
    transaction.commit();
}

int GameMgr::getBuyEquipmentNum() {
    return missionBuyEquipmentNum.getOr(ShopCatalog::getEquipmentNum());
}

void GameMgr::setMissionHaveFinished(int startIndex) {
    missionHaveFinished.set(startIndex);
}

int GameMgr::getMissionHaveFinished() {
    return missionHaveFinished.get();
}

// ---- first-time guides -----------------------------------------------------------------------

void GameMgr::saveNewEnemyIntroduce(int level, bool seen) {
    saveFlagClearingOnlyTrue(newEnemyIntroduce[level], seen);
}

bool GameMgr::getNewEnemyIntroduce(int level) {
    return newEnemyIntroduce[level].get();
}

void GameMgr::saveNewSkillIntroduce(bool seen) {
    newSkillIntroduce.set(seen);
}

bool GameMgr::getnewSkillIntroduce() {
    return newSkillIntroduce.get();
}

void GameMgr::saveFevereTimeIntroduce(bool seen) {
    newFevereTimeIntroduce.set(seen);
}

bool GameMgr::getFevereTimeIntroduce() {
    return newFevereTimeIntroduce.get();
}

void GameMgr::saveBuyThingIntroduce(bool seen) {
    newBuyThingIntroduce.set(seen);
}

bool GameMgr::getBuyThingIntroduce() {
    return newBuyThingIntroduce.get();
}

void GameMgr::saveBuddyIntroduce(bool seen) {
    newBuddyIntroduce.set(seen);
}

bool GameMgr::getBuddyIntroduce() {
    return newBuddyIntroduce.get();
}

void GameMgr::savenewPatternIntroduce(bool seen) {
    newPatternIntroduce.set(seen);
}

bool GameMgr::getnewPatternIntroduce() {
    return newPatternIntroduce.get();
}

// ---- lives and account -------------------------------------------------------------------------

void GameMgr::setPersionLife(bool hasLife) {
    rebornIsLife.set(hasLife);
}

bool GameMgr::getPersionLife() {
    return rebornIsLife.get();
}

void GameMgr::setForeverLife(bool forever) {
    rebornForeverLife.set(forever);
}

bool GameMgr::getForeverLife() {
    return rebornForeverLife.get();
}

void GameMgr::setUserName(const std::string& name) {
    userName.set(name);
}

std::string GameMgr::getUserName() {
    return userName.get();
}

void GameMgr::clearingGameCenter() {
    engine::log("allKillEnemy:  %d  500", getAllEnemyKillNum());
    engine::log("gamelevel  :   %d  80", gameLevel.getOr(0));
    engine::log("allGold    :   %d  50000", getAllGold());
    engine::log("EquipmentNum:  %d  20", getBuyEquipmentNum());
    engine::log("useSkillNum:   %d  100", missionUseSkillNum.get());
    engine::log("feveretime :   %d  50", missionFeverTimeNum.get());
}
