// What the upper layers answer for the layers below them (Classes/README.md, "Upward calls").
#include "Launch.h"

#include "core/Language.h"
#include "services/SessionToken.h"
#include "tools/GameImport.h"

void installGameImport() {
    GameImport game;
    game.isChinese = [] { return Language::getInstance()->isChinese(); };
    game.forgetCloudSession = [] { SessionToken::remove(); };
    gameImport() = game;
}
