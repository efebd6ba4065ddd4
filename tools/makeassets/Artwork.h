// How each look of the list is drawn: backdrops with holes and sky lanes, buttons with their
// words, panels, bars, icons, item and buddy pictures, symbols drawn as shapes (the icons no
// installed face has a glyph of), help-page pictures, captions, a repeating pattern, sparks for
// frame animations, soft dots for particles, and the body parts of monster, chest, prop and
// hero models.
//
// Colours come from the name (a map theme from "map1".."map4", an item kind from its id, else a
// hue from the name's hash), so every picture differs from its neighbours yet a build makes the
// same pixels every time.
#pragma once

#include <string>

#include "Canvas.h"
#include "TextPainter.h"

namespace art {

struct Faces {
    TextPainter latin;
    TextPainter chinese;

    // The face for these words: the Chinese one when they hold anything beyond ASCII.
    TextPainter& forWords(const std::string& words);
};

// The colour a name stands for, when nothing more specific gives one.
Rgba hueOf(const std::string& name, float saturation = 0.65f, float value = 0.85f);
Rgba parseColour(const std::string& rrggbb);

// Draws the look of a picture or frame over the whole canvas. `step` and `steps` place a frame
// of an animation in its sequence (0 of 1 otherwise).
void paintLook(Canvas& canvas, const std::string& look, const std::string& name, const std::string& words,
               Faces& faces, int step = 0, int steps = 1);

}  // namespace art
