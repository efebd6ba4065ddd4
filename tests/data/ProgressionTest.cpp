// Progression across the tables: every item has a way to be had, every level leaves room for
// its three stars in its win rule and its time, the missions can all be finished, a clear of
// the four themes collects every buddy's cards and pays for most of the shop, and the data
// README quotes the figures of the play outlook (PlayOutlook.h) that these checks rest on.
#include <set>

#include "DataTest.h"
#include "PlayOutlook.h"
#include "core/BuddyMgr.h"
#include "core/ThingType.h"

namespace shipped {
namespace {

// Of a kind's kills at the win, on average: a fifth above the third star's 30, so that even a
// level won by kills of a kind that makes half the field reaches 30 kills in nine clears of ten.
constexpr double kStarMargin = 36;
// The level time must allow a fifth more kills than a three-star clear needs at a brisk pace.
constexpr double kTimeSlack = 1.2;
// A clear of levels 1-80 should pay for this share of one of everything in the shop.
constexpr double kCatalogueShare = 0.75;

// The level-select chest pays three cards of one of these buddies.
const std::set<int> kChestBuddies = {3000, 3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900,
                                     4000, 4100, 4200, 4300, 4400, 4600, 4700, 4800, 5000};

// Ground monsters that can stand on a hole of some level row (with their drops rolled): the
// ground part of enemyId, the ground boss, and 3800, the goblin's stand-in.
std::set<int> groundMonstersInPlay(const ShippedData& data) {
    std::set<int> ids;
    for (const GameLevelItem& level : data.levels) {
        for (int id : level.enemyId) {
            const _EnemyAttrItem* monster = data.monster(id);
            if (!monster || monster->isFlay == 1) continue;
            ids.insert(id);
            if (id / 100 == 49) ids.insert(3800);
        }
        if (level.bossId != 0) ids.insert(level.bossId);
    }
    return ids;
}

// Item ids that fall in play: drops of ground monsters in play and of the bonus-stage chests.
std::set<int> droppedInPlay(const ShippedData& data) {
    std::set<int> ids;
    std::set<int> droppers = groundMonstersInPlay(data);
    droppers.insert(data.feverBoxIds.begin(), data.feverBoxIds.end());
    for (int id : droppers)
        if (const _EnemyAttrItem* monster = data.monster(id))
            for (size_t i = 0; i < monster->dropIds.size(); ++i)
                if (monster->dropRates[i] > 0) ids.insert(monster->dropIds[i]);
    return ids;
}

using ItemSupplyTest = DataTest;

TEST_P(ItemSupplyTest, EveryItemHasAWayToBeHad) {
    std::set<int> had = droppedInPlay(data());
    for (const ShopItemData& row : data().shop) had.insert(row.id);
    const GameConfig& config = data().config;
    had.insert({config.weapon, config.clothes, config.hat, config.jewel, config.wing});
    for (int buddy : kChestBuddies) had.insert(cardOf(data(), buddy));
    for (const MissionTableDate& mission : data().missions)
        if (mission.rewardtype == "chip") had.insert(cardOf(data(), mission.subValue() * 100));
    // Wearing a hat dresses the hero in its clothes.
    for (const auto& entry : data().items)
        if (entry.second.type == ThingType_Hat && had.count(entry.first))
            had.insert(1900 + entry.first % 100);

    for (const auto& entry : data().items)
        EXPECT_EQ(had.count(entry.first), 1u)
            << atId("itemTable", entry.first, "") << "(type " << entry.second.type
            << "): no shop row, drop in play, chest, mission or starting slot gives it";
}

TEST_P(ItemSupplyTest, EveryKindOfDropFallsInPlay) {
    std::set<int> kinds;
    for (int id : droppedInPlay(data()))
        if (const ThingItem* item = data().item(id)) kinds.insert(item->type);
    for (int type : {ThingType_HpPotion, ThingType_GoldBag, ThingType_AttackBuff, ThingType_DefenseBuff,
                     ThingType_Weapon, ThingType_Wing, ThingType_Hat, ThingType_Jewel, ThingType_Clothes,
                     ThingType_ShopEntry, ThingType_SunProp, ThingType_Key, ThingType_BuddyCard})
        EXPECT_EQ(kinds.count(type), 1u)
            << "monsterTable/feverTable: no monster in play drops an item of type " << type;
}

using ThreeStarTest = DataTest;

TEST_P(ThreeStarTest, WinRulesLeaveRoomForTheThirdStar) {
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row) {
        const LevelOutlook level = levelOutlook(data(), row);
        if (level.killsAtWin == 0) continue;  // survive and boss levels: kills do not end them
        const GameLevelItem& rule = data().levels[row - 1];
        if (level.deterministic) {
            EXPECT_GE(level.killsAtWin, kThirdStarKills)
                << at("mapTable", row, "winValue") << " = " << rule.winValue << ": the level ends before "
                << kThirdStarKills << " kills";
        } else {
            EXPECT_GE(level.killsAtWin, kStarMargin)
                << at("mapTable", row, "winValue") << " = " << rule.winValue << " (winType " << rule.winType
                << ", winFactor " << rule.winFactor << "): the level ends after about " << level.killsAtWin
                << " kills";
        }
    }
}

TEST_P(ThreeStarTest, LevelTimeAllowsTheKillsOfAThreeStarClear) {
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row) {
        const LevelOutlook level = levelOutlook(data(), row);
        EXPECT_GE(level.capacity, kTimeSlack * level.clearKills)
            << at("mapTable", row, "gameOverTime") << " = " << data().levels[row - 1].gameOverTime
            << ": spawning allows about " << level.capacity << " kills, a three-star clear needs "
            << level.clearKills;
    }
}

