// One bone of an armature: a node that shows one of its displays (or none).
//
// Bones are children of their armature, named after the bone, in the armature's space: the
// node sits where the bone's current pose puts its current display, its content size is the
// display's image size and its anchor the image's pivot. So `getBoundingBox()` is the display's
// box in the armature's space, and the armature's opacity and colour reach the bone as to any
// child.
//
// The pose: a bone's place in the model is its set-up position moved by its pose's offset,
// carried through its parent bone's place, turn and scale; its turn and scale add to and
// multiply its parent's. The playing movement sets the poses (see ArmatureAnimation); with no
// movement every pose is the set-up one.
//
// Pictures: a bone holds (retains) the sprite frame of every sprite display in its list from the
// moment the frame is in the sprite-frame cache (at creation, or at the first draw or display
// change after its sheet was loaded) until the bone goes, so dropping the cache's unused frames
// never takes a picture from a live armature, whichever display it switches to later. A display
// whose frame was never loaded draws a placeholder named after the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

class Armature;

class Bone : public Node {
public:
    // Placed at its set-up pose under `parent` (null for a top bone).
    static Bone* create(const BoneData& data, Armature* armature, const Bone* parent);
    bool init(const BoneData& data, Armature* armature, const Bone* parent);
    ~Bone() override;

    // Shows display `index` of the list; -1 hides the bone. An index outside the list is
    // logged and changes nothing. `force` is accepted for callers that pass it; the display
    // always changes at once.
    void changeDisplayWithIndex(int index, bool force = false);
    int getDisplayIndex() const { return m_displayIndex; }
    const std::vector<DisplayData>& getDisplayList() const { return m_displays; }
    // The display shown, or null when hidden.
    const DisplayData* getDisplay() const;

    Armature* getArmature() const { return m_armature; }
    const std::string& getParentBoneName() const { return m_parentBoneName; }
    // Where the bone itself is in the armature's model coordinates, how far it is turned
    // (clockwise degrees) and scaled there.
    const Vec2& getArmaturePosition() const { return m_armaturePosition; }
    float getArmatureRotation() const { return m_armatureRotation; }
    const Vec2& getArmatureScale() const { return m_armatureScale; }
    // The current display's box (around its turned corners) in model coordinates; zero size
    // when hidden or sizeless.
    Rect getDisplayRect() const;

    // The pose relative to the set-up pose; takes effect at the armature's next layout.
    void setPose(const BonePose& pose) { m_pose = pose; }
    const BonePose& getPose() const { return m_pose; }
    // Called by the armature, parents first: the bone's place in the model from its parent's.
    void placeInChain(const Bone* parent);
    // Called by the armature when its box moves: model coordinates to node space.
    void placeInArmature(const Vec2& modelOrigin);

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    // Image size and pivot of the current display: its sprite frame, else the model's list.
    void measureDisplay();
    // Where the display's pivot lands in the model: its offset carried by the bone's pose.
    Vec2 displayAnchor(const DisplayData& display) const;
    // The held frame of display `index`, taking hold of it first if its sheet came since.
    SpriteFrame* frameOf(int index);

    Armature* m_armature = nullptr;  // the parent; not retained
    std::string m_parentBoneName;
    Vec2 m_setupPosition;  // relative to the parent bone
    BonePose m_pose;
    Vec2 m_armaturePosition;
    float m_armatureRotation = 0;
    Vec2 m_armatureScale = {1, 1};
    std::vector<DisplayData> m_displays;
    std::vector<SpriteFrame*> m_frames;  // by display, retained; null where none is held
    int m_displayIndex = -1;
    Size m_imageSize;
    Vec2 m_pivot = {0.5f, 0.5f};
};

}  // namespace engine
