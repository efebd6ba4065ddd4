// The interstitial network's back end: hands an ad request to the host and registers the
// ad-end hook through which the host reports the end.
//
// A host without "showAdStatic" cannot show the ad and would never report its end; the request
// then ends at once, so whatever waits for it (the next stage) goes on.
#pragma once

#include "services/Ad.h"

class Admob {
public:
    // Nothing to load.
    static void load() {}
    static void show(AdShowParam kind);
    // The ad-end hook: passes the end to the facade.
    static void onAdEndd(int kind);
};
