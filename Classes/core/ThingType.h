// The item kinds the program tests, as the item table's "type" column holds them.
#pragma once

enum ThingType {
    ThingType_HpPotion = 100,  // blood bottle
    ThingType_GoldBag = 101,
    ThingType_AttackBuff = 102,
    ThingType_DefenseBuff = 103,
    ThingType_Weapon = 200,
    ThingType_Wing = 300,
    ThingType_Hat = 400,
    ThingType_Jewel = 500,
    ThingType_ShopEntry = 600,  // shop row: a rewarded video for gold; as a drop: opens the shop
    ThingType_UploadPurchases = 601,
    ThingType_SunProp = 700,
    ThingType_Key = 800,
    ThingType_Clothes = 900,
    ThingType_BuddyCard = 1000,  // addValue names the buddy
};
