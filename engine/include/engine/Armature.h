// A skeletal-animation node made from registered model data (see ArmatureDataManager).
//
// `create(name)` builds the bones of the armature of that name as children (see Bone) and an
// animation over the animation data of the same name. A name no registered model holds is
// logged and gives an empty armature: no bones, no movements, plays nothing.
//
// Extent: the content size is the box around the bones' current displays in model
// coordinates. Until the anchor point is set, it is the model origin's place in that box, so
// the model origin sits at the armature's position; setting it puts that point of the box
// there instead. Drawing: each shown bone display issues one sprite command named after its
// sprite frame; an armature whose model gives no images issues one placeholder quad of its
// content size instead. The animation advances in the armature's per-frame update, from the
// frame after it enters the running scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureData.h"
#include "engine/Node.h"

namespace engine {

class Bone;

class Armature : public Node {
public:
    static Armature* create(const std::string& name);
    bool init(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() const { return m_animation; }
    // Null when the armature has no bone of that name.
    Bone* getBone(const std::string& boneName) const;
    const std::vector<Bone*>& getBones() const { return m_bones; }
    // Whether a registered model held this armature's name.
    bool hasModel() const { return m_data != nullptr; }

    void setAnchorPoint(const Vec2& anchor) override;
    // Recomputes the content size (and the derived anchor) after a bone's display changed.
    void updateExtent();
    // Places every bone from its pose, parents first, then recomputes the extent.
    void layoutBones();

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    std::shared_ptr<const ArmatureData> m_data;
    ArmatureAnimation* m_animation = nullptr;  // owned
    std::vector<Bone*> m_bones;                // children, in model order
    std::vector<const Bone*> m_parentOf;       // by place in m_bones; null for a top bone
    bool m_hasImages = false;
    bool m_anchorSet = false;
};

}  // namespace engine
