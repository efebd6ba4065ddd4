#include "PlayTest.h"

#include <stdlib.h>

#include <filesystem>

#include "core/Language.h"
#include "engine/headless/Headless.h"
#include "menus/HomeScene.h"
#include "tools/GameImport.h"

void PlayTest::SetUp() {
    GameTest::SetUp();
    host = std::make_unique<host::RecordingHost>();
    const LanguageIndex device = deviceLanguage();
    Language::setDeviceLanguageSource([device] { return device; });
    // The launch searches the writable folder, then its "assets" folder: the shipped data.
    std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, writablePath() + "assets");
    gameImport().createFirstScene = &HomeScene::createScene;
    player = std::make_unique<ScriptedPlayer>(*host, frameDt());
    ASSERT_TRUE(player->learnStrokes(humanStrokeFile()));
}

void PlayTest::TearDown() {
    // The player was built on a reference to the host, so it goes first and the host last.
    player.reset();
    GameTest::TearDown();
    host.reset();
}

void PlayTest::launchToTitle() {
    ASSERT_TRUE(engine::headless::launch(app));
    srand48(randomSeed());
    player->stepSeconds(3);
    ASSERT_NE(ScriptedPlayer::title(), nullptr);
}

std::string PlayTest::humanStrokeFile() {
    return fixturePath("gesture/unistroke-human-s02-s04.txt");
}

void PlayTest::backToTitle() {
    ASSERT_TRUE(player->toLevelSelect()) << ScriptedPlayer::describeScreen();
    player->stepSeconds(0.5);
    player->pressBack();
    ASSERT_TRUE(player->stepUntil([] { return ScriptedPlayer::title() != nullptr; }, 3));
    player->stepSeconds(3);
}
