// Screens' saves of several values killed part way, a hundred times each: a purchase from the
// shop inside a battle, the mission review's payment, the chest and a life given back leave
// the whole state before or the whole state after.
#include <string>

#include "KillLoop.h"
#include "ShopTest.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/MissionMgr.h"
#include "engine/Armature.h"
#include "menus/LevelSelect.h"
#include "menus/Mission.h"
#include "menus/Reborn.h"

using test_support::KillLoop;

namespace {

constexpr int KILLS = 100;
constexpr int STAFF = 1201;

class ScreenKills : public ShopTest {
protected:
    static int priceOf(int itemId) {
        for (const ShopItemData& row : ShopCatalog::m_shopItemTable)
            if (row.id == itemId) return row.price;
        return -1;
    }
    static void expectWholeStates(const KillLoop::Outcome& outcome) {
        EXPECT_EQ(outcome.mixed, "");
        EXPECT_GT(outcome.before, 0) << "no kill landed before the save";
        EXPECT_GT(outcome.after, 0) << "no kill landed after the save";
    }
};

TEST_F(ScreenKills, AStaffBoughtFromTheShopInsideABattleIsWholeOrNotAtAll) {
    GameMgr::setGameLevel(3);
    GameMgr::saveNewEnemyIntroduce(3, true);
    runScene(GameScene::createScene());
    step();
    GameMgr::getInstance()->setGameState(GameMgr::e_gameState_Ing);
    giveGold(1000);
    GameUI::getGameUI()->intoStore(false);
    stepSeconds(0.5);
    selectItem(STAFF);
    const int weapon = SavedKeys::useWeapon.get();
    const int price = priceOf(STAFF);
    ASSERT_GT(price, 0);

    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 11;
    loop.prepare = [weapon] {
        giveGold(1000);
        PackageMgr::resetIsBuy(STAFF);
        SavedKeys::missionBuyEquipmentNum.set(0);
        SavedKeys::useWeapon.set(weapon);
    };
    loop.operation = [this] { tapBuy(); };
    loop.classify = [weapon, price] {
        const int storedGold = SavedKeys::gold.get(), bought = SavedKeys::missionBuyEquipmentNum.get();
        const bool owned = PackageMgr::checkIsBuy(STAFF);
        const int worn = SavedKeys::useWeapon.get();
        if (storedGold == 1000 && !owned && bought == 0 && worn == weapon) return std::string("before");
        if (storedGold == 1000 - price && owned && bought == 1 && worn == STAFF) return std::string("after");
        return "gold " + std::to_string(storedGold) + (owned ? ", owned" : ", not owned") +
               ", bought count " + std::to_string(bought) + ", weapon " + std::to_string(worn);
    };
    expectWholeStates(loop.run());
}

// The shipped table's first mission, "Defeat 10 monsters in total", pays 150 coins; the
// review pays it in its first round.
TEST_F(ScreenKills, AMissionsPaymentAndItsFinishedMarkLandTogether) {
    runScene(nullptr);
    Mission* panel = nullptr;
    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 12;
    loop.prepare = [&] {
        if (panel) panel->removeFromParent();
        SavedKeys::gameLevel.set(0);
        SavedKeys::missionAllEnemyKillNum.set(10);
        SavedKeys::missionFinished[1001].set(false);
        SavedKeys::missionHaveFinished.set(0);
        SavedKeys::missionAllGold.set(0);
        giveGold(0);
        // The review, up to just before it pays.
        panel = Mission::create(false);
        runningScene()->addChild(panel, 2);
        stepSeconds(Mission::kFirstRoundDelay - 0.05);
    };
    loop.operation = [this] { stepSeconds(0.1); };
    loop.classify = [] {
        const bool finished = SavedKeys::missionFinished[1001].get();
        const int storedGold = SavedKeys::gold.get(), earned = SavedKeys::missionAllGold.get();
        if (!finished && storedGold == 0 && earned == 0) return std::string("before");
        if (finished && storedGold == 150 && earned == 150) return std::string("after");
        return std::string(finished ? "finished" : "not finished") + ", gold " + std::to_string(storedGold) +
               ", earned " + std::to_string(earned);
    };
    expectWholeStates(loop.run());
}

TEST_F(ScreenKills, AnOpenedChestIsClosedAgainAndPaidTogether) {
    BuddyMgr::getInstance()->parseLua();
    runScene(LevelSelect::createScene());
    step();
    const int64_t opened = LevelSelect::getSystemTime() - 20000;
    auto cardsOwned = [] {
        int cards = 0;
        for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas())
            cards += GameMgr::getBuddyNum(buddy.id);
        return cards;
    };
    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 13;
    loop.prepare = [opened] {
        SavedKeys::lastOpenBoxTime.set(opened);
        giveGold(0);
        for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas())
            GameMgr::saveBuddyNum(buddy.id, 0);
    };
    loop.operation = [this] { tap(centreOf(LevelSelect::getLevelSelect()->getChestAnimation())); };
    loop.classify = [opened, cardsOwned] {
        const bool closed = SavedKeys::lastOpenBoxTime.get() != opened;
        const bool paid = SavedKeys::gold.get() > 0 || cardsOwned() > 0;
        if (!closed && !paid) return std::string("before");
        if (closed && paid) return std::string("after");
        return std::string(closed ? "closed" : "still open") + (paid ? " and paid" : " and not paid");
    };
    expectWholeStates(loop.run());
}

TEST_F(ScreenKills, ALifeGivenBackByTheTimerRestartsTheTimerInTheSameSave) {
    const int64_t died = Reborn::getSystemTime() - Reborn::kLifeSeconds - 10;
    KillLoop loop;
    loop.kills = 4 * KILLS;  // two writes close together: more kills to land one between them
    loop.seed = 14;
    loop.prepare = [died] {
        GameMgr::setPersionLife(false);
        SavedKeys::rebornLastDeadTime.set(died);
    };
    loop.operation = [] { Reborn::refreshLifeByTime(); };
    loop.classify = [died] {
        const bool life = GameMgr::getPersionLife();
        const bool restarted = SavedKeys::rebornLastDeadTime.get() != died;
        if (!life && !restarted) return std::string("before");
        if (life && restarted) return std::string("after");
        return std::string(life ? "a life" : "no life") +
               (restarted ? ", timer restarted" : ", timer not restarted");
    };
    expectWholeStates(loop.run());
}

}  // namespace
