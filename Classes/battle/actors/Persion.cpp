// The actor base: statuses, buffs, damage over time, scheduled hits, states and damage text.
#include "battle/actors/Persion.h"

#include <algorithm>
#include <cstdio>

#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

constexpr int AURA_TAG = 1;
constexpr int SHIELD_TAG = 2;
constexpr float AURA_SECONDS = 5.0f;

// Boss blows that hit for a fixed amount whatever the attack's value.
bool isFixedBlow(int skillId) {
    return skillId == 20008 || skillId == 20012 || skillId == 20016 || skillId == 20020;
}

// The value of one of `hits` parts of an attack; a miss stays a miss.
int hitValue(const AttackData& attack, int hits) {
    // MISS is a marker and not an amount, so it must not be divided.
    if (attack.getHurtValue() == AttackData::MISS) return AttackData::MISS;
    if (isFixedBlow(attack.getSkillId())) {
        // Grows by 5 a level above 80: level 90 gives 550, level 80 and below 500. It isn't
        // divided by hits, so each part carries the full amount.
        const int level = GameMgr::getGameLevelReal();
        return level > 80 ? (level - 80) * 5 + 500 : 500;
    }
    return attack.getHurtValue() / hits;
}

// Calls off the hits from `key`, or every hit when `key` is null.
template <typename Table, typename Key>
void releaseAll(Table& table, Key* key) {
    for (auto it = table.begin(); it != table.end();) {
        if (key && it->first != key) {
            ++it;
            continue;
        }
        it = table.erase(it);
    }
}

template <typename Table>
bool retire(Table& table, const AttackData* hit) {
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->second.get() != hit) continue;
        table.erase(it);
        return true;
    }
    return false;
}

}  // namespace

int Persion::s_liveCount = 0;

Persion::Persion() {
    ++s_liveCount;
}

Persion::~Persion() {
    --s_liveCount;
}

void Persion::onExit() {
    Layer::onExit();
    cancelHurt(nullptr);
    cancelSkyHurt(nullptr);
    // The buffs end with the battle: the hero's numbers outlive it and must not keep the bonus.
    if (m_attr) m_attr->applyBuffBonus(-m_attackBuffValue, -m_defenseBuffValue);
    m_attackBuffValue = m_defenseBuffValue = 0;
    m_attackBuffTime = m_defenseBuffTime = 0;
}

// ---- buffs ----------------------------------------------------------------------------------

void Persion::useThingAddAttack(int value, float seconds) {
    startBuff(true, value, seconds);
}

void Persion::useThingAddDefnese(int value, float seconds) {
    startBuff(false, value, seconds);
}

// Applies only the difference from the buff already running, so buffs of one kind replace each
// other and don't add up: 30 over a running 20 adds 10, and 5 over 20 takes 15 away. The time is
// replaced as well, even by a shorter one.
void Persion::startBuff(bool attack, int value, float seconds) {
    int& running = attack ? m_attackBuffValue : m_defenseBuffValue;
    const int change = value - running;
    if (m_attr) m_attr->applyBuffBonus(attack ? change : 0, attack ? 0 : change);
    running = value;
    (attack ? m_attackBuffTime : m_defenseBuffTime) = seconds;
    // A buff this short never crosses the five-second mark in countDownBuff, so its aura has to
    // start now.
    if (seconds <= AURA_SECONDS) showBuffAura(attack);
    const std::string label =
        Language::getInstance()->getLanguageByInfo(attack ? "Persion002" : "Persion003");
    char text[100];
    snprintf(text, sizeof text, "%s+%d", label.c_str(), value);
    if (GameScene* scene = GameScene::getGameScene()) {
        Tools::showLightweightNotification(scene, text, 3, 1.5f, 2.2f);
    }
}

// When the time runs out, takes off exactly the value startBuff recorded, so the numbers return to
// what they were without the buff. The aura starts on the one tick that crosses five seconds:
// going from 5.01 to 4.99 shows it, going on to 4.97 doesn't show it again.
void Persion::countDownBuff(float& time, int& value, bool attack, float dt) {
    if (time <= 0) return;
    const float before = time;
    time -= dt;
    if (time <= 0) {
        if (m_attr) m_attr->applyBuffBonus(attack ? -value : 0, attack ? 0 : -value);
        value = 0;
    } else if (before > AURA_SECONDS && time <= AURA_SECONDS) {
        showBuffAura(attack);
    }
}

