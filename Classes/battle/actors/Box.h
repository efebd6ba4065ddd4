// A fever treasure box: it stands until hit, each hit plays "open" (back to standing while hp
// is left), and the hit that empties it reports its death. It shows no damage and never
// attacks (boxes stand only in the fever, when monsters do nothing).
#pragma once

#include "battle/actors/Enemy.h"

class Box : public Enemy {
public:
    static Box* create(int id);

    void showSubHpEffect(const char*) override {}
    void attack(int) override {}
    void switchState(PersionState state) override;
    void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                   const std::string& name) override;
};
