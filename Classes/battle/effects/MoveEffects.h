// Launching a projectile row (MoveTable) on the battle's fight layer. Pure decoration: the
// objects deal nothing and call back into no game logic; each removes itself at the end of its
// flight, so nothing outlives the call but the objects' own actions.
#pragma once

#include "battle/effects/MoveTable.h"
#include "engine/Types.h"

struct EffectAction;
namespace engine {
class Node;
}

namespace MoveEffects {

// Where a shot goes, in fight-layer coordinates, and the angle its row turns by.
struct Shot {
    engine::Vec2 start;  // the attacker's point, before the row's offset
    engine::Vec2 end;    // the target's point, before the row's offset
    float angle = 0;
    bool skySide = false;  // aimed from or at the sky: a few player rows play differently there
};

// Creates the row's object(s) on the fight layer and starts their flight. Nothing happens
// without a fight layer or when the object's file is missing (reported by the loader).
// `factor` is the step's speed factor, used only for the step's own animation.
void launch(const MoveTable::Row& row, const EffectAction& action, float factor, const Shot& shot);

// The fight-layer point of a point in `node`'s space; the fight layer is null outside a battle.
engine::Vec2 toFightLayer(const engine::Node* node, const engine::Vec2& point);

}  // namespace MoveEffects
