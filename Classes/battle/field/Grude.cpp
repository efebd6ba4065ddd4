// Sky cells: holding flyers and the sky boss, and the sky strikes.
#include "battle/field/Grude.h"

#include "battle/actors/Boss.h"
#include "battle/actors/Partner.h"
#include "battle/actors/Persion.h"
#include "battle/actors/Player.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "tools/Check.h"

using namespace engine;

int Grude::s_liveCount = 0;

Grude::Grude() {
    ++s_liveCount;
}

Grude* Grude::create(int index) {
    return createAutoreleased<Grude>(index);
}

bool Grude::init(int index) {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    // Without a running scene the cell gets a zero size, and setPersion then places its actor at
    // (0, 0).
    setContentSize(scene ? scene->getGridSize() : Size());
    m_grudeIndex = index;
    return true;
}

Grude::~Grude() {
    --s_liveCount;
}

void Grude::setPersion(Persion* persion) {
    // The old actor keeps its link to this cell: a flyer taken off still finds where it flew.
    m_persion.reset(persion);
    if (!persion) return;
    persion->setGrude(this);
    persion->ignoreAnchorPointForPosition(false);
    const Size size = getContentSize();
    persion->setPosition(size.width / 2, size.height / 2);
    if (persion->getParent() != this) addChild(persion);
}

void Grude::attachBoss(Boss* boss) {
    m_attachBoss.reset(boss);
}

PersionType Grude::getGrudePersionType() const {
    return m_persion ? m_persion->getPersionType() : PersionType_Null;
}

void Grude::attack(int index, int skillId, bool byPlayer) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(skillId);
    ERR_FAIL_COND_MSG(!skill, "no skill %d", skillId);
    int value = 0;
    if (byPlayer) {
        Player* player = Player::getPlayer();
        value = player ? player->getAttackValue() : PlayerAttr::getInstance()->getAttackValue();
    } else if (Partner* partner = Partner::getPartner()) {
        value = partner->getAttackValue();
    }
    const auto record =
        RefPtr<AttackData>::adopt(new AttackData(nullptr, nullptr, value, skill->defensePercent, skillId));
    for (Grude* target : GameMgr::getInstance()->getGrude(index, skill->attackRange, PersionType_Enemy)) {
        record->addHurterSky(target);
    }
    GameMgr::getEffectItem(skillId);
    record->m_bufTime = skill->continueSumTime;
    record->m_onceHurtRate = skill->onceHurtRate;
    playAttackEffect(record.get());
}

void Grude::enemyAttack(int index, int skillId) {
    const SkillItem* skill = SkillMgr::getInstance()->getSkillItem(skillId);
    ERR_FAIL_COND_MSG(!skill, "no skill %d", skillId);
    const int value = m_persion ? m_persion->getAttackValue() : 0;
    const auto record =
        RefPtr<AttackData>::adopt(new AttackData(nullptr, this, value, skill->defensePercent, skillId));
    for (Grid* target : GameMgr::getInstance()->getGrids(
             index, skill->attackRange, skill->destIsGrid ? PersionType_All : PersionType_Enemy)) {
        record->addHurter(target);
    }
    GameMgr::getEffectItem(skillId);
    record->m_bufTime = skill->continueSumTime;
    record->m_onceHurtRate = skill->onceHurtRate;
    playAttackEffect(record.get());
}
