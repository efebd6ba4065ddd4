// The hero in cell 10. Its numbers are the `PlayerAttr` singleton's. Reachable through
// `getPlayer()` while it exists (the pointer is cleared when it goes).
//
// Hits taken: nothing in the fever or while invincible (the text shows 0), "miss!" for a miss
// or a dodge of buddy 3900 (one in three); else damage = hit − defence × the hit's defence
// percent, never below 0, then the counter-attack. Falling in a running battle ends the level,
// unless the staff 1209 revives the hero (once, at half the odds): 30% hp, 5 s invincible, the
// battle held for the show, 10 hp more at its end. Combo and keys count only outside the fever
// and off boss levels; enough keys start the fever. The special skill spends full energy.
#pragma once

#include <cstdint>
#include <string>

#include "battle/actors/Persion.h"
#include "battle/actors/dressing/ModelVariants.h"

class Enemy;

class Player : public Persion {
public:
    static Player* create();
    static Player* getPlayer() { return s_player; }
    Player();
    ~Player() override;
    bool init() override;

    using AnimModePart = dressing::AnimModePart;
    // Writes `variant` in front of `part`'s image names in the model text (dressing/).
    static bool switchAnimModeData(std::string& text, AnimModePart part, int variant);
    // Rebuilds the model in the equipped items (the staff's variant raised by `staffOffset`):
    // a model file that is not the hero's is refused with a log line and the hero goes without.
    void refreshAnimMode(int staffOffset);
    // The staff offset the hero was last dressed with.
    int getStaffOffset() const { return m_staffOffset; }

    PersionType getPersionType() const override { return PersionType_Player; }
    void hurt(const AttackData* hit) override;
    void hurtEnd() override;
    // Equipment changed since the last tick: the change show; buddy 3200's regeneration.
    void timer(float dt) override;
    // The item code changed the equipment.
    void haveReplacePackageThing() { m_equipmentChanged = true; }
    void showPeplacePackageThingEffect();

    // The jewel's skill at every monster, with full energy, something to hit and no fever;
    // false when refused (the energy is then kept).
    bool skillAttack();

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
    // Taps faster than the attack movement play "attackfast"; now and then a hit splashes (at
    // most one splash in 2 s, half of the hits, mirrored half of the time).
    void switchState(PersionState state) override;
    // Two wings of light on the hero for a new grade.
    void showLevelUpEffect();

private:
    static bool isFeverRunning();
    // The staff 8's glow on the fight layer (one at most), or none.
    void showStaffGlow(bool shown);
    void revive();
    void playAttack();
    void showHurtSplash();

    static Player* s_player;
    bool m_equipmentChanged = false;
    int m_reviveChance = 5;  // out of 10
    float m_regeneration = 0;
    int m_staffOffset = 0;
    int64_t m_lastSplashTime = 0;  // milliseconds; 0 before the first splash
};
