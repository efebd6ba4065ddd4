// The view: frame and design sizes, the mapping between them, scissoring and the raw input queue.
#include "engine/GLView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {
namespace {

// Maps between frame pixels, view points and world points, and carries input from the platform to
// the event dispatcher. Any change of frame or design size recomputes one scale and a centred
// viewport, which the conversions, visible area and scissor all use. Input handlers merely queue
// raw pixels under a lock; dispatchPendingInput later takes the queue, converts the positions and
// sends the events. Live touches are kept by id from begin to end. A backend factory must be
// installed before createWithRect can make a view.
GLView::Factory& factory() {
    static GLView::Factory current;
    return current;
}

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

GLView* GLView::createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor) {
    if (!factory()) {
        log("GLView::createWithRect: no backend installed");
        return nullptr;
    }
    return factory()(title, rect, frameZoomFactor);
}

void GLView::setFactory(Factory next) {
    factory() = std::move(next);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs();
}

GLView::~GLView() {
    // Touches still down when the view goes away hold a reference that was never given back by an
    // end or cancel.
    for (auto& entry : m_activeTouches) entry.second->release();
}

bool GLView::initWithRect(const std::string& title, const Rect& rect, float frameZoomFactor) {
    m_viewName = title;
    // A zoom of zero or less becomes 1, as it multiplies the frame size: 480x320 at zoom 2 gives a
    // 960x640 frame.
    m_frameZoomFactor = frameZoomFactor > 0 ? frameZoomFactor : 1;
    setFrameSize(rect.size.width * m_frameZoomFactor, rect.size.height * m_frameZoomFactor);
    return true;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = {width, height};
    updateDesignScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("GLView::setDesignResolutionSize: %gx%g is not a size; ignored", width, height);
        return;
    }
    m_designSize = {width, height};
    m_policy = policy;
    updateDesignScale();
}

// Until a design size is set, the frame size stands in for it, which makes the scale 1 and the
// viewport the whole frame.
Size GLView::getDesignResolutionSize() const {
    return m_designSize.width > 0 ? m_designSize : m_frameSize;
}

void GLView::updateDesignScale() {
    const Size design = getDesignResolutionSize();
    // With no usable size the earlier scale and viewport are kept, which avoids dividing by zero
    // below.
    if (design.width <= 0 || design.height <= 0) return;
    // No border: one scale for both axes, large enough that the design area covers the frame.
    const float scale = std::max(m_frameSize.width / design.width, m_frameSize.height / design.height);
    m_scaleX = m_scaleY = scale;
    const float width = design.width * m_scaleX;
    const float height = design.height * m_scaleY;
    // The side that overflows gets a negative origin, so it is cropped equally at both ends. A
    // 1920x1080 frame with a 960x640 design has scale max(2, 1.6875) = 2 and a 1920x1280 viewport
    // at (0, -100).
    m_viewPort = {(m_frameSize.width - width) / 2, (m_frameSize.height - height) / 2, width, height};
}

// The part of the design area that the frame really shows. For a 1920x1080 frame and a 960x640
// design at scale 2 it is 960x540, and getVisibleOrigin gives (0, 50).
Size GLView::getVisibleSize() const {
    const Size design = getDesignResolutionSize();
    return {std::min(design.width, m_frameSize.width / m_scaleX),
            std::min(design.height, m_frameSize.height / m_scaleY)};
}

Vec2 GLView::getVisibleOrigin() const {
    const Size design = getDesignResolutionSize();
    const Size visible = getVisibleSize();
    return {(design.width - visible.width) / 2, (design.height - visible.height) / 2};
}

void GLView::setScissorInPoints(float x, float y, float width, float height) {
    m_scissorRect = {x, y, width, height};
}

Rect GLView::getScissorRectInPixels() const {
    return {m_scissorRect.origin.x * m_scaleX + m_viewPort.origin.x,
            m_scissorRect.origin.y * m_scaleY + m_viewPort.origin.y, m_scissorRect.size.width * m_scaleX,
            m_scissorRect.size.height * m_scaleY};
}

// Undoes the viewport offset before the scale. With scale 2 and a viewport at (0, -100), pixel (0,
// 0) becomes view point (0, 50).
Vec2 GLView::frameToView(const Vec2& pixel) const {
    return {(pixel.x - m_viewPort.origin.x) / m_scaleX, (pixel.y - m_viewPort.origin.y) / m_scaleY};
}

