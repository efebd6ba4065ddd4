// The SDL window, its renderer and its events.
#include "engine/sdl/SdlGLView.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/sdl/TextureStore.h"

namespace engine::sdl {
namespace {

// The mouse stands in for a single finger, so every touch it causes carries this one id.
constexpr int kLeftButtonTouch = 0;

// Backspace doubles as the back key, but only when no edit box is active: handleEditingKey runs
// first and keeps it for the box.
EventKeyboard::KeyCode engineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return EventKeyboard::KeyCode::KEY_BACK;
        case SDLK_F1:
        case SDLK_MENU:
            return EventKeyboard::KeyCode::KEY_MENU;
        default:
            return EventKeyboard::KeyCode::KEY_NONE;
    }
}

}  // namespace

SdlGLView* SdlGLView::create(const std::string& title, const Rect& rect, float frameZoomFactor) {
    return createAutoreleased<SdlGLView>(title, rect, frameZoomFactor);
}

// After this call, views made through GLView's factory are SdlGLView objects, so install has to
// run before the view is created.
void SdlGLView::install() {
    GLView::setFactory([](const std::string& title, const Rect& rect, float zoom) -> GLView* {
        return SdlGLView::create(title, rect, zoom);
    });
}

// The steps build on each other: video, window, renderer, then the three helpers that draw through
// the renderer. A failure returns false with the earlier pieces still held, and the destructor
// releases just those that exist.
bool SdlGLView::init(const std::string& title, const Rect& rect, float frameZoomFactor) {
    initWithRect(title, rect, frameZoomFactor);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("desktop: no display to open a window on (%s)", SDL_GetError());
        return false;
    }
    m_videoStarted = true;
    // Leaving the window while the button is held must reach us as a leave, not be captured.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");

    const Size frame = getFrameSize();
    // A frame size below one pixel, such as 0.4, would be cut to 0, so at least one pixel is
    // requested.
    const int width = std::max(1, static_cast<int>(frame.width));
    const int height = std::max(1, static_cast<int>(frame.height));
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_SHOWN);
    if (!m_window) {
        log("desktop: the window cannot be opened (%s)", SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer) {
        log("desktop: no accelerated renderer (%s); drawing in software", SDL_GetError());
        // The software renderer is the second choice; init gives up only when this fails as well.
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        log("desktop: no renderer for the window (%s)", SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so it must be set before the store and the
    // text renderer make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    m_textures = std::make_unique<TextureStore>(m_renderer);
    m_text = std::make_unique<TextRenderer>(m_renderer);
    // The painter comes last because it is given the other two by reference. For the same reason
    // the destructor drops it first.
    m_painter = std::make_unique<FramePainter>(m_renderer, *m_textures, *m_text);
    return true;
}

SdlGLView::~SdlGLView() {
    // Textures belong to the renderer: free them first.
    m_painter.reset();
    m_text.reset();
    m_textures.reset();
    // The renderer goes before the window it draws into. The video subsystem is released only if
    // init started it, which keeps SDL's start and quit counts balanced.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// --- drawing -----------------------------------------------------------------------------------

void SdlGLView::paintLastFrame() {
    // This draws the renderer's current command list into the back buffer without showing it; the
    // callers decide when to present.
    m_painter->paint(Director::getInstance()->getRenderer()->drawOrder(), *this);
}

const std::vector<std::string>& SdlGLView::placeholdersDrawn() const {
    // A view whose init failed early has no painter, so it hands out a shared empty list, static
    // because the caller receives a reference.
    static const std::vector<std::string> none;
    return m_painter ? m_painter->placeholdersDrawn() : none;
}

void SdlGLView::swapBuffers() {
    paintLastFrame();
    SDL_RenderPresent(m_renderer);
}

bool SdlGLView::saveScreenshot(const std::string& path) {
    // SDL does not promise that the back buffer keeps its content after a present, so the frame is
    // painted again and read before it is presented.
    paintLastFrame();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("desktop: no memory for a screenshot (%s)", SDL_GetError());
        return false;
    }
    // The pixel format matches the surface's and the row length is the surface's own pitch, so the
    // rows land where the PNG writer expects them.
    bool saved = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                      surface->pitch) == 0;
    if (!saved) {
        log("desktop: the window cannot be read (%s)", SDL_GetError());
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        log("desktop: screenshot \"%s\" cannot be written (%s)", path.c_str(), IMG_GetError());
        saved = false;
    }
    SDL_FreeSurface(surface);
    // The surface is freed and the frame presented whether or not saving worked; the result only
    // tells if the file was written.
    SDL_RenderPresent(m_renderer);
    return saved;
}

void SdlGLView::end() {
    GLView::end();
    // The window is only hidden here. It and the renderer live until the destructor.
    if (m_window) SDL_HideWindow(m_window);
}

// --- events ------------------------------------------------------------------------------------

void SdlGLView::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void SdlGLView::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press without a release is ignored, so each touch begins once. m_mouseDown
            // is the whole state of the touch: after a cancel it is false, and motion and release
            // do nothing until the next press.
            if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                m_mouseDown = true;
                m_lastMouseX = float(event.button.x);
                m_lastMouseY = float(event.button.y);
                handleTouchBegin(kLeftButtonTouch, m_lastMouseX, m_lastMouseY);
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown) handleMouseMotion(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                handleTouchEnd(kLeftButtonTouch, float(event.button.x), float(event.button.y));
            }
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive as text events, apart from key events, and are dropped when
            // no box is being edited.
            if (EditBox* box = EditBox::getEditingBox()) box->insertText(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The edit box is asked before the repeat test, because it wants repeated Backspace
            // presses that the engine's own keys ignore.
            if (handleEditingKey(event)) break;
            if (event.key.repeat) break;
            const EventKeyboard::KeyCode key = engineKey(event.key.keysym.sym);
            if (key != EventKeyboard::KeyCode::KEY_NONE) handleKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

// True means the event is used up. Other keys pass on even during editing, so Escape still reaches
// the engine as the back key. The release is used up as well, or letting go of Backspace would
// arrive as a back key release with no press before it.
bool SdlGLView::handleEditingKey(const SDL_Event& event) {
    EditBox* box = EditBox::getEditingBox();
    if (!box) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool erase = key == SDLK_BACKSPACE;
    const bool finish = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (!erase && !finish) return false;
    // Held down, Backspace keeps erasing; both keys are the box's alone, on press and release.
    if (event.type == SDL_KEYDOWN) {
        if (erase) box->deleteBackward();
        // Repeats are ignored for Return, so holding it down finishes the box once.
        if (finish && !event.key.repeat) box->pressReturn();
    }
    return true;
}

void SdlGLView::handleMouseMotion(int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // Valid positions run from 0 to width - 1: in a window 800 wide, x = 799 is inside and x = 800
    // cancels the touch. The outside position is not stored, so the cancel reports the last point
    // inside.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        cancelMouseTouch();
        return;
    }
    m_lastMouseX = float(x);
    m_lastMouseY = float(y);
    handleTouchMove(kLeftButtonTouch, m_lastMouseX, m_lastMouseY);
}

