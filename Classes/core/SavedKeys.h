// Every key of the key-value store, declared once with its type and the value a read gets
// when the key was never written. This is the game's one way to its saved state: code reads
// `SavedKeys::gold.get()` and writes `SavedKeys::gold.set(120)`; keys with a number in them
// are families, `SavedKeys::levelStar[7]` being the key "levelStar7".
//
// Adding a key: declare it here, in the group of the screen or manager that owns it, e.g.
//     inline const SavedKey<int> chestsOpened{"chestsOpened", 0};
// with SavedKey<int>, SavedKey<bool> or SavedKey<std::string>; NumberedSavedKey for a name
// with one "%d"; SavedWideTime for a time record. The name and the default are what players'
// devices already hold: never change either for a key that has shipped.
//
// The store is a file anyone can edit, so a read never trusts it: a number is read whole (64
// bits) and brought into the key's range, given after the default (every int when none is
// given): `SavedKey<int> gold{"gold", 0, {0, INT_MAX}}`. A stored value past an end reads as
// that end; a text, a byte block or a NaN where a number belongs reads as the default. Code
// doing sums on what it read still saturates (tools/Saturating.h): a range ends at INT_MAX.
//
// Every set commits on its own before it returns (engine/UserDefault.h). Sets that must land
// together or not at all, such as a purchase's gold, bought flag and counter, go inside one
// store transaction around the sets; the transaction is the store's, not the keys'.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Reads and writes of one stored value by name: the key classes below use them, nothing else.
namespace SavedStore {

int read(const std::string& key, int fallback);
bool read(const std::string& key, bool fallback);
std::string read(const std::string& key, const std::string& fallback);
// True once the value is committed; false when the store could not keep it (it logs why).
bool write(const std::string& key, int value);
bool write(const std::string& key, bool value);
bool write(const std::string& key, const std::string& value);

}  // namespace SavedStore

// The values a number key may hold; both ends belong to it.
struct SavedRange {
    int lowest = INT_MIN;
    int highest = INT_MAX;

    int clamp(int value) const { return value < lowest ? lowest : value > highest ? highest : value; }
    // Texts and flags have no range.
    template <typename T>
    T clamp(T value) const {
        return value;
    }
};

template <typename T>
class SavedKey {
public:
    SavedKey(std::string name, T defaultValue, SavedRange range = {})
        : m_name(std::move(name)), m_default(std::move(defaultValue)), m_range(range) {}

    const std::string& name() const { return m_name; }
    const SavedRange& range() const { return m_range; }

    T get() const { return m_range.clamp(SavedStore::read(m_name, m_default)); }
    // For the few readers that treat a missing key their own way (the key's comment says who).
    T getOr(const T& fallback) const { return m_range.clamp(SavedStore::read(m_name, fallback)); }
    // A value past the range is stored as its nearest end.
    bool set(const T& value) const { return SavedStore::write(m_name, m_range.clamp(value)); }

private:
    std::string m_name;
    T m_default;
    SavedRange m_range;
};

// Keys named by a format with one "%d" ("levelStar%d"), one key per number.
template <typename T>
class NumberedSavedKey {
public:
    NumberedSavedKey(const char* format, T defaultValue, SavedRange range = {})
        : m_format(format), m_default(std::move(defaultValue)), m_range(range) {}

    SavedKey<T> operator[](int number) const;
    const char* format() const { return m_format; }
    const SavedRange& range() const { return m_range; }

private:
    const char* m_format;
    T m_default;
    SavedRange m_range;
};

// `format` with `number` in place of its "%d".
std::string numberedKeyName(const char* format, int number);

// The values of every stored key of a family whose name ends in its number, each in the
// family's range, added up in one read of the store (however many numbers were ever written),
// stopping at the end of int.
int sumOfStored(const NumberedSavedKey<int>& family);

template <typename T>
SavedKey<T> NumberedSavedKey<T>::operator[](int number) const {
    return SavedKey<T>(numberedKeyName(m_format, number), m_default, m_range);
}

