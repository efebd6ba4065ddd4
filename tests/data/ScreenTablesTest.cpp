// Buddies and missions: the buddy rows in the order the HUD and the buddy screen index, each
// with its monster, partner and card, and missions whose kinds and sub-values can finish.
#include <set>

#include "DataTest.h"
#include "core/BuddyMgr.h"
#include "core/ThingType.h"

namespace shipped {
namespace {

using BuddyTableTest = DataTest;

TEST_P(BuddyTableTest, NineteenBuddiesInTheScreensOrder) {
    const std::vector<int> order = {3800, 3100, 3000, 4200, 4000, 3900, 3400, 3500, 3200, 4700,
                                    3600, 4300, 4600, 4400, 4800, 3300, 4100, 3700, 5000};
    ASSERT_EQ(data().buddies.size(), order.size()) << "buddy rows";
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(data().buddies[i].id, order[i]) << at("buddy", static_cast<int>(i) + 1, "id");
}

TEST_P(BuddyTableTest, EachBuddyHasItsMonsterPartnerAndCard) {
    for (size_t i = 0; i < data().buddies.size(); ++i) {
        const BuddyItem& buddy = data().buddies[i];
        const int row = static_cast<int>(i) + 1;
        // The screen takes the name, model and scale from the monster row of the same id.
        EXPECT_NE(data().monster(buddy.id), nullptr)
            << at("buddy", row, "id") << " = " << buddy.id << ": no monster row";
        EXPECT_NE(data().partner(buddy.id), nullptr)
            << at("buddy", row, "id") << " = " << buddy.id << ": no partner row";
        bool card = false;
        for (const auto& entry : data().items)
            card = card || (entry.second.type == ThingType_BuddyCard && entry.second.addValue == buddy.id);
        EXPECT_TRUE(card) << at("buddy", row, "id") << " = " << buddy.id << ": no card item";
        // Cards stop at the maximum: a buddy needing more can never be called up.
        EXPECT_TRUE(buddy.needNum >= 1 && buddy.needNum <= BuddyMgr::MAX_CARDS)
            << at("buddy", row, "num") << " = " << buddy.needNum;
        EXPECT_FALSE(buddy.chinesename.empty()) << at("buddy", row, "chinesename");
        EXPECT_FALSE(buddy.english.empty()) << at("buddy", row, "english");
    }
}

TEST_P(BuddyTableTest, PartnerRowsBelongToBuddies) {
    EXPECT_EQ(data().partners.size(), data().buddies.size()) << "PartnerTable rows";
    std::set<int> seen;
    for (size_t i = 0; i < data().partners.size(); ++i) {
        const int id = data().partners[i].id;
        EXPECT_TRUE(seen.insert(id).second)
            << at("PartnerTable", static_cast<int>(i) + 1, "id") << " = " << id << " twice";
        EXPECT_NE(data().buddy(id), nullptr)
            << at("PartnerTable", static_cast<int>(i) + 1, "id") << " = " << id << ": no buddy";
    }
}

using MissionTableTest = DataTest;

TEST_P(MissionTableTest, MissionsCanFinishAndPayTheirReward) {
    // Kinds 4 (kills of a monster kind) and 7 (cards of a buddy) count only these sub-values.
    const std::set<int> kindSubValues = {30, 31, 32, 34, 35, 36, 38, 39, 40, 42, 43, 44, 46, 47, 48};
    const std::set<std::string> rewards = {"coin", "exp", "chip"};
    std::set<int> ids;
    ASSERT_FALSE(data().missions.empty()) << "missionTable has no rows";
    for (size_t i = 0; i < data().missions.size(); ++i) {
        const MissionTableDate& m = data().missions[i];
        const int row = static_cast<int>(i) + 1;
        EXPECT_TRUE(ids.insert(m.id).second) << at("missionTable", row, "id") << " = " << m.id << " twice";
        // The panel shows the icon and the progress only below this id.
        EXPECT_LT(m.id, 100101) << at("missionTable", row, "id");
        const int kind = m.kind(), sub = m.subValue();
        EXPECT_TRUE(kind >= 0 && kind <= 10)
            << at("missionTable", row, "missiontype") << " = " << m.missiontype;
        if (kind == 4 || kind == 7) {
            EXPECT_EQ(kindSubValues.count(sub), 1u)
                << at("missionTable", row, "missiontype") << " = " << m.missiontype << ": never finishes";
            if (kind == 4) {
                EXPECT_NE(data().monster(sub * 100), nullptr)
                    << at("missionTable", row, "missiontype") << ": no monster " << sub * 100;
            }
            if (kind == 7) {
                EXPECT_NE(data().buddy(sub * 100), nullptr)
                    << at("missionTable", row, "missiontype") << ": no buddy " << sub * 100;
            }
        }
        if (kind == 9) {
            EXPECT_TRUE(sub >= 10 && sub <= 80 && sub % 10 == 0)
                << at("missionTable", row, "missiontype") << " = " << m.missiontype << ": never finishes";
        }
        EXPECT_GT(m.content, 0) << at("missionTable", row, "content");
        EXPECT_GT(m.reward, 0) << at("missionTable", row, "reward");
        EXPECT_EQ(rewards.count(m.rewardtype), 1u)
            << at("missionTable", row, "rewardtype") << " = \"" << m.rewardtype << "\"";
        if (m.rewardtype == "chip") {
            // Cards go to the buddy of the sub-value; any other sub-value pays nothing.
            EXPECT_TRUE(kindSubValues.count(sub) == 1 && data().buddy(sub * 100) != nullptr)
                << at("missionTable", row, "rewardtype") << ": cards of no buddy (missiontype "
                << m.missiontype << ")";
        }
        EXPECT_FALSE(m.chinese.empty()) << at("missionTable", row, "chinese");
        EXPECT_FALSE(m.english.empty()) << at("missionTable", row, "english");
    }
}

SHIPPED_DATA_SUITE(BuddyTableTest);
SHIPPED_DATA_SUITE(MissionTableTest);

}  // namespace
}  // namespace shipped
