// The purchase client: product requests, payments, their states and failure text, coin packs.
#include <string>

#include "ServicesTest.h"

using services_test::ServicesTest;

namespace {

// Ids in the order in which the client holds its products, so the comparison checks order and
// duplicates as well as content.
std::vector<std::string> productIds() {
    std::vector<std::string> ids;
    for (const RechargeProduct& product : Recharge::getInstance()->getRechargeProduct())
        ids.push_back(product.productId);
    return ids;
}

}  // namespace

TEST_F(ServicesTest, NothingCountsAsReceivedBeforeARequestSucceeded) {
    Recharge* recharge = Recharge::getInstance();
    // No separate state exists for "not asked yet": until a request or payment is made, both
    // results read as failed. The default products don't depend on the store, so there are five
    // with prices to show even then.
    EXPECT_EQ(recharge->getRequestResult(), Recharge::STATE_FAILED);
    EXPECT_EQ(recharge->getPaymentResult(), Recharge::STATE_FAILED);
    EXPECT_TRUE(recharge->getRechargeProduct().empty());
    ASSERT_EQ(recharge->getDefaultProducts().size(), 5u);
    EXPECT_EQ(recharge->getDefaultProducts()[3].price, "$9.99");
    EXPECT_EQ(recharge->getDefaultProducts()[4].productId, "pinDora210");
}

TEST_F(ServicesTest, AProductRequestPendsUntilTheStoreAnswersOnTheMainThread) {
    Recharge* recharge = Recharge::getInstance();
    recharge->requestRechargeProduct();
    // The host is called at once, within the request itself; only the answer is deferred.
    EXPECT_EQ(host->callsOf("requestProduct").size(), 1u);
    EXPECT_EQ(recharge->getRequestResult(), Recharge::STATE_PENDING);

    host->answerProduct("pinDora200", "500 \xE9\x87\x91\xE5\xB8\x81", "Buy 500 coins.", "$0.99",
                        /*fromOtherThread=*/true);
    // The product is raised before the result and both wait in the queue, so one step handles them
    // in that order: by the time the state reads succeeded, the product is already in the list.
    host->answerRequestResult(0, /*fromOtherThread=*/true);
    EXPECT_EQ(recharge->getRequestResult(), Recharge::STATE_PENDING);
    step();
    EXPECT_EQ(recharge->getRequestResult(), Recharge::STATE_SUCCEEDED);
    ASSERT_EQ(recharge->getRechargeProduct().size(), 1u);
    const RechargeProduct& product = recharge->getRechargeProduct()[0];
    EXPECT_EQ(product.title, "500 \xE9\x87\x91\xE5\xB8\x81");
    EXPECT_EQ(product.price, "$0.99");
    EXPECT_TRUE(product.valid);
}

TEST_F(ServicesTest, AProductRequestAnsweredTwiceLeavesFiveProducts) {
    Recharge* recharge = Recharge::getInstance();
    // The store sends its full list in both rounds, but the first ends with code 1, a failure, and
    // the second with 0, a success. Products that arrived with the failed answer must not be
    // doubled by the next one: the list holds five ids, not ten.
    for (int round = 0; round < 2; ++round) {
        recharge->requestRechargeProduct();
        host->answerStoreProducts();
        host->answerRequestResult(round == 0 ? 1 : 0);
        step();
    }
    EXPECT_EQ(productIds(), (std::vector<std::string>{"pinDora200", "pinDora201", "pinDora202", "pinDora203",
                                                      "pinDora210"}));
    EXPECT_EQ(recharge->getRequestResult(), Recharge::STATE_SUCCEEDED);

    // A product reported again with a new price replaces the one held, in its place.
    host->answerProduct("pinDora201", "2,000 coins", "Buy 2,000 coins.", "$1.99");
    // No new request was made: a product report by itself is enough to update the list.
    step();
    EXPECT_EQ(recharge->getRechargeProduct().size(), 5u);
    ASSERT_NE(recharge->findRechargeProduct("pinDora201"), nullptr);
    // The update is found both by id and at its old index 1, so neither the price nor the position
    // is stale. An id that isn't held gives null, which callers have to check before using the
    // result.
    EXPECT_EQ(recharge->findRechargeProduct("pinDora201")->price, "$1.99");
    EXPECT_EQ(recharge->getRechargeProduct()[1].productId, "pinDora201");
    EXPECT_EQ(recharge->findRechargeProduct("pinDora999"), nullptr);
}

