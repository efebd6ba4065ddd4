// A fever treasure box: any hit opens it (the hero's fever attack is huge), it shows no damage
// and never attacks. An opened box stays on screen until the fever ends.
#pragma once

#include "battle/actors/Enemy.h"

class Box : public Enemy {
public:
    static Box* create(int id);

    void showSubHpEffect(const char*) override {}
    void attack(int) override {}
};
