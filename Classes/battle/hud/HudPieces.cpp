// The HUD's shared builders.
#include "battle/hud/HudPieces.h"

#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

using namespace engine;

namespace hud {

// Builds the HUD's nodes so that a caller can place, tag and animate a sprite without a null
// check, even when its frame is missing.
Sprite* frame(const std::string& name) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(name)) return sprite;
    log("HUD: no frame %s", name.c_str());
    return Sprite::create();
}

Label* label(const std::string& font, float size, Size box, Color4B outline, TextHAlignment align,
             TextVAlignment valign) {
    // The text starts empty, so the caller sets it afterwards.
    Label* text = Label::createWithTTF("", font, size, box, align, valign);
    text->enableOutline(outline, 2);
    return text;
}

void blinkForever(Node* node) {
    // One round takes 1.2 s and repeats until the node's actions are stopped.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f), DelayTime::create(0.2f))));
}

}  // namespace hud