TEST_F(ServicesTest, ARequestResultSetsStateAndFailureTextInBothLanguages) {
    struct Case {
        int code;
        bool chinese;
        int state;
        std::string failure;
    };
    // For a product request only 0 is success. Among the failures shown, 1 and -1 leave the text
    // empty and -1234 alone sets a message, in the language of the game. Payments read their codes
    // differently: there -1 is the success.
    const Case cases[] = {
        {0, false, Recharge::STATE_SUCCEEDED, ""},
        {1, false, Recharge::STATE_FAILED, ""},
        {-1, false, Recharge::STATE_FAILED, ""},
        {-1234, false, Recharge::STATE_FAILED, "Purchase failed. Please check your network and try again."},
        {-1234, true, Recharge::STATE_FAILED,
         "\xE8\xB4\xAD\xE4\xB9\xB0\xE5\xA4\xB1\xE8\xB4\xA5\xEF\xBC\x8C\xE8\xAF\xB7\xE6\xA3\x80\xE6\x9F\xA5"
         "\xE7\xBD"
         "\x91\xE7\xBB\x9C\xE5\x90\x8E\xE9\x87\x8D\xE8\xAF\x95\xE3\x80\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + (c.chinese ? " zh" : " en"));
        // Set before the request and its answer, so the language is already in place when the
        // failure text is chosen.
        setChinese(c.chinese);
        Recharge* recharge = Recharge::getInstance();
        recharge->requestRechargeProduct();
        // A new request clears the text of the last one. The final case shows it: the round before
        // it ended with the English message, which must be gone before the new answer arrives.
        EXPECT_EQ(recharge->getFailStr(), "");
        host->answerRequestResult(c.code);
        step();
        EXPECT_EQ(recharge->getRequestResult(), c.state);
        EXPECT_EQ(recharge->getFailStr(), c.failure);
    }
}

TEST_F(ServicesTest, APaymentSucceedsOnlyOnMinusOne) {
    struct Case {
        int code;
        int state;
        bool paid;
    };
    const Case cases[] = {{-1, Recharge::STATE_SUCCEEDED, true},
                          {0, Recharge::STATE_FAILED, false},
                          {1, Recharge::STATE_FAILED, false},
                          {-1234, Recharge::STATE_FAILED, false},
                          {7, Recharge::STATE_FAILED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Recharge* recharge = Recharge::getInstance();
        int handled = 0;
        bool paid = false;
        recharge->paymentWithProductId("pinDora202", [&](bool succeeded) {
            ++handled;
            paid = succeeded;
            EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), c.state) << "the state is set first";
        });
        EXPECT_EQ(host->callsOf("paymentProduct").back().arguments, std::vector<std::string>{"pinDora202"});
        EXPECT_EQ(recharge->getPaymentResult(), Recharge::STATE_PENDING);
        host->answerPaymentResult(c.code);
        step();
        EXPECT_EQ(recharge->getPaymentResult(), c.state);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(paid, c.paid);

        // A second success with no order of its own, after the payment was answered, is dropped.
        host->answerPaymentResultFor(-1, "pinDora202", "");
        step();
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(recharge->getPaymentResult(), c.state);
    }
}

TEST_F(ServicesTest, AHostWithoutTheStoreLeavesARequestPending) {
    host->removeMethod(host::HostMethod::requestProduct);
    host->removeMethod(host::HostMethod::paymentProduct);
    Recharge::getInstance()->requestRechargeProduct();
    Recharge::getInstance()->paymentWithProductId("pinDora200");
    // The bridge skips both calls, so no answer is ever raised. Nothing in the client turns that
    // into a failure during these steps, so a screen that waits for the state to change would go
    // on waiting.
    step(3);
    EXPECT_EQ(Recharge::getInstance()->getRequestResult(), Recharge::STATE_PENDING);
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_PENDING);
}

TEST_F(ServicesTest, CoinPacksCreditByProductId) {
    // The id has to match as a whole: one digit fewer or one more gives 0, and so does the
    // all-capitals form, although the pindora spellings listed here are accepted. pinDora210 is a
    // real catalogue product worth 0 coins, so a result of 0 doesn't by itself mean that the id is
    // unknown.
    const std::pair<const char*, int> cases[] = {
        {"pinDora200", 500}, {"pinDora201", 2000}, {"pinDora202", 5000},  {"pinDora203", 20000},
        {"pindora200", 500}, {"pindora202", 5000}, {"pindora203", 20000}, {"pinDora210", 0},
        {"PINDORA200", 0},   {"pinDora20", 0},     {"pinDora2000", 0},    {"", 0},
    };
    for (const auto& [id, coins] : cases) EXPECT_EQ(Recharge::getGoldNum(id), coins) << id;
}

TEST_F(ServicesTest, TheFailureTextCanBeSetAndCleared) {
    Recharge* recharge = Recharge::getInstance();
    recharge->onSetFailStr("store closed");
    EXPECT_EQ(recharge->getFailStr(), "store closed");
    // Null is valid input and means no text. It has to be handled apart from ordinary text, since
    // a std::string can't be built from a null pointer.
    recharge->onSetFailStr(nullptr);
    EXPECT_EQ(recharge->getFailStr(), "");
}
