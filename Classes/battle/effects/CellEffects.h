// What the ground and the sky cells' effect players share: building a step's frame animation
// and showing a step on a cell.
#pragma once

#include "engine/Types.h"

class FrameAnim;
struct EffectAction;
struct EffectItem;
namespace engine {
class Node;
}

namespace CellEffects {

// The step's frame animation, started: frames every factor × speed seconds, mirrored by
// `flipX` (else `flipY`), removed after its passes or, looping, after factor × sumTime. An
// animation without frames (its sheet is missing) removes itself at once.
FrameAnim* createEffectAction(const EffectAction& action, float factor);

// A cell-anchored step on `cell` at `position` (cell space): the step's animation, or for the
// name "fhz" the blinking picture, which stays factor' × sumTime seconds. factor' is `factor`
// for `speedUp` steps, else 1.
void showOnCell(engine::Node* cell, const EffectAction& action, float factor, const engine::Vec2& position);

// The factor a step plays at.
float stepFactor(const EffectAction& action, float factor);

// Seconds the script takes: the last hurt time + 0.2 or the end of the last step, the later.
float scriptLength(const EffectItem& effect);

}  // namespace CellEffects
