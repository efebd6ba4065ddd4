// Every paid purchase is granted exactly once: a result pays only for the purchase it names,
// a repeated or stray confirmation pays nothing twice, and a purchase paid while the game was
// killed is handed over at the next launch and granted then, once.
#include <signal.h>

#include <fstream>
#include <string>

#include "KillLoop.h"
#include "ServicesTest.h"
#include "core/SavedKeys.h"
#include "engine/MainThreadQueue.h"
#include "engine/UserDefault.h"

using services_test::ServicesTest;

namespace {

constexpr const char* PACK_A = "pinDora200";  // 500 coins
constexpr const char* PACK_B = "pinDora201";  // 2000 coins

class PurchasesOnce : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        SavedKeys::gold.set(0);
        PlayerAttr::getInstance()->setGold(0);
    }
    static int storedGold() { return SavedKeys::gold.get(); }
    // Buys the pack and lets the store confirm it; the order id the store gave it.
    std::string buy(const char* pack) {
        Recharge::getInstance()->paymentWithProductId(pack);
        host->answerPaymentResult(-1);
        step();
        return host->callsOf("finishPurchase").back().arguments.at(0);
    }
};

TEST_F(PurchasesOnce, APaidPackIsCreditedStoredAndThenFinishedWithTheStore) {
    const std::string order = buy(PACK_B);
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_SUCCEEDED);
    EXPECT_EQ(storedGold(), 2000);
    EXPECT_EQ(PlayerAttr::getInstance()->getGold(), 2000);
    EXPECT_TRUE(host->unfinishedPurchases().empty()) << "the store was told once the coins were stored";
    EXPECT_EQ(SavedKeys::grantedPurchases.get(), order);
}

TEST_F(PurchasesOnce, ARepeatedConfirmationWhileAnotherPackPendsPaysNeither) {
    const std::string orderA = buy(PACK_A);
    Recharge::getInstance()->paymentWithProductId(PACK_B);
    host->answerPaymentResultFor(-1, PACK_A, orderA);  // A's confirmation, again
    step();
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_PENDING) << "B is still waiting";
    EXPECT_EQ(storedGold(), 500);
    host->answerPaymentResult(0);  // B cancelled
    step();
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_FAILED);
    EXPECT_EQ(storedGold(), 500);
}

TEST_F(PurchasesOnce, StrayResultsChangeNoPendingPurchase) {
    struct Case {
        const char* what;
        int code;
        const char* product;
        const char* order;
        int gold;  // after B is cancelled
    };
    const Case cases[] = {
        {"a success of another pack without an order", -1, PACK_A, "", 0},
        {"a failure of another pack", 0, PACK_A, "", 0},
        // A paid order the store names is the player's, whoever asked.
        {"a new paid order of another pack", -1, PACK_A, "order-77", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedKeys::gold.set(0);
        PlayerAttr::getInstance()->setGold(0);
        Recharge::getInstance()->paymentWithProductId(PACK_B);
        host->answerPaymentResultFor(c.code, c.product, c.order);
        step();
        EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_PENDING);
        host->answerPaymentResult(0);  // then B is cancelled
        step();
        EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_FAILED);
        EXPECT_EQ(storedGold(), c.gold);
    }
    // A host that names nothing answers the purchase asked for; with none asked, it is dropped.
    host->answerPaymentResultFor(-1, "", "");
    step();
    EXPECT_EQ(storedGold(), 500);
}

TEST_F(PurchasesOnce, AnOrderHandedOverAgainAfterItWasGrantedIsOnlyFinished) {
    Recharge::getInstance()->requestRechargeProduct();  // the launch asks for what the store holds
    // The coins and the order id were stored, then the game died before telling the store.
    host->answerPaymentResultFor(-1, PACK_B, "order-5");
    step();
    EXPECT_EQ(storedGold(), 2000);
    host->answerPaymentResultFor(-1, PACK_B, "order-5");
    step();
    EXPECT_EQ(storedGold(), 2000);
    EXPECT_EQ(host->callsOf("finishPurchase").size(), 2u);
}

TEST_F(PurchasesOnce, UnlimitedLivesAreGrantedByTheirProduct) {
    Recharge::getInstance()->paymentWithProductId(Recharge::kForeverLifeProductId);
    host->answerPaymentResult(-1);
    step();
    EXPECT_TRUE(GameMgr::getForeverLife());
    EXPECT_EQ(storedGold(), 0);
}

// The child asks for a pack, the store confirms it, and the child is killed anywhere in that.
// The next launch asks the store for what it still holds. Either the store never confirmed (no
// coins, nothing held) or the coins are there exactly once.
TEST_F(PurchasesOnce, APurchasePendingWhenTheGameIsKilledIsGrantedOnceAfterTheRestart) {
    const std::string purchases = writablePath() + "store-purchases.txt";
    test_support::KillLoop loop;
    loop.kills = 100;
    loop.seed = 5;
    loop.prepare = [&] {
        std::remove(purchases.c_str());
        SavedKeys::gold.set(100);
        SavedKeys::grantedPurchases.set("");
        PlayerAttr::getInstance()->setGold(100);
        Recharge::destroyInstance();
    };
    loop.operation = [&] {
        host->keepPurchasesIn(purchases);
        Recharge::getInstance()->paymentWithProductId(PACK_B);
        host->answerPaymentResult(-1);
        engine::MainThreadQueue::getInstance()->runPending();
    };
    loop.classify = [&] {
        // Whether the store took the payment: its file counts the orders it made.
        long long nextOrder = 1;
        std::ifstream(purchases) >> nextOrder;
        const bool paid = nextOrder > 1;
        // The restart: a fresh client and the store's list as the child left it.
        host->keepPurchasesIn(purchases);
        PlayerAttr::getInstance()->setGold(SavedKeys::gold.get());
        Recharge::destroyInstance();
        Recharge::getInstance()->requestRechargeProduct();
        engine::MainThreadQueue::getInstance()->runPending();
        const int gold = storedGold();
        const bool held = !host->unfinishedPurchases().empty();
        host->keepPurchasesIn("");
        if (held) return "the store still holds the purchase, gold " + std::to_string(gold);
        if (gold == 100 && !paid) return std::string("before");
        if (gold == 2100 && paid) return std::string("after");
        if (gold == 100) return std::string("paid for and never granted");
        return "gold " + std::to_string(gold);
    };
    const test_support::KillLoop::Outcome outcome = loop.run();
    EXPECT_EQ(outcome.mixed, "");
    EXPECT_GT(outcome.after, 0);
}

}  // namespace
