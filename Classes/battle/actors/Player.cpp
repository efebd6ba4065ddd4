// The hero: hits, combo and keys.
#include "battle/actors/Player.h"

#include <cstdio>

#include "battle/PlayerAttr.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/Armature.h"

using namespace engine;

Player* Player::s_player = nullptr;

Player* Player::create() {
    return createAutoreleased<Player>();
}

Player::Player() {
    s_player = this;
}

Player::~Player() {
    if (s_player == this) s_player = nullptr;
}

bool Player::init() {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    setContentSize(scene ? scene->getGridSize() : Size());
    m_attr = PlayerAttr::getInstance();
    return true;
}

void Player::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    GameMgr* battle = GameMgr::getInstance();
    if (hit->getHurtValue() == AttackData::MISS) {
        showSubHpEffect("miss!");
        Persion::hurt(hit);
        return;
    }
    int damage = 0;
    if (battle->getFightState() == GameMgr::e_fightState_Normal && !isWudiing()) {
        damage = static_cast<int>(hit->getHurtValue() - m_attr->getDefense() * hit->getDefensePercent());
        if (damage < 0) damage = 0;
    }
    m_attr->subHp(damage);
    char text[16];
    snprintf(text, sizeof text, "%d", damage);
    showSubHpEffect(text);
    fanjia(hit->getGrid(), damage);
    Persion::hurt(hit);
    if (m_attr->getHp() <= 0) battle->checkGameOver();
}

void Player::addCamboNum(int n) {
    PlayerAttr* attr = PlayerAttr::getInstance();
    attr->setCamboNum(attr->getCamboNum() + n);
}

void Player::resetCamboNum() {
    PlayerAttr::getInstance()->setCamboNum(0);
}

void Player::addKeyNum(int n) {
    PlayerAttr* attr = PlayerAttr::getInstance();
    attr->setKeyNum(attr->getKeyNum() + n);
    if (attr->getKeyNum() < attr->getCamboMax()) return;
    attr->setKeyNum(0);
    GameMgr::saveKeyNum(0);
    GameMgr::getInstance()->switchFightState(GameMgr::e_fightState_Super);
}

void Player::switchFightState() {
    if (!m_armature) return;
    const bool fever = GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
    m_armature->setScale(fever ? 0.6f : 0.5f);
}
