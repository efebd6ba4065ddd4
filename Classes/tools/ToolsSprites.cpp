// Nine-slice pictures as every panel of the game builds them.
#include "engine/Scale9Sprite.h"
#include "tools/Tools.h"

using namespace engine;

Scale9Sprite* Tools::Scale9Sprite_create(const std::string& name, const Size& size, bool fromFrame) {
    Scale9Sprite* sprite =
        fromFrame ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    if (!sprite) return nullptr;
    // Only the centre pixel stretches: the whole picture but that pixel is border.
    const Size original = sprite->getOriginalSize();
    sprite->setCapInsets(Rect(original.width / 2 - 0.5f, original.height / 2 - 0.5f, 1, 1));
    sprite->setContentSize(size);
    return sprite;
}
