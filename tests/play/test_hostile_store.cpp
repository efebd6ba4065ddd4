// A store edited by hand, every key the game keeps set to one hostile value at a time: the
// largest and smallest ints, -1, the largest 64-bit integer, a number past 32 bits, a text, a
// huge real and a byte block. The game starts, plays a level from the title and saves; every
// value it wrote back lies within its key's range (and every sum on the way saturated, which
// the sanitizer build checks).
#include <sqlite3.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "PlayTest.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "menus/HomeScene.h"

namespace {

using namespace SavedKeys;

struct Hostile {
    const char* name;
    void (*bind)(sqlite3_stmt*, int column);
    // The integer it puts, for the integers.
    std::optional<long long> integer;
};

const Hostile HOSTILE[] = {
    {"IntMax", [](sqlite3_stmt* s, int c) { sqlite3_bind_int64(s, c, INT_MAX); }, INT_MAX},
    {"IntMin", [](sqlite3_stmt* s, int c) { sqlite3_bind_int64(s, c, INT_MIN); }, INT_MIN},
    {"MinusOne", [](sqlite3_stmt* s, int c) { sqlite3_bind_int64(s, c, -1); }, -1},
    {"Int64Max", [](sqlite3_stmt* s, int c) { sqlite3_bind_int64(s, c, LLONG_MAX); }, LLONG_MAX},
    {"TwoTo32Plus50", [](sqlite3_stmt* s, int c) { sqlite3_bind_int64(s, c, (1LL << 32) + 50); },
     (1LL << 32) + 50},
    {"Text", [](sqlite3_stmt* s, int c) { sqlite3_bind_text(s, c, "abc", -1, SQLITE_STATIC); }, std::nullopt},
    {"HugeReal", [](sqlite3_stmt* s, int c) { sqlite3_bind_double(s, c, 1e300); }, std::nullopt},
    {"Blob", [](sqlite3_stmt* s, int c) { sqlite3_bind_blob(s, c, "\x00\xff\x10", 3, SQLITE_STATIC); },
     std::nullopt},
};

// A key the game may write a number to, and what it may write there.
struct NumberKey {
    std::string name;
    SavedRange range;
};

std::vector<NumberKey> numberKeys() {
    std::vector<NumberKey> keys;
    for (const SavedKey<int>* key : {&gameLevel,
                                     &gold,
                                     &experience,
                                     &keyNum,
                                     &useWeapon,
                                     &useClothes,
                                     &useHat,
                                     &useJewel,
                                     &useWing,
                                     &bloodBottleNum,
                                     &useClothesMatchingHat,
                                     &newBuddy,
                                     &missionAllEnemyKillNum,
                                     &missionUseSkillNum,
                                     &missionFeverTimeNum,
                                     &missionAllGold,
                                     &missionBuyEquipmentNum,
                                     &missionBuyBloodNum,
                                     &missionCollectStars,
                                     &missionHaveFinished})
        keys.push_back({key->name(), key->range()});
    for (const SavedKey<bool>* key :
         {&pictureStory, &newSkillIntroduce, &newFevereTimeIntroduce, &newBuyThingIntroduce,
          &newBuddyIntroduce, &newPatternIntroduce, &rebornIsLife, &rebornForeverLife, &isBgOpenSound,
          &isEfOpenSound, &isGameScene})
        keys.push_back({key->name(), {0, 1}});
    // Levels, boss levels, monster kinds and buddies (ids in hundreds), missions and items.
    std::vector<int> numbers;
    for (int n = 0; n <= 120; ++n) numbers.push_back(n);
    for (int n = 200; n < 10000; n += 100) numbers.push_back(n);
    for (const NumberedSavedKey<int>* family :
         {&levelStar, &killNum, &buddy, &missionEnemyKill, &missionBossLevel})
        for (int n : numbers) keys.push_back({(*family)[n].name(), family->range()});
    for (const NumberedSavedKey<bool>* family : {&buddyIsCallUp, &missionFinished, &newEnemyIntroduce})
        for (int n : numbers) keys.push_back({(*family)[n].name(), {0, 1}});
    for (int item = 1000; item < 2000; ++item) keys.push_back({buyThingId[item].name(), {0, 1}});
    return keys;
}

class HostileStore : public PlayTest, public ::testing::WithParamInterface<Hostile> {
protected:
    // The first level of the page the level select opens on; past level 80 that is the sky
    // page, whose one button starts the level after the highest cleared.
    bool startALevel(int cleared) {
        if (cleared < 80) return player->playFromTitle(1);
        const GameScene* before = ScriptedPlayer::battleScene();
        player->tapOn(ScriptedPlayer::title()->getPlayButton());
        player->step(2);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        player->tap(engine::Vec2(win.width / 2, 100));
        return player->waitForBattle(before);
    }

