// The running battle's answers to the application core.
#include "battle/scene/SceneHooks.h"

#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "core/GameMgr.h"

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
