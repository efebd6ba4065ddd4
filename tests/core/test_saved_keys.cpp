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

// The names are what existing saves are stored under, so a changed format would lose that
// progress. The last case shows that a negative number keeps its sign.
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
    // getOr() replaces the declared default, here -1, for this one read, and only while the key is
    // missing.
    EXPECT_EQ(SavedKeys::gameLevel.getOr(0), 0);
    EXPECT_TRUE(SavedKeys::rebornIsLife.get());
    EXPECT_EQ(SavedKeys::language.get(), "def");
    EXPECT_EQ(SavedKeys::missionBossLevel[20].getOr(1), 1);

    ASSERT_TRUE(SavedKeys::gameLevel.set(7));
    ASSERT_TRUE(SavedKeys::rebornIsLife.set(false));
    ASSERT_TRUE(SavedKeys::language.set("en"));
    // A stored 0 is not a missing key: the same getOr(1) that gave 1 above must give 0 after this.
    ASSERT_TRUE(SavedKeys::missionBossLevel[20].set(0));
    // Closes the store, so the reads below come from a newly opened one.
    engine::UserDefault::destroyInstance();

    EXPECT_EQ(SavedKeys::gameLevel.get(), 7);
    EXPECT_EQ(SavedKeys::gameLevel.getOr(0), 7);
    EXPECT_FALSE(SavedKeys::rebornIsLife.get());
    // Read by its plain name, which pins the name the declared key writes under.
    EXPECT_EQ(store().getStringForKey("language"), "en");
    EXPECT_EQ(SavedKeys::missionBossLevel[20].getOr(1), 0);
}

// Both time records: the chest's last opening and the last death.
TEST_F(SavedKeysTest, TimeRecordsAreEightBytesAndStillReadTheFourByteForm) {
    for (const SavedWideTime* key : {&SavedKeys::lastOpenBoxTime, &SavedKeys::rebornLastDeadTime}) {
        EXPECT_FALSE(key->get().has_value()) << key->name();

        ASSERT_TRUE(key->set(-5));
        const std::vector<unsigned char> expected = {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        EXPECT_EQ(store().getDataForKey(key->name()).bytes(), expected) << key->name();
        EXPECT_EQ(key->get(), 0) << key->name() << " before 1970 reads as 1970";
        ASSERT_TRUE(key->set(int64_t(1) << 40));
        EXPECT_EQ(key->get(), int64_t(1) << 40) << key->name() << " past 2038";

        store().setDataForKey(key->name(), engine::Data(std::vector<unsigned char>{0x04, 0x03, 0x02, 0x71}));
        EXPECT_EQ(key->get(), int32_t(0x71020304u)) << key->name();
        for (size_t length : {1u, 3u, 5u, 9u}) {
            store().setDataForKey(key->name(), engine::Data(std::vector<unsigned char>(length, 0x11)));
            EXPECT_FALSE(key->get().has_value()) << key->name() << " " << length;
        }
    }
}

}  // namespace
