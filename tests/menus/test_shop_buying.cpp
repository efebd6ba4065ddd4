// Buying in the shop through its rows and buttons: items and equipment for gold, owned
// equipment worn again, coin packs through the store's answer, and closing back to the battle.
#include "ShopTest.h"
#include "battle/actors/Player.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "engine/RefPtr.h"
#include "tools/Loadin.h"

using namespace engine;

namespace {

// Buys through real taps and checks the gold held, the saved keys, the tip shown and the event
// sent, so that a purchase cannot be right in one place and wrong in another.
class ShopBuying : public ShopTest {
protected:
    // Reads the slot from the package in memory; the tests compare SavedKeys::useWeapon separately
    // to see that the choice was stored too.
    static int worn(PackageType slot) { return PackageMgr::getInstance()->getPackageThing(slot).id; }
};

TEST_F(ShopBuying, APurchaseForGoldTakesThePriceOnlyWhenTheGoldIsThere) {
    struct Case {
        int item;
        int goldBefore;
        int goldAfter;
        const char* tip;
        bool owned;
        int bottles;
        int equipmentCounted;
        const char* event;
    };
    // Prices come from the catalogue, so the cases stay on both sides of the limit if a price
    // changes: price + 40 leaves 40, while price - 1 is refused and nothing is taken.
    const int potion = catalogueRowOf(1100).price;
    const int staff = catalogueRowOf(1201).price;
    const Case cases[] = {
        {1100, potion + 40, 40, "buySucceed_bg_en.png", false, 1, 0, "Item success, name Health Potion"},
        {1100, potion - 1, potion - 1, "noEnoughMoney_bg_en.png", false, 0, 0, "Item failed"},
        {1201, staff + 7, 7, "buySucceed_bg_en.png", true, 0, 1, "Item success, name Frost Staff"},
        {1201, staff - 1, staff - 1, "noEnoughMoney_bg_en.png", false, 0, 0, "Item failed"},
    };
    for (const Case& c : cases) {
        GameMgr::resetGameData();
        giveGold(c.goldBefore);
        // Calls recorded in an earlier round would satisfy sentEvent() here, so they are dropped
        // before the shop opens.
        host->clearCalls();
        const int bottlesBefore = GameMgr::getBloodBottle();
        openShop();
        selectItem(c.item);
        tapBuy();
        SCOPED_TRACE(c.item);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(SavedKeys::gold.get(), c.goldAfter);
        EXPECT_TRUE(shows(c.tip));
        EXPECT_EQ(PackageMgr::checkIsBuy(c.item), c.owned);
        // Bottles are compared as a difference because a new game may already hold some, while the
        // mission counter is compared directly.
        EXPECT_EQ(GameMgr::getBloodBottle() - bottlesBefore, c.bottles);
        EXPECT_EQ(SavedKeys::missionBuyBloodNum.get(), c.bottles);
        EXPECT_EQ(SavedKeys::missionBuyEquipmentNum.get(), c.equipmentCounted);
        // Bought equipment is put on at once. A potion or a refused purchase leaves the starting
        // weapon in its slot.
        EXPECT_EQ(worn(PackageType_Weapon), c.owned ? c.item : GameMgr::getGameConfig().weapon);
        EXPECT_TRUE(sentEvent(c.event));
    }
}

TEST_F(ShopBuying, OwnedEquipmentAsksAndIsWornAgainWithoutPayingOrCounting) {
    const int startingStaff = GameMgr::getGameConfig().weapon;
    // The exact price leaves no gold after the purchase, so the later exchange would fail if it
    // cost anything.
    giveGold(catalogueRowOf(1201).price);
    Store* store = openShop();
    selectItem(1201);
    tapBuy();
    ASSERT_EQ(worn(PackageType_Weapon), 1201);
    ASSERT_EQ(gold(), 0);
    stepSeconds(1.5);

    selectItem(startingStaff);  // owned from the new game on; no gold is left
    ASSERT_TRUE(store->getExchangeButton()->isVisible());
    tapExchange();
    ASSERT_NE(store->getWarnDialog(), nullptr);
    EXPECT_TRUE(shows("shop_worn_en.png"));

    // The last child holds the no button and the one before it yes; no must close the question and
    // leave the bought staff on.
    tap(centreOf(store->getWarnDialog()->getChildren().back()->getChildren().front()));  // no
    stepSeconds(0.5);
    EXPECT_EQ(worn(PackageType_Weapon), 1201);
    EXPECT_EQ(store->getWarnDialog(), nullptr);

    tapExchange();
    Node* warning = store->getWarnDialog();
    ASSERT_NE(warning, nullptr);
    tap(centreOf(warning->getChildren()[warning->getChildrenCount() - 2]->getChildren().front()));  // yes
    stepSeconds(0.5);
    EXPECT_EQ(worn(PackageType_Weapon), startingStaff);
    EXPECT_EQ(SavedKeys::useWeapon.get(), startingStaff);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(SavedKeys::missionBuyEquipmentNum.get(), 1) << "only the staff bought counts";
    // The free exchange is reported with the same kind of event as a purchase, so these events
    // alone do not tell gold spent.
    EXPECT_TRUE(sentEvent("Item success, name Wooden Staff"));
}

TEST_F(ShopBuying, ACoinPackIsCreditedWithTheStoresAnswer) {
    struct Case {
        int answer;
        int goldAfter;
        const char* tip;
        const char* event;
    };
    // Both rounds start from 10 gold: success gives 10 + 2000 = 2010, and an answer of 1 leaves
    // the 10 untouched.
    for (const Case& c :
         {Case{Recharge::kPaymentSucceeded, 2010, "buySucceed_bg_en.png", "Buy Gold, 2000 coins"},
          Case{1, 10, "buyFail_en.png", "Purchase failed"}}) {
        giveGold(10);
        // The products must have arrived before the shop is opened and its second row tapped.
        receiveStoreProducts();
        Store* store = openShop();
        tapRow(2);  // the second pack: 2000 coins
        tapBuy();
        ASSERT_EQ(host->callsOf("paymentProduct").back().arguments, std::vector<std::string>{"pinDora201"});
        EXPECT_NE(childOf<Loadin>(store), nullptr);

        tap(centreOf(store->getCloseButton()));  // refused while paying
        // A second tap on buy must start no second payment, so the host still has one
        // paymentProduct call and the shop stays open with its message.
        tapBuy();
        EXPECT_EQ(Store::getstore(), store);
        EXPECT_EQ(host->callsOf("paymentProduct").size(), 1u);
        EXPECT_TRUE(hasText(store, Language::getInstance()->getLanguageByInfo("Store010")));

        host->answerPaymentResult(c.answer);
        step(2);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(SavedKeys::gold.get(), c.goldAfter);
        EXPECT_TRUE(shows(c.tip));
        EXPECT_TRUE(sentEvent(c.event));
        // The loading overlay has to go after either answer, or a failed payment would leave the
        // shop covered.
        EXPECT_EQ(childOf<Loadin>(store), nullptr);
        // Clearing the calls lets the next round expect exactly one payment again, and removing
        // the shop makes it open a new one.
        host->clearCalls();
        store->removeFromParent();
    }
}

TEST_F(ShopBuying, ASecondPurchaseReplacesTheFirstTipWhichLivesItsOwnSecond) {
    giveGold(1000);
    Store* store = openShop();
    selectItem(1100);
    tapBuy();
    // The reference keeps the first tip alive after the shop lets go of it, so its parent can
    // still be read below.
    RefPtr<Node> first(store->getResultTip());
    stepSeconds(0.6);
    tapBuy();
    Node* second = store->getResultTip();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the first tip is gone";
    // The first tip would now be 1.2 s old and the second is 0.6 s old. If the first one's timer
    // still ran, it would clear the second too early; the next 0.6 s then takes the second past
    // its own limit.
    stepSeconds(0.6);
    EXPECT_EQ(store->getResultTip(), second) << "the second tip keeps its full second";
    stepSeconds(0.6);
    EXPECT_EQ(store->getResultTip(), nullptr);
}

TEST_F(ShopBuying, TheShopOpenedFromABattleResumesItOnClose) {
    // The level is set first because the next call reads it back, and both must be in place before
    // the battle scene is created.
    GameMgr::setGameLevel(3);
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    runScene(GameScene::createScene());
    GameMgr* battle = GameMgr::getInstance();
    battle->setGameState(GameMgr::e_gameState_Ing);
    Store* store = openShop(runningScene());
    battle->pause();  // what the HUD does when it opens the shop
    // Without this check the final isGameIng() could pass on a battle that had never been paused.
    ASSERT_TRUE(battle->isPauseIng());

    tap(centreOf(store->getCloseButton()));
    stepSeconds(0.5);
    EXPECT_TRUE(battle->isGameIng());
    EXPECT_EQ(Store::getstore(), nullptr);
}

TEST_F(ShopBuying, ABuffIsNotSoldAgainWhileItRuns) {
    GameMgr::setGameLevel(3);
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    runScene(GameScene::createScene());
    Player* hero = Player::getPlayer();
    ASSERT_NE(hero, nullptr);
    // The buff is started directly on the hero, so no gold is spent and the amount compared below
    // stays at 1000.
    hero->useThingAddAttack(5, 20);
    giveGold(1000);
    openShop(runningScene());

    selectItem(1102);  // attack potion: its buff runs
    tapBuy();
    EXPECT_TRUE(shows("repeBuyWarn_en.png"));
    EXPECT_EQ(gold(), 1000);
    // Lets the warning go before the next purchase, so the success picture is looked for on its
    // own.
    stepSeconds(1.5);

    // The refusal belongs to the matching buff: with the attack buff running, the defence potion
    // is sold and just its price is taken from the 1000.
    selectItem(1103);  // the defence potion is not held back by the attack buff
    tapBuy();
    EXPECT_TRUE(shows("buySucceed_bg_en.png"));
    EXPECT_EQ(gold(), 1000 - catalogueRowOf(1103).price);
}

}  // namespace
