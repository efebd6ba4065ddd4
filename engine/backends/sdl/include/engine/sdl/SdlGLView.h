// The desktop's view: an SDL window with a renderer, drawing each frame's command stream and
// turning window events into the engine's input and application events.
//
// The window is the frame: `createWithRect` opens one of the rectangle's size times the zoom
// factor, and the design resolution maps onto it like any frame. The left mouse button is touch
// 0 (pressed: began, dragged: moved, released: ended; leaving the window while pressed cancels
// it). Escape and Backspace are the back key, F1 the menu key. While an edit box is being edited,
// typed text (SDL text input events, whole UTF-8 characters) goes to its `insertText`, Backspace
// erases its last character instead of being the back key, and Return is its return key. Minimising or losing
// focus sends the application to the background once; restoring and regaining focus brings it back once.
// Closing the window ends the director, which closes the view at its next frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GLView.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

class FramePainter;
class TextRenderer;
class TextureStore;

class SdlGLView : public GLView {
public:
    // Null (logged) when no window can be opened.
    static SdlGLView* create(const std::string& title, const Rect& rect, float frameZoomFactor = 1.0f);
    // Makes `GLView::createWithRect` open SDL windows.
    static void install();

    SdlGLView() = default;
    ~SdlGLView() override;
    bool init(const std::string& title, const Rect& rect, float frameZoomFactor);

    // Draws the director's last frame and shows it.
    void swapBuffers() override;
    // Handles every window event that arrived, in order, through `handleEvent`.
    void pollEvents() override;
    void handleEvent(const SDL_Event& event);
    void end() override;

    // Draws the director's last frame and writes what the window shows to a PNG file.
    bool saveScreenshot(const std::string& path);

    // The textures the last drawn frame showed as placeholders (see FramePainter).
    const std::vector<std::string>& placeholdersDrawn() const;

    bool isInBackground() const { return m_minimized || !m_focused; }
    SDL_Window* getWindow() const { return m_window; }

private:
    void handleWindowEvent(const SDL_Event& event);
    // Backspace and Return for the edit box being edited; false when the key is not its.
    bool handleEditingKey(const SDL_Event& event);
    void handleMouseMotion(int x, int y);
    void cancelMouseTouch();
    // Tells the application when the window's background state changes.
    void updateBackgroundState(bool minimized, bool focused);
    void paintLastFrame();

    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<TextureStore> m_textures;
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<FramePainter> m_painter;

    bool m_mouseDown = false;
    float m_lastMouseX = 0;
    float m_lastMouseY = 0;
    bool m_minimized = false;
    bool m_focused = true;
};

}  // namespace engine::sdl
