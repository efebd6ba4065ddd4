// Monsters: creation by kind, coming up, the attack clock, hits and death.
#include "battle/actors/Enemy.h"

#include <algorithm>
#include <cstdlib>

#include "battle/actors/EnemyAttr.h"
#include "battle/actors/Perks.h"
#include "battle/actors/enemies/EnemyKinds.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/AttackData.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Sprite.h"
#include "tools/Check.h"
#include "tools/FrameAnim.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

constexpr int HEALING_WEAPON_HP = 40;
constexpr int SHIELDED_FIRST = 3000, SHIELDED_LAST = 3099;
constexpr int FADING_FIRST = 4300, FADING_LAST = 4399;

bool inRange(int id, int first, int last) {
    return id >= first && id <= last;
}

// How far short of 0.4 of the scene's height a sky boss of `id` comes down from above the screen.
float skyBossRiseStop(int id) {
    // Integer division groups ids by the hundred: 6100 to 6199 all give 61 and stop 50 short.
    switch (id / 100) {
        case 60:
            return 10;
        case 61:
            return 50;
        case 62:
            return 20;
        case 63:
            return 40;
        default:
            return 0;
    }
}

// Past level 80 a monster's numbers grow by a fifth of the levels beyond 80.
int scaledByLevel(int value) {
    const int level = GameMgr::getGameLevelReal();
    if (level <= 80) return value;
    // At level 80 the factor would be exactly 1, so the numbers do not jump there. Level 81 gives
    // 1.01 and level 100 gives 1.2, which turns 250 into 300; fractions are cut off.
    return static_cast<int>(static_cast<float>(value) * static_cast<float>(level + 20) / 100.0f);
}

}  // namespace

bool Enemy::piercesInvincibility(int skillId) {
    return inRange(skillId, 20000, 20004) || inRange(skillId, 30036, 30039);
}

bool Enemy::piercesKindRules(int skillId) {
    // One id narrower than piercesInvincibility: 30039 strikes through invincibility but still
    // obeys the kinds' own hit rules.
    return inRange(skillId, 20000, 20004) || inRange(skillId, 30036, 30038);
}

Enemy* Enemy::create(int id) {
    return createEnemyOfKind(makeEnemyOfKind(id), id);
}

Enemy::Enemy() = default;
Enemy::~Enemy() {
    // m_attr is the base's plain pointer to the object m_enemyAttr owns. It is cleared here
    // because that object is destroyed before the base destructor runs.
    m_attr = nullptr;
}

bool Enemy::init(int id) {
    if (!Layer::init()) return false;
    // The clone plays from its mage's row.
    const _EnemyAttrItem* row = GameMgr::getEnemyAttrItem(id < 0 ? -id : id);
    ERR_FAIL_COND_V_MSG(!row, false, "no monster %d", id);
    m_item = *row;
    m_item.id = id;
    m_enemyAttr = std::make_unique<EnemyAttr>(this);
    m_attr = m_enemyAttr.get();
    m_enemyAttr->setHpMax(scaledByLevel(m_item.hp));
    m_enemyAttr->setHp(scaledByLevel(m_item.hp));
    m_enemyAttr->setAttackValue(scaledByLevel(m_item.attack));
    m_enemyAttr->setDefense(m_item.defense);
    m_enemyAttr->setEnergy(m_item.energy);
    m_leaveOverTime = static_cast<float>(m_item.leave);
    m_attackWaitTime = m_item.attackRate;
    m_firstAttackWaitTime = m_item.firstAttackWaitTime;
    initLongTouch();

    GameScene* scene = GameScene::getGameScene();
    const Size cell = scene ? scene->getGridSize() : Size();
    setContentSize(isBoss() ? Size(cell.width * 3, cell.height * 3) : cell);
    drawAnimMode();
    drawSoleEffect();
    setVisible(false);
    return true;
}

void Enemy::drawAnimMode() {
    // Without an animation name m_armature stays null, so its users have to test it.
    if (m_item.animName.empty()) return;
    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + m_item.animName + ".ExportJson");
    m_armature = Armature::create(m_item.animName);
    m_armature->setScale(m_item.scale * 0.5f);
    m_armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_armature->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_armature);
    listenToArmature();
}

void Enemy::drawSoleEffect() {
    if (m_item.soleEffect.empty()) return;
    FrameAnim* effect = FrameAnim::create(m_item.soleEffect, 2);
    ERR_FAIL_COND_MSG(!effect || effect->getFrameNum() == 0, "no frames for %s", m_item.soleEffect.c_str());
    effect->setPosition(getContentSize().width / 2 + 80, getContentSize().height / 2 - 160);
    addChild(effect, -1);
    effect->play(0.2f, -1, false);
}

