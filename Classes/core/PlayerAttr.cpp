// The hero's attributes: the rebuild from configuration, growth, buddy and equipment, and gold.
#include "core/PlayerAttr.h"

#include <cstdio>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "engine/UserDefault.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"
#include "tools/Saturating.h"

namespace {

PlayerAttr* s_instance = nullptr;
const ResetRegistration instanceReset("PlayerAttr", ResetStage::Core, &PlayerAttr::destroyInstance);

// Experience above each value adds one grade to grade 1.
const int GRADE_THRESHOLDS[] = {49,    104,   164,   374,   539,   724,   929,   1274,  1664,  2099,
                                2584,  3104,  3674,  4289,  4949,  5654,  6404,  7199,  8039,  8924,
                                9854,  10829, 11849, 12914, 14024, 15179, 16379, 17624, 18914, 20249,
                                23054, 26039, 29204, 32549, 36074, 39779, 43664, 47729, 51974};

// value + base × rate, computed in single precision and cut to a whole number.
int grownBy(int value, float rate, int base) {
    // With value 110, rate 0.25 and base 50 the sum 122.5 becomes 122.
    return Saturating::toInt(static_cast<float>(value) + rate * static_cast<float>(base));
}

}  // namespace

PlayerAttr* PlayerAttr::getInstance() {
    if (!s_instance) {
        // Stored before initValue runs, so that code reached from its refresh and asking for the
        // hero gets this object instead of creating another.
        s_instance = new PlayerAttr();
        s_instance->initValue();
    }
    return s_instance;
}

void PlayerAttr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void PlayerAttr::initValue() {
    // Cleared before the refresh, which would otherwise add the old buffs to the new values.
    m_attackBonus = 0;
    m_defenseBonus = 0;
    refresh(false);
    // Has to follow the refresh, which sets the hp max.
    m_hp = m_hpMax;
    resetEnergy();
    m_combo = 0;
}

int PlayerAttr::chargeGradeByExperience(int experience) {
    int grade = 1;
    for (int threshold : GRADE_THRESHOLDS) {
        // Strictly above: 49 is still grade 1, 50 is grade 2, 105 is grade 3. The 39 thresholds
        // end at grade 40.
        if (experience > threshold) ++grade;
    }
    return grade;
}

void PlayerAttr::refresh(bool showChanges) {
    const GameConfig& config = GameMgr::getGameConfig();
    const GamePlayerGrowUp& growth =
        GameMgr::getGamePlayerGrowUpOfGrade(chargeGradeByExperience(m_experience));

    using Saturating::add;
    int hpMax = add(config.hp, growth.hp);
    int attack = add(growth.attack, config.attack);
    int defense = add(growth.defence, config.defense);
    m_energyMax = config.energyMax;
    m_keyThreshold = config.camboMax;

    // A buddy's rates multiply the running value.
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        if (!buddy.isCallUp) continue;
        if (buddy.hp > 0) hpMax = add(hpMax, buddy.hp);
        // Taken from the sum so far, flat bonus included: 100 plus 20 at rate 0.5 gives 180.
        // Swapping these two steps would change the result.
        if (buddy.hpRate > 0) hpMax = grownBy(hpMax, buddy.hpRate, hpMax);
        if (buddy.attack > 0) attack = add(attack, buddy.attack);
        if (buddy.attackRate > 0) attack = grownBy(attack, buddy.attackRate, attack);
        if (buddy.defense > 0) defense = add(defense, buddy.defense);
        if (buddy.defenseRate > 0) defense = grownBy(defense, buddy.defenseRate, defense);
    }

    // An item's rates multiply the configuration's base value.
    PackageMgr* package = PackageMgr::getInstance();
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) {
        const ThingItem& item = package->getPackageThing(static_cast<PackageType>(slot));
        if (item.hp > 0) hpMax = add(hpMax, item.hp);
        // Items do not compound: two of rate 0.25 on a configured 200 add 50 each, whatever growth
        // and buddy gave.
        if (item.hpRate > 0) hpMax = grownBy(hpMax, item.hpRate, config.hp);
        if (item.attack > 0) attack = add(attack, item.attack);
        if (item.attackRate > 0) attack = grownBy(attack, item.attackRate, config.attack);
        if (item.defense > 0) defense = add(defense, item.defense);
        if (item.defenseRate > 0) defense = grownBy(defense, item.defenseRate, config.defense);
    }

    // Added after all rates, so that no rate multiplies a buff.
    attack = Saturating::add(attack, m_attackBonus);
    defense = Saturating::add(defense, m_defenseBonus);

    // The differences need the old fields, so they are taken before the assignments below. They
    // use the stored attack, not getAttackValue, whose fever value would distort them.
    const int hpMaxChange = Saturating::subtract(hpMax, m_hpMax);
    const int attackChange = Saturating::subtract(attack, m_attackValue);
    const int defenseChange = Saturating::subtract(defense, m_defense);
    m_hpMax = hpMax;
    m_attackValue = attack;
    m_defense = defense;
    // Hp is only ever lowered here: a higher hp max leaves it as it was.
    if (m_hp > m_hpMax) m_hp = m_hpMax;

    BattleHooks* battle = runningBattle();
    if (!battle) return;
    if (showChanges) battle->showAttributeChanges(hpMaxChange, attackChange, defenseChange);
    battle->refreshSelfBlood();
}

