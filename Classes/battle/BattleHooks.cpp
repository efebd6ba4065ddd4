// The one installed set of battle hooks.
#include "battle/BattleHooks.h"

namespace {
BattleHooks* s_installed = nullptr;
}

BattleHooks* BattleHooks::get() {
    return s_installed;
}

void BattleHooks::install(BattleHooks* hooks) {
    s_installed = hooks;
}
