// The equipment and buddy perks the actors ask about. A buddy counts only when that very buddy
// is in the catalogue and called up.
#pragma once

#include "core/BuddyMgr.h"
#include "core/PackageMgr.h"

inline bool isBuddyCalledUp(int buddyId) {
    const BuddyItem* buddy = BuddyMgr::getInstance()->getBuddyItem(buddyId);
    return buddy && buddy->isCallUp;
}

inline bool weaponIs(int itemId) {
    return PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id == itemId;
}

// Whether `hit` came from the hero's cell.
bool isHeroHit(const class AttackData& hit);
