// The shop catalogue, the bought flags and the owned-item list the cloud record carries.
#include <climits>

#include "engine/AutoreleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Id 12 stands in rows 1 and 4, so lists built by row name it twice. Rows 2 to 4 leave out limit
// and position and have empty text tables, which the reader has to accept.
const char* const SHOP_SCRIPT = R"(
shopTable = {
  { No = 1, limit = 3, id = 12, price = 100, position = "a.png",
    name = { chinese = "jian", english = "Sword" }, Description = { chinese = "d", english = "A sword" } },
  { No = 2, id = 13, price = 200, name = {}, Description = {} },
  { No = 3, id = 14, price = 300, name = {}, Description = {} },
  { No = 4, id = 12, price = 100, name = {}, Description = {} },
}
)";

class Shop : public ProgressWorld {
protected:
    // Puts the script in place but does not parse it, because some tests look at what happens
    // before the catalogue has been read.
    void SetUp() override {
        ProgressWorld::SetUp();
        writeScript("shopTable.lua", SHOP_SCRIPT);
    }
};

}  // namespace

TEST_F(Shop, RowsAreReadInOrderWithBothLanguages) {
    ShopCatalog::parseThingsItemLua();
    const std::vector<ShopItemData>& rows = ShopCatalog::m_shopItemTable;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name.english, "Sword");
    EXPECT_EQ(rows[0].Description.english, "A sword");
    EXPECT_EQ(rows[0].position, "a.png");
    EXPECT_EQ(rows[2].price, 300);
    // The fields left out of rows 2 to 4 are read without raising a message box.
    EXPECT_TRUE(engine::headless::recordedMessageBoxes().empty());
}

TEST_F(Shop, TheOwnedListFollowsCatalogueOrder) {
    // There is no parse call in this test: getIsBuy() sees to it that the catalogue is read,
    // whereas getEquipmentNum() does not, as the test on counting before the read shows.
    EXPECT_EQ(ShopCatalog::getIsBuy(), "");
    PackageMgr::saveIsBuy(13);
    PackageMgr::saveIsBuy(14);
    EXPECT_EQ(ShopCatalog::getIsBuy(), "13,14");
    PackageMgr::saveIsBuy(12);  // stands in two rows
    EXPECT_EQ(ShopCatalog::getIsBuy(), "12,13,14,12");
    // Three different ids are owned, yet the number is 4, because it goes by rows and id 12 fills
    // two of them.
    EXPECT_EQ(ShopCatalog::getEquipmentNum(), 4);
}

TEST_F(Shop, TheOwnedListSurvivesARestartOfTheStore) {
    PackageMgr::saveIsBuy(14);
    restartStore();
    EXPECT_TRUE(PackageMgr::checkIsBuy(14));
    EXPECT_EQ(ShopCatalog::getIsBuy(), "14");
}

TEST_F(Shop, CountingBeforeTheCatalogueIsReadGivesNothing) {
    PackageMgr::saveIsBuy(12);
    // The flag for 12 is already set, but with no rows loaded there is nothing to count.
    EXPECT_EQ(ShopCatalog::getEquipmentNum(), 0);
}

TEST_F(Shop, ImportSetsExactlyTheWellFormedIds) {
    struct Case {
        const char* ids;
        std::vector<int> bought;
    };
    // A piece of 300 digits fits no integer type. It has to be skipped like other junk, without
    // overflowing into some id.
    const std::string longPiece(300, '7');
    // In the third row only 14 gets through. The empty piece, "abc", " 12" with its leading space
    // and "13x" with its trailing letter are all refused, so a piece must be a number from end to
    // end.
    const Case cases[] = {
        {"12,13", {12, 13}},
        {"", {}},
        {"14,,abc, 12,13x", {14}},  // junk pieces are skipped, not turned into keys
        {longPiece.c_str(), {}},
    };
    for (const Case& c : cases) {
        // Import sets flags but clears none, so without this reset the ids bought in one case
        // would still be set in the next.
        for (int id : {12, 13, 14}) PackageMgr::resetIsBuy(id);
        ShopCatalog::saveIsBuy(c.ids, "0", "0", "0", "0");
        for (int id : {12, 13, 14}) {
            const bool expected = std::find(c.bought.begin(), c.bought.end(), id) != c.bought.end();
            EXPECT_EQ(PackageMgr::checkIsBuy(id), expected) << "'" << c.ids << "' id " << id;
        }
    }
    // The store key of a flag is this prefix followed by the id. A refused piece that was used
    // anyway would leave one of these three keys behind.
    EXPECT_FALSE(hasKey("buyThingId_abc"));
    EXPECT_FALSE(hasKey("buyThingId_ 12"));
    EXPECT_FALSE(hasKey("buyThingId_"));
}

