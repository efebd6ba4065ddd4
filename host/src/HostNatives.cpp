// The natives: posted to the main thread, then handed to the handler stored at that moment.
#include "host/HostNatives.h"

#include <utility>

#include "engine/MainThreadQueue.h"
#include "host/HostBridge.h"

namespace host {
namespace {

// Main thread only: written by the game's calls, read by the posted natives.
struct Handlers {
    PurchaseBridge::ProductCallback product;
    PurchaseBridge::ResultCallback requestResult;
    PurchaseBridge::PaymentCallback paymentResult;
    PurchaseBridge::AdEndCallback adEnd;
    std::function<void()> scoreReady;
};

// The static is created on first use, so the slots exist however early a handler is stored.
Handlers& handlers() {
    static Handlers stored;
    return stored;
}

void post(std::function<void()> task) {
    engine::MainThreadQueue::getInstance()->post(std::move(task));
}

// The pointer to member names the slot without reading it, so one function serves both result
// codes and the read is left to the main thread.
void postResult(PurchaseBridge::ResultCallback Handlers::*which, int code) {
    post([which, code] {
        // A copy: the handler may store a new one while it runs.
        PurchaseBridge::ResultCallback handler = handlers().*which;
        if (handler) handler(code);
    });
}

}  // namespace

void PurchaseBridge::requestProduct(ProductCallback onProduct, ResultCallback onResult) {
    // Both handlers are stored before the host is asked, so an answer raised during the call
    // already finds the new ones.
    handlers().product = std::move(onProduct);
    handlers().requestResult = std::move(onResult);
    HostBridge::requestProduct();
}

void PurchaseBridge::paymentProduct(const std::string& productId, PaymentCallback onResult) {
    handlers().paymentResult = std::move(onResult);
    HostBridge::paymentProduct(productId);
}

void PurchaseBridge::handOverPurchases(PaymentCallback onResult) {
    handlers().paymentResult = std::move(onResult);
    HostBridge::handOverPurchases();
}

void PurchaseBridge::finishPurchase(const std::string& orderId) {
    HostBridge::finishPurchase(orderId);
}

void PurchaseBridge::setAdEndFunc(AdEndCallback onAdEnd) {
    handlers().adEnd = std::move(onAdEnd);
}

void PurchaseBridge::reset() {
    // Assigning a fresh struct empties all five slots at once; natives still queued then find an
    // empty handler and do nothing.
    handlers() = Handlers{};
}

void HostNatives::nativeOnRequestProduct(const std::string& productId, const std::string& title,
                                         const std::string& description, const std::string& price) {
    // The texts are converted and copied into the task on the calling thread, since the referenced
    // strings may be gone when the task runs.
    post([id = toUtf8(productId), title = toUtf8(title), description = toUtf8(description),
          price = toUtf8(price)] {
        PurchaseBridge::ProductCallback handler = handlers().product;
        // The pointers lead into the task's own strings, so a handler that wants to keep a text
        // has to copy it before returning.
        if (handler) handler(id.c_str(), title.c_str(), description.c_str(), price.c_str());
    });
}

void HostNatives::nativeOnRequestResult(int code) {
    postResult(&Handlers::requestResult, code);
}

void HostNatives::nativeOnPaymentResult(int code, const std::string& productId, const std::string& orderId) {
    post([code, productId = toUtf8(productId), orderId = toUtf8(orderId)] {
        PurchaseBridge::PaymentCallback handler = handlers().paymentResult;
        if (handler) handler(code, productId, orderId);
    });
}

void HostNatives::nativeOnAdEnd(int kind) {
    post([kind] {
        PurchaseBridge::AdEndCallback handler = handlers().adEnd;
        if (handler) handler(kind);
    });
}

void HostNatives::callCppCallback() {
    post([] {
        std::function<void()> handler = handlers().scoreReady;
        if (handler) handler();
    });
}

void HostNatives::setScoreReadyHandler(std::function<void()> handler) {
    handlers().scoreReady = std::move(handler);
}

}  // namespace host
