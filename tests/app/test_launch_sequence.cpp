// What the launch sets up besides the window: files, texts, sound, frame settings and the first
// scene.
#include <unistd.h>

#include <cstdlib>

#include "AppTest.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "host/RecordingHost.h"
#include "services/Ad.h"

namespace {

// Checks the state a launch leaves behind: search paths, texts, sound, surface and frame settings,
// the HTTP body limit, the first scene and the ad facade. A test first prepares what it needs,
// such as a file in the temporary folder, a stored key or a scene factory, then launches and reads
// the engine's singletons. That order matters, because the launch is what picks these inputs up.
// The fixture supplies a fresh world per test, while the test that launches in a loop resets the
// shared state itself.
class LaunchSequence : public AppTest {};

TEST_F(LaunchSequence, SearchesTheWritableFolderThenItsAssetsThenTheBundledAssetsThenTheBuiltArt) {
    ASSERT_TRUE(launch());
    // With a null buffer and size 0, getcwd allocates the result itself, so it has to be freed
    // once it is copied into a string.
    char* workingFolder = ::getcwd(nullptr, 0);
    ASSERT_NE(workingFolder, nullptr);
    const std::string bundledAssets = std::string(workingFolder) + "/assets/";
    std::free(workingFolder);
    // The vectors are compared in order, since the order decides which folder supplies a file that
    // exists in several.
    EXPECT_EQ(
        engine::FileUtils::getInstance()->getSearchPaths(),
        (std::vector<std::string>{folder(), folder() + "assets/", bundledAssets, LANTERN_BUILT_ASSETS_DIR}));
}

TEST_F(LaunchSequence, ReadsTheTextsThroughTheGamesSearchPathsInTheStoredLanguage) {
    writeFile("assets/Lua/language.lua",
              "language = { { key = 'play', chinese = 'ch-play', english = 'en-play' } }");
    engine::UserDefault::getInstance()->setStringForKey("language", "en");
    // The device reports Chinese while the stored key says English, so getting "en-play" shows
    // that the stored choice wins.
    Language::setDeviceLanguageSource([] { return LANGUAGE_CHINESE; });
    ASSERT_TRUE(launch());

    EXPECT_FALSE(Language::getInstance()->isChinese());
    EXPECT_EQ(Language::getInstance()->getLanguageByInfo("play"), "en-play");
}

TEST_F(LaunchSequence, SoundsAreFoundThroughTheSearchPaths) {
    // The contents do not matter, as the test only checks which path was chosen.
    writeFile("assets/sound/menu.mp3", "not really audio");
    ASSERT_TRUE(launch());

    SoundMgr::getInstance()->playBackgroundMusic("menu.mp3", true);
    EXPECT_EQ(recorder().currentMusic(), folder() + "assets/sound/menu.mp3");
}

TEST_F(LaunchSequence, SetsTheSurfaceAndFrameSettingsWhateverTheyWereBefore) {
    // The values set before the launch all differ from those expected after it, so the test passes
    // only if the launch overwrites them.
    engine::GLView::setGLContextAttrs({1, 1, 1, 1, 1, 1});
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(true);
    director->setContentScaleFactor(2.0f);
    ASSERT_TRUE(launch());

    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    EXPECT_TRUE(director->isAnimating());
}

TEST_F(LaunchSequence, LimitsHttpResponseBodiesAsTheSettingsSay) {
    const size_t fallback = engine::HttpClient::DEFAULT_MAX_RESPONSE_BODY;
    // A missing line gives the default silently. Zero, a number followed by letters and one too
    // large for 64 bits give the default as well, but with a complaint in the log.
    const struct {
        const char* line;
        size_t limit;
        bool complains;
    } cases[] = {
        {"", fallback, false},
        {"net.max_response_body = 4096", 4096, false},
        {"net.max_response_body = 0", fallback, true},
        {"net.max_response_body = 12kb", fallback, true},
        {"net.max_response_body = 99999999999999999999999", fallback, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Destroying the client keeps the 4096 of one case from passing into the next, which
        // expects the default.
        engine::HttpClient::destroyInstance();
        engine::Director::getInstance()->reset();
        writeFile(Settings::FILE_NAME, c.line);
        // The file has just been rewritten, so the settings must be read again or the previous
        // case's line would still apply.
        Settings::reload();
        // Emptied so that a complaint logged by an earlier case is not counted for this one.
        m_log.clear();
        ASSERT_TRUE(launch());
        EXPECT_EQ(engine::HttpClient::getInstance()->getMaxResponseBodySize(), c.limit);
        EXPECT_EQ(logged("settings: net.max_response_body is not a whole number"), c.complains);
    }
}

TEST_F(LaunchSequence, RunsTheFirstSceneOnTheFinishedWindow) {
    engine::Size winSizeWhenMade;
    engine::Scene* made = nullptr;
    gameImport().createFirstScene = [&] {
        // Reading the size inside the factory shows that it is already final when the scene is
        // made, and not merely after the launch.
        winSizeWhenMade = engine::Director::getInstance()->getWinSize();
        made = engine::Scene::create();
        return made;
    };
    engine::headless::createView({1080, 1920});
    ASSERT_TRUE(launch());

    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), made);
    EXPECT_EQ(winSizeWhenMade.width, 768);
    // The width sets the scale here, so the height is 1920 * 768 / 1080 = 1365.33.
    EXPECT_NEAR(winSizeWhenMade.height, 1365.33, 0.01);
}

TEST_F(LaunchSequence, WithoutAFirstSceneOfItsOwnRunsAnEmptyOne) {
    ASSERT_TRUE(launch());
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(LaunchSequence, FailsWhenTheFirstSceneCannotBeMade) {
    gameImport().createFirstScene = [] { return nullptr; };
    // Calls the backend directly because the fixture's launch() would also step a frame.
    EXPECT_FALSE(engine::headless::launch(m_app));
}

}  // namespace

TEST_F(LaunchSequence, PreparesTheAdFacadeAndTheReviewPromptFirst) {
    // Installed before the launch so that it is there to record the review prompt call.
    host::RecordingHost host;
    // The 7 differs from the 1 expected below, so the check on this point fails unless the launch
    // resets it.
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_PAUSE, 7);
    Ad::getInstance()->setInterstitialEndFunc(
        [] { ADD_FAILURE() << "a launch forgets an earlier callback"; });
    ASSERT_TRUE(launch());

    for (AdPoint point : {AD_POINT_PAUSE, AD_POINT_STAGE, AD_POINT_TOPBANNER}) {
        EXPECT_EQ(Ad::getInstance()->getAdPointShowTimes(point), 1);
        EXPECT_EQ(Ad::getInstance()->getAdPointCounter(point), 0);
    }
    EXPECT_FALSE(Ad::getInstance()->hasInterstitialEndFunc());
    EXPECT_EQ(host.callsOf("initReviewPrompt").size(), 1u);
    // The facade is a singleton, so it is destroyed to keep its state out of later tests.
    Ad::destroyInstance();
}