// A wall-clock time in whole seconds since 1970-01-01 UTC, stored as 8 bytes: a signed 64-bit
// integer, little-endian, so any machine reads back what any other wrote, past 2038 too. The
// older 4-byte form (a signed 32-bit little-endian integer) is still read; a record of any other
// length reads as missing; a time before 1970 (only a hand-edited store holds one) reads as
// 1970, so the sums of times stay far from the ends of int64_t.
class SavedWideTime {
public:
    explicit SavedWideTime(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    std::optional<int64_t> get() const;
    bool set(int64_t seconds) const;

private:
    std::string m_name;
};

namespace SavedKeys {

// Counts, amounts and indexes: never below 0.
inline constexpr SavedRange kCount{0, INT_MAX};
// Item ids; -1 is the empty slot.
inline constexpr SavedRange kItemId{-1, INT_MAX};
// Far past any level played, and far enough from the end of int for the level after it.
inline constexpr int kHighestStoredLevel = 100000;
// A buddy's cards stop at this many (BuddyMgr::MAX_CARDS).
inline constexpr int kMostBuddyCards = 20;

// ---- level, purse and equipment (GameMgr) ------------------------------------------------

// The highest cleared level; -1: no saved game yet. The missions and the achievement log
// read a missing level as 0.
inline const SavedKey<int> gameLevel{"gameLevel", -1, {-1, kHighestStoredLevel}};
inline const SavedKey<int> gold{"gold", 0, kCount};
inline const SavedKey<int> experience{"experience", 0, kCount};
// Keys toward the next fever.
inline const SavedKey<int> keyNum{"KeyNum", 1, kCount};
// Item ids in equipment slots 0 to 4.
inline const SavedKey<int> useWeapon{"useWeapon", 1, kItemId};
inline const SavedKey<int> useClothes{"useClothes", 1, kItemId};
inline const SavedKey<int> useHat{"useHat", 1, kItemId};
inline const SavedKey<int> useJewel{"useJewel", 1, kItemId};
inline const SavedKey<int> useWing{"useWing", 1, kItemId};
inline const SavedKey<int> bloodBottleNum{"BloodBottleNum", 0, kCount};
// Per level (1 to LevelRules::kSavedLevels).
inline const NumberedSavedKey<int> levelStar{"levelStar%d", 0, {0, 3}};
inline const NumberedSavedKey<int> killNum{"killNum%d", 0, kCount};
// Story pictures before level 1 not yet shown.
inline const SavedKey<bool> pictureStory{"pictureStory", true};
// The clothes the player's figure wears to match its hat, when the clothes slot holds none of
// the five bodies (the battle's player).
inline const SavedKey<int> useClothesMatchingHat{"UseClothes", 0, kItemId};

// ---- buddies (per buddy id) ----------------------------------------------------------------

inline const NumberedSavedKey<int> buddy{"buddy%d", 0, {0, kMostBuddyCards}};
inline const NumberedSavedKey<bool> buddyIsCallUp{"buddy%d_isCallUp", false};
// The buddy id that newly became callable; -1: none.
inline const SavedKey<int> newBuddy{"newBuddy", -1, {-1, INT_MAX}};

// ---- mission counters ----------------------------------------------------------------------

// Per monster kind: the enemy id with its last two digits 0.
inline const NumberedSavedKey<int> missionEnemyKill{"mission_enemyKill%d", 0, kCount};
inline const SavedKey<int> missionAllEnemyKillNum{"mission_allEnemyKillNum", 0, kCount};
inline const SavedKey<int> missionUseSkillNum{"mission_useSkillNum", 0, kCount};
inline const SavedKey<int> missionFeverTimeNum{"mission_feverTimeNum", 0, kCount};
// Read with the player's current gold for a missing key (GameMgr::getAllGold).
inline const SavedKey<int> missionAllGold{"mission_allGold", 0, kCount};
// Read with the number of owned catalogue items for a missing key (GameMgr::getBuyEquipmentNum).
inline const SavedKey<int> missionBuyEquipmentNum{"mission_buyEquipmentNum", 0, kCount};
inline const SavedKey<int> missionBuyBloodNum{"mission_buyBloodNum", 0, kCount};
inline const SavedKey<int> missionCollectStars{"mission_collectStars", 0, kCount};
// The mission table index of the first current mission.
inline const SavedKey<int> missionHaveFinished{"mission_missionHaveFinished", 0, kCount};
// Per mission id.
inline const NumberedSavedKey<bool> missionFinished{"mission_finished%d", false};
// Per boss level 10, 20, ... 80: that boss beaten. The mission panel reads a missing key as
// whether the stored level has passed it.
inline const NumberedSavedKey<int> missionBossLevel{"mission_BossLevel_%d", 0, kCount};

// ---- first-time guides -----------------------------------------------------------------------

inline const NumberedSavedKey<bool> newEnemyIntroduce{"newEnemyIntroduce%d", false};
inline const SavedKey<bool> newSkillIntroduce{"newSkillIntroduce", false};
inline const SavedKey<bool> newFevereTimeIntroduce{"newFevereTimeIntroduce", false};
inline const SavedKey<bool> newBuyThingIntroduce{"newBuyThingIntroduce", false};
inline const SavedKey<bool> newBuddyIntroduce{"newBuddyIntroduce", false};
inline const SavedKey<bool> newPatternIntroduce{"newPatternIntroduce", false};

// ---- lives -----------------------------------------------------------------------------------

inline const SavedKey<bool> rebornIsLife{"reborn_isLife", true};
inline const SavedKey<bool> rebornForeverLife{"Reborn_foreverLife", false};
// The last death, or the last life the timer gave back; missing: now.
inline const SavedWideTime rebornLastDeadTime{"Reborn_LastDeadTime"};

// ---- shop, chest and account -------------------------------------------------------------------

// Per catalogue item id.
inline const NumberedSavedKey<bool> buyThingId{"buyThingId_%d", false};
// The last chest opening on the level select; missing: now.
inline const SavedWideTime lastOpenBoxTime{"LastOpenBoxTime"};
// The order ids of the last purchases granted, comma-separated, newest last: a purchase the
// store hands over again (its grant was stored, but the game was killed before it told the
// store) is recognised and not granted twice.
inline const SavedKey<std::string> grantedPurchases{"grantedPurchases", ""};
// The cloud account name. Never the password: the session token lives outside the store.
inline const SavedKey<std::string> userName{"UserName", ""};

// ---- settings and screens ------------------------------------------------------------------------

// "ch", "en", or anything else for the device's language.
inline const SavedKey<std::string> language{"language", "def"};
inline const SavedKey<bool> isBgOpenSound{"isBgOpenSound", true};
inline const SavedKey<bool> isEfOpenSound{"isEfOpenSound", true};
// The battle scene is up (set by the battle, cleared by the title screen).
inline const SavedKey<bool> isGameScene{"isGameScene", false};

}  // namespace SavedKeys
