// Equipping: which slot an item goes to, what is saved and when, and how equipment raises the
// hero's attributes.
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Both helpers go through the PackageMgr singleton, so a test sees the same slots that
// replacePackageThing fills. slotId gives -1 for an empty slot, which is the id of the
// placeholder.
class Equipment : public ProgressWorld {
protected:
    PackageMgr* package() { return PackageMgr::getInstance(); }
    int slotId(PackageType slot) { return package()->getPackageThing(slot).id; }
};

// Store keys for the five kinds of equipment, looped over to show that a save writes them all
// together and a silent change writes none.
const char* const EQUIPMENT_KEYS[] = {"useWeapon", "useClothes", "useHat", "useJewel", "useWing"};

}  // namespace

TEST_F(Equipment, EachKindGoesToItsOwnSlot) {
    struct Case {
        int itemId;
        PackageType slot;
    };
    const Case cases[] = {{1200, PackageType_Weapon},
                          {1300, PackageType_Clothes},
                          {1400, PackageType_Hat},
                          {1500, PackageType_Jewel},
                          {1600, PackageType_Wing}};
    for (const Case& c : cases) {
        package()->replacePackageThing(c.itemId, true);
        EXPECT_EQ(slotId(c.slot), c.itemId) << c.itemId;
    }
    // Each slot kept its own item: no kind overwrote another slot.
    for (const Case& c : cases) EXPECT_EQ(slotId(c.slot), c.itemId);
    // PackageType_None still answers with an id of -1 after the five slots have been filled.
    EXPECT_EQ(package()->getPackageThing(PackageType_None).id, -1);
}

TEST_F(Equipment, AnItemThatIsNoEquipmentChangesNoSlotButIsStillSavedWithItsSound) {
    package()->replacePackageThing(1200, true);
    EXPECT_TRUE(playedEffects().empty()) << "silent";
    package()->replacePackageThing(1100, false);  // a potion
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"drink.mp3"});
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) {
        // Slot 0 is the weapon, still 1200 from the silent call. The potion has taken no slot, so
        // the others keep the placeholder.
        EXPECT_EQ(slotId(static_cast<PackageType>(slot)), slot == 0 ? 1200 : -1);
    }
    // The potion's call saves the whole set, including the weapon put on silently before it. Empty
    // slots are stored as -1; the default passed here is 0, so reading -1 proves the key was
    // written.
    EXPECT_EQ(store().getIntegerForKey("useWeapon", 0), 1200);
    EXPECT_EQ(store().getIntegerForKey("useClothes", 0), -1);
}

// The flag true equips without saving. An id with no catalogue row stops even a call with false,
// unlike the potion above, whose row exists and which therefore triggers a save.
TEST_F(Equipment, SilentEquippingSavesNothingAndAnUnknownIdDoesNothing) {
    package()->replacePackageThing(1300, true);
    for (const char* key : EQUIPMENT_KEYS) EXPECT_FALSE(hasKey(key)) << key;

    package()->replacePackageThing(4242, false);
    EXPECT_EQ(slotId(PackageType_Clothes), 1300);
    for (const char* key : EQUIPMENT_KEYS) EXPECT_FALSE(hasKey(key)) << key;
}

TEST_F(Equipment, AFreshManagerSavesTheEmptyPlaceholderInEverySlot) {
    GameMgr::saveEquipment();
    for (const char* key : EQUIPMENT_KEYS) EXPECT_EQ(store().getIntegerForKey(key, 0), -1) << key;
}

TEST_F(Equipment, SavedEquipmentSurvivesARestartOfTheStore) {
    package()->replacePackageThing(1205, false);
    package()->replacePackageThing(1500, false);
    restartStore();
    EXPECT_EQ(store().getIntegerForKey("useWeapon", 0), 1205);
    EXPECT_EQ(store().getIntegerForKey("useJewel", 0), 1500);
}

TEST_F(Equipment, ItemRatesMultiplyTheConfigurationsBaseValues) {
    // Base hp 100, attack 10, defence 5. The wing's hpRate 10.9 is cut to 10 percent.
    for (int id : {1200, 1300, 1400, 1500, 1600}) package()->replacePackageThing(id, true);
    PlayerAttr* player = PlayerAttr::getInstance();
    // The rate works on the base of 100, not on the raised 150, which would have given 165.
    EXPECT_EQ(player->getHpMax(), 160);       // 100 + 50, then + 0.10 × 100
    // Likewise 0.5 × 10 is added to 14. Taking half of the raised value would have given 21.
    EXPECT_EQ(player->getAttackValue(), 19);  // 10 + 4, then + 0.5 × 10
    EXPECT_EQ(player->getDefense(), 8);       // 5 + 3
    EXPECT_FLOAT_EQ(PackageMgr::getThingItem(1500)->attackRate, 0.5f);
    EXPECT_FLOAT_EQ(PackageMgr::getThingItem(1600)->hpRate, 0.10f);
}

TEST_F(Equipment, ARunningBattleRedressesTheHeroAndAnnouncesTheChanges) {
    // Creating the player before the battle hook is installed keeps whatever its creation does out
    // of the counts below.
    PlayerAttr::getInstance();
    gameImport().runningBattle = [this] { return &m_battle; };
    package()->replacePackageThing(1300, true);
    // One equip call causes exactly one of each notice, and the silent flag does not hold them
    // back.
    EXPECT_EQ(m_battle.count("haveReplacePackageThing"), 1);
    EXPECT_EQ(m_battle.count("showAttributeChanges"), 1);
    EXPECT_EQ(m_battle.count("refreshSelfBlood"), 1);
}

TEST_F(Equipment, AReReadCatalogueDropsRowsThatAreGone) {
    // Reading again replaces the catalogue instead of merging into it, so 1300 from the earlier
    // table is gone. Two rows share id 1200 to show which of them is kept.
    writeScript("itemTable.lua", "itemTable = { { id = 1200, type = 200 }, { id = 1200, type = 900 } }");
    package()->parseLua();
    ASSERT_NE(PackageMgr::getThingItem(1200), nullptr);
    EXPECT_EQ(PackageMgr::getThingItem(1200)->type, 900);  // the later row wins
    EXPECT_EQ(PackageMgr::getThingItem(1300), nullptr);
}
