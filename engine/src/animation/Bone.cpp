// Bones: display choice, the pose through the parent chain, extent and the one sprite command a
// shown display draws.
#include "engine/Bone.h"

#include <algorithm>
#include <cmath>

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {

// Turns a model-space vector clockwise by `degrees` (y up).
Vec2 turned(const Vec2& v, float degrees) {
    // For example, (1, 0) turned by 90 gives c = 0 and s = 1, so the result is (0, -1), pointing
    // down.
    const float radians = degrees * 0.017453292519943295f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace

Bone* Bone::create(const BoneData& data, Armature* armature, const Bone* parent) {
    return createAutoreleased<Bone>(data, armature, parent);
}

bool Bone::init(const BoneData& data, Armature* armature, const Bone* parent) {
    if (!Node::init()) return false;
    setName(data.name);
    m_armature = armature;
    m_parentBoneName = data.parentName;
    m_setupPosition = data.position;
    placeInChain(parent);
    m_displays = data.displays;
    m_frames.assign(m_displays.size(), nullptr);
    for (int index = 0; index < static_cast<int>(m_displays.size()); ++index) frameOf(index);
    m_displayIndex = m_displays.empty() ? -1 : 0;
    measureDisplay();
    return true;
}

Bone::~Bone() {
    for (SpriteFrame* frame : m_frames)
        if (frame) frame->release();
}

// Accepts -1 to hide the bone; an index outside the list is logged and leaves the current display
// as it was.
void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index < -1 || index >= static_cast<int>(m_displays.size())) {
        log("Bone \"%s\": no display %d (it has %zu)", getName().c_str(), index, m_displays.size());
        return;
    }
    if (index == m_displayIndex) return;
    m_displayIndex = index;
    measureDisplay();
    // The extent is refreshed only after measuring, since getDisplayRect depends on the new image
    // size and pivot.
    if (m_armature) m_armature->updateExtent();
}

const DisplayData* Bone::getDisplay() const {
    return m_displayIndex < 0 ? nullptr : &m_displays[m_displayIndex];
}

SpriteFrame* Bone::frameOf(int index) {
    if (m_frames[index]) return m_frames[index];
    const DisplayData& display = m_displays[index];
    if (display.type != DisplayData::SPRITE || display.name.empty()) return nullptr;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(display.name);
    if (frame) frame->retain();
    m_frames[index] = frame;
    return frame;
}

// Works out the bone's position, rotation and scale in armature space from its setup position, its
// pose and the parent's stored results. Parents therefore have to be placed before their children,
// or a child follows the parent's previous pose.
void Bone::placeInChain(const Bone* parent) {
    const Vec2 local = m_setupPosition + m_pose.offset;
    if (!parent) {
        m_armaturePosition = local;
        m_armatureRotation = m_pose.rotation;
        m_armatureScale = m_pose.scale;
        return;
    }
    const Vec2& parentScale = parent->m_armatureScale;
    // The local position is scaled by the parent first and turned afterwards. With a parent at
    // (10, 0), scale (2, 2) and rotation 90, a local (5, 0) becomes (10, 0), turns to (0, -10) and
    // lands at (10, -10).
    m_armaturePosition =
        parent->m_armaturePosition +
        turned(Vec2(local.x * parentScale.x, local.y * parentScale.y), parent->m_armatureRotation);
    m_armatureRotation = parent->m_armatureRotation + m_pose.rotation;
    m_armatureScale = Vec2(parentScale.x * m_pose.scale.x, parentScale.y * m_pose.scale.y);
}

// Gives the axis-aligned box around the shown display in model space. Without a display it is an
// empty box at the bone's own position.
Rect Bone::getDisplayRect() const {
    const DisplayData* display = getDisplay();
    if (!display) return Rect(m_armaturePosition, Size::ZERO);
    const Vec2 scale(m_armatureScale.x * display->scale.x, m_armatureScale.y * display->scale.y);
    const Size size(m_imageSize.width * scale.x, m_imageSize.height * scale.y);
    const Vec2 anchor = displayAnchor(*display);
    if (m_armatureRotation == 0) {
        return Rect(anchor.x - size.width * m_pivot.x, anchor.y - size.height * m_pivot.y, size.width,
                    size.height);
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Corner numbers run bottom left, bottom right, top left, top right. With a pivot of (0.5,
    // 0.5) and a size of 40 by 20, corner 2 has the local point (-20, 10) before turning.
    for (int corner = 0; corner < 4; ++corner) {
        const float right = corner % 2 == 1 ? 1.0f : 0.0f;
        const float top = corner >= 2 ? 1.0f : 0.0f;
        const Vec2 local((right - m_pivot.x) * size.width, (top - m_pivot.y) * size.height);
        const Vec2 point = anchor + turned(local, m_armatureRotation);
        // Corner 0 seeds all four bounds; otherwise the initial zeros would stretch the box to the
        // model origin.
        minX = corner == 0 ? point.x : std::min(minX, point.x);
        minY = corner == 0 ? point.y : std::min(minY, point.y);
        maxX = corner == 0 ? point.x : std::max(maxX, point.x);
        maxY = corner == 0 ? point.y : std::max(maxY, point.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The display's offset is scaled and turned by the bone, but not by the display's own scale, which
// affects only the image.
Vec2 Bone::displayAnchor(const DisplayData& display) const {
    const Vec2 offset(display.offset.x * m_armatureScale.x, display.offset.y * m_armatureScale.y);
    return m_armaturePosition + turned(offset, m_armatureRotation);
}

// Copies the computed pose to the node's own properties. The content size stays unscaled because
// the scale is set separately, and the position is taken relative to modelOrigin. A bone without a
// display is hidden but still placed.
void Bone::placeInArmature(const Vec2& modelOrigin) {
    const DisplayData* display = getDisplay();
    setContentSize(m_imageSize);
    setAnchorPoint(m_pivot);
    const Vec2 displayScale = display ? display->scale : Vec2(1, 1);
    setScale(m_armatureScale.x * displayScale.x, m_armatureScale.y * displayScale.y);
    setRotation(m_armatureRotation);
    setPosition((display ? displayAnchor(*display) : m_armaturePosition) - modelOrigin);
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
    if (SpriteFrame* frame = frameOf(m_displayIndex)) m_imageSize = frame->getOriginalSize();
}

void Bone::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    const DisplayData* display = getDisplay();
    if (!display || display->type != DisplayData::SPRITE || display->name.empty()) return;
    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    fillCommand(command, transform);
    if (SpriteFrame* frame = frameOf(m_displayIndex)) {
        command.texture = frame->getTexture()->getPath();
        command.textureRect = frame->getRect();
        command.textureRotated = frame->isRotated();
    } else {
        command.texture = display->name;
        command.placeholder = true;
    }
    renderer->addCommand(std::move(command));
}

}  // namespace engine
