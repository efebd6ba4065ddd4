// The scene-graph node: every visible or logical thing of a scene is one.
//
// A node has a transform (position, anchor, content size, scale, rotation, skew), a place among
// its siblings (local z order; ties keep insertion order), identity (tag, name), appearance that
// cascades to its children (opacity, colour, visibility) and a life in the running scene:
//
//  - Adding a node to a running parent runs its `onEnter` (the node first, then its children);
//    removing it runs `onExit` (children first, then the node). Overrides call the base.
//  - A node's actions and schedules are paused while it is not running and resume when it
//    enters again. Removal with cleanup stops the actions and schedules of the whole subtree;
//    removal without cleanup keeps them for when the node is added somewhere again.
//  - A parent retains its children. A node's destructor drops its actions, schedules and
//    touch/key listeners, so nothing queued for a freed node ever runs.
//
// World space is the design resolution in points, y up, origin bottom-left. When anchor-ignoring
// is on (`Layer` and `Scene` by default) the node's bottom-left corner sits at its position; when
// off, its anchor point does. Rotation (clockwise degrees), skew and scale turn around the anchor
// point in both cases. Scale is applied first, then skew, then rotation.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Prefer `create()`: a node made with `new` starts with a count of one that its maker owns.
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- hierarchy ---------------------------------------------------------------------------
    // Adding a child that already has a parent is refused and logged.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return m_parent; }
    // Children in the order they were added (see `getSortedChildren` for draw order).
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // The first child with the tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in draw order: by local z, ties in arrival order (added, or last changed in z).
    std::vector<Node*> getSortedChildren() const;
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- order -------------------------------------------------------------------------------
    // A changed local z also makes the node the newest arrival among the siblings of its new z:
    // it draws after them and is asked about touches before them. Setting the same z changes
    // nothing.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    // Changes a child's local z order (the same as the child's own setter).
    virtual void reorderChild(Node* child, int localZOrder);
    // The draw layer across the whole frame; commands of a higher global z draw later, and the
    // node's touch listeners are asked before those of every node of a lower global z.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return m_globalZOrder; }

    // --- identity ----------------------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // --- transform ---------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    float getPositionX() const { return m_position.x; }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionY() const { return m_position.y; }

    // Normalised: (0, 0) bottom-left, (1, 1) top-right of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // The uniform scale; when x and y differ this is the x scale.
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX) { m_scaleX = scaleX; }
    float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float scaleY) { m_scaleY = scaleY; }
    float getScaleY() const { return m_scaleY; }

    // Clockwise degrees. The two skew rotations turn the x axis (`RotationSkewY`) and the y axis
    // (`RotationSkewX`) separately: `setRotationSkewY(180)` mirrors the node left to right.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationSkewX; }
    virtual void setRotationSkewX(float degrees) { m_rotationSkewX = degrees; }
    float getRotationSkewX() const { return m_rotationSkewX; }
    virtual void setRotationSkewY(float degrees) { m_rotationSkewY = degrees; }
    float getRotationSkewY() const { return m_rotationSkewY; }

    // Degrees: skew x leans the y axis towards x, skew y leans the x axis towards y.
    virtual void setSkewX(float degrees) { m_skewX = degrees; }
    float getSkewX() const { return m_skewX; }
    virtual void setSkewY(float degrees) { m_skewY = degrees; }
    float getSkewY() const { return m_skewY; }

    // Node space to the parent's space, and to world space through every ancestor.
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // As above, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle (0, 0, content size) in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- appearance --------------------------------------------------------------------------
    // Hidden nodes and their subtrees are not drawn, but still run and still receive touches.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // Opacity 0..255. What is drawn is the displayed opacity: the node's own times its
    // parent's displayed opacity / 255 when the parent cascades (the default).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }

    // Colour, multiplied per channel down the tree like opacity.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }

    // --- life in the running scene -----------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and schedules of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // Pauses or resumes this node's actions and schedules (not its children's).
    void pause();
    void resume();

    // --- actions -----------------------------------------------------------------------------
    // Starts an action on this node (paused until the node runs); returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- schedules ---------------------------------------------------------------------------
    // Calls `update(dt)` every frame; lower priorities run first, equal ones in the order
    // they were scheduled.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Keyed callbacks: every `interval` seconds (0: every frame), `repeat` more times after
    // the first (Scheduler::REPEAT_FOREVER), first after `delay`. Scheduling a key that is
    // already scheduled replaces it and restarts its time.
    using ScheduleCallback = std::function<void(float)>;
    void schedule(ScheduleCallback callback, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // The same for member functions `void T::method(float)`; the method is the key.
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0) {
        schedule(bindMember(method), interval, keyOf(method));
    }
    template <typename T>
    void schedule(void (T::*method)(float), float interval, unsigned int repeat, float delay) {
        schedule(bindMember(method), interval, repeat, delay, keyOf(method));
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(bindMember(method), delay, keyOf(method));
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(keyOf(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(keyOf(method));
    }

    // --- drawing -----------------------------------------------------------------------------
    // Visits the subtree in draw order: children with negative z, this node's `draw`, then the
    // rest. Invisible nodes skip their whole subtree.
    virtual void visit(Renderer* renderer, const Transform& parentTransform, uint32_t parentFlags);
    // Issues this node's own commands; `transform` is node space to world space. A plain node
    // draws nothing.
    virtual void draw(Renderer* renderer, const Transform& transform, uint32_t flags) {}

    // Bumped by every change of any node's children or their order; listeners sorted by draw
    // order use it to know when to sort again.
    static uint64_t graphGeneration() { return s_graphGeneration; }

protected:
    // Fills the command fields every node kind shares: issuer, global z, transform, content
    // size, displayed colour and opacity.
    void fillCommand(RenderCommand& command, const Transform& transform) const;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void propagateOpacityToChildren();
    void propagateColorToChildren();

    template <typename T>
    ScheduleCallback bindMember(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    template <typename T>
    static std::string keyOf(void (T::*method)(float)) {
        char bytes[sizeof method];
        std::memcpy(bytes, &method, sizeof method);
        return std::string(typeid(T).name()) + "::" + std::string(bytes, sizeof bytes);
    }

    static uint64_t s_graphGeneration;
    static uint64_t s_arrivalCounter;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    uint64_t m_orderOfArrival = 0;
    float m_globalZOrder = 0;

    int m_tag = INVALID_TAG;
    std::string m_name;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    bool m_ignoreAnchorPointForPosition = false;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationSkewX = 0;
    float m_rotationSkewY = 0;
    float m_skewX = 0;
    float m_skewY = 0;

    bool m_visible = true;
    uint8_t m_realOpacity = 255;
    uint8_t m_displayedOpacity = 255;
    bool m_cascadeOpacityEnabled = true;
    Color3B m_realColor = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    bool m_cascadeColorEnabled = true;

    bool m_running = false;
    // Whether this node ever registered with the scheduler, action manager or dispatcher, so
    // that destroying the many nodes that never did stays cheap.
    bool m_usedScheduler = false;
    bool m_usedActions = false;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;
};

}  // namespace engine
