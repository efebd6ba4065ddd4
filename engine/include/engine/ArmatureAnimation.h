// The player of an armature's movements.
//
// Time: each frame of the scheduler advances the movement by
//     dt × model frame rate × the movement's scale ("sc") × the speed scale
// model frames (frame rate 60 unless the model sets one). Blend frames, passes, looping and
// when each event is raised follow MovementTimeline. The speed scale stays across plays; a
// negative one holds the movement still and an infinite one reaches the end of the pass at once.
//
// Poses: from the play on, each bone the movement keys takes the pose of its key frames at the
// pass time (see MovementBoneData::sample), and shows the display of a key frame when the pass
// reaches that key frame, so a display set by hand lasts until the bone's next key frame. Bones
// the movement does not key keep their set-up pose. During a blend the bones hold the first
// frame's pose; a stopped or completed movement keeps the pose where it ended.
//
// Callbacks run from the armature's update, in the order the events happen. They may play,
// stop, replace the callbacks, or remove and free the armature: once a callback has started
// another play or stopped this one, or taken the armature out of the running scene, the rest
// of that frame's events of the old play are dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/MovementTimeline.h"
#include "engine/Ref.h"

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation : public Ref {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;
    using FrameEventCallback = std::function<void(Bone* bone, const std::string& frameEventName,
                                                  int originFrameIndex, int currentFrameIndex)>;

    // `data` is never null: an armature without a model gets an empty animation.
    ArmatureAnimation(Armature* armature, std::shared_ptr<const AnimationData> data);

    // Plays a movement from its start. durationTo: blend frames, -1 for the movement's own
    // ("to"); loop: -1 for the movement's own ("lp"), 0 once, above 0 for ever. An unknown
    // name is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    // The movement at that place in the model's list.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Ends the play where it is; no event. The movement stays the current one.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    void setSpeedScale(float speedScale) { m_speedScale = speedScale; }
    float getSpeedScale() const { return m_speedScale; }

    // The movement last played (empty before the first play), also once it completed.
    const std::string& getCurrentMovementID() const { return m_movementID; }
    bool isPlaying() const { return m_timeline.isPlaying() && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_timeline.isComplete(); }
    // Frames into the current pass.
    double getCurrentFrame() const { return m_timeline.getPassTime(); }
    const AnimationData* getAnimationData() const { return m_data.get(); }
    size_t getMovementCount() const { return m_data->getMovementCount(); }

    void setMovementEventCallFunc(MovementEventCallback callback) {
        m_movementCallback = std::move(callback);
    }
    void setFrameEventCallFunc(FrameEventCallback callback) { m_frameCallback = std::move(callback); }

    // Advances by one scheduler step; the armature calls it from its update.
    void update(float dt);

private:
    // Puts the bones the movement keys where the pass time puts them.
    void applyPose();

    Armature* m_armature;  // the owner; not retained
    std::shared_ptr<const AnimationData> m_data;
    const MovementData* m_movement = nullptr;  // inside m_data
    std::string m_movementID;
    MovementTimeline m_timeline;
    // By movement bone: the key frame whose display the bone was last given; -1 none yet.
    std::vector<int> m_keyShown;
    float m_speedScale = 1;
    bool m_paused = false;
    // Bumped by every play and stop, so a dispatch can tell its play was replaced.
    unsigned long m_playCount = 0;
    MovementEventCallback m_movementCallback;
    FrameEventCallback m_frameCallback;
};

}  // namespace engine