void Enemy::chuxian() {
    // Comes first because it makes the monster visible; the fading kinds below hide it again for
    // their own entrance.
    chuxianSky();
    if (m_item.startTime <= 0) return;
    const int id = m_item.id;
    if (inRange(id, SHIELDED_FIRST, SHIELDED_LAST)) {
        startWudi(m_item.startTime);
        if (Sprite* shield = Sprite::create("image/png/fhz.png")) {
            shield->setPosition(m_armature ? m_armature->getPosition() : Vec2());
            shield->setOpacity(0);
            shield->setScale(1.2f);
            shield->runAction(
                RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 255), DelayTime::create(0.2f),
                                                       FadeTo::create(0.4f, 64), DelayTime::create(0.2f))));
            // A second action beside the endless pulse, which could never reach a removal step of
            // its own. It lasts as long as the invincibility started above, so both end together.
            shield->runAction(Sequence::create(DelayTime::create(m_item.startTime), RemoveSelf::create()));
            addChild(shield);
        }
    } else if (inRange(id, FADING_FIRST, FADING_LAST)) {
        startWudi(m_item.startTime);
        setVisible(false);
        // Opacity drops to 0 before Show, so the monster does not flash at full strength before
        // fading in.
        runAction(Sequence::create(FadeOut::create(0), Show::create(), FadeIn::create(m_item.startTime)));
        const Vec2 at = m_armature ? m_armature->getPosition() : Vec2();
        if (FrameAnim* glow = FrameAnim::create("bgcxgx", 1)) {
            glow->setPosition(at.x - 2, at.y + 5);
            addChild(glow, 10);
            glow->play(0.32f, 0, true);
        }
        // A frost flash at the end of the fade; its frame is on the HUD's sheet.
        if (Sprite* frost = Sprite::createWithSpriteFrameName("bingbing.png")) {
            frost->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
            frost->setScale(0.54f);
            frost->setPosition(at.x + 4, at.y - 4);
            frost->setVisible(false);
            addChild(frost, 10);
            // With a startTime of 2 the frost waits 1.8 s, is brightest at 2 s as the fade-in
            // ends, and is gone at 2.2 s.
            frost->runAction(Sequence::create(DelayTime::create(m_item.startTime - 0.2f), FadeOut::create(0),
                                              Show::create(), FadeIn::create(0.2f), FadeOut::create(0.2f),
                                              RemoveSelf::create()));
        }
    }
}

void Enemy::chuxianSky() {
    setVisible(true);
    m_leaveOverTime = static_cast<float>(m_item.leave);
    m_firstAttackWaitTime = m_item.firstAttackWaitTime;
    switchState(PersionState_Duck);
}

void Enemy::xiaoshi(float seconds) {
    removeBloodBar();
    runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));
}

void Enemy::attack(int kind) {
    GameMgr* battle = GameMgr::getInstance();
    if (!battle->isGameIng() || !isVisible() || isImprisoning() || m_holding || m_dead ||
        NewEnemyIntroduce::isInstance())
        return;
    const bool rolled = kind == -1 && lrand48() % 100 < static_cast<long>(m_item.specialSkillRate);
    const bool special = (kind == 1 || rolled) && m_item.specialSkill > 0;
    const int skill = special ? m_item.specialSkill : m_item.commonSkill;
    if (skill <= 0) return;
    switchState(special ? PersionState_Skill : PersionState_Attack);
    if (m_grid) {
        m_grid->attack(BattleField::PLAYER_CELL, skill);
    } else if (m_grude && !special) {
        m_grude->enemyAttack(BattleField::PLAYER_CELL, skill);
    }
}

void Enemy::timer(float dt) {
    GameMgr* battle = GameMgr::getInstance();
    // The fever freezes the field: no statuses run down, nothing attacks, drifts or drains.
    if (battle->getFightState() != GameMgr::e_fightState_Normal) {
        endLongTouchSubHp();
        return;
    }
    Persion::timer(dt);
    if (m_state != PersionState_Stand) return;
    if (m_firstAttackWaitTime > 0) {
        m_firstAttackWaitTime -= dt;
    } else {
        m_attackWaitTime -= dt;
        // An attack that is made restarts the clock (through its state); one refused (imprisoned,
        // held) leaves it run out, so the monster strikes on the first tick it may.
        if (m_attackWaitTime <= 0) attack(-1);
    }
    if (isFlying() && !isBoss()) {
        const float height =
            GameScene::getGameScene() ? GameScene::getGameScene()->getContentSize().height : 0;
        drift(Vec2(0, -height * battle->getSkyEnemySpeed() * dt), dt);
    }
    longTouchTimer(dt);
}

void Enemy::drift(const Vec2& delta, float dt) {
    Vec2 move = delta;
    if (m_drift && m_drift->getTarget() == this) {
        // A frame shorter than the last: the rest of the last frame's move joins this one.
        const double duration = m_drift->getDuration();
        const double done = duration > 0 ? std::min(1.0, m_drift->getElapsed() / duration) : 1.0;
        move += m_driftMove * static_cast<float>(1.0 - done);
        stopAction(m_drift.get());
    }
    if (!m_drift) m_drift = RefPtr<MoveBy>(MoveBy::create(dt, move));
    m_drift->init(dt, move);
    m_driftMove = move;
    runAction(m_drift.get());
}

