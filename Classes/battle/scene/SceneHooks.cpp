// The running battle's answers to the application core.
#include "battle/scene/SceneHooks.h"

#include <cstdio>

#include "battle/actors/Partner.h"
#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "tools/Tools.h"

// Passes the core's requests on to whichever hero, head-up display, partner or scene exists at the
// moment of the call. Nothing is cached here: the target is looked up anew on each request, and a
// request that finds none is dropped without an error. The fever question likewise answers false
// when there is no game manager. Only the attribute toasts are composed here, the other requests
// being plain hand-overs.
bool SceneHooks::isFeverRunning() const {
    return GameMgr::isInstance() && GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
}

void SceneHooks::haveReplacePackageThing() {
    if (Player* hero = Player::getPlayer()) hero->haveReplacePackageThing();
}

void SceneHooks::useThingAddAttack(int value, float seconds) {
    if (Player* hero = Player::getPlayer()) hero->useThingAddAttack(value, seconds);
}

void SceneHooks::useThingAddDefnese(int value, float seconds) {
    if (Player* hero = Player::getPlayer()) hero->useThingAddDefnese(value, seconds);
}

void SceneHooks::addKeyNum(int keys) {
    if (Player* hero = Player::getPlayer()) hero->addKeyNum(keys);
}

void SceneHooks::refreshSelfBlood() {
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshSelfBlood();
}

void SceneHooks::refreshGold() {
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshGold();
}

void SceneHooks::refreshBuddyMenu() {
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshBuddyMenu();
}

void SceneHooks::firstGameGuid(int guide) {
    if (GameUI* hud = GameUI::getGameUI()) hud->firstGameGuid(guide);
}

void SceneHooks::refreshEnergy() {
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshEnergy();
}

void SceneHooks::refreshSkill() {
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshSkill();
}

void SceneHooks::showHeroDamage(const char* text) {
    if (Player* hero = Player::getPlayer()) hero->showSubHpEffect(text);
}

void SceneHooks::drawPartnerMode() {
    if (Partner* partner = Partner::getPartner()) partner->drawPartnerMode();
}

// Without a scene to carry the toasts the changes are dropped, not kept for later.
void SceneHooks::showAttributeChanges(int hpMaxChange, int attackChange, int defenseChange) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    const struct {
        const char* key;
        int change;
    } changes[] = {{"Persion001", hpMaxChange}, {"Persion002", attackChange}, {"Persion003", defenseChange}};
    float delay = 0;
    for (const auto& attribute : changes) {
        if (attribute.change == 0) continue;
        const std::string label = Language::getInstance()->getLanguageByInfo(attribute.key);
        // Widened before the sign is turned, since negating the lowest int would overflow:
        // -2147483648 gives 2147483648.
        const long long size =
            attribute.change > 0 ? attribute.change : -static_cast<long long>(attribute.change);
        char text[100];
        // The sign is written separately from the size, so -3 reads "-3" and not "--3". A label
        // too long for the buffer is cut, which can lose the number.
        std::snprintf(text, sizeof text, "%s%c%lld", label.c_str(), attribute.change > 0 ? '+' : '-', size);
        Tools::showLightweightNotification(scene, text, 3, delay, 1.5f);
        // Reached only for announced changes, so skipped ones leave no gap: +5, 0, -3 gives toasts
        // at 0 s and 1 s.
        delay += 1;
    }
}
