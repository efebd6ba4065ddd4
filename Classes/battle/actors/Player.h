// The hero in cell 10. Its numbers are the `PlayerAttr` singleton's. Reachable through
// `getPlayer()` while it exists (the pointer is cleared when it goes).
//
// Built here: hits taken (nothing in the fever or while invincible; damage = hit − defence ×
// the hit's defence percent, never below 0), the counter-attack, the level's end when the hero
// falls, the combo and keys that start the fever.
#pragma once

#include "battle/actors/Persion.h"

class Enemy;

class Player : public Persion {
public:
    static Player* create();
    static Player* getPlayer() { return s_player; }
    Player();
    ~Player() override;
    bool init() override;

    PersionType getPersionType() const override { return PersionType_Player; }
    void hurt(const AttackData* hit) override;

    // A tap on `enemy`: the weapon's skill at it (1206 costs a gold a tap; 1208 now and then hits
    // every monster). A weapon without a skill makes no attack.
    void commonAttack(Enemy* enemy);
    // `skill` at `enemy` (a monster no longer on the field: nothing), or at every monster when
    // null, from the hero's cell.
    void attack(Enemy* enemy, int skill);

    void addCamboNum(int n);
    void resetCamboNum();
    // Enough keys start the fever.
    void addKeyNum(int n);
    // The model grows in the fever.
    void switchFightState();

private:
    static Player* s_player;
};
