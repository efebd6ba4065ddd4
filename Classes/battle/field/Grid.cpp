// Ground cells: holding actors, launching attacks and sweeping their attack records.
#include "battle/field/Grid.h"

#include <utility>
#include <vector>

#include "battle/actors/Boss.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Persion.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "tools/Check.h"

using namespace engine;

namespace {

// Holds the actor of a ground cell, launches its attacks and runs their lasting effects. attack
// computes the damage, gathers the target cells and enters a record in the cell's table. onceTimer
// then sweeps the table: it waits out the delay, starts the status through startBuf, deals damage
// over time and drops finished records. The table owns one reference on each record and a running
// effect a second one, marked by m_bufTime above 0; code that changes that time or releases a
// record must keep the two in step.
enum BuffType {
    BuffType_Imprison = 1,
    BuffType_Poison = 2,
    BuffType_Burn = 3,
    BuffType_Blind = 4,
    BuffType_Fanjia = 5,
    BuffType_Zibao = 6,
};

// Prop and orb skills aimed at cells that grow with the level.
bool growsWithLevel(int skillId) {
    return (skillId >= 20000 && skillId <= 20004) || (skillId >= 30036 && skillId <= 30040);
}

// The hero when one is on the field; a prop's skills are the hero's.
Persion* hero() {
    return Player::getPlayer();
}

// Falls back on the stored player attributes when no hero is on the field.
int heroAttackValue() {
    Persion* player = hero();
    return player ? player->getAttackValue() : PlayerAttr::getInstance()->getAttackValue();
}

}  // namespace

int Grid::s_liveCount = 0;

// The cell is autoreleased, so a caller that keeps it must retain it.
Grid* Grid::create(int index) {
    return createAutoreleased<Grid>(index);
}

Grid::Grid() {
    ++s_liveCount;
}

bool Grid::init(int index) {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    setContentSize(scene ? scene->getGridSize() : Size());
    m_gridIndex = index;
    schedule(&Grid::onceTimer);
    return true;
}

Grid::~Grid() {
    --s_liveCount;
}

void Grid::onExit() {
    Layer::onExit();
    // Effect steps still waiting hold records too: they go with the actions.
    stopAllActions();
    m_attackDatas.clear();
}

void Grid::setPersion(Persion* persion) {
    if (m_persion) {
        m_persion->setGrid(nullptr);
        m_persion.reset();
    }
    if (!persion) return;
    m_persion.reset(persion);
    persion->setGrid(this);
    persion->ignoreAnchorPointForPosition(false);
    const Size size = getContentSize();
    const bool boss =
        persion->getPersionType() == PersionType_Enemy && static_cast<Enemy*>(persion)->isBoss();
    if (boss) {
        persion->setPosition(size.width, size.height + size.height / 3);
    } else {
        persion->setPosition(size.width / 2, size.height / 2 + size.height / 3);
    }
    if (persion->getParent() != this) addChild(persion);
}

void Grid::attachBoss(Boss* boss) {
    m_attachBoss.reset(boss);
}

// An empty cell answers PersionType_Null, so a caller that sees any other type knows that
// getPersion is not null.
PersionType Grid::getGridPersionType() const {
    return m_persion ? m_persion->getPersionType() : PersionType_Null;
}

void Grid::enemySwitchToGrid(Grid* target) {
    if (target == this || !m_persion) return;
    Persion* persion = m_persion.get();
    const Vec2 position = persion->getPosition();
    // The cell's reference moves with the actor; the parent's is taken and given again.
    persion->removeFromParentAndCleanup(false);
    target->setPersion(nullptr);
    target->m_persion = std::move(m_persion);
    persion->setGrid(target);
    persion->setPosition(position);
    target->addChild(persion);
}

// ---- attacks --------------------------------------------------------------------------------

void Grid::attack(int index, int skillId) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(skillId);
    ERR_FAIL_COND_MSG(!skill, "no skill %d", skillId);
    GameMgr* battle = GameMgr::getInstance();

    const int attacker = getGridPersionType() == PersionType_Prop ? heroAttackValue()
                         : m_persion                              ? m_persion->getAttackValue()
                                                                  : 0;
    float hurt = attacker * skill->hurtPercent;
    if (skill->destIsGrid && growsWithLevel(skillId)) hurt += GameMgr::getGameLevelReal() * 10;
    hurt += skill->hurtValue;
    int hurtValue = static_cast<int>(hurt);
    if (m_persion && m_persion->isBlind() && battle->getFightState() == GameMgr::e_fightState_Normal) {
        hurtValue = AttackData::MISS;
    }

    auto* record = new AttackData(this, nullptr, hurtValue, skill->defensePercent, skillId);
    HeldRecord& held = m_attackDatas[record];
    held.record = RefPtr<AttackData>::adopt(record);
    for (Grid* target : battle->getGrids(index, skill->attackRange,
                                         skill->destIsGrid ? PersionType_All : PersionType_Enemy)) {
        record->addHurter(target);
    }
    const EffectItem& effect = GameMgr::getEffectItem(skillId);
    record->m_bufTime = skill->continueSumTime;
    record->m_onceHurtRate = skill->onceHurtRate;
    record->m_bufDelay = effect.hurtTimes.empty() ? 0 : effect.hurtTimes.back().time;
    if (record->m_bufTime > 0) held.lasting.reset(record);
    playAttackEffect(record);
}

