// Running an application in the window: the screenshot option shows the scene where it was put,
// frames are paced by the wall clock, closing ends the run cleanly, and bad starts say why.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/sdl/Desktop.h"

namespace {

using desktop_test::describe;
using desktop_test::Picture;

// An application whose launch opens a 480x320 window over a 960x640 design and runs the scene
// the test builds.
class SceneApplication : public engine::Application {
public:
    explicit SceneApplication(std::function<void(engine::Scene*)> build) : m_build(std::move(build)) {}

    bool applicationDidFinishLaunching() override {
        engine::GLView* view = engine::GLView::createWithRect("run test", {0, 0, 480, 320}, 1.0f);
        if (!view) return false;
        view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NO_BORDER);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0 / 30);
        engine::Scene* scene = engine::Scene::create();
        if (m_build) m_build(scene);
        director->runWithScene(scene);
        return launchResult;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    bool launchResult = true;

private:
    std::function<void(engine::Scene*)> m_build;
};

// Sums the dt of every frame it is updated in.
class FrameTimer : public engine::Node {
public:
    static FrameTimer* create() { return engine::createAutoreleased<FrameTimer>(); }
    bool init() override {
        scheduleUpdate();
        return Node::init();
    }
    void update(float dt) override { deltas.push_back(dt); }
    std::vector<float> deltas;
};

int run(engine::Application& application, std::vector<std::string> args) {
    args.insert(args.begin(), "game");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return engine::sdl::runApplication(application, int(argv.size()), argv.data());
}

class DesktopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::freshWorld();
        char pattern[] = "/tmp/desktop_run_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        test_support::freshWorld();
        std::filesystem::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
    }
    std::string dir;
};

// A PNG whose header says 200x200 and whose pixels are missing: the engine knows its size from
// the header, the window cannot decode it.
std::string writeUndecodablePng(const std::string& dir) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string whole = dir + "/whole.png";
    IMG_SavePNG(image, whole.c_str());
    SDL_FreeSurface(image);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = dir + "/missing_bird.png";
    std::ofstream(path, std::ios::binary) << bytes.substr(0, 33) << "no pixels here";
    return path;
}

TEST_F(DesktopRunTest, ScreenshotShowsTheLayerThePlaceholderAndTheLabelWhereTheyWerePut) {
    SKIP_WITHOUT_DISPLAY();
    const std::string art = writeUndecodablePng(dir);
    SceneApplication application([&](engine::Scene* scene) {
        // Design points; the window is half as large.
        scene->addChild(engine::LayerColor::create({0, 0, 200, 255}, 400, 640));  // left strip
        engine::Sprite* bird = engine::Sprite::create(art);
        ASSERT_NE(bird, nullptr);
        bird->setPosition({700, 400});  // centred there: design x 600..800, y 300..500
        scene->addChild(bird);
        engine::Label* label = engine::Label::createWithTTF("SCORE", "fonts/none.ttf", 48);
        ASSERT_NE(label, nullptr);
        label->setPosition({700, 100});
        label->setColor(engine::Color3B::YELLOW);
        scene->addChild(label);
    });
    const std::string shot = dir + "/shot.png";
    ASSERT_EQ(run(application, {"--frames", "3", "--screenshot", shot}), 0);

    Picture picture(shot);
    ASSERT_TRUE(picture.valid());
    ASSERT_EQ(picture.width(), 480);
    ASSERT_EQ(picture.height(), 320);
    const SDL_Color blue{0, 0, 200, 255};
    const SDL_Color black{0, 0, 0, 255};
    // The layer: window x 0..200, the whole height.
    EXPECT_EQ(picture.countNear({5, 5, 190, 310}, blue), 190 * 310);
    EXPECT_EQ(picture.countNear({205, 5, 90, 310}, blue), 0);
    // The placeholder: window x 300..400, y 70..170, framed in magenta.
    EXPECT_TRUE(Picture::near(picture.at(301, 75), {255, 0, 255, 255})) << describe(picture.at(301, 75));
    EXPECT_TRUE(Picture::near(picture.at(310, 80), {70, 70, 90, 255}, 30)) << describe(picture.at(310, 80));
    EXPECT_TRUE(Picture::near(picture.at(350, 60), black));
    EXPECT_TRUE(Picture::near(picture.at(350, 180), black));
    // The label, centred on design (700, 100): window (350, 270); yellow around there only.
    const SDL_Color yellow{255, 255, 0, 255};
    EXPECT_GT(picture.countNear({290, 255, 120, 30}, yellow, 60), 40);
    EXPECT_EQ(picture.countNear({200, 180, 280, 60}, yellow, 60), 0);
    EXPECT_EQ(picture.countNear({200, 0, 280, 180}, yellow, 60), 0);
}

