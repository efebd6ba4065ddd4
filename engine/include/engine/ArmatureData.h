// The plain data of a skeletal-animation model, as read from an .ExportJson file: armatures
// (a named set of bones, each with a list of displays) and their animations (named movements,
// each with a duration in frames and per-bone key frames that may carry frame events).
//
// These are values: the data manager owns them behind shared pointers, so an armature keeps the
// data it was made from even when its file is unregistered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// One thing a bone can show. Only sprite displays (a sprite-frame name) are drawn.
struct DisplayData {
    enum Type { SPRITE = 0, ARMATURE = 1, PARTICLE = 2 };
    std::string name;  // the sprite-frame name, e.g. "arm.png"
    int type = SPRITE;
    Vec2 offset;          // from the bone's position
    Vec2 scale = {1, 1};  // of the image
};

struct BoneData {
    std::string name;
    std::string parentName;  // empty for a top bone
    Vec2 position;           // relative to the parent bone (to the armature for a top bone)
    int zOrder = 0;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // in file order, a parent before its children

    const BoneData* getBoneData(const std::string& boneName) const;
};

// A key frame of one bone: from `frameIndex` for `duration` frames the bone shows display
// `displayIndex` (-1 hides it); a non-empty `event` is raised when the frame is reached. The
// bone's pose there is relative to its set-up pose: moved by `offset`, turned by `rotation`
// (degrees, clockwise, like a node's) and scaled by `scale`; with `tween` the pose moves
// linearly towards the next key frame's, otherwise it holds until the next key frame.
struct FrameData {
    int frameIndex = 0;
    int duration = 0;
    int displayIndex = 0;
    std::string event;
    Vec2 offset;
    float rotation = 0;
    Vec2 scale = {1, 1};
    bool tween = true;
};

// Where a bone stands relative to its set-up pose: the sum of the key frames' changes.
struct BonePose {
    Vec2 offset;
    float rotation = 0;  // degrees, clockwise
    Vec2 scale = {1, 1};
};

struct MovementBoneData {
    std::string name;
    std::vector<FrameData> frames;  // by frame index

    // The key frame in force at `time` frames into a pass (the last one at or before it; the
    // first before the first) and the pose there, tweened towards the next key frame when the
    // key frame asks for it. -1 and the set-up pose when there are no key frames.
    int sample(double time, BonePose& pose) const;
};

struct MovementData {
    std::string name;
    int duration = 0;    // frames of one pass
    bool loop = true;    // the movement's own loop setting
    float scale = 1;     // speed factor of this movement
    int durationTo = 0;  // blend frames before the first pass
    std::vector<MovementBoneData> bones;
};

struct AnimationData {
    std::string name;
    float frameRate = 60;                 // model frames per second
    std::vector<MovementData> movements;  // in file order (`playWithIndex` counts in it)

    const MovementData* getMovement(const std::string& movementName) const;
    size_t getMovementCount() const { return movements.size(); }
};

// The size and pivot of an image, from the model's texture list; used for the extent of a
// display whose sprite frame is not loaded.
struct TextureData {
    std::string name;
    float width = 0;
    float height = 0;
    Vec2 pivot = {0.5f, 0.5f};
};

}  // namespace engine