// Import adds to the local flags: 14 is missing from the list and still stays bought.
TEST_F(Shop, ImportLeavesFlagsOfItemsNotInTheList) {
    PackageMgr::saveIsBuy(14);
    ShopCatalog::saveIsBuy("12", "0", "0", "0", "0");
    EXPECT_TRUE(PackageMgr::checkIsBuy(14));
    EXPECT_TRUE(PackageMgr::checkIsBuy(12));
}

// Unlike the id list, the amounts are read leniently. Leading spaces are skipped, reading stops at
// the first character that does not fit, and text with no number gives 0: " 42x" is 42, "1e3" is 1
// and "abc" is 0. Forever life is on for a value of 1, so "2" leaves it off.
TEST_F(Shop, ImportReadsNumbersTheWayATextStreamDoes) {
    struct Case {
        const char* gold;
        const char* level;
        const char* experience;
        const char* forever;
        int expectedGold;
        int expectedLevel;
        int expectedExperience;
        bool expectedForever;
    };
    const Case cases[] = {
        {"abc", "3", "9", "1", 0, 3, 9, true},
        {" 42x", "12abc", "", "2", 42, 12, 0, false},
        {"-5", "  7", "1e3", " 1", 0, 7, 1, true},  // never a negative amount
    };
    for (const Case& c : cases) {
        ShopCatalog::saveIsBuy("", c.gold, c.level, c.experience, c.forever);
        // The default of 999 appears in no expected value, so a key that was not written cannot
        // pass for a stored 0.
        EXPECT_EQ(store().getIntegerForKey("gold", 999), c.expectedGold) << c.gold;
        EXPECT_EQ(store().getIntegerForKey("gameLevel", 999), c.expectedLevel) << c.level;
        EXPECT_EQ(store().getIntegerForKey("experience", 999), c.expectedExperience) << c.experience;
        EXPECT_EQ(GameMgr::getForeverLife(), c.expectedForever) << c.forever;
    }
}

