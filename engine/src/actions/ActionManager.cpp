// The action manager: running actions per target, and stepping them safely while they remove
// themselves, their targets or other actions.
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

// Keeps a list of actions per target in m_elements, with m_byTarget as an index into it, and steps
// those actions from update. The manager holds one reference on each listed action, but retains a
// target only while that target's actions are being stepped. Removal empties a slot by setting its
// action to null; compact later erases empty slots and the targets left without actions. While
// m_updating is set, removals leave that to the end of update, so indices and Element pointers
// stay good during the walk.
ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

// A target's first action creates its Element. The paused argument counts only then; a later call
// leaves the existing pause state as it is.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        m_elements.push_back(std::make_unique<Element>(Element{target, {}, paused}));
        element = m_elements.back().get();
        m_byTarget[target] = element;
    }
    // The reference and the list entry come before startWithTarget, so the action is already owned
    // and can be found by tag if starting it calls back into the manager.
    action->retain();
    element->actions.push_back({action, m_frame});
    action->startWithTarget(target);
}

// The slot is cleared before the release, so code run by the action's destructor can't find a
// dying action here. stop() is not called on removal; only a finished action gets that, in update.
// The slot must hold an action.
void ActionManager::dropAt(Element& element, size_t index) {
    Action* action = element.actions[index].action;
    element.actions[index].action = nullptr;
    // During an update the stepping code holds its own reference, so this never frees an
    // action that is still running.
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : m_elements) {
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i].action == action) {
                dropAt(*element, i);
                if (!m_updating) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) {
            dropAt(*element, i);
            break;
        }
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) dropAt(*element, i);
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        if (element->actions[i].action) dropAt(*element, i);
    // The target may be going away: forget it now so the update never touches it again.
    element->target = nullptr;
    // Without the map entry, actions added to this target later in the same update get a fresh
    // Element instead of this dead one.
    m_byTarget.erase(target);
    if (!m_updating) compact();
}

void ActionManager::removeAllActions() {
    for (auto& element : m_elements) {
        for (size_t i = 0; i < element->actions.size(); ++i)
            if (element->actions[i].action) dropAt(*element, i);
        element->target = nullptr;
    }
    m_byTarget.clear();
    if (!m_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Entry& entry : element->actions)
        if (entry.action && entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Entry& e) { return e.action != nullptr; }));
}

// Pausing a target without listed actions does nothing and isn't remembered. The flag also goes
// with the Element once compact finds no actions left.
void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    m_updating = true;
    const size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        // Elements are held by unique_ptr, so this pointer survives m_elements growing when a step
        // gives a new target its first action.
        Element* element = m_elements[e].get();
        if (!element->target || element->paused) continue;
        Node* target = element->target;
        target->retain();
        // Actions run during this walk are appended; they wait for the next frame.
        for (size_t i = 0; i < element->actions.size() && element->target; ++i) {
            Entry entry = element->actions[i];
            if (!entry.action || entry.addedInFrame >= m_frame || element->paused) continue;
            Action* action = entry.action;
            action->retain();
            action->step(dt);
            // The step may have removed this action, which leaves null in the slot; it must not be
            // dropped a second time. The index still means the same slot because nothing is erased
            // during the walk.
            if (element->actions[i].action == action && action->isDone()) {
                action->stop();
                dropAt(*element, i);
            }
            action->release();
        }
        target->release();
    }
    m_updating = false;
    compact();
}

void ActionManager::compact() {
    for (auto& element : m_elements) {
        auto& actions = element->actions;
        actions.erase(
            std::remove_if(actions.begin(), actions.end(), [](const Entry& e) { return !e.action; }),
            actions.end());
    }
    bool removedAny = false;
    for (auto& element : m_elements) {
        if (element->actions.empty()) {
            // A null target means its map entry is already gone, and the map may by now hold a
            // newer Element for the same node, which must stay.
            if (element->target) m_byTarget.erase(element->target);
            element->target = nullptr;
            removedAny = true;
        }
    }
    if (removedAny) {
        m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                                        [](const std::unique_ptr<Element>& el) { return !el->target; }),
                         m_elements.end());
    }
}

}  // namespace engine