    sqlite3* openStoreFile() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(engine::UserDefault::getInstance()->getFilePath().c_str(), &db), SQLITE_OK);
        return db;
    }

    // Every key, and the texts and time records too, set to `hostile` behind the game's back.
    void fill(const Hostile& hostile, const std::vector<NumberKey>& keys) {
        engine::UserDefault::getInstance();  // makes the file and its table
        std::vector<std::string> names = {userName.name(), language.name(), lastOpenBoxTime.name(),
                                          rebornLastDeadTime.name()};
        for (const NumberKey& key : keys) names.push_back(key.name);
        engine::UserDefault::destroyInstance();
        sqlite3* db = openStoreFile();
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)", -1, &put,
                                     nullptr),
                  SQLITE_OK);
        for (const std::string& name : names) {
            sqlite3_bind_text(put, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            hostile.bind(put, 2);
            ASSERT_EQ(sqlite3_step(put), SQLITE_DONE);
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Each key the game wrote a number to whose number is outside the key's range.
    std::vector<std::string> outOfRange(const std::vector<NumberKey>& keys, const Hostile& hostile) {
        engine::UserDefault::destroyInstance();
        std::vector<std::string> wrong;
        sqlite3* db = openStoreFile();
        sqlite3_stmt* get = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM store WHERE key = ?1", -1, &get,
                                     nullptr),
                  SQLITE_OK);
        for (const NumberKey& key : keys) {
            sqlite3_bind_text(get, 1, key.name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(get) == SQLITE_ROW &&
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(get, 0))) == "integer") {
                const long long value = sqlite3_column_int64(get, 1);
                // A key the game never wrote holds the hostile integer as it was put.
                const bool untouched = value == hostile.integer;
                if (!untouched && (value < key.range.lowest || value > key.range.highest))
                    wrong.push_back(key.name + " = " + std::to_string(value));
            }
            sqlite3_reset(get);
        }
        sqlite3_finalize(get);
        sqlite3_close(db);
        return wrong;
    }
};

TEST_P(HostileStore, TheGameStartsPlaysALevelAndSavesValuesWithinTheirRanges) {
    const std::vector<NumberKey> keys = numberKeys();
    fill(GetParam(), keys);
    if (HasFatalFailure()) return;
    launchToTitle();
    const int cleared = gameLevel.get();
    EXPECT_GE(cleared, -1);
    EXPECT_LE(cleared, kHighestStoredLevel);
    ASSERT_TRUE(startALevel(cleared)) << ScriptedPlayer::describeScreen();
    const ScriptedPlayer::Outcome outcome = player->playLevel();
    EXPECT_NE(outcome, ScriptedPlayer::Outcome::Stuck) << ScriptedPlayer::describeScreen();
    ASSERT_TRUE(player->toLevelSelect()) << ScriptedPlayer::describeScreen();

    const std::vector<std::string> wrong = outOfRange(keys, GetParam());
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " values out of range, the first " << wrong.front();
    for (const NumberKey& key : keys) {
        const int read = SavedKey<int>(key.name, 0, key.range).get();
        ASSERT_TRUE(read >= key.range.lowest && read <= key.range.highest) << key.name << " reads " << read;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, HostileStore, ::testing::ValuesIn(HOSTILE),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