TEST_F(Shop, ImportKeepsRestoredNumbersWithinWhatPlayReaches) {
    struct Case {
        const char* gold;
        const char* level;
        const char* experience;
        int expectedGold;
        int expectedLevel;
        int expectedExperience;
    };
    // Gold and experience are held between 0 and 999999999 and the level to at most 100000. The
    // second row sits exactly on the limits and passes unchanged. The third uses values one step
    // outside the 32-bit range on either side: they end at 0 and 100000 instead of wrapping round.
    const Case cases[] = {
        {"99999999999", "2000000000", "99999999999", 999999999, 100000, 999999999},
        {"999999999", "100000", "999999999", 999999999, 100000, 999999999},
        {"-2147483649", "2147483648", "-7", 0, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // Import adds to this counter, so it must start at 0 in each case for the last check to
        // equal the gold of that case alone. The sum uses the limited gold, not the number in the
        // text.
        store().setIntegerForKey("mission_allGold", 0);
        ShopCatalog::saveIsBuy("", c.gold, c.level, c.experience, "0");
        EXPECT_EQ(store().getIntegerForKey("gold", -1), c.expectedGold);
        EXPECT_EQ(store().getIntegerForKey("gameLevel", -1), c.expectedLevel);
        EXPECT_EQ(store().getIntegerForKey("experience", -1), c.expectedExperience);
        EXPECT_EQ(store().getIntegerForKey("mission_allGold", -1), c.expectedGold);
    }
}

TEST_F(Shop, TheAllTimeGoldCounterStopsAtTheEndOfInt) {
    // Just 10 below the limit, adding 999999999 would overflow a signed int. The counter must stay
    // at INT_MAX.
    store().setIntegerForKey("mission_allGold", INT_MAX - 10);
    ShopCatalog::saveIsBuy("", "999999999", "0", "0", "0");
    EXPECT_EQ(store().getIntegerForKey("mission_allGold", 0), INT_MAX);
}

TEST_F(Shop, ImportAddsTheRestoredGoldToTheAllTimeCounter) {
    store().setIntegerForKey("mission_allGold", 30);
    ShopCatalog::saveIsBuy("", "70", "0", "0", "0");
    EXPECT_EQ(store().getIntegerForKey("mission_allGold", 0), 100);
}

TEST_F(Shop, ARestoredLevelOfMinusOneKeepsTheLocalLevelSoTheNextLoadStartsNoNewGame) {
    // A level of -1 in the record leaves the stored 7 alone, while the gold beside it is still
    // restored.
    store().setIntegerForKey("gameLevel", 7);
    ShopCatalog::saveIsBuy("12", "500", "-1", "40", "0");
    EXPECT_EQ(store().getIntegerForKey("gameLevel", 0), 7);
    EXPECT_EQ(store().getIntegerForKey("gold", 0), 500);
}

// On a device with no game, a record of -1 still leaves a saved game behind (nothing cleared),
// so starting play loads it instead of beginning a new game over it.
TEST_F(Shop, ARestoredLevelOfMinusOneOnAFreshDeviceStoresAGameWithNothingCleared) {
    ShopCatalog::saveIsBuy("12", "500", "-1", "40", "0");
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(store().getIntegerForKey("gameLevel", -1), 0);
    GameMgr::readGameData();
    EXPECT_EQ(store().getIntegerForKey("gold", 0), 500);
    EXPECT_TRUE(PackageMgr::checkIsBuy(12));
    // The real level is one more than the stored number: 0 loads as level 1.
    EXPECT_EQ(GameMgr::getGameLevelReal(), 1);
}

TEST_F(Shop, SplittingKeepsInnerEmptyPiecesAndDropsATrailingOne) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Only an empty piece after the last separator is lost: "a,b," gives two pieces, while ",a"
    // also gives two, the first of them empty.
    const Case cases[] = {
        {"", {}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",a", {"", "a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopCatalog::splitEx(c.text, ","), c.pieces) << "'" << c.text << "'";
}

TEST_F(Shop, ResettingClearsOnlyTheCataloguesFlags) {
    PackageMgr::saveIsBuy(12);
    // Id 99 stands in no catalogue row. The reset works through the catalogue's ids, so this flag
    // has to remain.
    PackageMgr::saveIsBuy(99);
    ShopCatalog::resetIsBuy();
    EXPECT_FALSE(PackageMgr::checkIsBuy(12));
    EXPECT_TRUE(PackageMgr::checkIsBuy(99));
}

TEST_F(Shop, AnIconIsItsOwnFrameWhenLoadedElseTheDefaultFrame) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(LANTERN_FIXTURES_DIR "/items/icon.png");
    ASSERT_NE(texture, nullptr);
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 1, 1)),
                           "thingItem_1300.png");
    // Drains the pool before the lookup, so that what follows rests on the reference the frame
    // cache itself holds.
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(PackageMgr::getIconFileName(1300), "thingItem_1300.png");
    EXPECT_EQ(PackageMgr::getIconFileName(1200), "thingItem_0.png");
    // Both caches are shared by the whole process. A frame left in place would change the icon
    // name that a later test gets for 1300.
    frames->removeSpriteFrameByName("thingItem_1300.png");
    engine::TextureCache::getInstance()->removeTexture(texture);
}
