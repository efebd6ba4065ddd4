// The item rows' shared text style.
#include "menus/StoreItem.h"

#include "core/Language.h"
#include "engine/Label.h"
#include "tools/Globals.h"

using namespace engine;

// Builds the name label with its font, size, colour, kerning and outline already set, or returns
// null when no label can be made. The 2 comes off before the doubling: a dialog size of 20 gives
// 40 in Chinese, 36 otherwise.
Label* StoreItem::createNameLabel(const std::string& text) {
    const bool chinese = Language::getInstance()->isChinese();
    Label* label = Label::createWithTTF(text, chinese ? "fonts/China2.ttf" : "fonts/arialbd.ttf",
                                        chinese ? 2 * g_fontSizeD : 2 * (g_fontSizeD - 2), Size(500, 110),
                                        TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (!label) return nullptr;
    label->setTextColor(Color4B(58, 36, 3, 255));
    label->setAdditionalKerning(-5);
    label->enableOutline(Color4B(255, 255, 255, 255), 2);
    return label;
}
