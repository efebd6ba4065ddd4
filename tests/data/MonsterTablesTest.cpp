// Monsters, their skills and effects, and the partners: every kind the battle tells apart is
// there, every skill a monster or partner uses has its skill and effect rows, drop lists name
// items and stay within one hundred percent.
#include <map>
#include <set>

#include "DataTest.h"

namespace shipped {
namespace {

// Follows skill and item ids from table to table: a monster or partner leads to a skill id, which
// must have both a skill row and an effect row, and a monster's drops lead to item rows. Tests
// that look for duplicates read the id lists taken from the scripts, because a lookup by id can
// return only one row and would hide the repeat. This helper does so by inserting into a set,
// where insert reports false for an id already present: 3000, 3100, 3000 fails once, at the third
// entry. It walks the whole list, so further repeats are reported too.
template <typename T>
void expectUnique(const std::vector<T>& ids, const char* table, const char* field) {
    std::set<T> seen;
    for (const T& id : ids)
        EXPECT_TRUE(seen.insert(id).second)
            << table << " " << field << " " << id << " twice: the later row hides the first";
}

// A skill used by a row needs both its numbers and its effect script.
void expectSkillWithEffect(const ShippedData& data, int skillId, const std::string& where) {
    // Two separate EXPECTs, so an id that lacks both rows is reported twice in one run. The label
    // passed in must name the table, row and field, as the id is the only thing added to it.
    EXPECT_NE(data.skill(skillId), nullptr) << where << " = " << skillId << ": no skillTable row";
    EXPECT_TRUE(data.hasEffect(skillId)) << where << " = " << skillId << ": no effectTable row";
}

using MonsterTableTest = DataTest;

TEST_P(MonsterTableTest, IdsAreUnique) {
    expectUnique(data().monsterScriptIds, "monsterTable", "id");
}

TEST_P(MonsterTableTest, EveryKindTheBattleTellsApartHasAMonster) {
    // Kinds are chosen by id / 100; 3800 is also the goblin's stand-in when no video is ready.
    const std::vector<std::pair<int, int>> kinds = {
        {3000, 3099}, {3100, 3199}, {3200, 3299}, {3300, 3399}, {3400, 3499}, {3500, 3599}, {3600, 3699},
        {3700, 3799}, {3800, 3800}, {3900, 3999}, {4000, 4099}, {4100, 4199}, {4200, 4299}, {4300, 4399},
        {4400, 4499}, {4500, 4599}, {4600, 4699}, {4700, 4799}, {4800, 4899}, {4900, 4999}, {5000, 5099},
        {6000, 6099}, {6100, 6199}, {6200, 6299}, {6300, 6399},
    };
    for (const auto& kind : kinds) {
        bool found = false;
        // Both ends of a range count. Any id from 3000 to 3099 satisfies the first kind, while the
        // pair 3800, 3800 asks for that very id, so 3801 would not do.
        for (int id : data().monsterScriptIds) found = found || (id >= kind.first && id <= kind.second);
        EXPECT_TRUE(found) << "monsterTable: no monster with id in " << kind.first << "-" << kind.second;
    }
}

TEST_P(MonsterTableTest, RowsHaveAModelLifeAndAPlaceToStand) {
    for (int id : data().monsterScriptIds) {
        const _EnemyAttrItem* m = data().monster(id);
        // Every id of the script must be found by the lookup. The other monster tests skip a null
        // row and leave the report to this one.
        ASSERT_NE(m, nullptr) << atId("monsterTable", id, "") << "not read";
        EXPECT_FALSE(m->animName.empty()) << atId("monsterTable", id, "animName");
        EXPECT_TRUE(m->isFlay == 0 || m->isFlay == 1)
            << atId("monsterTable", id, "isFlay") << " = " << m->isFlay;
        EXPECT_TRUE(m->type >= 1 && m->type <= 4) << atId("monsterTable", id, "type") << " = " << m->type;
        EXPECT_GT(m->hp, 0) << atId("monsterTable", id, "hp");
        EXPECT_GT(m->leave, 0) << atId("monsterTable", id, "leave");
        EXPECT_GT(m->scale, 0.0f) << atId("monsterTable", id, "scale");
        EXPECT_FALSE(m->name.empty()) << atId("monsterTable", id, "name");
        EXPECT_FALSE(m->Englishname.empty()) << atId("monsterTable", id, "Englishname");
        // Whole division drops the last two digits: 4512 / 100 is 45. Kind 61 is the range
        // 6100-6199, which the level tests use for sky bosses and whose rows must fly there too.
        const int kind = id / 100;
        if (kind == 45 || kind == 61) {
            EXPECT_EQ(m->isFlay, 1) << atId("monsterTable", id, "isFlay") << " (a flying kind)";
        }
    }
}

TEST_P(MonsterTableTest, SkillsHaveSkillAndEffectRows) {
    for (int id : data().monsterScriptIds) {
        const _EnemyAttrItem* m = data().monster(id);
        if (!m) continue;
        // Without a common skill the monster's attacks play nothing and never hit.
        expectSkillWithEffect(data(), m->commonSkill, atId("monsterTable", id, "commonSkill"));
        // The special skill is optional, but only if both id and rate are zero. An id of 0 with a
        // rate of 10 is still looked up, because the monster would roll for a skill that has to
        // exist.
        if (m->specialSkill != 0 || m->specialSkillRate > 0.0f)
            expectSkillWithEffect(data(), m->specialSkill, atId("monsterTable", id, "specialSkill"));
    }
}

TEST_P(MonsterTableTest, DropsAreItemsWithinOneHundredPercent) {
    for (int id : data().monsterScriptIds) {
        const _EnemyAttrItem* m = data().monster(id);
        if (!m) continue;
        // The loop reads dropRates at the index of dropIds, so lists of different length must stop
        // the test first.
        ASSERT_EQ(m->dropIds.size(), m->dropRates.size());
        double sum = 0;
        for (size_t i = 0; i < m->dropIds.size(); ++i) {
            const std::string field = "thing[" + std::to_string(i + 1) + "]";
            EXPECT_NE(data().item(m->dropIds[i]), nullptr)
                << atId("monsterTable", id, field + ".id") << " = " << m->dropIds[i] << ": no item row";
            EXPECT_GT(m->dropRates[i], 0.0f) << atId("monsterTable", id, field + ".rate");
            sum += m->dropRates[i];
        }
        // Drops of 60 and 30 pass and leave 10 percent without a drop; 60 and 50 make 110 and
        // fail. A monster without drops passes with 0.
        EXPECT_LE(sum, 100.0) << atId("monsterTable", id, "thing") << ": drops past 100 percent never roll";
    }
}

using EffectTableTest = DataTest;

TEST_P(EffectTableTest, OneEffectPerSkillId) {
    expectUnique(data().effectScriptIds, "effectTable", "skillId");
}

TEST_P(EffectTableTest, EffectsHitAtLeastOnceAndPlayKnownSteps) {
    for (const auto& entry : data().effects) {
        const int id = entry.first;
        const EffectItem& effect = entry.second;
        // The last hurt time is the delay of the skill's lasting effect.
        EXPECT_FALSE(effect.hurtTimes.empty()) << atId("effectTable", id, "hurtTime") << " is empty";
        // A skill may have no visible steps, so an empty list passes; only the steps present are
        // checked. The label counts them from one.
        for (size_t i = 0; i < effect.actions.size(); ++i) {
            const EffectAction& step = effect.actions[i];
            const std::string field = "action[" + std::to_string(i + 1) + "]";
            EXPECT_FALSE(step.name.empty()) << atId("effectTable", id, field + ".name");
            EXPECT_TRUE(step.type >= 0 && step.type <= 4)
                << atId("effectTable", id, field + ".type") << " = " << step.type;
            EXPECT_GT(step.scale, 0.0f) << atId("effectTable", id, field + ".scale");
        }
    }
}

using SkillTableTest = DataTest;

TEST_P(SkillTableTest, IdsAreUnique) {
    expectUnique(data().skillScriptIds, "skillTable", "id");
}

TEST_P(SkillTableTest, SkillsTheCodeNamesExistWithTheirEffects) {
    // These ids are written in the code and not in a table, so following the ids of monsters and
    // partners need not reach them. With the two loops below the list comes to 17 skills.
    std::vector<int> named = {10006, 10010, 10012, 20008, 20012, 20016, 20020};
    for (int id = 20000; id <= 20004; ++id) named.push_back(id);
    for (int id = 30036; id <= 30040; ++id) named.push_back(id);
    for (int id : named) expectSkillWithEffect(data(), id, "skill the battle names");
    // The level bonus (ten times the level) is added only to skills aimed at a cell.
    for (int id : {20000, 20001, 20002, 20003, 20004, 30036, 30037, 30038, 30039, 30040}) {
        // A missing skill has already been reported by the loop above, so it is passed over here.
        if (const SkillItem* skill = data().skill(id)) {
            EXPECT_TRUE(skill->destIsGrid) << atId("skillTable", id, "destIsGrid");
        }
    }
}

TEST_P(SkillTableTest, RangesAndBuffsAreKnownAndBuffsTick) {
    for (const auto& entry : data().skills) {
        const int id = entry.first;
        const SkillItem& skill = entry.second;
        // The range test relies on the order of the enum: a new range has to be placed between One
        // and None, or valid rows will fail here.
        EXPECT_TRUE(skill.attackRange >= E_SkillRange_One && skill.attackRange <= E_SkillRange_None)
            << atId("skillTable", id, "attackRange") << " = " << skill.attackRange;
        EXPECT_TRUE(skill.buffType >= 0 && skill.buffType <= 6)
            << atId("skillTable", id, "buffType") << " = " << skill.buffType;
        // Type 0 means no buff, so such a skill may leave its tick rate and duration at zero.
        if (skill.buffType != 0) {
            // A buff ticks every onceHurtRate seconds: zero would tick without end.
            EXPECT_GT(skill.onceHurtRate, 0.0f)
                << atId("skillTable", id, "onceHurtRate") << " (buffType " << skill.buffType << ")";
            EXPECT_GT(skill.continueSumTime, 0.0f) << atId("skillTable", id, "continueSumTime");
        }
    }
}

using PartnerTableTest = DataTest;

TEST_P(PartnerTableTest, PartnersFightWithABuddySkill) {
    // The skills that have a partner's projectile; any other plays no flight.
    std::set<int> partnerSkills;
    // Gives 16 ids, 10005 to 10021 without 10016. A partner using 10016 would fail below even if
    // that skill had both its skill and effect rows.
    for (int id = 10005; id <= 10021; ++id)
        if (id != 10016) partnerSkills.insert(id);
    for (size_t i = 0; i < data().partners.size(); ++i) {
        const PartnerAttrItem& p = data().partners[i];
        const int row = static_cast<int>(i) + 1;
        expectSkillWithEffect(data(), p.skillId, at("PartnerTable", row, "skillId"));
        EXPECT_EQ(partnerSkills.count(p.skillId), 1u)
            << at("PartnerTable", row, "skillId") << " = " << p.skillId << ": no partner flight";
        EXPECT_FALSE(p.animName.empty()) << at("PartnerTable", row, "animName");
        EXPECT_GT(p.attack, 0) << at("PartnerTable", row, "attack");
        // The wait between two attacks must be above zero, or nothing would separate one attack
        // from the next.
        EXPECT_GT(p.nextAttackWaitTime, 0.0f) << at("PartnerTable", row, "nextAttackWaitTime");
        EXPECT_GT(p.scale, 0.0f) << at("PartnerTable", row, "scale");
    }
}

SHIPPED_DATA_SUITE(MonsterTableTest);
SHIPPED_DATA_SUITE(EffectTableTest);
SHIPPED_DATA_SUITE(SkillTableTest);
SHIPPED_DATA_SUITE(PartnerTableTest);

}  // namespace
}  // namespace shipped
