// One partner row: the buddy that fights beside the player, its attack, skill and model.
#pragma once

#include <string>

struct PartnerAttrItem {
    int id = 0;
    int attack = 0;
    int skillId = 0;
    std::string name;
    std::string animName;
    float scale = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float nextAttackWaitTime = 0.0f;
};