// The aura (attack) or the shield (defence) over the buff's last five seconds.
void Persion::showBuffAura(bool attack) {
    const Size size = getContentSize();
    if (attack) {
        ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/gjhtx.ExportJson");
        Armature* aura = Armature::create("gjhtx");
        aura->setPosition(size.width / 2, 0);
        aura->getAnimation()->play("Animation1", -1, -1);
        addChild(aura, 10, AURA_TAG);
        runAction(Sequence::create(DelayTime::create(AURA_SECONDS),
                                   CallFunc::create([this] { removeChildByTag(AURA_TAG); })));
        return;
    }
    const char* files[] = {"image/png/dun1.png", "image/png/dun2.png"};
    for (int i = 0; i < 2; ++i) {
        Sprite* shield = Sprite::create(files[i]);
        if (!shield) continue;
        shield->setPosition(size.width / 2, 50);
        FiniteTimeAction* in = FadeIn::create(0.5f);
        FiniteTimeAction* out = FadeOut::create(0.5f);
        // The two pictures run half a second out of step, one fading in while the other fades out.
        shield->runAction(
            RepeatForever::create(i == 0 ? Sequence::create(in, out) : Sequence::create(out, in)));
        addChild(shield, 11, i == 0 ? AURA_TAG : SHIELD_TAG);
    }
    runAction(Sequence::create(DelayTime::create(AURA_SECONDS), CallFunc::create([this] {
                                   removeChildByTag(AURA_TAG);
                                   removeChildByTag(SHIELD_TAG);
                               })));
}

// ---- counter-attack and statuses ------------------------------------------------------------

void Persion::fanjia(Grid* attackerGrid, int damage) {
    // The damage sent back goes straight to the attacker's numbers and not through its hurt, so
    // its death has to be handled here as well.
    if (m_fanjiaPercent <= 0 || !attackerGrid) return;
    const PersionType type = attackerGrid->getGridPersionType();
    if (type != PersionType_Player && type != PersionType_Enemy) return;
    Persion* attacker = attackerGrid->getPersion();
    // An attacker already dead is left alone, or dieOfStatus would run for it a second time.
    if (attacker->getState() == PersionState_Dead || !attacker->getPersionAttr()) return;
    // The percent is used as a plain factor, not divided by 100: 0.5 of 41 damage sends back 20,
    // the fraction dropped.
    attacker->getPersionAttr()->subHp(static_cast<int>(damage * m_fanjiaPercent));
    if (attacker->getPersionAttr()->getHp() < 1) attacker->dieOfStatus();
}

// For deaths that come without a landing hit. The dead state is set first, so it already stands
// when the game-over check runs.
void Persion::dieOfStatus() {
    switchState(PersionState_Dead);
    if (GameMgr::isInstance()) GameMgr::getInstance()->checkGameOver();
}

// A new time counts only when it is longer than what is left, and false tells the caller that
// nothing changed. Times aren't added: 3 seconds over 2 left gives 3, not 5. startWudi and
// startBlind follow the same rule.
bool Persion::startImprison(float seconds) {
    if (seconds <= m_imprisonTime) return false;
    m_imprisonTime = seconds;
    return true;
}

bool Persion::startWudi(float seconds) {
    if (seconds <= m_wudiTime) return false;
    m_wudiTime = seconds;
    return true;
}

bool Persion::startBlind(float seconds) {
    if (seconds <= m_blindTime) return false;
    m_blindTime = seconds;
    return true;
}

// Time and factor are raised separately, so two effects can join into one stronger than either: 5
// seconds at 0.2 and 2 seconds at 0.5 give 5 seconds at 0.5.
void Persion::startFanjia(float seconds, float percent) {
    if (seconds > m_fanjiaTime) m_fanjiaTime = seconds;
    if (percent > m_fanjiaPercent) m_fanjiaPercent = percent;
}

// Raised separately as in startFanjia, but the value is cut to a whole number before it is
// compared, so 10.9 doesn't replace 10.
void Persion::startZibao(float seconds, float value) {
    if (seconds > m_zibaoTime) m_zibaoTime = seconds;
    if (static_cast<int>(value) > m_zibaoValue) m_zibaoValue = static_cast<int>(value);
}

