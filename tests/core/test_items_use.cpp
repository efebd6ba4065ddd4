// Using consumables: potions, gold bags, the two buffs and keys, in and out of a battle.
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

class ItemUse : public ProgressWorld {
protected:
    PlayerAttr* player() { return PlayerAttr::getInstance(); }
};

}  // namespace

TEST_F(ItemUse, APotionHealsItsRateOfMaximumHpRoundedPlusItsAmount) {
    // With a maximum of 203 the potion's 10 percent is 20.3, not a whole number, so the rounding
    // shows. Starting from 0 hp makes the result equal to the amount healed.
    player()->setHpMax(203);
    player()->setHp(0);
    PackageMgr::getInstance()->useThing(1100);
    EXPECT_EQ(player()->getHp(), 25);  // round(20.3) + 5
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"drink.mp3"});
}

TEST_F(ItemUse, AGoldBagPaysDoubleWithTheGoldWeapon) {
    struct Case {
        int weapon;
        int gold;
    };
    for (const Case& c : {Case{1200, 50}, Case{1205, 100}}) {
        PackageMgr::getInstance()->replacePackageThing(c.weapon, true);
        // Gold adds up over uses, so it is set back to 0 before each weapon is tried. The bag's 50
        // becomes 100 with weapon 1205.
        player()->setGold(0);
        PackageMgr::getInstance()->useThing(1104);
        EXPECT_EQ(player()->getGold(), c.gold) << c.weapon;
        EXPECT_EQ(store().getIntegerForKey("gold", -1), c.gold) << "gold is saved at once";
    }
}

TEST_F(ItemUse, BuffsTakeTheirOwnRatesAndReachTheBattlesHero) {
    gameImport().runningBattle = [this] { return &m_battle; };
    // Attack 10, defence 5 with nothing equipped.
    PackageMgr::getInstance()->useThing(1106);
    PackageMgr::getInstance()->useThing(1107);
    ASSERT_EQ(m_battle.attackBuffs.size(), 1u);
    EXPECT_EQ(m_battle.attackBuffs[0], 7);  // round(0.5 × 10) + 2: addValueRate, not attackRate
    ASSERT_EQ(m_battle.defenseBuffs.size(), 1u);
    EXPECT_EQ(m_battle.defenseBuffs[0], 3);  // round(0.4 × 5) + 1
    // The durations are recorded in order of use: the attack buff first, then the defence buff.
    EXPECT_FLOAT_EQ(m_battle.buffSeconds[0], 8.5f);
    EXPECT_FLOAT_EQ(m_battle.buffSeconds[1], 6.0f);
}

TEST_F(ItemUse, AKeyGoesToTheHeroAndAnUnknownKindDoesNothing) {
    gameImport().runningBattle = [this] { return &m_battle; };
    player()->setGold(7);
    const int hp = player()->getHp();
    PackageMgr::getInstance()->useThing(1108);
    // Item 1109 has a catalogue row but a kind without an effect, so its sound is all that
    // happens. Item 4242 has no row and does not even play a sound.
    PackageMgr::getInstance()->useThing(1109);
    PackageMgr::getInstance()->useThing(4242);
    EXPECT_EQ(m_battle.keysAdded, 1);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"odd.mp3"}) << "an unknown kind still sounds";
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(player()->getHp(), hp);
    EXPECT_TRUE(m_battle.attackBuffs.empty());
}

// No battle hook is set here. The buffs and the key have no hero to go to and leave no trace in
// the player's values, while the gold bag still pays its 50.
TEST_F(ItemUse, OutsideABattleOnlyTheLastingNumbersChange) {
    player()->setGold(0);
    for (int id : {1106, 1107, 1108, 1104}) PackageMgr::getInstance()->useThing(id);
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_EQ(player()->getAttackValue(), 10);
    EXPECT_EQ(player()->getDefense(), 5);
}

TEST_F(ItemUse, DuringTheFeverTheHeroHitsWithTheBoxOpeningValue) {
    // The fever is a state of the running battle, so the hook is needed for the player to see it.
    // The constant then replaces the 10 computed from base and equipment.
    gameImport().runningBattle = [this] { return &m_battle; };
    m_battle.fever = true;
    EXPECT_EQ(player()->getAttackValue(), PlayerAttr::FEVER_ATTACK);
}
