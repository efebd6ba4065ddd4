// The desert mage's clone.
#include "battle/actors/Shamofashi.h"

void Shamofashifenshen::hurt(const AttackData* hit) {
    retireHit(hit);
}
