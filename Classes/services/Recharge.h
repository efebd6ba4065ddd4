// The purchase client: asks the store for its product list, asks to buy one product, and keeps
// the results as states the screens poll every frame under a waiting overlay. Requests go
// through the host's purchase bridge; its answers arrive on the main thread.
//
// A purchase is granted here, not by the screen that asked for it: coins for a coin pack,
// unlimited lives for their product, stored in one transaction with the purchase's order id,
// and only then finished with the store. A payment result pays only for the purchase it
// names: a result for a product not asked for changes no screen's state, a failure not asked
// for is dropped, and an order granted before (a repeated confirmation, or a purchase the
// store hands over again after a kill) is only finished again. A host that names no product
// answers the one purchase asked for, and a success nobody asked for is dropped.
//
// Products are kept in the order received, one per product id: a product the store reports
// again (a second request, a retry after a failure) replaces the one held under its id in
// place, so a list the screens take by position never grows past what the store offers.
// Screens that need one product should look it up by id (findRechargeProduct).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/RechargeProduct.h"

class Recharge {
public:
    enum State { STATE_PENDING = 0, STATE_SUCCEEDED = 1, STATE_FAILED = 2 };
    // The unlimited-lives product; the coin packs are "pinDora200" to "pinDora203".
    static constexpr const char* kForeverLifeProductId = "pinDora210";
    // The request code whose failure has a text of its own ("Recharge001").
    static constexpr int kRequestFailedWithText = -1234;
    static constexpr int kPaymentSucceeded = -1;

    // Created on first use with both states failed (nothing received yet) and the default table.
    static Recharge* getInstance();
    static void destroyInstance();

    // Failure text "", request state pending, then the store is asked; the store is also asked
    // for the purchases it was paid for and the game has not granted yet (once per process).
    void requestRechargeProduct();
    // Failure text "", payment state pending, then the store is asked to sell the product.
    // `onPaid` (may be empty) runs once with the store's answer to this purchase, right after
    // the payment state is set and what it grants is stored.
    using PaymentHandler = std::function<void(bool succeeded)>;
    void paymentWithProductId(const char* productId, PaymentHandler onPaid = nullptr);

    // The bridge's answers.
    void onRequestProduct(const char* productId, const char* title, const char* description,
                          const char* price);
    void onRequestResult(int code);
    void onPaymentResult(int code, const std::string& productId = "", const std::string& orderId = "");

    int getRequestResult() const { return m_requestState; }
    int getPaymentResult() const { return m_paymentState; }
    const std::vector<RechargeProduct>& getRechargeProduct() const { return m_products; }
    // The product received with that id, or null.
    const RechargeProduct* findRechargeProduct(const std::string& productId) const;

    std::string getFailStr() const { return m_failStr; }
    // Null sets "".
    void onSetFailStr(const char* text) { m_failStr = text ? text : ""; }

    // The coins a coin pack credits ("pinDora200" 500, "pinDora201" 2000, "pinDora202" 5000,
    // "pinDora203" 20000, also spelt "pindora20x"); 0 for any other id.
    static int getGoldNum(const std::string& productId);
    // The built-in table of the five products (g_define_rechargeProduct); the screens show only
    // what the store sent.
    const std::vector<RechargeProduct>& getDefaultProducts() const { return m_defaultProducts; }

private:
    Recharge();

    // Stores what the product grants, with the order id; false when the store kept none of it.
    static bool grant(const std::string& productId, const std::string& orderId);
    static bool alreadyGranted(const std::string& orderId);
    void answerAskedPurchase(bool succeeded);

    std::vector<RechargeProduct> m_products;
    int m_requestState = STATE_FAILED;
    int m_paymentState = STATE_FAILED;
    std::string m_failStr;
    PaymentHandler m_onPaid;
    std::string m_askedProduct;
    bool m_askedForUnfinished = false;
    std::vector<RechargeProduct> m_defaultProducts;
};