// ---- the record sweep -----------------------------------------------------------------------

int Grid::lastingAttackValue() const {
    if (getGridPersionType() == PersionType_Prop) return heroAttackValue();
    return m_persion ? m_persion->getAttackValue() : 0;
}

bool Grid::tickLastingDamage(AttackData* record) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(record->getSkillId());
    if (!skill || (skill->buffType != BuffType_Poison && skill->buffType != BuffType_Burn)) return false;
    if (m_persion->isBlind()) return false;
    const float damage = lastingAttackValue() * skill->onceHurtValuepercent;
    if (damage == 0) return false;
    for (const RefPtr<Grid>& target : record->getHurters()) {
        Persion* victim = target->getPersion();
        if (!victim || !victim->getPersionAttr() || victim->getState() == PersionState_Dead ||
            !victim->isVisible()) {
            continue;
        }
        victim->getPersionAttr()->subHp(static_cast<int>(damage));
        if (victim->getPersionAttr()->getHp() < 1) {
            victim->dieOfStatus();
            return true;
        }
    }
    return false;
}

void Grid::onceTimer(float dt) {
    // A tick may kill, and a death may reach back into the field: walk a held copy.
    std::vector<RefPtr<AttackData>> records;
    records.reserve(m_attackDatas.size());
    for (auto& entry : m_attackDatas) records.emplace_back(entry.first);

    for (const RefPtr<AttackData>& held : records) {
        AttackData* record = held.get();
        const auto entry = m_attackDatas.find(record);
        if (entry == m_attackDatas.end() || record->m_bufTime <= 0) continue;
        if (record->m_bufDelay > 0 || record->m_bufDelay == -1) {
            record->m_bufDelay -= dt;
            if (record->m_bufDelay <= 0) startBuf(record);
            continue;
        }
        // Statuses without damage over time have no tick interval: they only count down.
        const float rate = record->m_onceHurtRate;
        const int before = rate > 0 ? static_cast<int>(record->m_bufTime / rate) : 0;
        record->m_bufTime -= dt;
        if (record->m_bufTime <= 0) entry->second.lasting.reset();
        const int after = rate > 0 ? static_cast<int>(record->m_bufTime / rate) : 0;
        if (before != after && m_persion && tickLastingDamage(record)) return;
    }
    records.clear();
    attackDataRelease(nullptr);
}

void Grid::startBuf(AttackData* record) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(record->getSkillId());
    if (!skill) return;
    const bool blind = m_persion && m_persion->isBlind();
    if (!blind) {
        for (const RefPtr<Grid>& target : record->getHurters()) {
            const PersionType type = target->getGridPersionType();
            if (type != PersionType_Player && type != PersionType_Enemy) continue;
            // A hidden actor is not ticked, so a status put on it would never run out: a hidden
            // boss imprisoned would never come back.
            Persion* victim = target->getPersion();
            if (!victim->isVisible()) continue;
            if (skill->buffType == BuffType_Imprison) victim->startImprison(skill->continueSumTime);
            if (skill->buffType == BuffType_Blind) victim->startBlind(skill->continueSumTime);
        }
    }
    Persion* self = getGridPersionType() == PersionType_Prop ? hero() : m_persion.get();
    if (skill->attackRange == E_SkillRange_None && self) self->startWudi(skill->continueSumTime);
    if (skill->buffType == BuffType_Fanjia && self) {
        self->startFanjia(skill->continueSumTime, skill->onceHurtValuepercent);
    }
    if (skill->buffType == BuffType_Zibao && getGridPersionType() == PersionType_Enemy) {
        m_persion->startZibao(skill->continueSumTime, skill->onceHurtValuepercent * heroAttackValue());
    }
}

void Grid::attackDataRelease(AttackData* record) {
    for (auto it = m_attackDatas.begin(); it != m_attackDatas.end();) {
        AttackData* held = it->first;
        if ((record && held != record) || held->getReferenceCount() != 1) {
            ++it;
            continue;
        }
        it = m_attackDatas.erase(it);
    }
}
