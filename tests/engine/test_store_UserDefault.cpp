// The key-value store: typed values with defaults, persistence across re-opening, and how a
// damaged, foreign or unusable store file is handled.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <optional>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

using engine::Data;
using engine::FileUtils;
using engine::UserDefault;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The old instance has to go before the path changes, because a store that is already open
    // would stay with the file of the previous test.
    void SetUp() override {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(folder.path());
    }
    // Runs before the members are destroyed, so the database is closed while its folder still
    // exists.
    void TearDown() override { UserDefault::destroyInstance(); }

    // Closes the store and opens it again, so that later reads come from the file. Pointers from
    // before this call are no longer valid.
    UserDefault* reopen() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string storePath() const { return folder.path() + UserDefault::FILE_NAME; }

    TempFolder folder;
};

// Most types are asked with a default that differs from the type's zero value, so a getter that
// ignored its argument would fail. The calls without one expect false and 0.
TEST_F(UserDefaultTest, MissingKeysGiveTheDefault) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("pictureStory", true));
    EXPECT_FALSE(store->getBoolForKey("pictureStory"));
    EXPECT_EQ(store->getIntegerForKey("gold", 7), 7);
    EXPECT_EQ(store->getIntegerForKey("gold"), 0);
    EXPECT_FLOAT_EQ(store->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("d", -2.25), -2.25);
    EXPECT_EQ(store->getStringForKey("language", "def"), "def");
    EXPECT_EQ(store->getDataForKey("LastOpenBoxTime", Data("\x01\x02", 2)), Data("\x01\x02", 2));
}

TEST_F(UserDefaultTest, EveryTypeReadsBackAfterReopening) {
    const unsigned char time[4] = {0x00, 0xe1, 0xf5, 0x05};  // 100000000 little-endian, with a zero byte
    // The length is given because a plain C string would end at the zero byte and leave only "a".
    std::string textWithZero("a\0b", 3);
    {
        UserDefault* store = UserDefault::getInstance();
        EXPECT_TRUE(store->setBoolForKey("isGameScene", true));
        // The smallest int, written as a subtraction because 2147483648 on its own doesn't fit an
        // int.
        EXPECT_TRUE(store->setIntegerForKey("gold", -2147483647 - 1));
        EXPECT_TRUE(store->setIntegerForKey("levelStar12", 3));
        EXPECT_TRUE(store->setFloatForKey("volume", 0.75f));
        // A third has no exact finite form, so storing it as shortened decimal text would lose
        // digits and fail the comparison.
        EXPECT_TRUE(store->setDoubleForKey("ratio", 1.0 / 3.0));
        EXPECT_TRUE(store->setStringForKey("UserName", "玩家 one"));
        EXPECT_TRUE(store->setStringForKey("zero", textWithZero));
        EXPECT_TRUE(store->setDataForKey("Reborn_LastDeadTime", Data(time, 4)));
    }
    UserDefault* store = reopen();
    EXPECT_TRUE(store->getBoolForKey("isGameScene", false));
    // The default of 1 differs from the stored number, so falling back to it can't pass for a
    // successful read.
    EXPECT_EQ(store->getIntegerForKey("gold", 1), -2147483647 - 1);
    EXPECT_EQ(store->getIntegerForKey("levelStar12"), 3);
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume"), 0.75f);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("UserName"), "玩家 one");
    EXPECT_EQ(store->getStringForKey("zero"), textWithZero);
    EXPECT_EQ(store->getDataForKey("Reborn_LastDeadTime"), Data(time, 4));
}

// An empty value and a missing key must stay apart: the getters are given non-empty defaults, and
// getting one of those back would mean that the stored value was overlooked.
TEST_F(UserDefaultTest, EmptyValuesAreStoredNotTakenForMissing) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("UserName", "");
    store->setDataForKey("LastOpenBoxTime", Data());
    EXPECT_EQ(store->getStringForKey("UserName", "guest"), "");
    EXPECT_TRUE(store->getDataForKey("LastOpenBoxTime", Data("x", 1)).isNull());
}

