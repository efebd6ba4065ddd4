// Scrolling: the container's position is the offset; drags and animations move it and tell the
// subclass and the delegate.
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace engine {
namespace {

// Moves a container node inside a fixed view and treats the container's position as the scroll
// offset. Jumps, drags and animation steps all end in applyOffset, which sets the position, then
// informs the subclass through contentOffsetDidChange and then the delegate. resizeInnerContainer
// keeps the content at least as large as the view, which the clamping relies on. With bouncing on,
// a drag may leave the allowed range, and endTouch then animates back into it. A new touch or a
// newly set offset stops a running animation first.
const char* const kAnimationKey = "ScrollView.offsetAnimation";
const Size kDefaultViewSize{200, 200};

Size atLeast(const Size& size, const Size& minimum) {
    return {std::max(size.width, minimum.width), std::max(size.height, minimum.height)};
}

float clampPercent(float percent) {
    return std::min(100.0f, std::max(0.0f, percent));
}

}  // namespace

ScrollView* ScrollView::create() {
    return create(kDefaultViewSize);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ScrollView* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize(kDefaultViewSize);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    m_container = container ? container : Node::create();
    if (!m_container) return false;
    // The offset arithmetic takes the position to be the container's bottom-left corner, so a
    // container supplied by the caller has its anchor settings overridden here.
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_container->setPosition(Vec2::ZERO);
    Layer::addChild(m_container);
    // Comes after the container is attached, because setting the size also grows the container to
    // the view and clamps its offset.
    setContentSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- view and container ----------------------------------------------------------------------

void ScrollView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (!m_container) return;
    // Passing the present size applies the minimum again: content of 200 x 500 in a view widened
    // to 300 becomes 300 x 500. Content larger than the view is left as it is.
    resizeInnerContainer(m_container->getContentSize());
    applyOffset(clampOffset(getContentOffset()));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The distance of the view's top from the content's top survives the resize.
    const float fromTop = getInnerContainerSize().height + getContentOffset().y;
    resizeInnerContainer(size);
    // The size is read back because the resize may have raised it to the view's. With height 300
    // and offset -50, fromTop is 250; at height 400 the offset becomes -150, and the content's top
    // edge is still at 250 in the view.
    Vec2 offset(getContentOffset().x, fromTop - getInnerContainerSize().height);
    applyOffset(clampOffset(offset));
}

void ScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    // Children go into the container so that they scroll with it. Only the container itself, or a
    // child added before there is one, is attached to the layer directly.
    if (!m_container || child == m_container) {
        Layer::addChild(child, localZOrder);
    } else {
        m_container->addChild(child, localZOrder);
    }
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!m_container || child == m_container) {
        Layer::addChild(child, localZOrder, tag);
    } else {
        m_container->addChild(child, localZOrder, tag);
    }
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!m_container || child == m_container) {
        Layer::addChild(child, localZOrder, name);
    } else {
        m_container->addChild(child, localZOrder, name);
    }
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The child's actual parent decides, so the container itself and nodes attached directly to
    // the layer are still removed from the layer.
    if (m_container && child && child->getParent() == m_container) {
        m_container->removeChild(child, cleanup);
    } else {
        Layer::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Only the content is cleared. The container stays attached, since m_container and the offset
    // depend on it.
    if (m_container) m_container->removeAllChildrenWithCleanup(cleanup);
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_container->getContentSize();
}

void ScrollView::resizeInnerContainer(const Size& size) {
    m_container->setContentSize(atLeast(size, getViewSize()));
}

