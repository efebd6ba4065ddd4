// Hands touches and keys to listeners, in scene-graph priority: the listener whose node is
// drawn last is asked first. Draw order is global z first, then the tree walked by local z with
// ties by arrival (a z change makes a node the newest arrival); several listeners of one node
// are asked in the order they were added. Listeners of nodes outside the running scene are
// skipped; hidden nodes still hear.
//
// Changes made inside a callback. Who is asked about the current event, and in which order, is
// fixed when its dispatch starts: a listener added (or a node moved in z) inside a callback is
// first placed for the next event. Removals take effect at once: a listener removed, or whose
// node left the running scene, is not called again, not even for the rest of the current
// event; one that did so in onTouchBegan holds no claim even when it returned true, so it does
// not swallow the touch. A node's destructor removes its listeners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/EventListener.h"

namespace engine {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener. A listener can be added once, to one node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // The listeners of the node, and with `recursive` those of its whole subtree.
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    bool hasListenersFor(const Node* node) const;
    size_t getListenerCount() const { return m_listeners.size(); }

    // One phase of one touch; called in step 1 of a frame.
    void dispatchTouchEvent(EventTouch::EventCode code, Touch* touch);
    void dispatchKeyboardEvent(EventKeyboard& event);

private:
    // The registered listeners of the given type in the order they are asked, retained.
    std::vector<EventListener*> listenersInPriorityOrder(EventListener::Type type);
    void rebuildPriorityOrder();

    std::vector<EventListener*> m_listeners;  // registration order
    std::unordered_map<const Node*, std::vector<EventListener*>> m_byNode;
    std::vector<EventListener*> m_priorityOrder;
    uint64_t m_sortedForGeneration = UINT64_MAX;
    const Node* m_sortedForScene = nullptr;
    bool m_orderDirty = true;
};

}  // namespace engine
