// A window onto a larger inner container that the player drags to scroll.
//
// The scroll view's own content size is the view: the rectangle that shows and that takes
// touches. The inner container is a child node, at least as large as the view on each axis,
// that holds what scrolls; the content offset is the container's position in the view, so
// (0, 0) shows the container's bottom-left corner and the offsets run from
// `minContainerOffset()` (view size - container size, the top-right end) to
// `maxContainerOffset()` (0, 0).
//
// Dragging: a touch that begins inside the visible view is claimed (not swallowed, so a parent
// layer's listener still hears it); once it has moved `DRAG_THRESHOLD` points from where it
// landed it drags the container along the view's direction; lifting stops the drag at once.
// With bounce off every offset is held inside the range; with bounce on a drag may pull past an
// edge and the view eases back when the finger lifts. A view whose own touch handling is off
// still scrolls by touches a parent hands to `onTouchBegan` ... `onTouchCancelled`.
//
// Every change of the offset, by a drag, a call or a step of an animated scroll, tells the
// delegate `scrollViewDidScroll`. What lies outside the view is clipped by a scissor command
// around the view's children.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // These views never zoom; the hook exists so that a delegate may declare its zoom handler.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    // Distance in points a touch travels before it counts as a drag rather than a tap.
    static constexpr float DRAG_THRESHOLD = 8.0f;
    // Length of an animated `setContentOffset` and of the ease back after an over-pull.
    static constexpr float ANIMATION_DURATION = 0.15f;

    ScrollView() = default;
    static ScrollView* create();
    // A view of the given size around `container` (a fresh empty node when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- view and container ------------------------------------------------------------------
    // The view is the scroll view's content size; the container never gets smaller than it.
    void setContentSize(const Size& size) override;
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }

    Node* getInnerContainer() const { return m_container; }
    // Children given to the scroll view go into the inner container, so that they scroll;
    // removing works on them there.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Resizes the container (to at least the view), keeping the view's top-left corner over
    // the same point of the content as far as the new range allows.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // --- offset ------------------------------------------------------------------------------
    // Moves the container at once or, animated, over ANIMATION_DURATION. With bounce off the
    // offset is clamped into the range first. A new offset or drag replaces a running
    // animation.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // The same over `duration` seconds (at once when it is 0 or less); `eased` slows the end.
    void setContentOffsetInDuration(const Vec2& offset, float duration, bool eased = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }
    Vec2 clampOffset(const Vec2& offset) const;
    bool isAnimatingOffset() const { return m_animation.active; }

    // Horizontal position as a percentage of the scrollable width: 0 the left end, 100 the
    // right end; values outside 0..100 are held to it.
    void jumpToPercentHorizontal(float percent);
    void scrollToPercentHorizontal(float percent, float duration, bool eased);

    // --- touches -----------------------------------------------------------------------------
    // Turns the view's own listener on or off; forwarded touches work either way.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchListener != nullptr; }
    bool isDragging() const { return m_trackedTouch >= 0 && m_touchMoved; }

    // The phases of one touch, from the view's listener or from a parent forwarding them.
    // Only one touch at a time is followed; the others are ignored.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // --- drawing -----------------------------------------------------------------------------
    void visit(Renderer* renderer, const Transform& parentTransform, uint32_t parentFlags) override;

protected:
    // Called after every change of the offset (and of the container's size), before the
    // delegate hears of it.
    virtual void contentOffsetDidChange() {}
    // Resizes the container to at least the view without moving it.
    void resizeInnerContainer(const Size& size);
    // Whether the touch is the one this view follows and has not yet moved far enough to drag.
    bool isTrackingTap(const Touch* touch) const { return isTracking(touch) && !m_touchMoved; }
    bool isTracking(const Touch* touch) const;
    // Whether a world point lies inside the view's rectangle.
    bool containsWorldPoint(const Vec2& worldPoint) const;

private:
    struct OffsetAnimation {
        bool active = false;
        bool eased = false;
        Vec2 from, to;
        float duration = 0;
        float elapsed = 0;
    };

    void applyOffset(const Vec2& offset);
    void stepAnimation(float dt);
    void stopAnimation();
    void endTouch();
    bool isVisibleWithAncestors() const;

    Node* m_container = nullptr;  // a child, retained as one
    ScrollViewDelegate* m_delegate = nullptr;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_bounceEnabled = false;
    bool m_clippingToBounds = true;

    int m_trackedTouch = -1;  // the id of the touch followed, -1 when none
    bool m_touchMoved = false;
    OffsetAnimation m_animation;
};

}  // namespace engine