TEST_F(UserDefaultTest, ASetReplacesTheValueWhateverItsType) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("k", 5);
    store->setIntegerForKey("k", 6);
    EXPECT_EQ(store->getIntegerForKey("k"), 6);
    store->setStringForKey("k", "text");
    EXPECT_EQ(store->getStringForKey("k"), "text");
    // Stored false, read with a default of true, so only the stored value can give the expected
    // answer.
    store->setBoolForKey("k", false);
    EXPECT_FALSE(store->getBoolForKey("k", true));
}

TEST_F(UserDefaultTest, KeysAreDataNotSql) {
    UserDefault* store = UserDefault::getInstance();
    // The quote would end a string literal if the key were pasted into a statement, and the rest
    // would then run as SQL. Reading both keys back after reopening shows that the table is still
    // there.
    const std::string key = "x'); DROP TABLE store; --";
    store->setIntegerForKey(key, 1);
    store->setIntegerForKey("other", 2);
    EXPECT_EQ(reopen()->getIntegerForKey(key), 1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("other"), 2);
}

std::string storeKeyFor(int i) {
    return "key" + std::to_string(i);
}

TEST_F(UserDefaultTest, NumberedIntegersAreSummedInOneQuery) {
    UserDefault* store = UserDefault::getInstance();
    const struct {
        const char* key;
        int value;
    } stored[] = {
        {"levelStar1", 3},  {"levelStar2", 1},    {"levelStar250", 2},  // counted
        {"levelStar", 100}, {"levelStar2x", 100}, {"levelStarX1", 100}, {"xlevelStar1", 100},
    };
    for (const auto& s : stored) store->setIntegerForKey(s.key, s.value);
    store->setStringForKey("levelStar3", "7");
    store->setIntegerForKey("level*1", 5);
    store->setIntegerForKey("levelA1", 100);
    EXPECT_EQ(store->sumIntegersForNumberedKeys("levelStar"), 6);
    EXPECT_EQ(store->sumIntegersForNumberedKeys("level*"), 5) << "the prefix is text, not a pattern";
    EXPECT_EQ(store->sumIntegersForNumberedKeys("none"), 0);
    store->setIntegerForKey("big1", INT_MAX);
    store->setIntegerForKey("big2", INT_MAX);
    EXPECT_EQ(store->sumIntegersForNumberedKeys("big"), 2LL * INT_MAX);
    EXPECT_EQ(store->sumIntegersForNumberedKeys("big", 0, 3), 6) << "each value is first brought into range";
    EXPECT_EQ(store->sumIntegersForNumberedKeys("levelStar", 0, 2), 5);
}

