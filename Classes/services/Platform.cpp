/*
 * Asks the host bridge for the version name on each call.
 */
#include "services/Platform.h"

#include "host/HostBridge.h"

std::string Platform::getGameVersion() {
    return host::HostBridge::getVersionName();
}
