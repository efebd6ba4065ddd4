// The screen tour (ScreenTour.h) in a real window, in Chinese and in English: a screenshot of
// every screen it visits and of every screen the scripted player passes on the way, the battles
// of later levels included, kept under the build's screenshots folder for a person to look at
// ("tour_<language>_<screen>.png", a battle's with its level). Each shows no placeholder and more
// than one flat colour.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "ScreenNames.h"
#include "ScreenTour.h"
#include "ScriptedPlayer.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "desktop_fixture.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "host/RecordingHost.h"
#include "menus/HomeScene.h"
#include "screen_check.h"
#include "tools/GameImport.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr long kSeed = 20240601;

std::string fileNameOf(const std::string& screen) {
    std::string name;
    for (char c : screen) name += c == ' ' ? '_' : c;
    return name;
}

class TourScreenshots : public desktop_test::WindowTest, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::Clock::getInstance()->useVirtualTime(1'700'000'000'000);
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, dir + "/assets");
        host = std::make_unique<host::RecordingHost>();
        const LanguageIndex device = GetParam();
        Language::setDeviceLanguageSource([device] { return device; });
        player = std::make_unique<ScriptedPlayer>(*host, kFrame);
        ASSERT_TRUE(
            player->learnStrokes(std::string(LANTERN_FIXTURES_DIR) + "/gesture/unistroke-human-s02-s04.txt"));
    }

    void TearDown() override {
        player.reset();
        engine::Director::getInstance()->reset();
        GameMgr::destroyInstance();
        WindowTest::TearDown();
        host.reset();
    }

    // Launches the game in a window of half its design size (as the other desktop tests), to
    // its title's menu.
    void launchToTitle() {
        view = engine::sdl::SdlGLView::create("screen tour", {0, 0, 384, 512});
        ASSERT_NE(view, nullptr);
        view->retain();
        engine::Director::getInstance()->setOpenGLView(view);
        gameImport().createFirstScene = &HomeScene::createScene;
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        srand48(kSeed);
        player->stepSeconds(3);
        ASSERT_NE(ScriptedPlayer::title(), nullptr);
    }

    // The first showing of each screen (of each level, for the battle) is kept.
    void shoot(const std::string& screen) {
        std::string name = screen;
        if (screen == "battle") name += " level " + std::to_string(GameMgr::getGameLevelReal());
        if (!m_shot.insert(name).second) return;
        const std::string language = GetParam() == LANGUAGE_CHINESE ? "zh" : "en";
        desktop_test::expectReadable(
            desktop_test::shootScreen(view, "tour_" + language + "_" + fileNameOf(name)));
    }

    bool wasShot(const std::string& name) const { return m_shot.count(name) > 0; }

    std::unique_ptr<host::RecordingHost> host;
    std::unique_ptr<ScriptedPlayer> player;

private:
    GameApp m_app;
    std::set<std::string> m_shot;
};

TEST_P(TourScreenshots, EveryScreenOfTheTourIsShot) {
    launchToTitle();
    player->seedEachBattle(kSeed);
    player->watchScreens([this](const std::string& screen) { shoot(screen); });
    for (const ScreenVisit& visit : screenTour()) {
        ASSERT_TRUE(visit.bringThere(*player))
            << "could not reach " << visit.screen << "; in front: " << screenInFront();
        shoot(visit.screen);
    }
    player->watchScreens(nullptr);
    EXPECT_TRUE(wasShot("battle level 2")) << "the second battle of the run";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TourScreenshots,
                         ::testing::Values(LANGUAGE_CHINESE, LANGUAGE_ENGLISH),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             return std::string(info.param == LANGUAGE_CHINESE ? "Chinese" : "English");
                         });

}  // namespace
