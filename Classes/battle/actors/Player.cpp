// The hero: hits, combo and keys.
#include "battle/actors/Player.h"

#include <cstdio>
#include <cstdlib>

#include "battle/actors/Enemy.h"
#include "battle/actors/Perks.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureData.h"
#include "engine/Sprite.h"
#include "tools/Check.h"
#include "tools/FrameAnim.h"
#include "tools/Saturating.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
constexpr int DODGING_BUDDY = 3900;
constexpr int REGENERATING_BUDDY = 3200;
// Handed as the hole index to Grid::attack and Grude::attack when the attack has no single target.
constexpr int EVERY_HOLE = -1;
// The attack plays fast when the taps come faster than this share of its movement's length.
constexpr double FAST_ATTACK_RATIO = 0.8;
constexpr int64_t SPLASH_SPACING_MS = 2000;
}  // namespace

Player* Player::s_player = nullptr;

Player* Player::create() {
    return createAutoreleased<Player>();
}

Player::Player() {
    // Set during construction, so getPlayer() already answers while init() is still dressing the
    // hero.
    s_player = this;
}

Player::~Player() {
    // The test matters when a second hero was built before this one goes: the pointer then belongs
    // to the newer one and must stay.
    if (s_player == this) s_player = nullptr;
}

bool Player::init() {
    if (!Layer::init()) return false;
    GameScene* scene = GameScene::getGameScene();
    // The size must be set before refreshAnimMode, which places the model relative to it.
    setContentSize(scene ? scene->getGridSize() : Size());
    m_attr = PlayerAttr::getInstance();
    refreshAnimMode(0);
    return true;
}

bool Player::isFeverRunning() {
    // Every fight state other than the normal one counts as fever. Without a GameMgr instance the
    // answer is false.
    return GameMgr::isInstance() && GameMgr::getInstance()->getFightState() != GameMgr::e_fightState_Normal;
}

void Player::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    GameMgr* battle = GameMgr::getInstance();
    PlayerAttr* attr = PlayerAttr::getInstance();
    if (isFeverRunning() || isWudiing()) {
        attr->subHp(0);
    } else if (hit->getHurtValue() == AttackData::MISS ||
               (isBuddyCalledUp(DODGING_BUDDY) && lrand48() % 3 == 0)) {
        showSubHpEffect("miss!");
    } else {
        if (m_state != PersionState_Skill) switchState(PersionState_Hurt);
        const int before = attr->getHp();
        const int damage =
            static_cast<int>(static_cast<float>(hit->getHurtValue()) -
                             static_cast<float>(attr->getDefense()) * hit->getDefensePercent());
        attr->subHp(damage > 0 ? damage : 0);
        fanjia(hit->getGrid(), before - attr->getHp());
        if (attr->getHp() < 1 && battle->isGameIng()) {
            if (weaponIs(ItemId::REVIVING_WEAPON) && lrand48() % 10 < m_reviveChance) {
                revive();
            } else {
                battle->checkGameOver();
            }
        }
    }
    Persion::hurt(hit);
}

void Player::revive() {
    PlayerAttr* attr = PlayerAttr::getInstance();
    startWudi(5);
    // Hp is positive again before the hurt movement ends, so hurtEnd() sends the hero back to
    // standing instead of to the dead state. With a maximum of 200 this gives 60.
    attr->setHp(static_cast<int>(attr->getHpMax() * 0.3f));
    m_reviveChance = 0;
    GameMgr* battle = GameMgr::getInstance();
    if (GameScene* scene = GameScene::getGameScene()) {
        Layer* fight = scene->getFightLayer();
        // Halfway up what remains under one and a half cell heights below the scene's middle, plus
        // 50. A scene 1000 high with cells of 100 gives (500 - 150) / 2 + 50 = 225.
        const Vec2 at(fight->getContentSize().width / 2,
                      (scene->getContentSize().height / 2 - scene->getGridSize().height * 1.5f) / 2 + 50);
        if (FrameAnim* flash = FrameAnim::create("ssj", 2)) {
            flash->setPosition(at);
            fight->addChild(flash, 3);
            // The action runs on the flash itself, so the captured pointer is only used while the
            // flash exists.
            flash->runAction(Sequence::create(DelayTime::create(1.5f),
                                              CallFunc::create([flash] { flash->play(1.0f / 24, 2, true); }),
                                              nullptr));
        }
        if (Sprite* light = Sprite::create("image/png/buddyLight1.png")) {
            light->setPosition(at);
            light->setScale(0.1f);
            light->setVisible(false);
            fight->addChild(light, 3);
            // The 3.5 s wait equals the 1 s and 2.5 s delays of the hero's own sequence below, so
            // the light bursts out as "revived" starts.
            light->runAction(Sequence::create(DelayTime::create(3.5f), Show::create(),
                                              Spawn::create(ScaleTo::create(1.5f, 7), FadeOut::create(1.5f)),
                                              RemoveSelf::create()));
        }
    }
    // The battle is held at once, "deal" plays after 1 s, "revived" and the 10 hp follow at 3.5 s,
    // and then the battle resumes. These steps run as the hero's own actions, so the hero's
    // actions must keep running while the battle is paused, or resume() is never reached.
    runAction(Sequence::create(CallFunc::create([battle] { battle->pause(); }), DelayTime::create(1),
                               CallFunc::create([this] { playMovement("deal", -1, 0); }),
                               DelayTime::create(2.5f), CallFunc::create([this, attr] {
                                   playMovement("revived", -1, 0);
                                   attr->addHp(10);
                               }),
                               CallFunc::create([battle] { battle->resume(); }), nullptr));
}

