// The declared saved keys: the names numbered keys make, the defaults a missing key reads as,
// and the 4-byte time records.
#include <string>
#include <vector>

#include "core/SavedKeys.h"
#include "engine/Data.h"
#include "engine/UserDefault.h"
#include "test_tables_fixture.h"

namespace {

using SavedKeysTest = TablesTest;

engine::UserDefault& store() {
    return *engine::UserDefault::getInstance();
}

TEST_F(SavedKeysTest, NumberedKeysPutTheNumberInTheirFormat) {
    struct Case {
        std::string made;
        const char* expected;
    };
    const Case cases[] = {
        {SavedKeys::levelStar[7].name(), "levelStar7"},
        {SavedKeys::buddyIsCallUp[3000].name(), "buddy3000_isCallUp"},
        {SavedKeys::missionBossLevel[10].name(), "mission_BossLevel_10"},
        {SavedKeys::buyThingId[1205].name(), "buyThingId_1205"},
        {SavedKeys::missionEnemyKill[-100].name(), "mission_enemyKill-100"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

TEST_F(SavedKeysTest, MissingKeysReadAsTheirDefaultOrTheReadersOwn) {
    EXPECT_EQ(SavedKeys::gameLevel.get(), -1);
    EXPECT_EQ(SavedKeys::gameLevel.getOr(0), 0);
    EXPECT_TRUE(SavedKeys::rebornIsLife.get());
    EXPECT_EQ(SavedKeys::language.get(), "def");
    EXPECT_EQ(SavedKeys::missionBossLevel[20].getOr(1), 1);

    ASSERT_TRUE(SavedKeys::gameLevel.set(7));
    ASSERT_TRUE(SavedKeys::rebornIsLife.set(false));
    ASSERT_TRUE(SavedKeys::language.set("en"));
    ASSERT_TRUE(SavedKeys::missionBossLevel[20].set(0));
    engine::UserDefault::destroyInstance();

    EXPECT_EQ(SavedKeys::gameLevel.get(), 7);
    EXPECT_EQ(SavedKeys::gameLevel.getOr(0), 7);
    EXPECT_FALSE(SavedKeys::rebornIsLife.get());
    EXPECT_EQ(store().getStringForKey("language"), "en");
    EXPECT_EQ(SavedKeys::missionBossLevel[20].getOr(1), 0);
}

TEST_F(SavedKeysTest, TimeRecordsAreFourLittleEndianBytes) {
    EXPECT_FALSE(SavedKeys::rebornLastDeadTime.get().has_value());

    ASSERT_TRUE(SavedKeys::rebornLastDeadTime.set(0x01020304));
    const std::vector<unsigned char> expected = {0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(store().getDataForKey("Reborn_LastDeadTime").bytes(), expected);
    EXPECT_EQ(SavedKeys::rebornLastDeadTime.get(), 0x01020304);

    ASSERT_TRUE(SavedKeys::rebornLastDeadTime.set(-5));
    EXPECT_EQ(SavedKeys::rebornLastDeadTime.get(), -5);
}

TEST_F(SavedKeysTest, TimeRecordsOfAnotherLengthReadAsMissing) {
    for (size_t length : {1u, 3u, 5u, 8u}) {
        const std::vector<unsigned char> bytes(length, 0x11);
        store().setDataForKey("Reborn_LastDeadTime", engine::Data(bytes));
        EXPECT_FALSE(SavedKeys::rebornLastDeadTime.get().has_value()) << length;
    }
}

TEST_F(SavedKeysTest, WideTimeRecordsAreEightBytesAndStillReadTheFourByteForm) {
    ASSERT_TRUE(SavedKeys::lastOpenBoxTime.set(-5));
    const std::vector<unsigned char> expected = {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(store().getDataForKey("LastOpenBoxTime").bytes(), expected);
    EXPECT_EQ(SavedKeys::lastOpenBoxTime.get(), -5);

    store().setDataForKey("LastOpenBoxTime",
                          engine::Data(std::vector<unsigned char>{0x04, 0x03, 0x02, 0x81}));
    EXPECT_EQ(SavedKeys::lastOpenBoxTime.get(), int32_t(0x81020304u));
    for (size_t length : {1u, 3u, 5u, 9u}) {
        store().setDataForKey("LastOpenBoxTime", engine::Data(std::vector<unsigned char>(length, 0x11)));
        EXPECT_FALSE(SavedKeys::lastOpenBoxTime.get().has_value()) << length;
    }
}

}  // namespace
