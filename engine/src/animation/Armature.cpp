// Armatures: building bones from model data, laying them out, their extent, and the
// animation's clock.
#include "engine/Armature.h"

#include <algorithm>

#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Log.h"

namespace engine {

// Builds a skeleton from registered model data and keeps its layout current. init makes one Bone
// per data entry and stores its parent at the same index in m_parentOf; the bones are all direct
// children of the armature node. Once the node has entered, update passes the frame time to the
// ArmatureAnimation, which poses the bones and calls back layoutBones, and that ends in
// updateExtent. If no sprite display has a name, draw queues a placeholder quad.
Armature* Armature::create(const std::string& name) {
    return createAutoreleased<Armature>(name);
}

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    setName(name);
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    m_data = manager->getArmatureData(name);
    std::shared_ptr<const AnimationData> animation = manager->getAnimationData(name);
    if (!m_data) log("Armature: no registered model holds the armature \"%s\"", name.c_str());
    // An empty animation stands in, so play on an unknown armature logs and returns instead of
    // meeting a null pointer.
    if (!animation) animation = std::make_shared<const AnimationData>();
    m_animation = new ArmatureAnimation(this, std::move(animation));

    if (m_data) {
        // The reader guarantees a parent is listed before its children.
        for (const BoneData& boneData : m_data->bones) {
            const Bone* parent = boneData.parentName.empty() ? nullptr : getBone(boneData.parentName);
            Bone* bone = Bone::create(boneData, this, parent);
            addChild(bone, boneData.zOrder);
            m_bones.push_back(bone);
            m_parentOf.push_back(parent);
            for (const DisplayData& display : boneData.displays)
                m_hasImages = m_hasImages || (display.type == DisplayData::SPRITE && !display.name.empty());
        }
    }
    updateExtent();
    return true;
}

Armature::~Armature() {
    m_animation->release();
}

Bone* Armature::getBone(const std::string& boneName) const {
    for (Bone* bone : m_bones)
        if (bone->getName() == boneName) return bone;
    return nullptr;
}

void Armature::setAnchorPoint(const Vec2& anchor) {
    m_anchorSet = true;
    Node::setAnchorPoint(anchor);
}

void Armature::updateExtent() {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (Bone* bone : m_bones) {
        Rect rect = bone->getDisplayRect();
        // A rectangle without area must not pull the bounds towards its position.
        if (rect.size.width <= 0 || rect.size.height <= 0) continue;
        if (!any) {
            minX = rect.getMinX(), minY = rect.getMinY(), maxX = rect.getMaxX(), maxY = rect.getMaxY();
            any = true;
        }
        minX = std::min(minX, rect.getMinX());
        minY = std::min(minY, rect.getMinY());
        maxX = std::max(maxX, rect.getMaxX());
        maxY = std::max(maxY, rect.getMaxY());
    }
    Vec2 origin(minX, minY);
    Size size(maxX - minX, maxY - minY);
    setContentSize(size);
    for (Bone* bone : m_bones) bone->placeInArmature(origin);
    // Puts the anchor on the point (0, 0) of the bones' space unless the caller chose one: x from
    // -20 to 60 gives width 80 and anchor 20 / 80 = 0.25. The base-class setter is used so that
    // m_anchorSet stays false and later layouts can move the anchor again.
    if (!m_anchorSet && size.width > 0 && size.height > 0)
        Node::setAnchorPoint(Vec2(-origin.x / size.width, -origin.y / size.height));
}

void Armature::layoutBones() {
    // Runs in list order, so a parent is placed before the children that build on it.
    for (size_t i = 0; i < m_bones.size(); ++i) m_bones[i]->placeInChain(m_parentOf[i]);
    updateExtent();
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    m_animation->update(dt);
}

void Armature::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    if (m_hasImages) return;
    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    fillCommand(command, transform);
    command.texture = getName();
    command.placeholder = true;
    renderer->addCommand(std::move(command));
}

}  // namespace engine