// What another program may have put in the file: integers are read whole and stop at the ends
// of int, reals are cut toward zero, texts and byte blocks read as the default.
TEST_F(UserDefaultTest, NumbersReadWhateverTheFileHolds) {
    struct Case {
        const char* what = nullptr;
        const char* sqlValue = nullptr;
        std::optional<long long> whole;
        int integer = 0;    // read with the default 7
        bool flag = false;  // read with the default true
    };
    const Case cases[] = {
        {"an int", "-5", -5, -5, true},
        {"past 32 bits", "4294967346", 4294967346LL, INT_MAX, true},
        {"the largest 64-bit integer", "9223372036854775807", LLONG_MAX, INT_MAX, true},
        {"the smallest 64-bit integer", "-9223372036854775808", LLONG_MIN, INT_MIN, true},
        {"zero", "0", 0, 0, false},
        {"a real", "2.9", 2, 2, true},
        {"a huge real", "1e300", LLONG_MAX, INT_MAX, true},
        {"a huge negative real", "-1e300", LLONG_MIN, INT_MIN, true},
        {"a text", "'12'", std::nullopt, 7, true},
        {"a byte block", "x'0102'", std::nullopt, 7, true},
    };
    UserDefault::getInstance();
    UserDefault::destroyInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
        const std::string put =
            std::string("INSERT OR REPLACE INTO store(key, value) VALUES('n', ") + c.sqlValue + ")";
        ASSERT_EQ(sqlite3_exec(db, put.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        UserDefault* store = reopen();
        EXPECT_EQ(store->getInteger64ForKey("n"), c.whole);
        EXPECT_EQ(store->getIntegerForKey("n", 7), c.integer);
        EXPECT_EQ(store->getBoolForKey("n", true), c.flag);
        UserDefault::destroyInstance();
    }
}

// Writes a store file in the temporary folder that the store must refuse.
struct BadStore {
    // Also used as the ending of the test's name, where the test library accepts only letters,
    // digits and underscores.
    const char* name;
    void (*make)(const std::string& path);
};
// Found by the test library through the type's namespace; it prints the name in place of the
// struct's raw bytes.
void PrintTo(const BadStore& store, std::ostream* out) {
    *out << store.name;
}

void writeText(const std::string& path) {
    FileUtils::getInstance()->writeStringToFile("not a database at all", path);
}

// A sound SQLite file with somebody else's table. It opens without error, so the store has to look
// at the contents to refuse it.
void writeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1);", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

void writeStoreWithDamagedPages(const std::string& path) {
    UserDefault::destroyInstance();
    // 400 values of 100 bytes make at least 40000 bytes, well over the size required below.
    for (int i = 0; i < 400; ++i)
        UserDefault::getInstance()->setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
    UserDefault::destroyInstance();  // the last close folds the log into the file
    std::string bytes = FileUtils::getInstance()->getStringFromFile(path);
    // Keeps the overwrite inside the buffer. It covers bytes 8192 to 20479 and leaves the start of
    // the file, with the database header, as it was, so the file still looks like SQLite at first
    // sight.
    ASSERT_GT(bytes.size(), 4096u * 6);
    std::memset(&bytes[4096 * 2], 0x5a, 4096 * 3);
    FileUtils::getInstance()->writeStringToFile(bytes, path);
}

class UserDefaultDamageTest : public UserDefaultTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(UserDefaultDamageTest, TheBadFileIsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(storePath());
    // Read before the store opens, since opening moves the bad file away from this path.
    std::string badBytes = FileUtils::getInstance()->getStringFromFile(storePath());
    LogCapture log;

    UserDefault* store = reopen();
    EXPECT_TRUE(log.contains("damaged"));
    // Compared as a flag: a failure would otherwise print the whole database.
    EXPECT_TRUE(FileUtils::getInstance()->getStringFromFile(storePath() + ".damaged-1") == badBytes);
    EXPECT_EQ(store->getIntegerForKey("key1", -1), -1);
    EXPECT_TRUE(store->setIntegerForKey("gold", 10));
    // Reading the value after another reopening shows that the new store is a real file at the
    // usual path, not one kept in memory.
    EXPECT_EQ(reopen()->getIntegerForKey("gold"), 10);
    EXPECT_EQ(UserDefault::getInstance()->getFilePath(), storePath());
}

INSTANTIATE_TEST_SUITE_P(Stores, UserDefaultDamageTest,
                         ::testing::Values(BadStore{"text", writeText},
                                           BadStore{"foreign", writeForeignDatabase},
                                           BadStore{"damagedPages", writeStoreWithDamagedPages}),
                         [](const ::testing::TestParamInfo<BadStore>& info) {
                             return std::string(info.param.name);
                         });