// Entries stack: unlike the statuses above, each one runs on its own in timer beside those already
// there.
void Persion::startContinueHurt(const ContinueHurt& hurt) {
    m_continueHurts.push_back(hurt);
}

int Persion::getAttackValue() {
    if (!m_attr) return 0;
    const int attack = m_attr->getAttackValue();
    if (PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id != ItemId::COMBO_WEAPON)
        return attack;
    const int combo = PlayerAttr::getInstance()->getCamboNum();
    if (combo <= 0) return attack;
    if (combo > 10) return 2 * attack;
    return static_cast<int>(attack * (1.0f + combo / 10.0f));
}

// ---- the tick -------------------------------------------------------------------------------

void Persion::timer(float dt) {
    // These three have nothing to undo at their end. A time can finish a little below 0, so
    // anything not above 0 means the status is over.
    if (m_wudiTime > 0) m_wudiTime -= dt;
    if (m_imprisonTime > 0) m_imprisonTime -= dt;
    if (m_blindTime > 0) m_blindTime -= dt;
    if (m_fanjiaTime > 0) {
        m_fanjiaTime -= dt;
        // The factor has to go with the time: fanjia tests the factor alone, and startFanjia would
        // otherwise keep the old one over a smaller new one.
        if (m_fanjiaTime <= 0) m_fanjiaPercent = 0;
    }
    if (m_zibaoTime > 0) {
        m_zibaoTime -= dt;
        // Cleared for the same reason, as startZibao keeps the larger value.
        if (m_zibaoTime <= 0) m_zibaoValue = 0;
    }
    countDownBuff(m_attackBuffTime, m_attackBuffValue, true, dt);
    countDownBuff(m_defenseBuffTime, m_defenseBuffValue, false, dt);

    // Spent entries go: a mummy's poison would otherwise grow the list all battle long.
    for (size_t i = 0; i < m_continueHurts.size(); ++i) {
        ContinueHurt& entry = m_continueHurts[i];
        if (entry.leftTime <= 0) continue;
        // A rate of 0 or less can't be divided by; such an entry only runs out and does no damage.
        if (entry.hurtRate <= 0) {
            entry.leftTime -= dt;
            continue;
        }
        // Counts the whole periods left before and after the tick and hurts when the number
        // changes. With 3 seconds left and a rate of 1, a tick of 0.1 goes from 3 to 2 and hurts
        // at once; passing below 2 and below 1 hurts again, three times in all. A long tick that
        // skips several periods still hurts once.
        const int before = static_cast<int>(entry.leftTime / entry.hurtRate);
        entry.leftTime -= dt;
        const int after = static_cast<int>(entry.leftTime / entry.hurtRate);
        if (before == after || !m_attr) continue;
        m_attr->subHp(static_cast<int>(entry.hurtValue));
        if (m_attr->getHp() < 1) {
            dieOfStatus();
            // Stops at the first deadly entry, so dieOfStatus runs once in a tick. Spent entries
            // that miss the clean-up below are skipped at the top of the loop next time.
            return;
        }
    }
    m_continueHurts.erase(std::remove_if(m_continueHurts.begin(), m_continueHurts.end(),
                                         [](const ContinueHurt& entry) { return entry.leftTime <= 0; }),
                          m_continueHurts.end());
}

// ---- scheduled hits -------------------------------------------------------------------------

void Persion::scheduleHit(AttackData* record, float delay) {
    // The action holds its own reference, so the record outlives a cancel that releases the
    // table's, and hurt gets a valid pointer even then.
    RefPtr<AttackData> held(record);
    runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create([this, held] { hurt(held.get()); })));
}

void Persion::addHurt(Grid* attackerGrid, const AttackData& attack, float) {
    const EffectItem& effect = GameMgr::getEffectItem(attack.getSkillId());
    const int hits = static_cast<int>(effect.hurtTimes.size());
    if (hits == 0) return;
    const int value = hitValue(attack, hits);
    std::vector<FiniteTimeAction*> steps;
    float previous = attack.getSkillId() == 10008 ? 0.2f : 0.0f;
    for (const HurtTime& moment : effect.hurtTimes) {
        auto* record = new AttackData(attackerGrid, nullptr, value, attack.getDefensePercent() / hits,
                                      attack.getSkillId());
        m_hurts.emplace(attackerGrid, RefPtr<AttackData>::adopt(record));
        RefPtr<AttackData> held(record);
        steps.push_back(DelayTime::create(moment.time - previous));
        steps.push_back(CallFunc::create([this, held] { hurt(held.get()); }));
        previous = moment.time;
    }
    runAction(Sequence::createWithVector(steps));
}

