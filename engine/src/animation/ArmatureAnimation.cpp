// Playing movements: turning scheduler time into model frames and the timeline's events into
// callbacks.
#include "engine/ArmatureAnimation.h"

#include <cmath>
#include <limits>

#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/Log.h"

namespace engine {

// Plays one movement of an armature at a time. play looks the movement up, hands its length and
// event marks to m_timeline and shows the first pose. update then turns elapsed seconds into model
// frames, advances the timeline, poses the bones through applyPose and only after that runs the
// callbacks. m_playCount rises with each successful play and each stop, which lets update notice
// that a callback has switched or ended the movement.
ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const AnimationData> data)
    : m_armature(armature), m_data(std::move(data)) {}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const MovementData* movement = m_data->getMovement(movementName);
    if (!movement) {
        log("ArmatureAnimation: the animation \"%s\" has no movement \"%s\"", m_data->name.c_str(),
            movementName.c_str());
        return;
    }
    std::vector<MovementTimeline::Mark> marks;
    for (const MovementBoneData& bone : movement->bones)
        for (const FrameData& frame : bone.frames)
            if (!frame.event.empty()) marks.push_back({frame.frameIndex, bone.name, frame.event});

    m_movement = movement;
    m_movementID = movementName;
    m_paused = false;
    ++m_playCount;
    // Negative arguments take the movement's own values. For loop, 0 turns repeating off and a
    // positive number turns it on.
    m_timeline.start(durationTo < 0 ? movement->durationTo : durationTo, movement->duration,
                     loop < 0 ? movement->loop : loop > 0, std::move(marks));
    // Bones the new movement has no keys for would otherwise keep the pose of the last one.
    for (Bone* bone : m_armature->getBones()) bone->setPose(BonePose());
    // No key is numbered -1, so the first applyPose sets the display of each keyed bone it finds.
    m_keyShown.assign(movement->bones.size(), -1);
    applyPose();
}

void ArmatureAnimation::applyPose() {
    const double time = m_timeline.getPassTime();
    for (size_t i = 0; i < m_movement->bones.size(); ++i) {
        const MovementBoneData& keyed = m_movement->bones[i];
        Bone* bone = m_armature->getBone(keyed.name);
        if (!bone) continue;
        BonePose pose;
        const int key = keyed.sample(time, pose);
        if (key < 0) continue;
        bone->setPose(pose);
        // The display is set only when the key changes, so one chosen elsewhere lasts until the
        // bone reaches another key.
        if (key != m_keyShown[i]) {
            m_keyShown[i] = key;
            bone->changeDisplayWithIndex(keyed.frames[key].displayIndex);
        }
    }
    m_armature->layoutBones();
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || index >= static_cast<int>(m_data->movements.size())) {
        log("ArmatureAnimation: the animation \"%s\" has no movement %d", m_data->name.c_str(), index);
        return;
    }
    play(m_data->movements[index].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
    m_timeline.stop();
    ++m_playCount;
}

void ArmatureAnimation::update(float dt) {
    if (m_paused || !m_timeline.isPlaying()) return;
    // At 60 frames a second, scale 1 and speed 2, a dt of 0.1 gives 12 frames. A negative or NaN
    // result leaves the timeline alone, and infinity is cut to the largest double.
    double frames = static_cast<double>(dt) * m_data->frameRate * m_movement->scale * m_speedScale;
    if (std::isnan(frames) || frames < 0) return;
    if (std::isinf(frames)) frames = std::numeric_limits<double>::max();

    std::vector<MovementTimeline::Event> events;
    m_timeline.advance(frames, events);
    applyPose();
    if (events.empty()) return;

    // A callback may free the armature, and this animation with it: hold it until the end.
    Armature* armature = m_armature;
    armature->retain();
    const unsigned long playCount = m_playCount;
    // Copied so that the name a callback receives doesn't change under it when it calls play.
    const std::string movementID = m_movementID;
    for (const MovementTimeline::Event& event : events) {
        // The remaining events are dropped once a callback plays or stops a movement, or the
        // armature is no longer running. Pausing does not cut the batch short.
        if (m_playCount != playCount || !armature->isRunning()) break;
        if (event.kind == MovementTimeline::Event::FRAME) {
            Bone* bone = armature->getBone(event.bone);
            // A copy: the callback may replace itself.
            FrameEventCallback callback = m_frameCallback;
            if (bone && callback) callback(bone, event.event, event.originFrame, event.currentFrame);
            continue;
        }
        MovementEventType type = event.kind == MovementTimeline::Event::START ? MovementEventType::START
                                 : event.kind == MovementTimeline::Event::COMPLETE
                                     ? MovementEventType::COMPLETE
                                     : MovementEventType::LOOP_COMPLETE;
        MovementEventCallback callback = m_movementCallback;
        if (callback) callback(armature, type, movementID);
    }
    armature->release();
}

}  // namespace engine
