// The projectiles of the skills: for each kind of attacker and skill id, what flies from the
// attacker to a target, from which offset to which, how it turns, how long it waits and flies,
// and whether it plays the step's sound. Pure data; MoveEffects launches a row.
#pragma once

#include <vector>

#include "engine/Types.h"

namespace MoveTable {

// Who attacks; each kind has its own table and its own angle rule.
enum class Attacker { Player, Buddy, HoleMonster, SkyMonster };

enum class Object {
    Animation,  // the step's own frame animation
    Picture,    // a sprite of one image file
    Emitter,    // a particle plist whose texture is replaced
    None,       // nothing flies; the attacking sky cell only plays the sound
};

// The few rows that leave the standard flight (turn, wait, show, sound, move, remove).
enum class Twist {
    None,
    ScaleByDistance,  // stands at the midpoint, scaled by the height it spans, and does not move
    QuarterTurn,      // turns by 90° over the flight instead of by the angle
    ComboPicture,     // the picture depends on the combo; the step's animation plays at the end
    FadeIn,           // fades in over 0.8 s before it flies
    SoundFirst,       // the sound plays before the wait
    TrailEmitter,     // an emitter without turn or scale flies along with the picture
};

struct Growth {
    float delay = 0;
    float scale = 0;
    float time = 0;  // 0: the row does not grow
};

constexpr float kKeepScale = -1;
constexpr float kNoWait = -1;

struct Row {
    Attacker attacker{};
    int skillId = 0;
    Object object{};
    const char* file = nullptr;     // picture or plist; null for the step's animation
    const char* texture = nullptr;  // the emitter's texture
    engine::Vec2 startOffset;
    float scale = 0;  // kKeepScale: the object's own
    bool turn = false;
    float wait = 0;  // kNoWait: no wait step
    bool sound = false;
    float flight = 0;  // seconds of the move; 0: it does not move
    engine::Vec2 endOffset;
    int z = 0;
    bool hidden = false;  // starts invisible and is shown after the wait
    Growth growth;
    Twist twist{};
};

// The row of `skillId` for `attacker`, or null when that attacker shows nothing for it.
const Row* find(Attacker attacker, int skillId);
const std::vector<Row>& rows();

// The flight angle in degrees (positive turns clockwise), 45 × Δx ÷ Δy taken as it stands;
// at equal heights, where it has no value, the object does not turn.
float flightAngle(const engine::Vec2& start, const engine::Vec2& end);
// The angle a row turns by: the buddy's pictures face the other way, a monster in the middle
// column of holes (1, 4, 7) shoots straight, a sky monster's angle is folded into ±90.
float turnAngle(Attacker attacker, int hole, float angle);

}  // namespace MoveTable
