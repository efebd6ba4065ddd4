// The view the game is drawn into: the frame (the window or screen, in pixels), the design
// resolution the game works in (points), the scissor state, and the queue of raw input.
//
// With the no-border policy the design area is scaled by the larger of frame / design on each
// axis, centred, and cropped where it overflows: the visible size is frame / scale and the
// visible origin is where the crop starts in design points. The scissor rectangle is kept in
// design points; `getScissorRectInPixels` gives it in frame pixels (y up from the frame's bottom),
// so callers never compare the two units.
//
// Backends feed input in frame pixels, y down from the top-left, from whatever thread they run
// on; the director dispatches it in step 1 of the next frame, in arrival order. The game creates
// a view through `createWithRect`, which asks the backend that was installed.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch;

enum class ResolutionPolicy { NO_BORDER };

// Bits per channel of the drawing surface, set before the view is created.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class GLView : public Ref {
public:
    // Makes the backend's view; null when no backend is installed.
    static GLView* createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor = 1.0f);
    using Factory = std::function<GLView*(const std::string& title, const Rect& rect, float frameZoomFactor)>;
    static void setFactory(Factory factory);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    ~GLView() override;

    // --- sizes -------------------------------------------------------------------------------
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    float getFrameZoomFactor() const { return m_frameZoomFactor; }
    const std::string& getViewName() const { return m_viewName; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size, or the frame size while no design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies in the frame, in pixels (it can start off-frame).
    const Rect& getViewPortRect() const { return m_viewPort; }

    // --- scissor -----------------------------------------------------------------------------
    void setScissorEnabled(bool enabled) { m_scissorEnabled = enabled; }
    bool isScissorEnabled() const { return m_scissorEnabled; }
    void setScissorInPoints(float x, float y, float width, float height);
    // Design points.
    const Rect& getScissorRect() const { return m_scissorRect; }
    Rect getScissorRectInPixels() const;

    // --- coordinates -------------------------------------------------------------------------
    // Frame pixels (y down) to view points (y down) and to world points (y up), and back.
    Vec2 frameToView(const Vec2& pixel) const;
    Vec2 viewToWorld(const Vec2& viewPoint) const;
    Vec2 worldToFrame(const Vec2& worldPoint) const;

    // --- input (any thread) ------------------------------------------------------------------
    void handleTouchBegin(int id, float pixelX, float pixelY);
    void handleTouchMove(int id, float pixelX, float pixelY);
    void handleTouchEnd(int id, float pixelX, float pixelY);
    void handleTouchCancel(int id, float pixelX, float pixelY);
    void handleKey(EventKeyboard::KeyCode code, bool pressed);
    // Called by the director in step 1: dispatches everything that arrived, in order.
    void dispatchPendingInput();
    size_t getActiveTouchCount() const { return m_activeTouches.size(); }

    // --- backend hooks -----------------------------------------------------------------------
    virtual bool isOpenGLReady() const { return true; }
    // Presents the frame the director has just drawn.
    virtual void swapBuffers() {}
    // Collects window events (the desktop's event loop); headless has none.
    virtual void pollEvents() {}
    // Closes the window; `windowShouldClose` tells the main loop to stop.
    virtual void end() { m_shouldClose = true; }
    bool windowShouldClose() const { return m_shouldClose; }

protected:
    GLView() = default;
    bool initWithRect(const std::string& title, const Rect& rect, float frameZoomFactor);

private:
    struct InputEvent {
        enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, Key };
        Kind kind = Kind::TouchBegin;
        int id = 0;
        Vec2 pixel;
        EventKeyboard::KeyCode key{};
        bool pressed = false;
    };

    void queue(const InputEvent& event);
    void updateDesignScale();
    void dispatchTouch(const InputEvent& event);

    std::string m_viewName;
    Size m_frameSize;
    float m_frameZoomFactor = 1;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::NO_BORDER;
    float m_scaleX = 1;
    float m_scaleY = 1;
    Rect m_viewPort;

    bool m_scissorEnabled = false;
    Rect m_scissorRect;

    bool m_shouldClose = false;

    std::mutex m_inputMutex;
    std::vector<InputEvent> m_pendingInput;
    std::map<int, Touch*> m_activeTouches;
};

}  // namespace engine