void Persion::addSkyHurt(Grude* grude, const AttackData& attack, float) {
    const EffectItem& effect = GameMgr::getEffectItem(attack.getSkillId());
    const int hits = static_cast<int>(effect.hurtTimes.size());
    if (hits == 0) return;
    const int skillId = attack.getSkillId();
    auto* record =
        new AttackData(nullptr, grude, hitValue(attack, hits), attack.getDefensePercent() / hits, skillId);
    m_skyHurts.emplace(grude, RefPtr<AttackData>::adopt(record));
    float delay = 0;
    if (skillId >= 10005 && skillId <= 19999) {
        delay = effect.hurtTimes.front().time -
                (effect.actions.empty() ? 0.0f : effect.actions.front().delayPlay);
        if (skillId == 10015) delay += 0.2f;
    }
    scheduleHit(record, delay);
}

void Persion::addPersionSkyHurt(Grid* grid, const AttackData& attack, float delayFactor) {
    const EffectItem& effect = GameMgr::getEffectItem(attack.getSkillId());
    const int hits = static_cast<int>(effect.hurtTimes.size());
    if (hits == 0) return;
    auto* record = new AttackData(grid, nullptr, hitValue(attack, hits), attack.getDefensePercent() / hits,
                                  attack.getSkillId());
    m_hurts.emplace(grid, RefPtr<AttackData>::adopt(record));
    scheduleHit(record, delayFactor * effect.hurtTimes.front().time);
}

void Persion::scheduleDirectHit(const AttackData& attack, float delay) {
    auto* record = new AttackData(attack.getGrid(), attack.getGrude(), attack.getHurtValue(),
                                  attack.getDefensePercent(), attack.getSkillId());
    m_skyHurts.emplace(attack.getGrude(), RefPtr<AttackData>::adopt(record));
    scheduleHit(record, delay);
}

void Persion::cancelHurt(Grid* attackerGrid) {
    releaseAll(m_hurts, attackerGrid);
}

void Persion::cancelSkyHurt(Grude* grude) {
    releaseAll(m_skyHurts, grude);
}

bool Persion::isPendingHit(const AttackData* hit) const {
    for (const auto& entry : m_hurts) {
        if (entry.second.get() == hit) return true;
    }
    for (const auto& entry : m_skyHurts) {
        if (entry.second.get() == hit) return true;
    }
    return false;
}

// Each record is put into one table only, so the second is searched just when the first doesn't
// have it. An unknown record changes nothing.
void Persion::retireHit(const AttackData* hit) {
    if (!retire(m_hurts, hit)) retire(m_skyHurts, hit);
}

// The base version takes no hp; it only ends the record's wait. The queued action's reference
// keeps hit valid after the table's is released.
void Persion::hurt(const AttackData* hit) {
    retireHit(hit);
}

void Persion::hurtSky(const AttackData* hit) {
    retireHit(hit);
}

// ---- states and movements -------------------------------------------------------------------

void Persion::attackEnd() {
    // Only an actor still attacking returns to the stand state, so a late end can't pull a dead or
    // hurt one out of its state.
    if (m_state == PersionState_Attack || m_state == PersionState_Skill) switchState(PersionState_Stand);
}

// Turns the end of a movement into a change of state. The handlers go through an action and so run
// after this callback returns, rather than starting a new movement while the armature is still
// reporting the old one.
void Persion::onAnimEnd(Armature*, MovementEventType type, const std::string& name) {
    if (type != MovementEventType::COMPLETE) return;
    if (name == "attack" || name == "attackfast" || name == "skill") {
        runAction(CallFunc::create([this] { attackEnd(); }));
    } else if (name == "hurt") {
        runAction(CallFunc::create([this] { hurtEnd(); }));
    }
}

void Persion::listenToArmature() {
    if (!m_armature) return;
    m_armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* armature, MovementEventType type, const std::string& name) {
            onAnimEnd(armature, type, name);
        });
}

