// The partner's turn.
#include "battle/actors/Partner.h"

#include "battle/actors/Enemy.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"

using namespace engine;

Partner* Partner::s_partner = nullptr;

Partner* Partner::create() {
    return createAutoreleased<Partner>();
}

Partner::Partner() {
    s_partner = this;
}

Partner::~Partner() {
    if (s_partner == this) s_partner = nullptr;
}

bool Partner::init() {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    setContentSize(scene ? scene->getGridSize() : Size());
    return true;
}

const PartnerAttrItem* Partner::getPartnerAttrItem() const {
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        if (!buddy.isCallUp || !GameMgr::getBuddyIsCallUp(buddy.id)) continue;
        const PartnerAttrItem* row = GameMgr::getPartnerAttrItem(buddy.id);
        if (row && row->id == buddy.id) return row;
    }
    return nullptr;
}

int Partner::getAttackValue() {
    const PartnerAttrItem* row = getPartnerAttrItem();
    if (!row) return 0;
    return row->attack + PlayerAttr::chargeGradeByExperience(PlayerAttr::getInstance()->getExperience());
}

void Partner::timer(float dt) {
    Persion::timer(dt);
    const PartnerAttrItem* row = getPartnerAttrItem();
    if (!row) return;
    m_attackWaitTime -= dt;
    if (m_attackWaitTime > 0) return;
    m_attackWaitTime = row->nextAttackWaitTime;
    GameMgr::getInstance()->getPartnerAttack();
}

void Partner::attack(Enemy* enemy, int skillId, bool sky) {
    GameMgr* battle = GameMgr::getInstance();
    if (!battle->checkEnemyExist(enemy)) return;
    if (sky) {
        Grude::attack(enemy->getGrude()->getGrudeIndex(), skillId, false);
    } else if (m_grid) {
        m_grid->attack(battle->getEnemyGridIndex(enemy), skillId);
    }
    switchState(PersionState_Stand);
}
