// The player's five equipment slots; PackageType_None is the answer for items that fit no slot.
#pragma once

enum PackageType {
    PackageType_Weapon = 0,
    PackageType_Clothes = 1,
    PackageType_Hat = 2,
    PackageType_Jewel = 3,
    PackageType_Wing = 4,
    PackageType_None = 5,
};

constexpr int PACKAGE_SLOT_COUNT = 5;