void PlayerAttr::setHp(int hp) {
    // Only the upper end is limited here; subHp is what stops at 0.
    m_hp = hp < m_hpMax ? hp : m_hpMax;
    if (BattleHooks* battle = runningBattle()) battle->refreshSelfBlood();
}

void PlayerAttr::subHp(int n) {
    // The hook may be unset, which counts as no lesson; calling it untested would throw if it is
    // an empty std::function.
    if (const GameImport& game = gameImport(); !game.isLessonRunning || !game.isLessonRunning()) {
        PersionAttr::subHp(n);
    }
    BattleHooks* battle = runningBattle();
    if (!battle) return;
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    battle->showHeroDamage(text);
}

void PlayerAttr::setEnergy(int energy) {
    // Full energy is locked: neither adding nor subtracting changes it until resetEnergy.
    if (m_energy >= m_energyMax) return;
    m_energy = energy;
    BattleHooks* battle = runningBattle();
    if (m_energy >= m_energyMax) {
        // An overshoot is cut: 95 plus 10 with a maximum of 100 ends at 100, and the skill is
        // refreshed this once.
        m_energy = m_energyMax;
        if (battle) battle->refreshSkill();
    }
    if (battle) battle->refreshEnergy();
}

void PlayerAttr::resetEnergy() {
    // Written directly, because setEnergy would ignore the change when energy is full.
    m_energy = 0;
    if (BattleHooks* battle = runningBattle()) {
        battle->refreshSkill();
        battle->refreshEnergy();
    }
}

int PlayerAttr::getAttackValue() const {
    BattleHooks* battle = runningBattle();
    // Only the answer changes; the stored attack stays intact and counts again once the fever
    // ends.
    if (battle && battle->isFeverRunning()) return FEVER_ATTACK;
    return m_attackValue;
}

void PlayerAttr::addGold(int n) {
    m_gold = Saturating::add(m_gold, n);
    // The gold, the gold-ever-earned counter and the first-gold guide land together.
    engine::UserDefault::Transaction earning;
    if (BattleHooks* battle = runningBattle()) {
        if (!GameMgr::getBuyThingIntroduce()) {
            GameMgr::saveBuyThingIntroduce(true);
            battle->firstGameGuid(1);
        }
        battle->refreshGold();
    }
    GameMgr::saveGold(m_gold);
    GameMgr::saveAllGold(n);
    earning.commit();
}

void PlayerAttr::subGold(int n) {
    m_gold = Saturating::subtract(m_gold, n);
    if (BattleHooks* battle = runningBattle()) battle->refreshGold();
    GameMgr::saveGold(m_gold);
}

void PlayerAttr::applyBuffBonus(int attackChange, int defenseChange) {
    m_attackBonus = Saturating::add(m_attackBonus, attackChange);
    m_defenseBonus = Saturating::add(m_defenseBonus, defenseChange);
    // The sums alone would show only after the next refresh, so the current values are changed now
    // as well. A buff of 30 that ends with -30 brings its sum back to 0.
    PersionAttr::applyBuffBonus(attackChange, defenseChange);
}
