/*
 * Both picture functions differ only in how they create the sprite, then share one helper that
 * positions and attaches it.
 */
#include "core/MenuPictures.h"

#include "core/Language.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

Sprite* place(Node* parent, Sprite* sprite, const Vec2& position, int zOrder) {
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

Sprite* addFramePicture(Node* parent, const std::string& frameName, const Vec2& position, int zOrder) {
    return place(parent, Sprite::createWithSpriteFrameName(frameName), position, zOrder);
}

Sprite* addFilePicture(Node* parent, const std::string& fileName, const Vec2& position, int zOrder) {
    return place(parent, Sprite::create(fileName), position, zOrder);
}

std::string languageVariant(const std::string& stem, const std::string& chinese, const std::string& english) {
    // The language is read at each call, so a picture already placed keeps its variant until the
    // caller builds the name again.
    return stem + (Language::getInstance()->isChinese() ? chinese : english);
}
