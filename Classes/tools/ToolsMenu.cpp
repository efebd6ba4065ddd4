// Sprite buttons as every screen builds them: a missing pressed or disabled picture is the
// normal one greyed; a missing normal picture, a blank button.
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

const Color3B kGreyTint(128, 128, 128);

Sprite* makeSprite(const std::string& name, bool fromFrames) {
    return fromFrames ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

// The named picture, or the normal one greyed when no name is given.
Sprite* imageOrGreyed(const std::string& name, const std::string& normal, bool fromFrames) {
    if (!name.empty()) return makeSprite(name, fromFrames);
    Sprite* greyed = makeSprite(normal, fromFrames);
    if (greyed) greyed->setColor(kGreyTint);
    return greyed;
}

}  // namespace

MenuItemSprite* Tools::createMenuItemSprite(const std::string& normal, const std::string& selected,
                                            const std::string& disabled,
                                            const std::function<void(Ref*)>& callback, bool fromFrames) {
    Sprite* normalImage = makeSprite(normal, fromFrames);
    // A missing picture (already logged) leaves a blank button of no size, so a screen whose art
    // is missing still builds and every caller finds the item it places.
    if (!normalImage) return MenuItemSprite::create(Sprite::create(), nullptr, nullptr, callback);
    return MenuItemSprite::create(normalImage, imageOrGreyed(selected, normal, fromFrames),
                                  imageOrGreyed(disabled, normal, fromFrames), callback);
}
