// The special-skill ball's press.
#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "core/GameMgr.h"
#include "core/SoundMgr.h"
#include "services/Analytics.h"

void GameUI::skillMenuCallback(engine::Ref*) {
    if (!answersPresses()) return;
    // The skill guide points at this ball: pressing it is the guide's answer, which hands the
    // battle back so the skill can go off.
    if (m_guideLayer) touchGoOn(nullptr, nullptr);
    if (Player* hero = Player::getPlayer()) hero->skillAttack();
    SoundMgr::getInstance()->playEffect(GameMgr::getGameConfig().skillButton, false);
    Analytics::getInstance()->sendEvent("Game", "Click", "Skill", -1);
}