// --- offset ----------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& inner = getInnerContainerSize();
    // A view 200 wide over content 500 wide gives -300, the offset at which the content's right
    // edge meets the view's. The container's minimum size keeps both values at or below zero.
    return {view.width - inner.width, view.height - inner.height};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::min(high.x, std::max(low.x, offset.x)), std::min(high.y, std::max(low.y, offset.y))};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    // Without this, the next step of a running animation would overwrite the offset set here.
    stopAnimation();
    applyOffset(m_bounceEnabled ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration, bool eased) {
    stopAnimation();
    const Vec2 target = m_bounceEnabled ? offset : clampOffset(offset);
    // Written as a negation so that NaN is applied at once as well. Past this point the duration
    // is positive, and stepAnimation can divide by it.
    if (!(duration > 0)) {
        applyOffset(target);
        return;
    }
    m_animation = {true, eased, getContentOffset(), target, duration, 0};
    schedule([this](float dt) { stepAnimation(dt); }, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
    m_animation.elapsed += dt;
    float t = std::min(1.0f, m_animation.elapsed / m_animation.duration);
    // Eases out, fast at first and slow at the end: half the time gives 1 - 0.5 * 0.5 = 0.75 of
    // the way.
    if (m_animation.eased) t = 1 - (1 - t) * (1 - t);
    // The last step takes the target itself, so rounding in the interpolation cannot leave the
    // view slightly off.
    const Vec2 offset = m_animation.elapsed >= m_animation.duration
                            ? m_animation.to
                            : m_animation.from + (m_animation.to - m_animation.from) * t;
    // Stopping comes before applying, so an animation that the subclass or delegate starts in
    // response to the final offset is not cancelled by this one's end.
    if (m_animation.elapsed >= m_animation.duration) stopAnimation();
    applyOffset(offset);
}

void ScrollView::stopAnimation() {
    if (!m_animation.active) return;
    m_animation.active = false;
    unschedule(kAnimationKey);
}

void ScrollView::applyOffset(const Vec2& offset) {
    m_container->setPosition(offset);
    contentOffsetDidChange();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // With a lowest offset of -300, 50 percent gives -150. Percentages outside 0 to 100 are
    // clamped to the nearer end.
    const float x = minContainerOffset().x * clampPercent(percent) / 100;
    setContentOffset(Vec2(x, getContentOffset().y));
}

void ScrollView::scrollToPercentHorizontal(float percent, float duration, bool eased) {
    const float x = minContainerOffset().x * clampPercent(percent) / 100;
    setContentOffsetInDuration(Vec2(x, getContentOffset().y), duration, eased);
}

// --- touches ---------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (m_touchListener) dispatcher->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
        // With the listener gone no end event will come for a touch in progress, so tracking is
        // reset here and an overscrolled view is brought back.
        endTouch();
        return;
    }
    // Enabling twice must not register a second listener, which would handle each touch twice.
    if (m_touchListener) return;
    m_touchListener = EventListenerTouchOneByOne::create();
    m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

bool ScrollView::isTracking(const Touch* touch) const {
    return touch && m_trackedTouch >= 0 && touch->getId() == m_trackedTouch;
}

bool ScrollView::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getViewSize()).containsPoint(local);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // One finger scrolls at a time: while a touch is tracked, further ones are refused and their
    // later events do not come here.
    if (!touch || m_trackedTouch >= 0 || !isVisibleWithAncestors()) return false;
    if (!containsWorldPoint(touch->getLocation())) return false;
    m_trackedTouch = touch->getId();
    m_touchMoved = false;
    stopAnimation();  // a finger on the view holds it where it is
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!isTracking(touch)) return;
    if (!m_touchMoved) {
        const Vec2 travelled =
            convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getStartLocation());
        // Small movements do not scroll. Once the threshold is crossed the touch stays a drag,
        // even if the finger returns to its start.
        if (travelled.length() < DRAG_THRESHOLD) return;
        m_touchMoved = true;
    }
    // Both points are converted into the view's space and not the container's, because the
    // container moves with the drag and would distort the difference.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (m_direction == Direction::HORIZONTAL) delta.y = 0;
    if (m_direction == Direction::VERTICAL) delta.x = 0;
    const Vec2 offset = getContentOffset() + delta;
    applyOffset(m_bounceEnabled ? offset : clampOffset(offset));
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (!isTracking(touch)) return;
    endTouch();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (!isTracking(touch)) return;
    endTouch();
}

void ScrollView::endTouch() {
    m_trackedTouch = -1;
    m_touchMoved = false;
    const Vec2 offset = getContentOffset();
    const Vec2 inRange = clampOffset(offset);
    // With a range of -300 to 0, an offset of 40 eases back to 0. Within the range nothing is
    // started, and the view rests where the finger left it.
    if (m_container && inRange != offset) {
        setContentOffsetInDuration(inRange, ANIMATION_DURATION, true);
    }
}

// --- drawing ---------------------------------------------------------------------------------

void ScrollView::visit(Renderer* renderer, const Transform& parentTransform, uint32_t parentFlags) {
    if (!isVisible() || !m_clippingToBounds) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const Transform world = parentTransform * getNodeToParentTransform();
    // The clip rectangle needs the view's own transform, while Layer::visit is given the parent's
    // because it applies the node's transform itself. Push and pop use the same global z order so
    // that they enclose the content drawn at that order.
    renderer->pushScissor(world.applyToRect(Rect(Vec2::ZERO, getViewSize())), getGlobalZOrder());
    Layer::visit(renderer, parentTransform, parentFlags);
    renderer->popScissor(getGlobalZOrder());
}

}  // namespace engine
