// The base of every action: something that changes a node over time once it is run on it.
//
// The action manager calls `startWithTarget` when the action is run, then `step(dt)` once per
// frame until `isDone`, then `stop`. Timed actions turn the time they have run into a progress
// `update(t)`, t from 0 to 1; composite actions drive the actions they hold through `update`.
// Durations of zero or less mean "at once": such an action completes in its first step.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started, with the same parameters (and tag).
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float progress) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    // The node the action was run on; unlike the target it stays set after `stop`.
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

    // Gives a clone this action's tag; returns the clone.
    template <typename T>
    T* withSameTag(T* copy) const {
        if (copy) copy->setTag(m_tag);
        return copy;
    }

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

// An action that ends: it has a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration > 0 ? duration : 0; }

    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0;
};

// An action that takes time. Each step adds the frame's dt (the first step included) and
// updates with the share of the duration that has passed, so a one-second action run in frame N
// at 30 frames a second completes in frame N + 30.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    double getElapsed() const { return m_elapsed; }

    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);

    double m_elapsed = 0;
};

// An action that happens at once: its first step calls `update(1)` and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

    ActionInstant* clone() const override = 0;

protected:
    bool m_done = false;
};

}  // namespace engine
