// The life timer: the stored death time in both of its forms, the 300 s wait, and a wall clock
// that is set back.
#include <cstdint>
#include <vector>

#include "RebornTest.h"

using reborn_test::RebornTest;

// The life returns when exactly 300 s have passed, so the test stops one second short first. With
// 299 s gone the refresh must leave both the life and the stored death time alone, and 300 - 299 =
// 1 s is left.
TEST_F(RebornTest, ALifeComesBackThreeHundredSecondsAfterALoss) {
    loseALife();
    const int64_t death = now();
    engine::Clock::getInstance()->advance(299);
    Reborn::refreshLifeByTime();
    EXPECT_FALSE(GameMgr::getPersionLife());
    EXPECT_EQ(Reborn::secondsToNextLife(), 1);
    EXPECT_EQ(Reborn::getDeadTime(), death);

    // The 300th second is enough by itself, so the limit is inclusive. The refresh then moves the
    // death time to death + 300, which equals the current clock, and the next count starts at a
    // full 300 s.
    engine::Clock::getInstance()->advance(1);
    Reborn::refreshLifeByTime();
    EXPECT_TRUE(GameMgr::getPersionLife());
    EXPECT_EQ(Reborn::getDeadTime(), death + 300) << "the time the life came back is the new death time";
    EXPECT_EQ(Reborn::secondsToNextLife(), 300);
}

TEST_F(RebornTest, TheDeathTimeIsEightLittleEndianBytes) {
    // This value needs five bytes, so a store cut to 32 bits would lose the 0x01, and the distinct
    // bytes show the order, lowest first.
    setClock(0x0123456789LL);
    Reborn::saveNewDeathTime();
    EXPECT_EQ(rawDeathTime(), (std::vector<unsigned char>{0x89, 0x67, 0x45, 0x23, 0x01, 0, 0, 0}));
    EXPECT_EQ(Reborn::getDeadTime(), 0x0123456789LL) << "past 2038 too";
}

TEST_F(RebornTest, StoredFormsReadBackOrCountAsMissing) {
    const int64_t clock = 1800000000;
    struct Case {
        const char* what;
        std::vector<unsigned char> stored;
        int64_t read;
    };
    const Case cases[] = {
        {"the eight-byte form", {0x00, 0xF1, 0x53, 0x65, 0, 0, 0, 0}, 1700000000},
        {"the old four-byte form", {0x80, 0xF0, 0x53, 0x65}, 0x6553F080},
        {"a negative four-byte value", {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"the earliest eight-byte value", {0, 0, 0, 0, 0, 0, 0, 0x80}, 0},
        {"three bytes", {1, 2, 3}, clock},
        {"five bytes", {1, 2, 3, 4, 5}, clock},
        {"nothing", {}, clock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setClock(clock);
        storeRawDeathTime(c.stored);
        EXPECT_EQ(Reborn::getDeadTime(), c.read);
    }
}

TEST_F(RebornTest, AnOldFourByteDeathStillCountsDown) {
    setClock(1700000000);
    const uint32_t death = 1700000000 - 100;
    // Shifting by 0, 8, 16 and 24 bits and keeping the low byte writes the number lowest byte
    // first, as the old form has it.
    storeRawDeathTime({static_cast<unsigned char>(death), static_cast<unsigned char>(death >> 8),
                       static_cast<unsigned char>(death >> 16), static_cast<unsigned char>(death >> 24)});
    GameMgr::setPersionLife(false);
    // The loss lies 100 s back, so 300 - 100 = 200 s remain, and the advance below reaches the
    // limit exactly.
    EXPECT_EQ(Reborn::secondsToNextLife(), 200);
    engine::Clock::getInstance()->advance(200);
    Reborn::refreshLifeByTime();
    EXPECT_TRUE(GameMgr::getPersionLife());
    EXPECT_EQ(rawDeathTime().size(), 8u) << "rewritten in the new form";
}

TEST_F(RebornTest, AClockSetBackNeitherGivesALifeEarlyNorLocksItForDays) {
    struct Case {
        const char* what;
        int64_t back;  // seconds the clock goes back after the loss
    };
    const Case cases[] = {{"to a minute before the loss", 160}, {"a day", 86400}, {"ten years", 315360000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setClock(1700000000);
        loseALife();
        engine::Clock::getInstance()->advance(100);
        // The clock stood at 1700000100; going back 160 s puts it at 1699999940, 60 s before the
        // stored death. Plain subtraction would then leave 300 + 60 = 360 s to wait, and after a
        // day back 86600 s.
        setClock(1700000000 + 100 - c.back);
        // This refresh must run before the count is read: it is the moment at which the backward
        // step is noticed and the wait starts over at 300 s.
        Reborn::refreshLifeByTime();
        EXPECT_FALSE(GameMgr::getPersionLife());
        EXPECT_EQ(Reborn::secondsToNextLife(), 300) << "one full wait from the moment it was noticed";
        engine::Clock::getInstance()->advance(299);
        Reborn::refreshLifeByTime();
        EXPECT_FALSE(GameMgr::getPersionLife());
        engine::Clock::getInstance()->advance(1);
        Reborn::refreshLifeByTime();
        EXPECT_TRUE(GameMgr::getPersionLife());
    }
}

TEST_F(RebornTest, AMissingDeathTimeReadsAsNowWithoutBeingWritten) {
    EXPECT_EQ(Reborn::getDeadTime(), now());
    EXPECT_TRUE(rawDeathTime().empty()) << "reading writes nothing";
    // The flag is cleared directly instead of through loseALife(), so the store still holds no
    // death time when the refresh runs.
    GameMgr::setPersionLife(false);
    Reborn::refreshLifeByTime();
    EXPECT_FALSE(GameMgr::getPersionLife()) << "a missing time reads as now: the wait starts";
}
