// A purchase is one transaction: a game killed in the middle of one, after the first of its
// writes and before the last, keeps neither the gold taken nor the item given.
#include <csignal>

#include "ShopTest.h"

namespace {

// A battle whose HUD ends the process when the purchase asks it to redraw.
class DyingBattle : public QuietBattle {
public:
    enum KillPoint { KILL_AT_GOLD_REDRAW, KILL_AT_REDRESS };
    explicit DyingBattle(KillPoint point) : m_point(point) {}
    void refreshGold() override {
        if (m_point == KILL_AT_GOLD_REDRAW) std::raise(SIGKILL);
    }
    void haveReplacePackageThing() override {
        if (m_point == KILL_AT_REDRESS) std::raise(SIGKILL);
    }

private:
    KillPoint m_point;
};

class ShopCrash : public ShopTest {};

TEST_F(ShopCrash, ABuyerKilledBetweenTheWritesLosesNeitherGoldNorItem) {
    struct Case {
        int item;
        DyingBattle::KillPoint killPoint;
        const char* between;
    };
    const Case cases[] = {
        {1100, DyingBattle::KILL_AT_GOLD_REDRAW, "the blood bottle written, the gold not yet"},
        {1201, DyingBattle::KILL_AT_REDRESS, "the gold and the bought flag written, the staff not yet worn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        GameMgr::resetGameData();
        giveGold(1000);
        openShop();
        selectItem(c.item);
        const int bottles = GameMgr::getBloodBottle();
        const int weapon = SavedKeys::useWeapon.get();
        engine::UserDefault::destroyInstance();  // the buyer opens its own connection

        EXPECT_EXIT(
            {
                DyingBattle battle(c.killPoint);
                gameImport().runningBattle = [&battle] { return &battle; };
                tapBuy();
                std::exit(0);  // reached only when the purchase never redrew
            },
            ::testing::KilledBySignal(SIGKILL), "");

        engine::UserDefault::destroyInstance();
        EXPECT_EQ(SavedKeys::gold.get(), 1000);
        EXPECT_EQ(GameMgr::getBloodBottle(), bottles);
        EXPECT_EQ(SavedKeys::missionBuyBloodNum.get(), 0);
        EXPECT_FALSE(PackageMgr::checkIsBuy(1201));
        EXPECT_EQ(SavedKeys::missionBuyEquipmentNum.get(), 0);
        EXPECT_EQ(SavedKeys::useWeapon.get(), weapon);
        Store::getstore()->removeFromParent();
    }
}

}  // namespace
