/*
 * Keeps one borrowed pointer; the latest install replaces the previous one.
 */
#include "services/StoreHooks.h"

namespace {

StoreHooks* s_installed = nullptr;

}  // namespace

StoreHooks* StoreHooks::get() {
    return s_installed;
}

void StoreHooks::install(StoreHooks* hooks) {
    s_installed = hooks;
}
