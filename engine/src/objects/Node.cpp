// The scene-graph node: children, transforms, the visit that issues draw commands, and the
// enter/exit/cleanup notifications.
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Builds the scene tree and everything that follows from a node's place in it. A parent holds one
// reference to each child, while m_parent is a plain back pointer. Enter, exit, cleanup, opacity
// and colour pass from parent to children, and visit walks the same tree to draw. Actions and
// timers live in shared managers keyed by the node, paused while it is not running. The m_used
// flags record whether a manager was ever given work, so that other nodes skip those calls.
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Runs `fn` on a snapshot of the children, each retained for the call, so that callbacks may
// add or remove siblings (or free the child) without disturbing the walk.
template <typename Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn fn) {
    std::vector<Node*> snapshot(children);
    // All are retained before the first call, because a callback for one child may drop the last
    // reference to a later one.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) fn(child);
    for (Node* child : snapshot) child->release();
}

}  // namespace

// Rises with each change to the tree or to a z order, so work derived from them can be seen to be
// stale. New code that changes either must raise it too.
uint64_t Node::s_graphGeneration = 0;
// Shared by all nodes and only ever rising, so no two arrivals compare equal when siblings are
// sorted.
uint64_t Node::s_arrivalCounter = 0;

Node::Node()
    : m_scheduler(Director::getInstance()->getScheduler()),
      m_actionManager(Director::getInstance()->getActionManager()),
      m_eventDispatcher(Director::getInstance()->getEventDispatcher()) {}

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // The managers know this node by its address, and update callbacks capture it, so no entry may
    // outlive it.
    if (m_usedActions) m_actionManager->removeAllActionsFromTarget(this);
    if (m_usedScheduler) m_scheduler->unscheduleAllForTarget(this);
    m_eventDispatcher->removeEventListenersForTarget(this, false);
    for (Node* child : m_children) {
        // A child that someone else retains lives on and must not point to a dead parent.
        child->m_parent = nullptr;
        child->release();
    }
    if (!m_children.empty()) ++s_graphGeneration;
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child; ignored");
        return;
    }
    // The child is linked and has its displayed colours before onEnter, so its callbacks already
    // see the finished state. It enters only if this node is running; otherwise it enters along
    // with this node later.
    insertChild(child, localZOrder);
    if (m_cascadeOpacityEnabled) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColorEnabled) child->updateDisplayedColor(m_displayedColor);
    if (m_running) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the child is added, so its onEnter can already read the tag.
    if (child) child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->m_name = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    // Decides the order among children of equal z: the later arrival is drawn later.
    child->m_orderOfArrival = ++s_arrivalCounter;
    m_children.push_back(child);
    ++s_graphGeneration;
}

void Node::removeChild(Node* child, bool cleanup) {
    // Also covers null and nodes that belong to another parent, neither of which is in the list.
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return;
    detachChild(child, cleanup);
}

// Exit and cleanup run while the child is still linked, so its callbacks can reach parent and
// scene. With cleanup false its actions and schedules remain, merely paused, and resume if it is
// added again.
void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit callbacks even if they drop other references.
    child->retain();
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have re-parented or removed the child already; find it again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        ++s_graphGeneration;
        // Gives up the reference taken in insertChild; the release below ends the temporary one
        // and may free the child.
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> snapshot(m_children);
    // Works on a copy because each removal shrinks m_children. removeChild looks every pointer up
    // again, so one that a callback has already removed is skipped.
    for (Node* child : snapshot) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

std::vector<Node*> Node::getSortedChildren() const {
    std::vector<Node*> sorted(m_children);
    std::sort(sorted.begin(), sorted.end(), [](const Node* l, const Node* r) {
        // std::sort does not keep the order of equals, so arrival settles ties. Children added
        // with z 0, -1 and 0 come out as second, first, third.
        if (l->m_localZOrder != r->m_localZOrder) return l->m_localZOrder < r->m_localZOrder;
        return l->m_orderOfArrival < r->m_orderOfArrival;
    });
    return sorted;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent) node = node->m_parent;
    // The topmost ancestor need not be a scene; in a detached subtree the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// --- order -----------------------------------------------------------------------------------

