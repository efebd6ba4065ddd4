// The loading screen: which pictures a level loads, the wait for them (failures included), the
// battle sheets and the hand-over to the battle, and the tips.
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "MenusTest.h"
#include "core/SavedKeys.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

using namespace engine;

namespace {

const char* const kBattleSheets[] = {"image/frameAnim/camboeffect.plist", "image/plist/gameUI.plist",
                                     "image/plist/tips.plist"};

class LoadingScreen : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Gives each battle sheet one picture, named by six characters of the path from index 12:
        // gameUI.plist yields gameUI.png, tips.plist yields tips.p.png.
        for (const char* sheet : kBattleSheets)
            art().sheet(sheet, {{std::string(sheet).substr(12, 6) + ".png", 10, 10}});
        runScene();
    }

    // Every picture of every map, so that a test removes only what it means to be missing.
    void writeAllMapPictures() const {
        for (int level : {1, 21, 41, 61}) {
            for (const std::string& file : Loading::asyncTexturesFor(level)) art().png(file, 64, 64);
            for (const std::string& file : Loading::syncTexturesFor(level)) art().png(file, 64, 64);
        }
    }

    // The screen as the menus open it: over the running screen at z 10, centred on its origin.
    Loading* openLoading(int level) {
        Loading* loading = Loading::create();
        loading->drawLoad(level);
        loading->ignoreAnchorPointForPosition(false);
        runningScene()->addChild(loading, 10);
        return loading;
    }

    // The cache is keyed by full path, so the short name is resolved first.
    bool cached(const std::string& file) const {
        return TextureCache::getInstance()->getTextureForKey(
            FileUtils::getInstance()->fullPathForFilename(file));
    }

    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> texts;
        for (const RenderCommand& command : headless::drawnCommands())
            if (command.type == RenderCommand::Type::Text) texts.push_back(command.text);
        return texts;
    }

    void writeTips(const std::string& rows) const {
        art().write("Lua/loadingTipsTable.lua", "loadingTipsTable = { " + rows + " }\n");
    }
};

TEST_F(LoadingScreen, EachLevelLoadsThePicturesOfItsMapTheme) {
    writeAllMapPictures();
    struct Case {
        int level;
        const char* loaded;
        const char* notLoaded;
        const char* loadedAtOnce;
    };
    // Levels 20 and 21 stand on either side of a map change; 85 lies past the last block of twenty
    // and keeps map 4.
    const Case cases[] = {
        {1, "image/png/map1_bg0.png", "image/png/map2_bg0.png", nullptr},
        {20, "image/png/map1_bg3_right.png", "image/png/map2_bg0.png", nullptr},
        {21, "image/png/map2_bg0.png", "image/png/map1_bg0.png", "image/png/map2_cloud.png"},
        {41, "image/png/map3_bg0.png", "image/png/map2_bg0.png", "image/png/map3_cloud02.png"},
        {61, "image/png/map4_bg0.png", "image/png/map3_bg0.png", nullptr},
        {85, "image/png/map4_bg4R.png", "image/png/map1_bg0.png", nullptr},
    };
    for (const Case& c : cases) {
        // Pictures left from the case before would make the check that another map's are absent
        // fail.
        TextureCache::getInstance()->removeAllTextures();
        Loading* loading = openLoading(c.level);
        // Checked before a frame has run, so this picture must have been loaded while the screen
        // was being opened, without waiting.
        if (c.loadedAtOnce) {
            EXPECT_TRUE(cached(c.loadedAtOnce)) << c.level;
        }
        ASSERT_TRUE(stepUntilLoaded(loading)) << c.level;
        EXPECT_EQ(loading->getTexturesExpected(), 9);
        EXPECT_TRUE(cached(c.loaded)) << c.level;
        EXPECT_TRUE(cached("image/png/fhz.png")) << c.level;
        EXPECT_FALSE(cached(c.notLoaded)) << c.level;
        loading->removeFromParent();
    }
}

TEST_F(LoadingScreen, TheBattleReplacesTheSceneOneAndAHalfSecondsAfterTheLastPictureWithItsSheetsLoaded) {
    writeAllMapPictures();
    Scene* menu = runningScene();
    Loading* loading = openLoading(5);
    ASSERT_TRUE(stepUntilLoaded(loading));

    // Stops two frames short of 1.5 seconds; the three frames that follow end one past it.
    stepSeconds(1.5 - 2 * frameDt());
    EXPECT_EQ(runningScene(), menu);
    EXPECT_EQ(battleScene, nullptr);
    step(3);
    ASSERT_NE(battleScene, nullptr);
    EXPECT_EQ(runningScene(), battleScene);
    for (const char* sheet : kBattleSheets)
        EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
}

