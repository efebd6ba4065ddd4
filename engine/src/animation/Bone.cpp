// Bones: display choice, extent and the one sprite command a shown display draws.
#include "engine/Bone.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Bone* Bone::create(const BoneData& data, Armature* armature, const Vec2& armaturePosition) {
    return createAutoreleased<Bone>(data, armature, armaturePosition);
}

bool Bone::init(const BoneData& data, Armature* armature, const Vec2& armaturePosition) {
    if (!Node::init()) return false;
    setName(data.name);
    m_armature = armature;
    m_parentBoneName = data.parentName;
    m_armaturePosition = armaturePosition;
    m_displays = data.displays;
    m_displayIndex = m_displays.empty() ? -1 : 0;
    measureDisplay();
    return true;
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index < -1 || index >= static_cast<int>(m_displays.size())) {
        log("Bone \"%s\": no display %d (it has %zu)", getName().c_str(), index, m_displays.size());
        return;
    }
    if (index == m_displayIndex) return;
    m_displayIndex = index;
    measureDisplay();
    if (m_armature) m_armature->updateExtent();
}

const DisplayData* Bone::getDisplay() const {
    return m_displayIndex < 0 ? nullptr : &m_displays[m_displayIndex];
}

Rect Bone::getDisplayRect() const {
    const DisplayData* display = getDisplay();
    if (!display) return Rect(m_armaturePosition, Size::ZERO);
    Size size(m_imageSize.width * display->scale.x, m_imageSize.height * display->scale.y);
    Vec2 centre = m_armaturePosition + display->offset;
    return Rect(centre.x - size.width * m_pivot.x, centre.y - size.height * m_pivot.y, size.width,
                size.height);
}

void Bone::placeInArmature(const Vec2& modelOrigin) {
    const DisplayData* display = getDisplay();
    setContentSize(m_imageSize);
    setAnchorPoint(m_pivot);
    setScale(display ? display->scale.x : 1, display ? display->scale.y : 1);
    setPosition(m_armaturePosition + (display ? display->offset : Vec2::ZERO) - modelOrigin);
    setVisible(display != nullptr);
}

void Bone::measureDisplay() {
    m_imageSize = Size::ZERO;
    m_pivot = Vec2(0.5f, 0.5f);
    const DisplayData* display = getDisplay();
    if (!display || display->type != DisplayData::SPRITE || display->name.empty()) return;
    if (const TextureData* texture = ArmatureDataManager::getInstance()->getTextureData(display->name)) {
        m_imageSize = Size(texture->width, texture->height);
        m_pivot = texture->pivot;
    }
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(display->name))
        m_imageSize = frame->getOriginalSize();
}

void Bone::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    const DisplayData* display = getDisplay();
    if (!display || display->type != DisplayData::SPRITE || display->name.empty()) return;
    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    fillCommand(command, transform);
    command.texture = display->name;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(display->name)) {
        command.textureRect = frame->getRect();
        command.textureRotated = frame->isRotated();
    } else {
        command.placeholder = true;
    }
    renderer->addCommand(std::move(command));
}

}  // namespace engine
