// The hero: hits, combo and keys.
#include "battle/actors/Player.h"

#include <cstdio>
#include <cstdlib>

#include "battle/PlayerAttr.h"
#include "battle/actors/Enemy.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/SkillMgr.h"
#include "engine/Armature.h"
#include "tools/Check.h"

using namespace engine;

namespace {
constexpr int GOLD_PER_TAP_WEAPON = 1206;
constexpr int SWEEPING_WEAPON = 1208;
constexpr int EVERY_HOLE = -1;
}  // namespace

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
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshCambo();
}

void Player::resetCamboNum() {
    PlayerAttr::getInstance()->setCamboNum(0);
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshCambo();
}

void Player::addKeyNum(int n) {
    PlayerAttr* attr = PlayerAttr::getInstance();
    attr->setKeyNum(attr->getKeyNum() + n);
    GameUI* hud = GameUI::getGameUI();
    if (hud) hud->refreshKey();
    // A finished level keeps its keys: the fever starts only in a running battle.
    if (attr->getKeyNum() < attr->getCamboMax() || !GameMgr::getInstance()->isGameIng()) return;
    attr->setKeyNum(0);
    GameMgr::saveKeyNum(0);
    if (hud) hud->getFevereTime();
    GameMgr::getInstance()->switchFightState(GameMgr::e_fightState_Super);
}

void Player::switchFightState() {
    if (!m_armature) return;
    const bool fever = GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
    m_armature->setScale(fever ? 0.6f : 0.5f);
}

void Player::commonAttack(Enemy* enemy) {
    PackageMgr* package = PackageMgr::getInstance();
    const int weapon = package->getPackageThing(PackageType_Weapon).id;
    if (weapon == GOLD_PER_TAP_WEAPON) {
        PlayerAttr::getInstance()->subGold(1);
    } else if (weapon == SWEEPING_WEAPON && lrand48() % 100 <= 4) {
        enemy = nullptr;
    }
    const int skill = SkillMgr::getInstance()->getSkillIdByEquipId(weapon);
    ERR_FAIL_COND_MSG(!SkillMgr::getInstance()->getSkillItem(skill),
                      "Player::commonAttack: weapon %d has no skill", weapon);
    attack(enemy, skill);
}

void Player::attack(Enemy* enemy, int skill) {
    GameMgr* battle = GameMgr::getInstance();
    if (enemy && !battle->checkEnemyExist(enemy)) return;
    const int jewelSkill = SkillMgr::getInstance()->getSkillIdByEquipId(
        PackageMgr::getInstance()->getPackageThing(PackageType_Jewel).id);
    switchState(skill == jewelSkill ? PersionState_Skill : PersionState_Attack);
    if (!m_grid) return;
    if (!enemy) {
        m_grid->attack(EVERY_HOLE, skill);
        Grude::attack(EVERY_HOLE, skill, true);
    } else if (enemy->isFlying()) {
        Grude::attack(enemy->getGrude()->getGrudeIndex(), skill, true);
    } else {
        m_grid->attack(enemy->getGrid()->getGridIndex(), skill);
    }
}
