// Items, their skill bindings and the shop catalogue: the ids the code names are there with
// the right kind, every equipment piece the hero can wear has its model and skill, and the
// shop's 38 rows come in the block order the shop screen lays out.
#include <set>

#include "DataTest.h"
#include "core/ThingType.h"

namespace shipped {
namespace {

bool isEquipment(int type) {
    return type == ThingType_Weapon || type == ThingType_Wing || type == ThingType_Hat ||
           type == ThingType_Jewel || type == ThingType_Clothes;
}

using ItemTableTest = DataTest;

TEST_P(ItemTableTest, ItemsTheCodeNamesHaveTheirKind) {
    std::vector<std::pair<int, int>> named = {{1100, ThingType_HpPotion}, {1104, ThingType_GoldBag}};
    for (int id = 1205; id <= 1214; ++id) named.emplace_back(id, ThingType_Weapon);  // weapon perks
    for (int id = 1500; id <= 1504; ++id) named.emplace_back(id, ThingType_Jewel);   // the HUD's skill balls
    for (const auto& entry : named) {
        const ThingItem* item = data().item(entry.first);
        ASSERT_NE(item, nullptr) << atId("itemTable", entry.first, "") << "missing";
        EXPECT_EQ(item->type, entry.second) << atId("itemTable", entry.first, "type");
    }
}

TEST_P(ItemTableTest, EveryKindIsKnownAndTheShopAndDropKindsExist) {
    const std::set<int> known = {100, 101, 102, 103, 200, 300, 400, 500, 600, 601, 700, 800, 900, 1000};
    std::set<int> present;
    for (const auto& entry : data().items) {
        EXPECT_EQ(known.count(entry.second.type), 1u)
            << atId("itemTable", entry.first, "type") << " = " << entry.second.type;
        present.insert(entry.second.type);
    }
    for (int type : {600, 601, 700, 1000})
        EXPECT_EQ(present.count(type), 1u) << "itemTable: no item of type " << type;
}

TEST_P(ItemTableTest, EquipmentModelsExist) {
    for (const auto& entry : data().items) {
        const int id = entry.first;
        const ThingItem& item = entry.second;
        if (!isEquipment(item.type)) continue;
        // The hero model has staff variants 1-17 and 1-5 for every other part.
        const int highest = item.type == ThingType_Weapon ? 17 : 5;
        EXPECT_TRUE(item.starLevel >= 1 && item.starLevel <= highest)
            << atId("itemTable", id, "starLevel") << " = " << item.starLevel;
        // Wearing a hat dresses the hero in the clothes 1900 + hat % 100.
        if (item.type == ThingType_Hat) {
            const ThingItem* clothes = data().item(1900 + id % 100);
            EXPECT_TRUE(clothes && clothes->type == ThingType_Clothes)
                << atId("itemTable", id, "") << "(hat): no clothes " << 1900 + id % 100;
        }
        EXPECT_FALSE(item.name.empty()) << atId("itemTable", id, "name");
    }
}

TEST_P(ItemTableTest, BuddyCardsNameABuddy) {
    for (const auto& entry : data().items) {
        if (entry.second.type != ThingType_BuddyCard) continue;
        EXPECT_NE(data().buddy(entry.second.addValue), nullptr)
            << atId("itemTable", entry.first, "addValue") << " = " << entry.second.addValue
            << ": no buddy row";
    }
}

using ItemSkillTableTest = DataTest;

TEST_P(ItemSkillTableTest, RowsBindOneItemToAnExistingSkill) {
    std::set<int> seen;
    for (size_t i = 0; i < data().itemSkillRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int itemId = data().itemSkillRows[i].first, skillId = data().itemSkillRows[i].second;
        EXPECT_TRUE(seen.insert(itemId).second)
            << at("itemSkillTable", row, "itemID") << " = " << itemId << " bound twice";
        EXPECT_NE(data().item(itemId), nullptr)
            << at("itemSkillTable", row, "itemID") << " = " << itemId << ": no item row";
        EXPECT_NE(data().skill(skillId), nullptr)
            << at("itemSkillTable", row, "skillID") << " = " << skillId << ": no skill row";
        EXPECT_TRUE(data().hasEffect(skillId))
            << at("itemSkillTable", row, "skillID") << " = " << skillId << ": no effect row";
    }
}

TEST_P(ItemSkillTableTest, StaffsOrbsAndPropsHaveTheirSkill) {
    // The staff's skill is the tap, the orb's the special skill, the prop's its blast.
    for (const auto& entry : data().items) {
        const int type = entry.second.type;
        if (type != ThingType_Weapon && type != ThingType_Jewel && type != ThingType_SunProp) continue;
        const auto bound = data().skillOfItem.find(entry.first);
        EXPECT_TRUE(bound != data().skillOfItem.end() && bound->second != -1)
            << atId("itemTable", entry.first, "") << "(type " << type << ") has no itemSkillTable row";
    }
}

using ShopTableTest = DataTest;

TEST_P(ShopTableTest, ThirtyEightRowsInTheShopsBlockOrder) {
    ASSERT_EQ(data().shop.size(), 38u) << "shopTable rows";
    // consumables, staffs, headware, armour, back pieces, orbs, the free-gold video, the upload.
    struct Block {
        int first, last;
        std::set<int> types;
    };
    const std::vector<Block> blocks = {
        {1, 3, {100, 101, 102, 103}},
        {4, 18, {200}},
        {19, 22, {400}},
        {23, 27, {900}},
        {28, 31, {300}},
        {32, 36, {500}},
        {37, 37, {600}},
        {38, 38, {601}},
    };
    for (const Block& block : blocks) {
        for (int row = block.first; row <= block.last; ++row) {
            const ShopItemData& entry = data().shop[row - 1];
            const ThingItem* item = data().item(entry.id);
            if (!item) {
                ADD_FAILURE() << at("shopTable", row, "id") << " = " << entry.id << ": no item row";
                continue;
            }
            EXPECT_EQ(block.types.count(item->type), 1u) << at("shopTable", row, "id") << " = " << entry.id
                                                         << ": type " << item->type << " out of its block";
        }
    }
}

TEST_P(ShopTableTest, PricesShowWhereTheyAreChargedAndFreeRowsAndStartingGearCostNothing) {
    const GameConfig& config = data().config;
    const std::set<int> startingGear = {config.weapon, config.clothes, config.hat, config.jewel, config.wing};
    std::set<int> ids;
    for (size_t i = 0; i < data().shop.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ShopItemData& entry = data().shop[i];
        EXPECT_TRUE(ids.insert(entry.id).second)
            << at("shopTable", row, "id") << " = " << entry.id << " twice";
        const ThingItem* item = data().item(entry.id);
        const bool free =
            item && (item->type == ThingType_ShopEntry || item->type == ThingType_UploadPurchases);
        if (free) {
            // The gold check would block a price on the video and the upload.
            EXPECT_EQ(entry.price, 0) << at("shopTable", row, "price");
        } else if (startingGear.count(entry.id)) {
            // The hero starts with it: going back to it must cost nothing.
            EXPECT_EQ(entry.price, 0)
                << at("shopTable", row, "price") << " (starting gear " << entry.id << ")";
            EXPECT_LT(entry.No, 38) << at("shopTable", row, "No");
        } else {
            EXPECT_GT(entry.price, 0) << at("shopTable", row, "price");
            // Cells show a price only below No 38: a hidden price would still be charged.
            EXPECT_LT(entry.No, 38) << at("shopTable", row, "No");
        }
        EXPECT_FALSE(entry.name.chinese.empty()) << at("shopTable", row, "name.chinese");
        EXPECT_FALSE(entry.name.english.empty()) << at("shopTable", row, "name.english");
        EXPECT_FALSE(entry.Description.chinese.empty()) << at("shopTable", row, "Description.chinese");
        EXPECT_FALSE(entry.Description.english.empty()) << at("shopTable", row, "Description.english");
        EXPECT_FALSE(entry.position.empty()) << at("shopTable", row, "position");
    }
}

SHIPPED_DATA_SUITE(ItemTableTest);
SHIPPED_DATA_SUITE(ItemSkillTableTest);
SHIPPED_DATA_SUITE(ShopTableTest);

}  // namespace
}  // namespace shipped