// View y runs down from the top and world y runs up from the bottom, so y is flipped within the
// design height: 50 of 640 becomes 590.
Vec2 GLView::viewToWorld(const Vec2& viewPoint) const {
    return {viewPoint.x, getDesignResolutionSize().height - viewPoint.y};
}

// The inverse of frameToView followed by viewToWorld: the flip comes first, then scale and offset.
Vec2 GLView::worldToFrame(const Vec2& worldPoint) const {
    const float viewY = getDesignResolutionSize().height - worldPoint.y;
    return {worldPoint.x * m_scaleX + m_viewPort.origin.x, viewY * m_scaleY + m_viewPort.origin.y};
}

// --- input -----------------------------------------------------------------------------------

void GLView::queue(const InputEvent& event) {
    std::lock_guard<std::mutex> lock(m_inputMutex);
    m_pendingInput.push_back(event);
}

void GLView::handleTouchBegin(int id, float x, float y) {
    queue({InputEvent::Kind::TouchBegin, id, {x, y}, EventKeyboard::KeyCode::KEY_NONE, false});
}
void GLView::handleTouchMove(int id, float x, float y) {
    queue({InputEvent::Kind::TouchMove, id, {x, y}, EventKeyboard::KeyCode::KEY_NONE, false});
}
void GLView::handleTouchEnd(int id, float x, float y) {
    queue({InputEvent::Kind::TouchEnd, id, {x, y}, EventKeyboard::KeyCode::KEY_NONE, false});
}
void GLView::handleTouchCancel(int id, float x, float y) {
    queue({InputEvent::Kind::TouchCancel, id, {x, y}, EventKeyboard::KeyCode::KEY_NONE, false});
}
void GLView::handleKey(EventKeyboard::KeyCode code, bool pressed) {
    queue({InputEvent::Kind::Key, 0, {}, code, pressed});
}

void GLView::dispatchPendingInput() {
    std::vector<InputEvent> batch;
    {
        std::lock_guard<std::mutex> lock(m_inputMutex);
        // Swapping the queue out keeps the lock short and frees it before any handler runs. A
        // handler that queues input would otherwise block on the same mutex; what it adds waits
        // for the next call.
        batch.swap(m_pendingInput);
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const InputEvent& event : batch) {
        if (event.kind == InputEvent::Kind::Key) {
            EventKeyboard key(event.key, event.pressed);
            dispatcher->dispatchKeyboardEvent(key);
        } else {
            dispatchTouch(event);
        }
    }
}

void GLView::dispatchTouch(const InputEvent& event) {
    // Positions are converted here and not when queued, so they follow the scale and viewport in
    // force at dispatch.
    const Vec2 view = frameToView(event.pixel);
    const Vec2 world = viewToWorld(view);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto active = m_activeTouches.find(event.id);

    if (event.kind == InputEvent::Kind::TouchBegin) {
        // A finger cannot land twice: a second begin for a live id is dropped.
        if (active != m_activeTouches.end()) return;
        auto* touch = new Touch();
        touch->setTouchInfo(event.id, view, world);
        // The map keeps the reference that came with the new touch; the end, the cancel or the
        // view's destructor releases it.
        m_activeTouches[event.id] = touch;
        dispatcher->dispatchTouchEvent(EventTouch::EventCode::BEGAN, touch);
        return;
    }
    // Moves and ends of a finger that never landed are dropped.
    if (active == m_activeTouches.end()) return;
    Touch* touch = active->second;
    touch->setTouchInfo(event.id, view, world);
    if (event.kind == InputEvent::Kind::TouchMove) {
        dispatcher->dispatchTouchEvent(EventTouch::EventCode::MOVED, touch);
        return;
    }
    // The id is freed before the handlers run, but the touch is released after dispatch, so the
    // pointer stays valid throughout the call.
    m_activeTouches.erase(active);
    dispatcher->dispatchTouchEvent(event.kind == InputEvent::Kind::TouchEnd
                                       ? EventTouch::EventCode::ENDED
                                       : EventTouch::EventCode::CANCELLED,
                                   touch);
    touch->release();
}

}  // namespace engine
