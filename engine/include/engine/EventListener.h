// The base of touch and key listeners. A listener belongs to one node (scene-graph priority):
// it hears events only while that node is in the running scene, and the node drawn last is
// asked first. Disabled listeners hear nothing.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return m_type; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    Node* getSceneGraphPriority() const { return m_node; }
    // Whether the dispatcher holds it (false once removed, even before it is let go).
    bool isRegistered() const { return m_registered; }

    virtual EventListener* clone() const = 0;

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
};

}  // namespace engine