int Enemy::damageOf(const AttackData& hit) const {
    const double share = m_item.defense * static_cast<double>(hit.getDefensePercent());
    const bool boosted =
        isBoss() && weaponIs(isFlying() ? ItemId::SKY_BOSS_WEAPON : ItemId::GROUND_BOSS_WEAPON);
    const int damage = boosted
                           ? static_cast<int>(hit.getHurtValue() * 1.3 - share)
                           : static_cast<int>(hit.getHurtValue() - m_item.defense * hit.getDefensePercent());
    return damage > 0 ? damage : 0;
}

void Enemy::hurt(const AttackData* hit) {
    if (isPendingHit(hit)) hurtWith(hit, *hit);
}

void Enemy::hurtWith(const AttackData* pending, const AttackData& landing) {
    waitAttack();
    if (m_attr->getHp() > 0 && isVisible() && !m_dead) takeHit(landing);
    // Retired last, because the landing hit may be the pending one itself and is still read above.
    // This happens even when the monster could not be hit.
    retireHit(pending);
}

void Enemy::takeHit(const AttackData& hit) {
    const bool ground = !isFlying();
    if (ground && hit.getHurtValue() == AttackData::MISS) {
        showSubHpEffect("miss!");
        return;
    }
    if (ground && isWudiing() && !piercesInvincibility(hit.getSkillId())) {
        // Leaves before the state change and fanjia, so an invincible monster is neither
        // interrupted nor strikes back.
        m_enemyAttr->subHp(0);
        return;
    }
    // Kept so that fanjia receives the hp really lost, after defence and any gate, not the raw
    // hit.
    const int before = m_attr->getHp();
    m_enemyAttr->subHp(passHpGate(damageOf(hit)));
    // A boss in its skill movement is not broken off by Hurt, though it can still die.
    const bool bossSkill = isBoss() && m_state == PersionState_Skill;
    if (m_attr->getHp() < 1) {
        switchState(PersionState_Dead);
    } else if (!bossSkill) {
        switchState(PersionState_Hurt);
    }
    if (ground) fanjia(hit.getGrid(), before - m_attr->getHp());
}

void Enemy::onAnimEnd(Armature* armature, MovementEventType type, const std::string& name) {
    // The state is tested too: if a hit has already moved the monster out of Duck, a late "duck"
    // ending must not force it to stand.
    if (type == MovementEventType::COMPLETE && name == "duck" && m_state == PersionState_Duck) {
        switchState(PersionState_Stand);
        refreshBloodBar();
        return;
    }
    Persion::onAnimEnd(armature, type, name);
}

void Enemy::switchState(PersionState state) {
    if (m_dead) return;
    if (!isBoss()) waitAttack();
    GameScene* scene = GameScene::getGameScene();
    const float height = scene ? scene->getContentSize().height : 0;
    if (state != PersionState_Dead) {
        playStateMovement(state);
        const bool flyerMoves = state == PersionState_Duck || state == PersionState_Attack;
        if (flyerMoves && isFlying() && !isBoss() && GameMgr::isInstance()) {
            const float speed = GameMgr::getInstance()->getSkyEnemySpeed();
            runAction(MoveBy::create(1, Vec2(0, -30 * height * speed)));
        }
        if (state == PersionState_Duck && isFlying() && isBoss() && GameMgr::isBossLevel()) {
            runAction(MoveBy::create(1, Vec2(0, -0.4f * height + skyBossRiseStop(m_item.id))));
        }
        return;
    }
    m_state = PersionState_Dead;
    playDeath();
    endLongTouchSubHp();
    dead();
}

// A monster's movements play at their own speed, but for the hurt one, which follows how often
// the monster is hit.
void Enemy::playStateMovement(PersionState state) {
    m_state = state;
    static const char* const kMovements[] = {nullptr, "duck", "stand", "attack", "skill", "hurt"};
    if (state < PersionState_Duck || state > PersionState_Hurt) return;
    playMovement(kMovements[state], -1, state == PersionState_Stand ? -1 : 0);
    if (state == PersionState_Hurt) {
        Tools::animSpeedUp(m_armature, animStartTime("hurt"));
    } else if (m_armature) {
        m_armature->getAnimation()->setSpeedScale(1.0f);
    }
}

void Enemy::onExit() {
    endLongTouchSubHp();
    Persion::onExit();
}

void Enemy::hurtEnd() {
    if (m_state == PersionState_Hurt) switchState(PersionState_Stand);
}

void Enemy::dead() {
    if (m_dead) return;
    m_dead = true;
    if (!m_grid && !m_grude) return;
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->addEnergy(weaponIs(ItemId::DOUBLE_ENERGY_WEAPON) ? 2 * m_item.energy : m_item.energy);
    if (weaponIs(ItemId::HEALING_WEAPON)) hero->addHp(HEALING_WEAPON_HP);
    if (GameMgr::isInstance()) GameMgr::getInstance()->enemyDead(this);
}