// A few damaged pages in the middle of a store cost only the values on them.
TEST_F(UserDefaultTest, EveryValueThatStillReadsIsKeptFromADamagedStore) {
    constexpr int KEYS = 400;
    // The letter changes with the key, so a value recovered under the wrong key would be noticed
    // in most cases, not only one that is cut short.
    for (int i = 0; i < KEYS; ++i)
        UserDefault::getInstance()->setStringForKey(storeKeyFor(i), std::string(100, 'a' + i % 26));
    UserDefault::getInstance()->setDoubleForKey("volume", 0.25);
    UserDefault::destroyInstance();  // the last close folds the log into the file
    std::string bytes = FileUtils::getInstance()->getStringFromFile(storePath());
    ASSERT_GT(bytes.size(), 40000u);
    // The size check above puts the middle at 20000 or later, so 3000 bytes from there stay inside
    // the buffer.
    std::memset(&bytes[bytes.size() / 2], 0x5a, 3000);
    FileUtils::getInstance()->writeStringToFile(bytes, storePath());

    LogCapture log;
    UserDefault* store = reopen();
    // Each key falls into one of three groups: intact, absent or wrong. Absent ones are accepted
    // up to a quarter of the 400, but a single wrong one fails the test, because losing a value is
    // better than returning a false one.
    int kept = 0;
    int wrong = 0;
    for (int i = 0; i < KEYS; ++i) {
        const std::string value = store->getStringForKey(storeKeyFor(i), "<missing>");
        if (value == std::string(100, 'a' + i % 26))
            ++kept;
        else if (value != "<missing>")
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(kept, KEYS * 3 / 4);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("volume"), 0.25) << "values keep their type";
    // One more than the string values counted, for "volume", which was rescued as well.
    EXPECT_TRUE(log.contains("keeping " + std::to_string(kept + 1) + " values")) << log.lines().front();
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(storePath() + ".damaged-1"));
    EXPECT_TRUE(store->setIntegerForKey("gold", 10));
    EXPECT_EQ(reopen()->getIntegerForKey("gold"), 10);
}

TEST_F(UserDefaultTest, EarlierDamagedFilesAreKept) {
    writeText(storePath());
    reopen();
    // The first opening left a fresh store in use at this path; it must be closed before the file
    // is overwritten with the second bad text.
    UserDefault::destroyInstance();
    FileUtils::getInstance()->writeStringToFile("second bad file", storePath());
    LogCapture log;
    reopen();
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(storePath() + ".damaged-1"),
              "not a database at all");
    // The number moves on to the next free one, so the second rescue doesn't overwrite the first
    // file.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(storePath() + ".damaged-2"), "second bad file");
}

TEST_F(UserDefaultTest, AStoreThatCannotBeOpenedFallsBackToMemory) {
    // The writable "folder" is a plain file, so nothing can be created in it.
    std::string blocked = folder.write("blocked", "x");
    FileUtils::getInstance()->setWritablePath(blocked);
    LogCapture log;
    UserDefault* store = reopen();
    EXPECT_TRUE(log.contains("in memory"));
    EXPECT_EQ(store->getFilePath(), ":memory:");
    // Setting and reading still work for as long as this instance lives, so callers need no
    // special handling when the disk can't be used.
    EXPECT_TRUE(store->setIntegerForKey("gold", 3));
    EXPECT_EQ(store->getIntegerForKey("gold"), 3);
}

TEST_F(UserDefaultTest, ALockedStoreIsNotTakenForDamaged) {
    UserDefault::getInstance()->setIntegerForKey("gold", 99);
    UserDefault::destroyInstance();
    // Another connection holds the file exclusively while the store opens.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &holder), SQLITE_OK);
    // With the exclusive transaction open, other connections can't read the file. The store
    // therefore sees an error although the data is sound.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        LogCapture log;
        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(store->getFilePath(), ":memory:");
        EXPECT_FALSE(log.contains("damaged"));
    }
    // In exclusive locking mode the lock outlasts the commit, and it is closing the connection
    // that frees the file.
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storePath() + ".damaged-1"));
    // The instance in use is the one in memory, so the store is opened anew. The 99 shows that the
    // locked file was left in place with its contents.
    EXPECT_EQ(reopen()->getIntegerForKey("gold"), 99);
}

}  // namespace
