// The action manager: steps every running action once per frame, first thing in step 2.
//
// Targets are stepped in the order they first got an action, and a target's actions in the
// order they were run. An action added during a frame takes its first step in the next frame,
// and that step already counts the frame's dt. While an action steps, its target is kept alive:
// a `CallFunc` may remove or free its own target or an ancestor. The parts of the action that
// fall due in that same step still run (zero-length steps after a `RemoveSelf`); once the
// target's actions are removed (cleanup, or the target freed), nothing more of them runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Marks the start of a frame: actions added before now step in this frame's update.
    void beginFrame() { ++m_frame; }
    void update(float dt);

private:
    struct Entry {
        Action* action;
        uint64_t addedInFrame;
    };
    struct Element {
        Node* target;
        std::vector<Entry> actions;  // null actions are removed ones, compacted later
        bool paused;
    };

    Element* find(const Node* target) const;
    void dropAt(Element& element, size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> m_elements;
    std::unordered_map<const Node*, Element*> m_byTarget;
    uint64_t m_frame = 0;
    bool m_updating = false;
};

}  // namespace engine