void SdlGLView::cancelMouseTouch() {
    // Several events can ask for a cancel in a row, for example leaving the window and then losing
    // focus. Only the first one finds the button down and reports it.
    if (!m_mouseDown) return;
    m_mouseDown = false;
    handleTouchCancel(kLeftButtonTouch, m_lastMouseX, m_lastMouseY);
}

void SdlGLView::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            cancelMouseTouch();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The touch is ended before the application hears about the background, so no press is
            // left open while it is away.
            cancelMouseTouch();
            updateBackgroundState(true, m_focused);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            updateBackgroundState(false, m_focused);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelMouseTouch();
            // Each event changes only the half of the state it knows about and passes the other
            // half on unchanged.
            updateBackgroundState(m_minimized, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            updateBackgroundState(m_minimized, true);
            break;
        default:
            break;
    }
}

void SdlGLView::updateBackgroundState(bool minimized, bool focused) {
    // The answer is taken before and after the two fields change, and the application is told only
    // when it differs. If minimizing has already put the view in the background, a focus loss that
    // leaves it there sends no second notice.
    const bool wasInBackground = isInBackground();
    m_minimized = minimized;
    m_focused = focused;
    if (wasInBackground == isInBackground()) return;
    Application* application = Application::getInstance();
    // The new state is already stored at this point, so it stays correct even when there is no
    // application to tell.
    if (!application) return;
    if (isInBackground()) {
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

}  // namespace engine::sdl
