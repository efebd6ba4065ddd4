// Attack records and the references they hold.
#include "battle/field/AttackData.h"

#include "battle/field/Grid.h"
#include "battle/field/Grude.h"

// Keeps an attack's attacker and targets alive: each cell pointer stored here gets one reference,
// and the destructor gives it back. The live count follows construction and destruction.
int AttackData::s_liveCount = 0;

AttackData::AttackData(Grid* grid, Grude* grude, int hurtValue, float defensePercent, int skillId)
    : m_grid(grid),
      m_grude(grude),
      m_hurtValue(hurtValue),
      m_defensePercent(defensePercent),
      m_skillId(skillId) {
    ++s_liveCount;
}

AttackData::~AttackData() {
    --s_liveCount;
}

void AttackData::addHurter(Grid* grid) {
    if (!grid) return;
    m_hurters.emplace_back(grid);
}

void AttackData::addHurterSky(Grude* grude) {
    if (!grude) return;
    m_hurtersSky.emplace_back(grude);
}
