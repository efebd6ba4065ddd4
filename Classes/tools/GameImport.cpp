// The one set of installed crossings.
#include "tools/GameImport.h"

GameImport& gameImport() {
    static GameImport installed;
    return installed;
}

BattleHooks* runningBattle() {
    const GameImport& game = gameImport();
    return game.runningBattle ? game.runningBattle() : nullptr;
}
