// Labels in the language's face, and the toast that rises, shows a text for a while and goes.
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Each of the toast's two moves takes this long; what is left of its duration it stands still.
constexpr float kToastMoveSeconds = 0.3f;
const Color3B kToastColor(61, 18, 10);

}  // namespace

Label* Tools::Label_create(const std::string& text, float fontSize) {
    const GameImport& game = gameImport();
    const bool chinese = game.isChinese && game.isChinese();
    const char* face = chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf";
    return Label::createWithTTF(text, face, fontSize, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

Label* Tools::createLabelFittingBox(const std::string& text, const std::string& fontFile, float fontSize,
                                    const Size& box, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = nullptr;
    for (float size = fontSize; size >= fontSize / 2; size -= 1) {
        label = Label::createWithTTF(text, fontFile, size, box, hAlignment, vAlignment);
        if (!label || label->getStringNumLines() * label->getLineHeight() <= box.height) break;
    }
    return label;
}

void Tools::showLightweightNotification(Node* parent, const std::string& text, int zOrder, float delay,
                                        float duration) {
    const Size size = parent->getContentSize();
    Label* label = Label_create(text, g_fontSizeD);
    if (!label) return;
    label->setColor(kToastColor);
    label->setPosition(size.width / 2, size.height / 2);
    label->setOpacity(0);
    parent->addChild(label, zOrder);

    const float stay = duration > 2 * kToastMoveSeconds ? duration - 2 * kToastMoveSeconds : 0;
    label->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(MoveTo::create(kToastMoveSeconds, Vec2(size.width / 2, size.height * 2 / 3)),
                      FadeIn::create(kToastMoveSeconds)),
        DelayTime::create(stay),
        Spawn::create(MoveTo::create(kToastMoveSeconds, Vec2(size.width / 2, size.height * 3 / 4)),
                      FadeOut::create(kToastMoveSeconds)),
        RemoveSelf::create()));
}
