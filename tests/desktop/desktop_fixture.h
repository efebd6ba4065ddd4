// Shared pieces of the desktop tests: a real SDL window per test (skipped without a display),
// nodes that issue exactly the draw command under test, and reading a screenshot back.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "FreshWorld.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlGLView.h"

namespace desktop_test {

inline bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

#define SKIP_WITHOUT_DISPLAY()       \
    if (!desktop_test::hasDisplay()) \
    GTEST_SKIP() << "DISPLAY is not set: the desktop tests need an X display (scripts/test starts Xvfb)"

// A node that draws one command built by the test; the node fills in what every node shares.
class CommandNode : public engine::Node {
public:
    static CommandNode* create(engine::RenderCommand command) {
        return engine::createAutoreleased<CommandNode>(std::move(command));
    }
    bool init(engine::RenderCommand command) {
        m_command = std::move(command);
        return Node::init();
    }
    void draw(engine::Renderer* renderer, const engine::Transform& transform, uint32_t) override {
        engine::RenderCommand command = m_command;
        fillCommand(command, transform);
        command.blend = m_command.blend;
        renderer->addCommand(std::move(command));
    }

private:
    engine::RenderCommand m_command;
};

// A decoded screenshot, read pixel by pixel in window coordinates (y down).
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(m_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool valid() const { return m_surface != nullptr; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    SDL_Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), 255};
    }
    // How many pixels of the rectangle are close to the colour.
    int countNear(const SDL_Rect& r, SDL_Color c, int tolerance = 24) const {
        int count = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (near(at(x, y), c, tolerance)) ++count;
        return count;
    }
    static bool near(SDL_Color a, SDL_Color b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

inline std::string describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A window of the given size with a design resolution, and a fresh running scene.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        test_support::freshWorld();
        char pattern[] = "/tmp/desktop_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        test_support::freshWorld();
        if (view) view->release();
        view = nullptr;
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Opens the window and runs an empty scene in it.
    void open(float width, float height, float designWidth, float designHeight) {
        view = engine::sdl::SdlGLView::create("desktop test", {0, 0, width, height});
        ASSERT_NE(view, nullptr);
        view->retain();
        view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::NO_BORDER);
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }

    void frame() {
        view->pollEvents();
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    // Runs a frame and reads back what the window shows.
    std::unique_ptr<Picture> shoot() {
        frame();
        const std::string path = dir + "/shot.png";
        EXPECT_TRUE(view->saveScreenshot(path));
        auto picture = std::make_unique<Picture>(path);
        EXPECT_TRUE(picture->valid());
        return picture;
    }

    std::string dir;
    engine::sdl::SdlGLView* view = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace desktop_test
