// The partner: its model and its turn.
#include "battle/actors/Partner.h"

#include "battle/actors/Enemy.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"

using namespace engine;

// Keeps the current partner, picks its buddy, counts the wait between strikes and passes each
// strike on to the field. timer runs the wait down and then asks GameMgr for a strike on each tick
// until one is made. attack sends the blow to the sky or through its cell and goes back to the
// stand state, where switchState refills the wait.
Partner* Partner::s_partner = nullptr;

Partner* Partner::create() {
    return createAutoreleased<Partner>();
}

Partner::Partner() {
    s_partner = this;
}

Partner::~Partner() {
    // A newer partner may already have taken the pointer, so only the one it still names clears
    // it.
    if (s_partner == this) s_partner = nullptr;
}

bool Partner::init() {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    // The size has to be set before drawPartnerMode, which puts the model in its middle.
    setContentSize(scene ? scene->getGridSize() : Size());
    drawPartnerMode();
    return true;
}

const PartnerAttrItem* Partner::getPartnerAttrItem() const {
    if (m_partnerId == 0) return nullptr;
    const PartnerAttrItem* row = GameMgr::getPartnerAttrItem(m_partnerId);
    // Only a row that carries the asked id counts; anything else is treated as no partner.
    return row && row->id == m_partnerId ? row : nullptr;
}

void Partner::drawPartnerMode() {
    m_partnerId = 0;
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        // The loop doesn't stop at a match, so with buddies 3 and 7 both called up in that order,
        // 7 is taken.
        if (buddy.isCallUp && GameMgr::getBuddyIsCallUp(buddy.id)) m_partnerId = buddy.id;
    }
    if (m_armature) {
        m_armature->removeFromParent();
        m_armature = nullptr;
    }
    const PartnerAttrItem* row = getPartnerAttrItem();
    if (!row) {
        // Back to 0, so that attack refuses to strike for a buddy without a row.
        m_partnerId = 0;
        return;
    }
    if (!row->animName.empty()) {
        // The file has to be registered before the armature can be created by its name.
        ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + row->animName +
                                                                ".ExportJson");
        m_armature = Armature::create(row->animName);
        m_armature->setScale(row->scale);
        m_armature->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_armature->setPosition(getContentSize().width / 2 + row->offsetX,
                                getContentSize().height / 2 + row->offsetY);
        addChild(m_armature);
    }
    resetAnimStartTimes();
    // Entering the stand state also starts the wait afresh, so changing the buddy drops the time
    // already waited.
    switchState(PersionState_Stand);
}

int Partner::getAttackValue() {
    const PartnerAttrItem* row = getPartnerAttrItem();
    if (!row) return 0;
    return row->attack + PlayerAttr::chargeGradeByExperience(PlayerAttr::getInstance()->getExperience());
}

void Partner::partnerWaitAttack() {
    const PartnerAttrItem* row = getPartnerAttrItem();
    m_attackWaitTime = row ? row->nextAttackWaitTime : 0;
}

// Any change of state restarts the wait; states other than stand and attack play no movement here.
void Partner::switchState(PersionState state) {
    m_state = state;
    partnerWaitAttack();
    if (state == PersionState_Stand) playMovement("stand", -1, -1);
    if (state == PersionState_Attack) playMovement("attack", -1, 0);
}

void Partner::timer(float dt) {
    if (!getPartnerAttrItem()) return;
    m_attackWaitTime -= dt;
    if (m_attackWaitTime <= 0) GameMgr::getInstance()->getPartnerAttack();
}

void Partner::attack(Enemy* enemy, int skillId, bool sky) {
    GameMgr* battle = GameMgr::getInstance();
    // The monster's existence is checked before anything is read from it below.
    if (m_partnerId == 0 || !battle->checkEnemyExist(enemy)) return;
    if (sky) {
        Grude::attack(enemy->getGrude()->getGrudeIndex(), skillId, false);
    } else if (m_grid) {
        m_grid->attack(battle->getEnemyGridIndex(enemy), skillId);
    }
    // Refills the wait. After the early return above it stays used up, so timer asks again.
    switchState(PersionState_Stand);
}
