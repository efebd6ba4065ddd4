// The purchase client.
#include "services/Recharge.h"

#include <utility>

#include "core/Language.h"
#include "host/HostNatives.h"
#include "tools/Resets.h"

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

Recharge* Recharge::getInstance() {
    if (!s_instance) s_instance = new Recharge();
    return s_instance;
}

void Recharge::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void Recharge::requestRechargeProduct() {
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
    host::PurchaseBridge::paymentProduct(productId ? productId : "",
                                         [](int code) { getInstance()->onPaymentResult(code); });
}

void Recharge::onRequestProduct(const char* productId, const char* title, const char* description,
                                const char* price) {
    RechargeProduct product{productId ? productId : "", title ? title : "", description ? description : "",
                            price ? price : "", true};
    for (RechargeProduct& held : m_products) {
        if (held.productId == product.productId) {
            held = product;
            return;
        }
    }
    m_products.push_back(product);
}

void Recharge::onRequestResult(int code) {
    if (code == kRequestFailedWithText) m_failStr = Language::getInstance()->getLanguageByInfo("Recharge001");
    m_requestState = code == 0 ? STATE_SUCCEEDED : STATE_FAILED;
}

void Recharge::onPaymentResult(int code) {
    m_paymentState = code == kPaymentSucceeded ? STATE_SUCCEEDED : STATE_FAILED;
    PaymentHandler onPaid = std::move(m_onPaid);
    m_onPaid = nullptr;
    if (onPaid) onPaid(m_paymentState == STATE_SUCCEEDED);
}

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
    for (const auto& pack : kPacks) {
        if (productId == std::string("pinDora") + pack.suffix ||
            productId == std::string("pindora") + pack.suffix)
            return pack.coins;
    }
    return 0;
}