// A one-shot movement (loop 0) that the model lacks still reports its end, so an attack without an
// animation reaches attackEnd instead of hanging in its state. A looping one has no end to report
// and is simply skipped.
void Persion::playMovement(const std::string& name, int durationTo, int loop) {
    const AnimationData* data = m_armature ? m_armature->getAnimation()->getAnimationData() : nullptr;
    if (data && data->getMovement(name)) {
        m_armature->getAnimation()->play(name, durationTo, loop);
        return;
    }
    if (loop != 0) return;
    // The name is captured by value, because the caller's string may be gone when the action runs.
    runAction(CallFunc::create([this, name] { onAnimEnd(m_armature, MovementEventType::COMPLETE, name); }));
}

void Persion::animModePlay(const std::string& name, int durationTo, int loop) {
    // The interrupted movement's end handler runs first, unless it already ran (it completed)
    // or it is the movement starting now, which would start it again without end.
    if (m_armature) {
        ArmatureAnimation* animation = m_armature->getAnimation();
        const std::string current = animation->getCurrentMovementID();
        if (!current.empty() && current != name && !animation->isComplete()) {
            onAnimEnd(nullptr, MovementEventType::COMPLETE, current);
        }
    }
    playMovement(name, durationTo, loop);
    // Clears a speed left behind by an earlier state, such as the 1.5 of a skill.
    if (m_armature) m_armature->getAnimation()->setSpeedScale(1.0f);
}

// The state is stored before its movement starts. One without a case below changes only the stored
// value and leaves the running movement as it is. The cases set the speed again because the
// armature keeps the last one given.
void Persion::switchState(PersionState state) {
    m_state = state;
    ArmatureAnimation* animation = m_armature ? m_armature->getAnimation() : nullptr;
    switch (state) {
        case PersionState_Duck:
            playMovement("duck", -1, 0);
            if (animation) animation->setSpeedScale(1.0f);
            break;
        case PersionState_Stand:
        case PersionState_Dead:
            playMovement("stand", -1, -1);
            if (animation) animation->setSpeedScale(1.0f);
            break;
        case PersionState_Attack:
            playMovement("attack", -1, 0);
            Tools::animSpeedUp(m_armature, m_animStartTimes["hurt"]);
            break;
        case PersionState_Skill:
            playMovement("skill", -1, 0);
            if (animation) animation->setSpeedScale(1.5f);
            break;
        case PersionState_Hurt:
            playMovement("hurt", -1, 0);
            Tools::animSpeedUp(m_armature, m_animStartTimes["hurt"]);
            break;
        default:
            break;
    }
}

// ---- damage text ----------------------------------------------------------------------------

void Persion::showSubHpEffect(const char* text) {
    const int64_t now = Tools::millisecondNow();
    // Texts that follow within 9 milliseconds of the last one are stacked, each a step further
    // down: with a step of 20, three at once sit at 0, -20 and -40. A longer gap starts at 0
    // again.
    m_lastSubHpOffset = now - m_lastSubHpTime <= 9 ? m_lastSubHpOffset - g_fontSizeD : 0;
    m_lastSubHpTime = now;
    const float offset = m_lastSubHpOffset;

    Node* shown = nullptr;
    if (std::string(text) == "miss!") {
        shown = Sprite::create("image/png/miss.png");
    } else {
        char line[30];
        // Longer text is cut to fit: the buffer holds the minus sign, 28 characters and the end
        // mark.
        snprintf(line, sizeof line, "-%s", text);
        Label* label = Label::createWithBMFont("fonts/test2.fnt", line);
        if (label) label->setScale(0.5f);
        shown = label;
    }
    // A missing picture or font shows nothing, though the offset has already moved on for the next
    // text.
    if (!shown) return;
    const Size size = getContentSize();
    shown->setPosition(size.width / 2, size.height / 2 + offset);
    shown->setOpacity(0);
    addChild(shown, 100);
    // Rises from the middle to the top while fading in, holds, then rises another third of the
    // height while fading out, 0.9 seconds in all, and removes itself. The offset is part of both
    // targets, so stacked texts keep their distance on the way.
    shown->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.3f, Vec2(size.width / 2, size.height + offset)), FadeIn::create(0.3f)),
        DelayTime::create(0.3f),
        Spawn::create(MoveTo::create(0.3f, Vec2(size.width / 2, size.height * 4 / 3 + offset)),
                      FadeOut::create(0.3f)),
        RemoveSelf::create()));
}

float Persion::getLastSubHpOffset() const {
    return m_lastSubHpOffset;
}
