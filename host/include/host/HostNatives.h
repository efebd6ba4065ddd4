// The callbacks the host raises into the game, and the records that hold the game's handlers.
//
// A host may raise a native from any thread. Each one is posted to the engine's main-thread
// queue and reaches the game's handler in step 2 of the next frame, so game code only ever
// runs on the main thread. The handler is looked up when the task runs, not when the native is
// raised: a handler cleared in between is never called. A native with no handler stored is
// dropped.
//
// Texts from the host are treated as untrusted modified UTF-8 (the Java form): they are turned
// into well-formed UTF-8 before any handler sees them (see toUtf8).
#pragma once

#include <functional>
#include <string>

namespace host {

// The purchase bridge record and the ad-end hook: the handlers of the first four natives.
class PurchaseBridge {
public:
    using ProductCallback = std::function<void(const char* productId, const char* title,
                                               const char* description, const char* price)>;
    using ResultCallback = std::function<void(int code)>;
    // The product and the order a payment result is for; either may be "" (a host that does
    // not say).
    using PaymentCallback =
        std::function<void(int code, const std::string& productId, const std::string& orderId)>;
    using AdEndCallback = std::function<void(int kind)>;

    // Stores both handlers, then calls the host's requestProduct.
    static void requestProduct(ProductCallback onProduct, ResultCallback onResult);
    // Stores the handler of payment results, then calls the host's paymentProduct with the id.
    static void paymentProduct(const std::string& productId, PaymentCallback onResult);
    // Stores the handler of payment results, then asks the host for its unfinished purchases.
    static void handOverPurchases(PaymentCallback onResult);
    // Tells the host the order is granted and stored.
    static void finishPurchase(const std::string& orderId);
    // Stores the hook nativeOnAdEnd calls.
    static void setAdEndFunc(AdEndCallback onAdEnd);

    // Forgets every handler (a test starting afresh).
    static void reset();
};

class HostNatives {
public:
    // Thread-safe; see above.
    static void nativeOnRequestProduct(const std::string& productId, const std::string& title,
                                       const std::string& description, const std::string& price);
    // 0 success; -1234 a failure with a text of its own; anything else a failure.
    static void nativeOnRequestResult(int code);
    // -1 success; anything else a failure. The product and the order id, when the host names them.
    static void nativeOnPaymentResult(int code, const std::string& productId = "",
                                      const std::string& orderId = "");
    static void nativeOnAdEnd(int kind);
    // The score asked for with requestScoreFromLeaderboard is ready.
    static void callCppCallback();

    // The handler of callCppCallback (the games-service facade's). Main thread.
    static void setScoreReadyHandler(std::function<void()> handler);
};

// Host text to well-formed UTF-8: a surrogate pair written as two three-byte forms becomes
// its one character; the two-byte form of U+0000, a raw zero byte, a lone surrogate and every
// malformed byte become U+FFFD.
std::string toUtf8(const std::string& hostText);

}  // namespace host
