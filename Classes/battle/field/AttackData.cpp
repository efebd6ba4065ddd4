// Attack records and the references they hold.
#include "battle/field/AttackData.h"

#include "battle/field/Grid.h"
#include "battle/field/Grude.h"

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
    for (Grid* grid : m_hurters) grid->release();
    for (Grude* grude : m_hurtersSky) grude->release();
    --s_liveCount;
}

void AttackData::addHurter(Grid* grid) {
    if (!grid) return;
    grid->retain();
    m_hurters.push_back(grid);
}

void AttackData::addHurterSky(Grude* grude) {
    if (!grude) return;
    grude->retain();
    m_hurtersSky.push_back(grude);
}
