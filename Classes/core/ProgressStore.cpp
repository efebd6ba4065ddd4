// The saved-progress store and its numbered keys.
#include "core/ProgressStore.h"

#include <cstdio>

#include "engine/UserDefault.h"

engine::UserDefault& progressStore() {
    return *engine::UserDefault::getInstance();
}

std::string storeKey(const char* format, int value) {
    char key[64];
    std::snprintf(key, sizeof key, format, value);
    return key;
}
