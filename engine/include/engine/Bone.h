// One bone of an armature: a node that shows one of its displays (or none).
//
// Bones are children of their armature, named after the bone, in the armature's space: the
// node sits where the bone's set-up pose puts its current display (the bone's position through
// its parent chain plus the display's offset), its content size is the display's image size and
// its anchor the image's pivot. So `getBoundingBox()` is the display's box in the armature's
// space, and the armature's opacity and colour reach the bone as to any child. Only the set-up
// pose is kept: movements time events but do not move bones.
#pragma once

#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/Node.h"

namespace engine {

class Armature;

class Bone : public Node {
public:
    static Bone* create(const BoneData& data, Armature* armature, const Vec2& armaturePosition);
    bool init(const BoneData& data, Armature* armature, const Vec2& armaturePosition);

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
    // Where the bone itself is in the armature's model coordinates.
    const Vec2& getArmaturePosition() const { return m_armaturePosition; }
    // The current display's box in model coordinates; zero size when hidden or sizeless.
    Rect getDisplayRect() const;

    // Called by the armature when its box moves: model coordinates to node space.
    void placeInArmature(const Vec2& modelOrigin);

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    // Image size and pivot of the current display: its sprite frame, else the model's list.
    void measureDisplay();

    Armature* m_armature = nullptr;  // the parent; not retained
    std::string m_parentBoneName;
    Vec2 m_armaturePosition;
    std::vector<DisplayData> m_displays;
    int m_displayIndex = -1;
    Size m_imageSize;
    Vec2 m_pivot = {0.5f, 0.5f};
};

}  // namespace engine
