// Actions made of actions: one after another, together, repeated.
//
// `Sequence` starts each part when the previous one ends (so a `MoveBy` part starts from where
// the earlier parts left the target). Within one step every part that falls due runs, in order:
// zero-length parts (calls, `Show`, `DelayTime(0)`) between two timed parts all run in the step
// in which the earlier timed part ends. `Spawn` starts all its parts together and lasts as long as
// the longest. `Repeat` runs its action a number of times; `RepeatForever` never ends, and time
// left over when its action ends carries into the next round.
//
// Create them with any number of actions; null arguments are skipped, so the trailing null of
// `Sequence::create(a, b, nullptr)` is harmless.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_starts;  // when each part starts, in seconds from the sequence's start
    size_t m_current = 0;          // the first part not yet finished
    bool m_currentStarted = false;
};

class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_completed = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

}  // namespace engine
