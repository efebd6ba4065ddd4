// Who struck a monster.
#include "battle/actors/Perks.h"

#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"

// A hit with no grid, such as addSkyHurt records, never counts as his.
bool isHeroHit(const AttackData& hit) {
    const Grid* attacker = hit.getGrid();
    return attacker && attacker->getGridPersionType() == PersionType_Player;
}
