// Listener registration and the dispatch of touches and keys in scene-graph priority.
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {

// Each registration holds one reference on its listener, so the listeners are taken out through
// the normal removal path, which gives those references back.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a listener needs a listener and a node");
        return;
    }
    // Removal clears m_registered but leaves m_node set, so a listener that was added and then
    // removed is still turned away here. Registering the same callbacks again takes a clone.
    if (listener->m_registered || listener->m_node) {
        log("EventDispatcher: a listener can be added only once");
        return;
    }
    // This reference belongs to the registration; removeEventListener gives it back.
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    m_listeners.push_back(listener);
    m_byNode[node].push_back(listener);
    m_orderDirty = true;
}

// A listener that is not in m_listeners, such as one already removed, returns before anything is
// dereferenced or released, so removing twice is harmless.
void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    auto byNode = m_byNode.find(listener->m_node);
    if (byNode != m_byNode.end()) {
        auto& list = byNode->second;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        // hasListenersFor and the scene walk both take the presence of an entry to mean that the
        // node has listeners, so an empty list must not stay behind.
        if (list.empty()) m_byNode.erase(byNode);
    }
    listener->m_registered = false;
    // m_priorityOrder still holds the removed pointer at this point. The flag forces a rebuild
    // before the next dispatch reads that list.
    m_orderDirty = true;
    // A dispatch under way holds its own reference, so this never frees a listener mid-call.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto it = m_byNode.find(node);
    if (it != m_byNode.end()) {
        // Works on a copy, because each removal edits the node's list and the last one erases the
        // map entry that holds it.
        std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners) removeEventListener(listener);
    }
    // The descent does not depend on this node having listeners of its own. The node must not be
    // null here, while the lookup above only compares the pointer.
    if (recursive) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    // Copied because each removal erases from m_listeners.
    std::vector<EventListener*> listeners = m_listeners;
    for (EventListener* listener : listeners) removeEventListener(listener);
}

bool EventDispatcher::hasListenersFor(const Node* node) const {
    return m_byNode.count(node) > 0;
}

void EventDispatcher::rebuildPriorityOrder() {
    m_priorityOrder.clear();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || m_byNode.empty()) return;

    // Nodes in draw order, then reversed: the node drawn last is asked first.
    std::vector<const Node*> drawOrder;
    struct Walker {
        const std::unordered_map<const Node*, std::vector<EventListener*>>& byNode;
        std::vector<const Node*>& out;
        // Children with a negative local z come before their parent and the others after it. With
        // children at -1, 0 and 2 the order is -1, parent, 0, 2, so once reversed the child at 2
        // is asked first and the one at -1 last.
        void walk(const Node* node) {
            std::vector<Node*> children = node->getSortedChildren();
            size_t i = 0;
            for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
            if (byNode.count(node)) out.push_back(node);
            for (; i < children.size(); ++i) walk(children[i]);
        }
    } walker{m_byNode, drawOrder};
    walker.walk(scene);
    // The renderer draws commands of a higher global z later whatever their place in the tree.
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const Node* l, const Node* r) {
        // The sort is stable, so nodes of equal global z keep their tree order: A(0), B(1), C(0)
        // becomes A, C, B, and they are asked as B, C, A.
        return l->getGlobalZOrder() < r->getGlobalZOrder();
    });

    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
        // Only the nodes are reversed. Listeners on the same node keep the order in which they
        // were added.
        const auto& listeners = m_byNode.at(*node);
        m_priorityOrder.insert(m_priorityOrder.end(), listeners.begin(), listeners.end());
    }
}

std::vector<EventListener*> EventDispatcher::listenersInPriorityOrder(EventListener::Type type) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // The order is kept between events and rebuilt only after a listener was added or removed, the
    // graph generation moved on, or another scene runs.
    if (m_orderDirty || m_sortedForGeneration != Node::graphGeneration() || m_sortedForScene != scene) {
        rebuildPriorityOrder();
        m_orderDirty = false;
        m_sortedForGeneration = Node::graphGeneration();
        m_sortedForScene = scene;
    }
    std::vector<EventListener*> listeners;
    for (EventListener* listener : m_priorityOrder) {
        if (listener->getType() != type) continue;
        // Callbacks may remove listeners during the dispatch, so each entry is retained; the
        // caller must release every one when it is done.
        listener->retain();
        listeners.push_back(listener);
    }
    return listeners;
}

namespace {

// Whether the listener may hear an event now: still registered, enabled, its node running.
bool canHear(const EventListener* listener) {
    // Asked again before each listener's turn, since an earlier callback may have removed or
    // disabled it or taken its node out of the scene.
    return listener->isRegistered() && listener->isEnabled() && listener->getSceneGraphPriority() &&
           listener->getSceneGraphPriority()->isRunning();
}

}  // namespace

// BEGAN is offered to listeners in priority order, and the later phases reach only those that
// claimed the touch. The list is fixed at the start, so a listener added by a callback first hears
// the next event.
void EventDispatcher::dispatchTouchEvent(EventTouch::EventCode code, Touch* touch) {
    std::vector<EventListener*> listeners = listenersInPriorityOrder(EventListener::Type::TOUCH_ONE_BY_ONE);
    touch->retain();
    EventTouch event(code, touch);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!canHear(listener)) continue;
        event.setCurrentTarget(listener->getSceneGraphPriority());
        bool claimed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            // A listener that left (removed itself or its node) while claiming holds no claim, so
            // it swallows nothing either.
            if (listener->onTouchBegan && listener->onTouchBegan(touch, &event) && canHear(listener)) {
                claimed = true;
                listener->claim(touch);
            }
        } else if (listener->hasClaimed(touch)) {
            claimed = true;
            if (code == EventTouch::EventCode::MOVED) {
                if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
            } else {
                // The claim is dropped before the callback runs, so inside it the touch no longer
                // counts as claimed.
                listener->unclaim(touch);
                auto& callback = code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                      : listener->onTouchCancelled;
                if (callback) callback(touch, &event);
            }
        }
        // Swallowing needs a claim, while stopping the event works without one. If A claims
        // without swallowing and B claims and swallows, C after them is never offered the touch,
        // and having no claim it gets no later phase either.
        if ((claimed && listener->isSwallowTouches()) || event.isStopped()) break;
    }
    // A touch that ends forgets every claim on it, including claims of listeners skipped above
    // (their node left the scene), so that a later touch object at the same address is new to all.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        // Goes through all registered listeners rather than the dispatch list, which leaves out
        // those whose node is not in the running scene.
        for (EventListener* base : m_listeners)
            if (base->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                static_cast<EventListenerTouchOneByOne*>(base)->unclaim(touch);
    }
    touch->release();
    for (EventListener* listener : listeners) listener->release();
}

// Keys have no claims: each listener that can hear gets the event, with or without a callback set,
// until one stops it.
void EventDispatcher::dispatchKeyboardEvent(EventKeyboard& event) {
    std::vector<EventListener*> listeners = listenersInPriorityOrder(EventListener::Type::KEYBOARD);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!canHear(listener)) continue;
        event.setCurrentTarget(listener->getSceneGraphPriority());
        auto& callback = event.isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callback(event.getKeyCode(), &event);
        if (event.isStopped()) break;
    }
    for (EventListener* listener : listeners) listener->release();
}

}  // namespace engine