TEST_P(ThreeStarTest, BonusStageOfADropLevelDoesNotDropItsItem) {
    // Chest drops count towards the level's drops without a kill: a bonus stage would end it
    // short of the third star.
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row) {
        const GameLevelItem& level = data().levels[row - 1];
        if (level.winType != 3 || row > static_cast<int>(data().feverBoxIds.size())) continue;
        const _EnemyAttrItem* chest = data().monster(data().feverBoxIds[row - 1]);
        ASSERT_NE(chest, nullptr) << at("feverTable", row, "boxId");
        EXPECT_EQ(dropChance(*chest, level.winFactor), 0.0)
            << at("feverTable", row, "dropID") << " = " << level.winFactor << ", the item mapTable row "
            << row << " collects";
    }
}

using MissionReachTest = DataTest;

TEST_P(MissionReachTest, EveryMissionCanBeFinishedByPlay) {
    const ClearOutlook clear = clearOutlook(data());
    std::set<int> kindsInPlay, kindsPastTheOwnLevels;
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row)
        for (int id : data().levels[row - 1].enemyId)
            (row <= kOwnLevels ? kindsInPlay : kindsPastTheOwnLevels).insert(id / 100);
    const std::set<int> gearTypes = {ThingType_Weapon, ThingType_Wing, ThingType_Hat, ThingType_Jewel,
                                     ThingType_Clothes};
    int gearForGold = 0;
    for (const ShopItemData& row : data().shop) {
        const ThingItem* item = data().item(row.id);
        if (item && row.price > 0 && gearTypes.count(item->type)) ++gearForGold;
    }

    for (size_t i = 0; i < data().missions.size(); ++i) {
        const MissionTableDate& m = data().missions[i];
        const int row = static_cast<int>(i) + 1;
        switch (m.kind()) {
            case 1:  // gear bought: the starting gear costs nothing and is not bought
                EXPECT_LE(m.content, gearForGold) << at("missionTable", row, "content");
                break;
            case 3:  // bonus stages
                EXPECT_LE(m.content, clear.fevers)
                    << at("missionTable", row, "content") << ": a clear opens about " << clear.fevers
                    << " bonus stages";
                break;
            case 4: {  // kills of a kind
                const int kind = m.subValue();
                if (!kindsInPlay.count(kind) && !kindsPastTheOwnLevels.count(kind)) {
                    ADD_FAILURE() << at("missionTable", row, "missiontype") << " = " << m.missiontype
                                  << ": no level spawns kind " << kind * 100;
                } else if (!kindsPastTheOwnLevels.count(kind)) {
                    EXPECT_LE(m.content, clear.kindDeaths(kind))
                        << at("missionTable", row, "content") << ": a clear meets about "
                        << clear.kindDeaths(kind) << " of kind " << kind * 100;
                }
                break;
            }
            case 7:  // cards of a buddy
                EXPECT_LE(m.content, BuddyMgr::MAX_CARDS) << at("missionTable", row, "content");
                EXPECT_GT(clear.cards(data(), m.subValue() * 100), 0.0)
                    << at("missionTable", row, "missiontype") << ": no card of buddy " << m.subValue() * 100
                    << " falls";
                break;
            case 10:  // stars
                EXPECT_LE(m.content, 3 * kOwnLevels) << at("missionTable", row, "content");
                break;
            default:
                break;
        }
    }
}

using BuddyCardTest = DataTest;

TEST_P(BuddyCardTest, OneClearOfTheFourThemesCollectsEveryBuddysCards) {
    const ClearOutlook clear = clearOutlook(data());
    for (size_t i = 0; i < data().buddies.size(); ++i) {
        const BuddyItem& buddy = data().buddies[i];
        EXPECT_GE(clear.cards(data(), buddy.id), buddy.needNum)
            << at("buddy", static_cast<int>(i) + 1, "num") << " = " << buddy.needNum << " (buddy " << buddy.id
            << "): a clear of levels 1-" << kOwnLevels << " yields about " << clear.cards(data(), buddy.id)
            << " cards";
    }
}

using EconomyTest = DataTest;

TEST_P(EconomyTest, AClearOfTheFourThemesPaysForMostOfTheShop) {
    const ClearOutlook clear = clearOutlook(data());
    const int catalogue = catalogueTotal(data());
    EXPECT_GE(clear.coins(), kCatalogueShare * catalogue)
        << "a clear of levels 1-" << kOwnLevels << " earns about " << clear.coins() << " coins (drops "
        << clear.dropCoins << ", bonus stages " << clear.feverCoins << ", missions " << clear.missionCoins
        << "); shopTable's prices total " << catalogue;
}

using OutlookReadmeTest = DataTest;

TEST_P(OutlookReadmeTest, ReadmeQuotesTheFiguresOfTheData) {
    const std::string readme = fileText(std::string(LANTERN_ASSETS_DIR) + "/Lua/README.md");
    const std::string tables = renderOutlookTables(data());
    EXPECT_NE(readme.find(tables), std::string::npos)
        << "assets/Lua/README.md does not quote the play outlook of the data; its tables should read:\n"
        << tables;
}

SHIPPED_DATA_SUITE(ItemSupplyTest);
SHIPPED_DATA_SUITE(ThreeStarTest);
SHIPPED_DATA_SUITE(MissionReachTest);
SHIPPED_DATA_SUITE(BuddyCardTest);
SHIPPED_DATA_SUITE(EconomyTest);
SHIPPED_DATA_SUITE(OutlookReadmeTest);

}  // namespace
}  // namespace shipped
