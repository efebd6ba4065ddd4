// Monsters: creation by kind, coming up, the attack clock, hits and death.
#include "battle/actors/Enemy.h"

#include <cstdlib>

#include "battle/PlayerAttr.h"
#include "battle/actors/EnemyAttr.h"
#include "battle/actors/Shamofashi.h"
#include "battle/actors/enemies/Xiaofalao.h"
#include "battle/actors/enemies/Xueyuan.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "tools/Check.h"

using namespace engine;

namespace {

constexpr int PLAYER_CELL = 10;

// Kinds by id / 100 (integer division: the mage's clone, -46xx, is kind -46).
Enemy* makeOfKind(int id) {
    switch (id / 100) {
        case Shamofashi::KIND:
            return new Shamofashi();
        case -Shamofashi::KIND:
            return new Shamofashifenshen();
        case Xueyuan::KIND:
            return new Xueyuan();
        case Xueren::KIND:
            return new Xueren();
        case Shitouguai::KIND:
            return new Shitouguai();
        case Xiaofalao::KIND:
            return new Xiaofalao();
        default:
            return new Enemy();
    }
}

}  // namespace

Enemy* Enemy::create(int id) {
    return createEnemyOfKind(makeOfKind(id), id);
}

Enemy::Enemy() = default;
Enemy::~Enemy() {
    m_attr = nullptr;
}

bool Enemy::init(int id) {
    if (!Layer::init()) return false;
    // The clone plays from its mage's row.
    const _EnemyAttrItem* row = GameMgr::getEnemyAttrItem(id < 0 ? -id : id);
    ERR_FAIL_COND_V_MSG(!row, false, "Enemy::init: no monster %d", id);
    m_item = *row;
    m_item.id = id;
    m_enemyAttr = std::make_unique<EnemyAttr>(this);
    m_attr = m_enemyAttr.get();
    m_enemyAttr->setHpMax(m_item.hp);
    m_enemyAttr->setHp(m_item.hp);
    m_enemyAttr->setAttackValue(m_item.attack);
    m_enemyAttr->setDefense(m_item.defense);
    m_enemyAttr->setEnergy(m_item.energy);
    m_leaveOverTime = static_cast<float>(m_item.leave);
    m_attackWaitTime = m_item.firstAttackWaitTime + m_item.attackRate;
    initLongTouch();

    GameScene* scene = GameScene::getGameScene();
    const Size cell = scene ? scene->getGridSize() : Size();
    setContentSize(isBoss() ? Size(cell.width * 3, cell.height * 3) : cell);
    drawAnimMode();
    setVisible(false);
    return true;
}

void Enemy::drawAnimMode() {
    if (m_item.animName.empty()) return;
    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + m_item.animName + ".ExportJson");
    m_armature = Armature::create(m_item.animName);
    m_armature->setScale(m_item.scale * 0.5f);
    m_armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_armature->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_armature);
    listenToArmature();
}

void Enemy::chuxian() {
    setVisible(true);
    switchState(PersionState_Duck);
}

void Enemy::chuxianSky() {
    setVisible(true);
    switchState(PersionState_Duck);
}

void Enemy::xiaoshi(float seconds) {
    runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));
}

void Enemy::attack(int kind) {
    GameMgr* battle = GameMgr::getInstance();
    if (!battle->isGameIng() || !isVisible() || isImprisoning() || m_holding ||
        NewEnemyIntroduce::isInstance())
        return;
    const bool special = kind == 1 && m_item.specialSkill > 0;
    const int skill = special ? m_item.specialSkill : m_item.commonSkill;
    if (skill <= 0) return;
    switchState(special ? PersionState_Skill : PersionState_Attack);
    if (m_grid) {
        m_grid->attack(PLAYER_CELL, skill);
    } else if (m_grude && !special) {
        m_grude->enemyAttack(PLAYER_CELL, skill);
    }
}

void Enemy::timer(float dt) {
    Persion::timer(dt);
    GameMgr* battle = GameMgr::getInstance();
    if (battle->getFightState() != GameMgr::e_fightState_Normal) {
        endLongTouchSubHp();
        return;
    }
    if (m_state != PersionState_Stand) return;
    m_attackWaitTime -= dt;
    if (m_attackWaitTime <= 0) {
        m_attackWaitTime = m_item.attackRate > 0 ? m_item.attackRate : 1.0f;
        const bool special = lrand48() % 100 < static_cast<long>(m_item.specialSkillRate);
        attack(special ? 1 : 0);
    }
    longTouchTimer(dt);
}

int Enemy::damageOf(const AttackData& hit) const {
    if (isWudiing()) return 0;
    const int damage = static_cast<int>(hit.getHurtValue() - m_item.defense * hit.getDefensePercent());
    return damage > 0 ? damage : 0;
}

void Enemy::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    if (m_state == PersionState_Dead) {
        Persion::hurt(hit);
        return;
    }
    m_attackWaitTime = m_item.attackRate;
    if (hit->getHurtValue() == AttackData::MISS) {
        showSubHpEffect("miss!");
        Persion::hurt(hit);
        return;
    }
    const int damage = passHpGate(damageOf(*hit));
    m_attr->subHp(damage);
    Grid* attacker = hit->getGrid();
    if (m_attr->getHp() <= 0) {
        switchState(PersionState_Dead);
    } else if (m_state != PersionState_Skill) {
        switchState(PersionState_Hurt);
    }
    fanjia(attacker, damage);
    Persion::hurt(hit);
}

void Enemy::onAnimEnd(Armature* armature, MovementEventType type, const std::string& name) {
    if (type == MovementEventType::COMPLETE && name == "duck" && m_state == PersionState_Duck) {
        switchState(PersionState_Stand);
        return;
    }
    Persion::onAnimEnd(armature, type, name);
}

void Enemy::switchState(PersionState state) {
    if (m_dead) return;
    Persion::switchState(state);
    if (state != PersionState_Dead) return;
    endLongTouchSubHp();
    dead();
}

void Enemy::hurtEnd() {
    if (m_state == PersionState_Hurt) switchState(PersionState_Stand);
}

void Enemy::dead() {
    if (m_dead) return;
    m_dead = true;
    if (!m_grid && !m_grude) return;
    PlayerAttr::getInstance()->addEnergy(m_item.energy);
    if (GameMgr::isInstance()) GameMgr::getInstance()->enemyDead(this);
}
