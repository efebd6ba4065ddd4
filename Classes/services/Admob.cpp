// Interstitials through the host.
#include "services/Admob.h"

#include "host/HostBridge.h"
#include "host/HostNatives.h"

void Admob::show(AdShowParam kind) {
    // The hook is registered before the request goes out, so an end reported while the call is
    // still running already reaches the facade.
    host::PurchaseBridge::setAdEndFunc(&Admob::onAdEndd);
    const bool canShow = host::HostBridge::hasMethod(host::HostMethod::showAdStatic);
    host::HostBridge::showAdStatic(kind);
    if (!canShow) Ad::getInstance()->onAdEnd(kind);
}

void Admob::onAdEndd(int kind) {
    Ad::getInstance()->onAdEnd(static_cast<AdShowParam>(kind));
}
