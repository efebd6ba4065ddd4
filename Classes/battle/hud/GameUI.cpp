// The HUD's refreshes.
#include "battle/hud/GameUI.h"

#include <string>

#include "core/GameMgr.h"
#include "core/Globals.h"
#include "engine/Label.h"
#include "tools/Tools.h"

using namespace engine;

GameUI* GameUI::s_gameUI = nullptr;

GameUI* GameUI::create() {
    return createAutoreleased<GameUI>();
}

GameUI::GameUI() {
    s_gameUI = this;
}

GameUI::~GameUI() {
    if (s_gameUI == this) s_gameUI = nullptr;
}

bool GameUI::init() {
    if (!Layer::init()) return false;
    m_timeLabel = Tools::Label_create("", g_fontSizeD);
    m_killLabel = Tools::Label_create("", g_fontSizeD);
    addChild(m_timeLabel);
    addChild(m_killLabel);
    return true;
}

void GameUI::refreshGameOverTime() {
    if (!GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    const bool fever = battle->getFightState() == GameMgr::e_fightState_Super;
    const float seconds = fever ? battle->getSuperOverTime() : battle->getGameOverTime();
    m_timeLabel->setString(std::to_string(static_cast<int>(seconds)));
}

void GameUI::refreshKillNum() {
    if (!GameMgr::isInstance()) return;
    const int kills = GameMgr::getInstance()->getKillEnemyCount(GameMgr::e_fightState_All, -1);
    m_killLabel->setString(std::to_string(kills));
}

void GameUI::refreshGameState() {
    refreshGameOverTime();
}
