// The purchase client.
#include "services/Recharge.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host/HostNatives.h"
#include "tools/Resets.h"

using engine::log;

namespace {

Recharge* s_instance = nullptr;
const ResetRegistration instanceReset("Recharge", ResetStage::Services, &Recharge::destroyInstance);

}  // namespace

Recharge::Recharge()
    : m_defaultProducts{
          {"pinDora200", "500 coins", "Buy 500 coins.", "$0.99", true},
          {"pinDora201", "2,000 coins", "Buy 2,000 coins.", "$2.99", true},
          {"pinDora202", "5,000 coins", "Buy 5,000 coins.", "$5.99", true},
          {"pinDora203", "20,000 coins", "Buy 20,000 coins.", "$9.99", true},
          {kForeverLifeProductId, "", "", "$0.99", true},
      } {}

// After destroyInstance the next call builds a fresh client, with no received products and both
// states failed.
Recharge* Recharge::getInstance() {
    if (!s_instance) s_instance = new Recharge();
    return s_instance;
}

void Recharge::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

namespace {

constexpr size_t kGrantedOrdersKept = 32;

void onPaymentNative(int code, const std::string& productId, const std::string& orderId) {
    Recharge::getInstance()->onPaymentResult(code, productId, orderId);
}

std::vector<std::string> grantedOrders() {
    std::vector<std::string> orders;
    std::stringstream list(SavedKeys::grantedPurchases.get());
    for (std::string order; std::getline(list, order, ',');)
        if (!order.empty()) orders.push_back(order);
    return orders;
}

}  // namespace

void Recharge::requestRechargeProduct() {
    if (!m_askedForUnfinished) {
        m_askedForUnfinished = true;
        host::PurchaseBridge::handOverPurchases(&onPaymentNative);
    }
    m_failStr.clear();
    m_requestState = STATE_PENDING;
    // The answers find the client through getInstance, so one destroyed meanwhile is not touched.
    host::PurchaseBridge::requestProduct(
        [](const char* id, const char* title, const char* description, const char* price) {
            getInstance()->onRequestProduct(id, title, description, price);
        },
        [](int code) { getInstance()->onRequestResult(code); });
}

void Recharge::paymentWithProductId(const char* productId, PaymentHandler onPaid) {
    m_failStr.clear();
    m_paymentState = STATE_PENDING;
    m_onPaid = std::move(onPaid);
    m_askedProduct = productId ? productId : "";
    host::PurchaseBridge::paymentProduct(m_askedProduct, &onPaymentNative);
}

void Recharge::onRequestProduct(const char* productId, const char* title, const char* description,
                                const char* price) {
    // A null text becomes "", because building a std::string from a null pointer is undefined.
    RechargeProduct product{productId ? productId : "", title ? title : "", description ? description : "",
                            price ? price : "", true};
    for (RechargeProduct& held : m_products) {
        if (held.productId == product.productId) {
            // Assigning in place keeps the product's position and address, so pointers from
            // findRechargeProduct stay usable; the push_back below may move the whole list.
            held = product;
            return;
        }
    }
    m_products.push_back(product);
}

void Recharge::onRequestResult(int code) {
    if (code == kRequestFailedWithText) m_failStr = Language::getInstance()->getLanguageByInfo("Recharge001");
    // Here 0 means success, while onPaymentResult expects -1, so the two codes must not be mixed
    // up.
    m_requestState = code == 0 ? STATE_SUCCEEDED : STATE_FAILED;
}

void Recharge::onPaymentResult(int code, const std::string& productId, const std::string& orderId) {
    const bool answersAsked =
        m_paymentState == STATE_PENDING && (productId.empty() || productId == m_askedProduct);
    if (code != kPaymentSucceeded) {
        if (answersAsked) answerAskedPurchase(false);
        return;
    }
    // Without an order id nothing tells a repeated confirmation from a new one: only the
    // purchase asked for is granted.
    if (orderId.empty() && !answersAsked) {
        log("Recharge: dropped a payment result for \"%s\" that no purchase asked for", productId.c_str());
        return;
    }
    const std::string product = productId.empty() ? m_askedProduct : productId;
    const bool stored = alreadyGranted(orderId) || grant(product, orderId);
    // Finished only once stored: a kill before this leaves it with the store, which hands it
    // over again at the next launch.
    if (stored && !orderId.empty()) host::PurchaseBridge::finishPurchase(orderId);
    if (answersAsked) answerAskedPurchase(stored);
}

void Recharge::answerAskedPurchase(bool succeeded) {
    m_paymentState = succeeded ? STATE_SUCCEEDED : STATE_FAILED;
    m_askedProduct.clear();
    PaymentHandler onPaid = std::move(m_onPaid);
    m_onPaid = nullptr;
    if (onPaid) onPaid(succeeded);
}

bool Recharge::alreadyGranted(const std::string& orderId) {
    if (orderId.empty()) return false;
    const std::vector<std::string> orders = grantedOrders();
    return std::find(orders.begin(), orders.end(), orderId) != orders.end();
}

bool Recharge::grant(const std::string& productId, const std::string& orderId) {
    engine::UserDefault::Transaction purchase;
    if (productId == kForeverLifeProductId) {
        GameMgr::setForeverLife(true);
    } else if (const int coins = getGoldNum(productId); coins > 0) {
        PlayerAttr::getInstance()->addGold(coins);
    } else {
        log("Recharge: \"%s\" grants nothing", productId.c_str());
    }
    if (!orderId.empty() && orderId.find(',') == std::string::npos) {
        std::vector<std::string> orders = grantedOrders();
        orders.push_back(orderId);
        if (orders.size() > kGrantedOrdersKept)
            orders.erase(orders.begin(), orders.end() - kGrantedOrdersKept);
        std::string list;
        for (const std::string& order : orders) list += (list.empty() ? "" : ",") + order;
        SavedKeys::grantedPurchases.set(list);
    }
    if (purchase.commit()) return true;
    log("Recharge: the purchase of \"%s\" could not be stored; the store keeps it for the next launch",
        productId.c_str());
    return false;
}

// The pointer leads into m_products, so use it at once: a newly added product or destroyInstance
// can invalidate it.
const RechargeProduct* Recharge::findRechargeProduct(const std::string& productId) const {
    for (const RechargeProduct& product : m_products) {
        if (product.productId == productId) return &product;
    }
    return nullptr;
}

int Recharge::getGoldNum(const std::string& productId) {
    static const struct {
        const char* suffix;
        int coins;
    } kPacks[] = {{"200", 500}, {"201", 2000}, {"202", 5000}, {"203", 20000}};
    // "pindora202" matches the third row and gives 5000; "pinDora210" matches no row and gives 0,
    // so the unlimited-lives product credits no coins.
    for (const auto& pack : kPacks) {
        if (productId == std::string("pinDora") + pack.suffix ||
            productId == std::string("pindora") + pack.suffix)
            return pack.coins;
    }
    return 0;
}