// A changed z makes the node the newest arrival among its new equals, so it draws (and hears
// touches) after them, as if it had just been added at that z.
void Node::setLocalZOrder(int z) {
    // Setting the same value keeps the node's place among its equals.
    if (z == m_localZOrder) return;
    m_localZOrder = z;
    m_orderOfArrival = ++s_arrivalCounter;
    ++s_graphGeneration;
}

void Node::setGlobalZOrder(float z) {
    if (z == m_globalZOrder) return;
    m_globalZOrder = z;
    ++s_graphGeneration;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->m_parent == this) child->setLocalZOrder(localZOrder);
}

// --- transform -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    m_position = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setRotation(float degrees) {
    setRotationSkewX(degrees);
    setRotationSkewY(degrees);
}

// Builds the matrix that scales first, then skews, then rotates, and finally moves the anchor
// point to the node's position. It is computed anew on each call, so the setters have nothing to
// invalidate.
Transform Node::getNodeToParentTransform() const {
    // Clockwise degrees become counter-clockwise radians.
    const float xAxisAngle = -m_rotationSkewY * kDegreesToRadians;
    const float yAxisAngle = -m_rotationSkewX * kDegreesToRadians;
    // The first pair is where the x axis goes, the second where the y axis goes. Equal angles give
    // a plain rotation: at 90 degrees the x axis becomes (0, -1), a clockwise turn with y pointing
    // up. Unequal angles slant the node.
    const Transform rotation(std::cos(xAxisAngle), std::sin(xAxisAngle), -std::sin(yAxisAngle),
                             std::cos(yAxisAngle), 0, 0);
    const Transform skew(1, std::tan(m_skewY * kDegreesToRadians), std::tan(m_skewX * kDegreesToRadians), 1,
                         0, 0);
    const Transform scale(m_scaleX, 0, 0, m_scaleY, 0, 0);
    Transform local = rotation * skew * scale;

    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = m_position;
    // The position then means the lower-left corner of the unscaled, unturned node instead of its
    // anchor.
    if (m_ignoreAnchorPointForPosition) origin += anchor;
    // The matrix has no translation yet, so this is the anchor's offset after scaling and turning.
    // A node of 100 by 50 with anchor (0.5, 0.5) at (200, 100) and scale 2 has the anchor at (50,
    // 25), turned to (100, 50), so the translation is (100, 50) and the anchor lands on (200,
    // 100).
    const Vec2 turnedAnchor = local.apply(anchor);
    local.tx = origin.x - turnedAnchor.x;
    local.ty = origin.y - turnedAnchor.y;
    return local;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform is applied first and
    // the root's last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // Here the point is measured from the anchor, while the plain version measures from the node's
    // lower-left corner.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's coordinates and covers this node alone, not its children.
    return getNodeToParentTransform().applyToRect({Vec2::ZERO, m_contentSize});
}

// --- appearance ------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    // The own value is kept apart from the displayed one, so the node can be worked out again
    // whenever the parent's opacity changes. A parent counts only if it cascades; 255 stands for
    // no influence.
    m_realOpacity = opacity;
    uint8_t parentOpacity = 255;
    if (m_parent && m_parent->m_cascadeOpacityEnabled) parentOpacity = m_parent->m_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = modulate(m_realOpacity, parentOpacity);
    if (m_cascadeOpacityEnabled) propagateOpacityToChildren();
}

void Node::propagateOpacityToChildren() {
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacityEnabled == enabled) return;
    m_cascadeOpacityEnabled = enabled;
    // Switching off passes 255, so the children drop this node's share and keep their own opacity.
    for (Node* child : m_children) child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    Color3B parentColor = Color3B::WHITE;
    // Follows the same rule as opacity, with white standing for no influence.
    if (m_parent && m_parent->m_cascadeColorEnabled) parentColor = m_parent->m_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor = modulate(m_realColor, parentColor);
    if (m_cascadeColorEnabled) propagateColorToChildren();
}