TEST_F(LoadingScreen, ReachesTheBattleWhenSomePicturesAreMissingAndSaysWhichOnes) {
    // Without the built art: the map's pictures are only those written here.
    FileUtils::getInstance()->setSearchPaths({writablePath(), std::string(LANTERN_ASSETS_DIR) + "/"});
    // Just two of the nine pictures exist. The failed ones must count as answered too, or the wait
    // would never end.
    art().png("image/png/fhz.png", 64, 64);
    art().png("image/png/map1_bg0.png", 64, 64);
    Loading* loading = openLoading(3);
    ASSERT_TRUE(stepUntilLoaded(loading));
    stepSeconds(1.6);

    EXPECT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene(), battleScene);
    EXPECT_TRUE(logContains("image/png/miss.png did not load"));
    EXPECT_FALSE(logContains("image/png/map1_bg0.png did not load"));
}

TEST_F(LoadingScreen, APictureAlreadyLoadedStillCounts) {
    writeAllMapPictures();
    // Every picture is in the cache before the screen asks, so a count kept by fresh loads alone
    // would never be complete.
    for (const std::string& file : Loading::asyncTexturesFor(7)) TextureCache::getInstance()->addImage(file);
    Loading* loading = openLoading(7);
    ASSERT_TRUE(stepUntilLoaded(loading));
    stepSeconds(1.6);
    EXPECT_EQ(runningScene(), battleScene);
}

TEST_F(LoadingScreen, ALoadThatComesBackAfterTheScreenWasRemovedTouchesNothing) {
    writeAllMapPictures();
    Loading* loading = openLoading(2);
    loading->removeFromParent();
    step();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Waits for the nine pictures themselves, in real time, as their loading does not follow the
    // stepped clock. The deadline ends the loop if they do not come.
    while (TextureCache::getInstance()->getTextureCount() < 9 &&
           std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Longer than the 1.5 seconds to the hand-over, so a battle started by the removed screen
    // would show up.
    stepSeconds(2);
    EXPECT_EQ(battleScene, nullptr);
}

TEST_F(LoadingScreen, ShowsOneTipOfTheTableInThePlayersLanguage) {
    writeTips("{ tipID = 1, chinese = '连击', english = 'Combo' }");
    openLoading(1);
    step();
    EXPECT_EQ(drawnTexts(), std::vector<std::string>{"Combo"});

    SavedKeys::language.set("ch");
    Language::getInstance()->init();
    openLoading(1);
    step();
    const std::vector<std::string> texts = drawnTexts();
    // The first screen was never removed and may still draw its own tip, so the new one is
    // searched for among the texts.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "连击"), texts.end());
}

TEST_F(LoadingScreen, ReadsTheTipsAgainEveryTimeAndDrawsOnlyAmongTheRowsThereAre) {
    writeTips("{ tipID = 1, chinese = 'a', english = 'first' }");
    // If the rows were kept from this first opening, "first" would turn up in the set below.
    openLoading(1)->removeFromParent();
    writeTips(
        "{ tipID = 1, chinese = 'a', english = 'one' }, { tipID = 2, chinese = 'b', english = 'two' }, "
        "{ tipID = 3, chinese = 'c', english = 'three' }");
    std::set<std::string> shown;
    // With even draws, the chance that 30 of them miss one of three rows is about 1 in 64,000.
    for (int draw = 0; draw < 30; ++draw) {
        Loading* loading = openLoading(1);
        step();
        for (const std::string& text : drawnTexts()) shown.insert(text);
        loading->removeFromParent();
    }
    EXPECT_EQ(shown, (std::set<std::string>{"one", "two", "three"}));
}

TEST_F(LoadingScreen, AnEmptyTipsTableShowsNoTip) {
    writeTips("");
    openLoading(1);
    step();
    EXPECT_TRUE(drawnTexts().empty());
}

TEST_F(LoadingScreen, TheShippedTableHoldsTheThirtyFourTipsTheDrawIsMadeOver) {
    Loading::parseHelpLua();
    ASSERT_EQ(Loading::m_loadingTipsItemTable.size(), 34u);
    // tipID counts from 1, so index 33 holds 34.
    EXPECT_EQ(Loading::m_loadingTipsItemTable[33].tipID, 34);
    EXPECT_FALSE(Loading::m_loadingTipsItemTable[0].english.empty());
}

}  // namespace