void Player::hurtEnd() {
    // Hp decides first, whatever the state. Only a hero still in the hurt state returns to
    // standing, so an attack or skill begun meanwhile is not cut short.
    if (PlayerAttr::getInstance()->getHp() <= 0) {
        switchState(PersionState_Dead);
    } else if (m_state == PersionState_Hurt) {
        switchState(PersionState_Stand);
    }
}

void Player::timer(float dt) {
    // A flag rather than a direct call: several equipment changes between two ticks give one show
    // and one rebuild of the model.
    if (m_equipmentChanged) {
        m_equipmentChanged = false;
        showPeplacePackageThingEffect();
    }
    if (isBuddyCalledUp(REGENERATING_BUDDY)) {
        // Tick times add up to a full second, then 1% of the maximum is healed with the fraction
        // cut: 250 gives 2. Without the buddy the sum returns to 0, so a buddy called again starts
        // a fresh second.
        m_regeneration += dt;
        if (m_regeneration >= 1) {
            PlayerAttr* attr = PlayerAttr::getInstance();
            attr->addHp(static_cast<int>(attr->getHpMax() * 0.01f));
            m_regeneration = 0;
        }
    } else {
        m_regeneration = 0;
    }
    Persion::timer(dt);
}

void Player::showPeplacePackageThingEffect() {
    if (FrameAnim* glow = FrameAnim::create("zjhztx", 2)) {
        glow->setPosition(getContentSize().width / 2, getContentSize().height / 2 - 100);
        addChild(glow, 1);
        glow->play(1.0f / 15, 0, true);
    }
    // The 1.5 s outlast the 0.6 s before the model is swapped, so the hero is still invincible
    // while being rebuilt.
    startWudi(1.5f);
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] {
                                   refreshAnimMode(0);
                                   if (GameUI* hud = GameUI::getGameUI()) hud->refreshSkill();
                               }),
                               nullptr));
}

bool Player::skillAttack() {
    PlayerAttr* attr = PlayerAttr::getInstance();
    GameMgr* battle = GameMgr::getInstance();
    if (!battle->isGameIng() || attr->getSkillNum() == 0 || isFeverRunning()) return false;
    if (battle->getEnemyNum() == 0 && battle->getAllEnemySkyGrude().empty()) return false;
    // A jewel without a skill row keeps the charge: spending it would buy nothing.
    const int jewel = PackageMgr::getInstance()->getPackageThing(PackageType_Jewel).id;
    const int skill = SkillMgr::getInstance()->getSkillIdByEquipId(jewel);
    ERR_FAIL_COND_V_MSG(!SkillMgr::getInstance()->getSkillItem(skill), false, "jewel %d has no skill", jewel);
    attr->resetEnergy();
    GameMgr::saveUseSkillNum();
    runAction(Sequence::create(DelayTime::create(1),
                               CallFunc::create([battle] { battle->setRememberEnemy(0); }), nullptr));
    attack(nullptr, skill);
    return true;
}

void Player::addCamboNum(int n) {
    if (isFeverRunning() || GameMgr::isBossLevel()) return;
    PlayerAttr* attr = PlayerAttr::getInstance();
    attr->setCamboNum(attr->getCamboNum() + n);
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshCambo();
}

void Player::resetCamboNum() {
    PlayerAttr* attr = PlayerAttr::getInstance();
    // During the fever the combo is neither raised nor lost. Unlike addCamboNum, a boss level does
    // not stop the reset.
    if (isFeverRunning() || attr->getCamboNum() == 0) return;
    attr->setCamboNum(0);
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshCambo();
}

void Player::addKeyNum(int n) {
    if (isFeverRunning() || GameMgr::isBossLevel()) return;
    GameUI* hud = GameUI::getGameUI();
    if (!GameMgr::getFevereTimeIntroduce()) {
        GameMgr::saveFevereTimeIntroduce(true);
        if (hud) hud->firstGameGuid(3);
    }
    PlayerAttr* attr = PlayerAttr::getInstance();
    attr->setKeyNum(Saturating::add(attr->getKeyNum(), n));
    if (hud) hud->refreshKey();
    // A finished level keeps its keys: the fever starts only in a running battle.
    if (attr->getKeyNum() >= attr->getCamboMax() && GameMgr::getInstance()->isGameIng()) {
        attr->setKeyNum(0);
        GameMgr::saveFevereTimeNum();
        if (hud) hud->getFevereTime();
        GameMgr::getInstance()->switchFightState(GameMgr::e_fightState_Super);
    }
    GameMgr::saveKeyNum(attr->getKeyNum());
}