TEST_F(DesktopRunTest, FramesFollowTheWallClockAtTheAnimationInterval) {
    SKIP_WITHOUT_DISPLAY();
    FrameTimer* timer = nullptr;
    SceneApplication application([&](engine::Scene* scene) {
        timer = FrameTimer::create();
        timer->retain();
        scene->addChild(timer);
    });
    engine::Clock::getInstance()->useVirtualTime(0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run(application, {"--frames", "7"}), 0);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_FALSE(engine::Clock::getInstance()->isVirtual());
    ASSERT_GE(timer->deltas.size(), 5u);
    double total = 0;
    for (size_t i = 1; i < timer->deltas.size(); ++i) {
        // Paced, never early: each frame waits out the interval (a little slack for rounding).
        EXPECT_GE(timer->deltas[i], 1.0f / 30 - 0.003f) << "frame " << i;
        total += timer->deltas[i];
    }
    // The deltas are the time that really passed.
    EXPECT_LE(total, elapsed);
    timer->release();
}

TEST_F(DesktopRunTest, ClosingTheWindowEndsTheRunCleanly) {
    SKIP_WITHOUT_DISPLAY();
    SceneApplication application([](engine::Scene*) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(application, {"--frames", "100000"}), 0);
    // Far sooner than the frame budget: the close ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(DesktopRunTest, AFailedLaunchIsAFailedRun) {
    SKIP_WITHOUT_DISPLAY();
    SceneApplication application(nullptr);
    application.launchResult = false;
    EXPECT_EQ(run(application, {"--frames", "1"}), 1);
}

// Without a display the run says so; with one (held open by this test process) the check runs in
// a child process of this test program without DISPLAY, where it then takes the first branch.
TEST_F(DesktopRunTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    if (desktop_test::hasDisplay()) {
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER /proc/" + std::to_string(getpid()) +
            "/exe --gtest_filter=DesktopRunTest.WithoutADisplayItSaysSoInOneLineAndFails "
            ">/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "the check failed without a display";
        return;
    }
    SceneApplication application([](engine::Scene*) { ADD_FAILURE() << "launched without a display"; });
    ::testing::internal::CaptureStderr();
    const int status = run(application, {"--frames", "1"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("No display"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

struct OptionsCase {
    std::vector<std::string> args;
    bool valid;
    int frames;
    std::string screenshot;
};

TEST(RunOptions, ReadsFramesAndScreenshotAndRefusesTheRest) {
    const std::vector<OptionsCase> cases = {
        {{}, true, 0, ""},
        {{"--frames", "5"}, true, 5, ""},
        {{"--screenshot", "a.png", "--frames", "2"}, true, 2, "a.png"},
        {{"--screenshot", "a.png"}, false, 0, ""},  // no frame to take it at
        {{"--frames"}, false, 0, ""},
        {{"--frames", "0"}, false, 0, ""},
        {{"--frames", "-3"}, false, 0, ""},
        {{"--frames", "3x"}, false, 0, ""},
        {{"--frames", "99999999999999999999"}, false, 0, ""},
        {{"--screenshot", "", "--frames", "1"}, false, 0, ""},
        {{"--fullscreen"}, false, 0, ""},
    };
    for (const OptionsCase& c : cases) {
        std::vector<const char*> argv{"game"};
        std::string joined;
        for (const std::string& arg : c.args) {
            argv.push_back(arg.c_str());
            joined += arg + " ";
        }
        engine::sdl::RunOptions options;
        std::string error;
        const bool valid = engine::sdl::RunOptions::parse(int(argv.size()), argv.data(), options, error);
        EXPECT_EQ(valid, c.valid) << joined;
        if (!valid) {
            EXPECT_FALSE(error.empty()) << joined;
            continue;
        }
        EXPECT_EQ(options.frames, c.frames) << joined;
        EXPECT_EQ(options.screenshotPath, c.screenshot) << joined;
    }
}

TEST_F(DesktopRunTest, BadOptionsFailBeforeAnyWindowOpens) {
    SceneApplication application([](engine::Scene*) { ADD_FAILURE() << "launched despite bad options"; });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(application, {"--frames", "none"}), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("usage"), std::string::npos);
}

}  // namespace
