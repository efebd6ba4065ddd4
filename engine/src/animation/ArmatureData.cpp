// Lookups of the armature model data.
#include "engine/ArmatureData.h"

namespace engine {

const BoneData* ArmatureData::getBoneData(const std::string& boneName) const {
    for (const BoneData& bone : bones)
        if (bone.name == boneName) return &bone;
    return nullptr;
}

const MovementData* AnimationData::getMovement(const std::string& movementName) const {
    for (const MovementData& movement : movements)
        if (movement.name == movementName) return &movement;
    return nullptr;
}

}  // namespace engine