void Node::propagateColorToChildren() {
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColorEnabled == enabled) return;
    m_cascadeColorEnabled = enabled;
    for (Node* child : m_children) child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::WHITE);
}

// --- life ------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that children added from their callbacks enter at once and
    // work scheduled on this node starts unpaused.
    m_running = true;
    resume();
    forEachChildSafely(m_children, [this](Node* child) {
        // A callback may have moved this child elsewhere, or addChild may already have entered it;
        // either way it must not enter here.
        if (child->m_parent == this && !child->m_running) child->onEnter();
    });
}

// Mirrors onEnter: the children exit first, while this node still counts as running.
void Node::onExit() {
    forEachChildSafely(m_children, [this](Node* child) {
        if (child->m_parent == this && child->m_running) child->onExit();
    });
    pause();
    m_running = false;
}

// Drops actions, timers and the update for the whole subtree, so nothing resumes if it is entered
// again. The update needs its own call because it is registered apart from the keyed timers.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    forEachChildSafely(m_children, [](Node* child) { child->cleanup(); });
}

void Node::pause() {
    // Affects this node alone; in onEnter and onExit the children pause and resume through their
    // own calls.
    if (m_usedActions) m_actionManager->pauseTarget(this);
    if (m_usedScheduler) m_scheduler->pauseTarget(this);
}

void Node::resume() {
    if (m_usedActions) m_actionManager->resumeTarget(this);
    if (m_usedScheduler) m_scheduler->resumeTarget(this);
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    m_usedActions = true;
    // Added paused when the node is not running, so an action given before the node is shown
    // starts from onEnter's resume.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (m_usedActions) m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (m_usedActions && action) m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (m_usedActions) m_actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (m_usedActions) m_actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return m_usedActions ? m_actionManager->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return m_usedActions ? m_actionManager->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- schedules -------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    m_usedScheduler = true;
    // The callback captures this node without retaining it; the destructor's unscheduling keeps it
    // from running on a dead node.
    m_scheduler->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    if (m_usedScheduler) m_scheduler->unscheduleUpdate(this);
}

void Node::schedule(ScheduleCallback callback, const std::string& key) {
    schedule(std::move(callback), 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    m_usedScheduler = true;
    m_scheduler->schedule(std::move(callback), this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, so a delay of 2 runs the callback once, after two
    // seconds.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (m_usedScheduler) m_scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (m_usedScheduler) m_scheduler->unscheduleAllTimersForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return m_usedScheduler && m_scheduler->isScheduled(key, this);
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const Transform& parentTransform, uint32_t parentFlags) {
    // Hides the children too, since they are reached only through this visit.
    if (!m_visible) return;
    const Transform transform = parentTransform * getNodeToParentTransform();
    // Leaves need no copying or sorting of children.
    if (m_children.empty()) {
        draw(renderer, transform, parentFlags);
        return;
    }
    // A sorted copy, so m_children keeps its insertion order.
    std::vector<Node*> sorted = getSortedChildren();
    size_t i = 0;
    // Children with negative z are drawn before this node and so lie behind it. With z -1, 0 and 2
    // the order is -1, the node itself, 0, 2.
    for (; i < sorted.size() && sorted[i]->m_localZOrder < 0; ++i)
        sorted[i]->visit(renderer, transform, parentFlags);
    draw(renderer, transform, parentFlags);
    for (; i < sorted.size(); ++i) sorted[i]->visit(renderer, transform, parentFlags);
}

// Fills in what drawable nodes have in common; the caller still sets the command's type and its
// own fields.
void Node::fillCommand(RenderCommand& command, const Transform& transform) const {
    command.node = this;
    command.globalZOrder = m_globalZOrder;
    command.transform = transform;
    command.size = m_contentSize;
    // The displayed values already contain the parents' share, unlike the ones that were set on
    // the node.
    command.color = m_displayedColor;
    command.opacity = m_displayedOpacity;
}

}  // namespace engine