void Player::switchFightState() {
    if (!m_armature) return;
    const bool fever = GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
    // 0.5 is also the scale refreshAnimMode gives a freshly made model.
    m_armature->setScale(fever ? 0.6f : 0.5f);
}

void Player::commonAttack(Enemy* enemy) {
    const int weapon = PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id;
    if (weapon == ItemId::GOLD_PER_TAP_WEAPON) {
        PlayerAttr::getInstance()->subGold(1);
    } else if (weapon == ItemId::SWEEPING_WEAPON && lrand48() % 100 <= 4) {
        enemy = nullptr;
    }
    const int skill = SkillMgr::getInstance()->getSkillIdByEquipId(weapon);
    ERR_FAIL_COND_MSG(!SkillMgr::getInstance()->getSkillItem(skill), "weapon %d has no skill", weapon);
    attack(enemy, skill);
}

void Player::attack(Enemy* enemy, int skill) {
    GameMgr* battle = GameMgr::getInstance();
    // The field is asked about the pointer before anything is called on it, since the monster may
    // have gone since the tap.
    if (enemy && !battle->checkEnemyExist(enemy)) return;
    const int jewelSkill = SkillMgr::getInstance()->getSkillIdByEquipId(
        PackageMgr::getInstance()->getPackageThing(PackageType_Jewel).id);
    // The state follows from the skill number: the jewel's skill plays the skill movement,
    // anything else the attack. The movement starts even when the hero has no cell to strike from.
    switchState(skill == jewelSkill ? PersionState_Skill : PersionState_Attack);
    if (!m_grid) return;
    // Both calls are needed to reach everyone: the cell's attack covers the ground holes, the
    // Grude one the sky.
    if (!enemy) {
        m_grid->attack(EVERY_HOLE, skill);
        Grude::attack(EVERY_HOLE, skill, true);
    } else if (enemy->isFlying()) {
        Grude::attack(enemy->getGrude()->getGrudeIndex(), skill, true);
    } else {
        m_grid->attack(enemy->getGrid()->getGridIndex(), skill);
    }
}

void Player::switchState(PersionState state) {
    // The attack bypasses the base because its movement depends on the tapping pace. The state
    // must therefore be set here.
    if (state == PersionState_Attack) {
        m_state = state;
        playAttack();
        return;
    }
    if (state == PersionState_Hurt) showHurtSplash();
    Persion::switchState(state);
}

void Player::playAttack() {
    int64_t& started = animStartTime("hurt");
    bool fast = false;
    const AnimationData* data = m_armature ? m_armature->getAnimation()->getAnimationData() : nullptr;
    const MovementData* movement = data ? data->getMovement("attack") : nullptr;
    // A start time of 0 means nothing has started under this key since the model was made, so the
    // first attack plays at normal pace.
    if (started > 0 && movement) {
        const double since = static_cast<double>(Tools::millisecondNow() - started) / 1000;
        const double length = movement->duration * movement->scale * 0.1;
        // A movement of 0.5 s counts as fast when the last start is at most 0.5 / 0.8 = 0.625 s
        // ago. The test for 0 or less comes first to avoid dividing by zero, and also takes a
        // clock that stepped back as fast.
        fast = since <= 0 || length / since >= FAST_ATTACK_RATIO;
    }
    playMovement(fast ? "attackfast" : "attack", -1, 0);
    Tools::animSpeedUp(m_armature, started);
}

void Player::showHurtSplash() {
    const int64_t now = Tools::millisecondNow();
    if (m_lastSplashTime > 0 && now - m_lastSplashTime < SPLASH_SPACING_MS) return;
    // A lost toss leaves m_lastSplashTime alone, so the very next hit may toss again; the 2 s wait
    // starts only with a splash really shown.
    if (lrand48() % 2 != 0) return;
    FrameAnim* splash = FrameAnim::create("zjsj", 1);
    if (!splash) return;
    splash->setScale(2);
    // Must follow setScale, which sets both axes and would undo the mirroring.
    if (lrand48() % 2 == 0) splash->setScaleX(-2);
    const Vec2 model = m_armature ? m_armature->getPosition() : Vec2();
    splash->setPosition(model.x * 0.5f + 10, model.y + 30);
    addChild(splash, 2);
    splash->play(0.1f, 0, true);
    m_lastSplashTime = now;
}

void Player::showLevelUpEffect() {
    const Size size = getContentSize();
    for (int side : {-1, 1}) {
        FrameAnim* wing = FrameAnim::create("zjsjgh", 1);
        if (!wing) continue;
        wing->setPosition(size.width / 2 + side * 100, size.height / 2);
        // Both sides use the same frames; the right one is turned half around to face the other
        // way.
        if (side > 0) wing->setRotation(180);
        addChild(wing, 2);
        wing->play(1.0f / 15, 0, true);
    }
}
