// Lookups of the armature model data, and the pose of a bone between its key frames.
#include "engine/ArmatureData.h"

#include <algorithm>

namespace engine {

// Finds bones and movements by name with a linear search that returns the first match or null, and
// works out a bone's pose at a given time from its key frames.
const BoneData* ArmatureData::getBoneData(const std::string& boneName) const {
    for (const BoneData& bone : bones)
        if (bone.name == boneName) return &bone;
    return nullptr;
}

// Needs frames sorted by frameIndex. With tweened keys at 0 and 10 and rotations 20 and 40, time 4
// gives t = 0.4 and rotation 28. Before the first key or after the last, that key's pose holds.
// Returns the index of the key in force, or -1 without keys.
int MovementBoneData::sample(double time, BonePose& pose) const {
    pose = BonePose();
    if (frames.empty()) return -1;
    size_t key = 0;
    while (key + 1 < frames.size() && frames[key + 1].frameIndex <= time) ++key;
    const FrameData& from = frames[key];
    pose.offset = from.offset;
    pose.rotation = from.rotation;
    pose.scale = from.scale;
    if (!from.tween || key + 1 >= frames.size()) return static_cast<int>(key);
    const FrameData& to = frames[key + 1];
    const double span = to.frameIndex - from.frameIndex;
    // Two keys can share a frame, such as 5 and 5 at time 3, and the division below needs a span
    // above 0.
    if (span <= 0) return static_cast<int>(key);
    const float t = static_cast<float>(std::clamp((time - from.frameIndex) / span, 0.0, 1.0));
    pose.offset = from.offset + (to.offset - from.offset) * t;
    pose.rotation = from.rotation + (to.rotation - from.rotation) * t;
    pose.scale = from.scale + (to.scale - from.scale) * t;
    return static_cast<int>(key);
}

const MovementData* AnimationData::getMovement(const std::string& movementName) const {
    for (const MovementData& movement : movements)
        if (movement.name == movementName) return &movement;
    return nullptr;
}

}  // namespace engine
