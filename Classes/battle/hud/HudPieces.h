// Small builders the HUD's files share: frames of the HUD's sheet that survive a missing name,
// and the HUD's outlined labels.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace hud {

// The frame, or an empty sprite (with a logged error) when the sheet lacks it.
engine::Sprite* frame(const std::string& name);
// A TrueType label in `font` of `size` in a box, centred unless told, with an outline of 2.
engine::Label* label(const std::string& font, float size, engine::Size box, engine::Color4B outline,
                     engine::TextHAlignment align = engine::TextHAlignment::CENTER,
                     engine::TextVAlignment valign = engine::TextVAlignment::CENTER);
// The blink of the HUD's overlays: fade out 0.5 s, fade in 0.5 s, wait 0.2 s, for ever.
void blinkForever(engine::Node* node);

}  // namespace hud
