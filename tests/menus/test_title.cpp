// The title screen: the splash of the first title in a process, the title drawn at once after
// it, play for a new or a saved game, and the back key.
#include <fstream>
#include <iterator>

#include "MenusTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "engine/Armature.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "menus/LevelSelect.h"
#include "menus/Login.h"

using namespace engine;

namespace {

class TitleScreen : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The resolver hands names back unchanged, so music() can be searched for the file name
        // written in the configuration.
        AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
    }

    // The shipped configuration with the title music renamed, so a test hears which read it got.
    void writeConfigWithTitleMusic(const std::string& music) const {
        std::ifstream in(std::string(LANTERN_ASSETS_DIR) + "/Lua/config.lua");
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string shipped = "bgSound_pause = \"bg_menu.mp3\"";
        const size_t at = text.find(shipped);
        // The helper depends on the exact text of the shipped line and fails here if that line
        // changes. A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, shipped.size(), "bgSound_pause = \"" + music + "\"");
        art().write("Lua/config.lua", text);
    }

    std::string music() const {
        // The cast is unchecked, so this holds only while the recording backend is the one
        // installed.
        return static_cast<headless::RecordingAudioBackend*>(AudioEngine::getInstance()->getBackend())
            ->currentMusic();
    }

    void pressPlay() { tap(centreOf(title()->getPlayButton())); }
};

TEST_F(TitleScreen, TheFirstTitleShowsTheSplashLogoWhileTheTablesAreReadThenTheMenu) {
    writeConfigWithTitleMusic("first_read.mp3");
    runScene(HomeScene::createScene());
    // The checks follow a timeline: at 0.5 s only the logo is up, at 1.5 s the background has
    // appeared without the menu, and at 3.0 s the menu stands and the logo is gone.
    stepSeconds(0.5);
    EXPECT_TRUE(shows("logo.png"));
    EXPECT_FALSE(shows("hs_Button_NewGame_en.png"));
    EXPECT_FALSE(shows("homescene_bg.png"));

    stepSeconds(1.0);
    EXPECT_TRUE(shows("homescene_bg.png"));
    EXPECT_FALSE(shows("hs_Button_NewGame_en.png")) << "the menu waits half a second, then fades in";
    EXPECT_NE(music().find("first_read.mp3"), std::string::npos);

    stepSeconds(1.5);
    EXPECT_TRUE(shows("hs_Button_NewGame_en.png"));
    EXPECT_FALSE(shows("logo.png")) << "the splash logo has faded out";
    // The fallback is true, so only a stored false passes; a missing record would fail.
    EXPECT_FALSE(SavedKeys::isGameScene.getOr(true));
}

TEST_F(TitleScreen, ALaterTitleDrawsAtOnceWithoutReadingTheTablesAgain) {
    writeConfigWithTitleMusic("first_read.mp3");
    openTitle();
    // The file changes after the first title has read it. Hearing first_read.mp3 on the second
    // title therefore proves that the tables were not read again.
    writeConfigWithTitleMusic("second_read.mp3");

    runScene(HomeScene::createScene());
    // No time is stepped between running the scene and these checks, so the menu, the standing
    // logo and the backdrop must be in their final state from the start.
    EXPECT_TRUE(shows("hs_Button_NewGame_en.png"));
    EXPECT_FALSE(shows("logo.png"));
    EXPECT_EQ(title()->getLogoAnimation()->getAnimation()->getCurrentMovementID(), "stand");
    const std::vector<RenderCommand> backdrop = drawn("hs_bellow_bg.png");
    ASSERT_EQ(backdrop.size(), 1u);
    // The sprite's own origin is carried through its transform; a height of zero means that it is
    // not still sliding in.
    EXPECT_FLOAT_EQ(backdrop[0].transform.apply(Vec2::ZERO).y, 0) << "the lower backdrop is in place";
    EXPECT_NE(music().find("first_read.mp3"), std::string::npos);
}

TEST_F(TitleScreen, TellsTheHostOfEveryTitleButAsksForTheProductsOncePerProcess) {
    openTitle();
    // With two titles in one test, the screen is reported twice while the product request stays at
    // one.
    runScene(HomeScene::createScene());
    EXPECT_EQ(
        host->callsOf("sendAnalyticsScreen"),
        (std::vector<host::HostCall>{{"sendAnalyticsScreen", {"Home"}}, {"sendAnalyticsScreen", {"Home"}}}));
    EXPECT_EQ(host->callsOf("requestProduct").size(), 1u);
}

TEST_F(TitleScreen, ShowsTheVersionTheHostNames) {
    host->setVersionName("4.5.6");
    openTitle();
    // The label is the language table's text followed directly by the version, and it must be
    // drawn as one piece of text to be found.
    const std::string expected = Language::getInstance()->getLanguageByInfo("HomeScene004") + "4.5.6";
    bool found = false;
    for (const RenderCommand& command : headless::drawnCommands())
        found = found || (command.type == RenderCommand::Type::Text && command.text == expected);
    EXPECT_TRUE(found) << expected;
}

TEST_F(TitleScreen, TheLogoDucksInOnTheFirstTitleThenStands) {
    runScene(HomeScene::createScene());
    // 1.3 s is past the splash and inside the logo's entrance; another 1.5 s lets that movement
    // finish.
    stepSeconds(1.3);
    Armature* logo = title()->getLogoAnimation();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getAnimation()->getCurrentMovementID(), "duck");
    stepSeconds(1.5);
    EXPECT_EQ(logo->getAnimation()->getCurrentMovementID(), "stand");
}

TEST_F(TitleScreen, TheMenuAndTheLogoAreInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* playButton;
        const char* logo;
    };
    const Case cases[] = {{"en", "hs_Button_NewGame_en.png", "elogo"},
                          {"ch", "hs_Button_NewGame_ch.png", "logo"}};
    for (const Case& c : cases) {
        // The language is stored first, then init() picks it up, and only then is the title
        // opened; a title built earlier would keep the previous language.
        SavedKeys::language.set(c.language);
        Language::getInstance()->init();
        openTitle();
        EXPECT_TRUE(shows(c.playButton)) << c.language;
        EXPECT_TRUE(shows(std::string(c.logo) + "0.png")) << c.language;
    }
}

TEST_F(TitleScreen, PlayWithoutASaveStartsANewGameStraightIntoLoadingAndTheBattle) {
    openTitle();
    pressPlay();

    // Play itself writes the first record. The stored level is zero while the level to be played
    // is one, so the stored number runs one behind.
    EXPECT_EQ(SavedKeys::gameLevel.get(), 0);
    EXPECT_EQ(GameMgr::getGameLevel(), 1);
    Loading* loading = childOf<Loading>(title());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLevel(), 1);
    EXPECT_EQ(childOf<LevelSelect>(title()), nullptr);
    EXPECT_EQ(title()->getPopUpState(), HomeScene::POPUP_NONE);
    EXPECT_EQ(host->callsOf("sendAnalyticsEvent"),
              (std::vector<host::HostCall>{{"sendAnalyticsEvent", {"Home", "Click", "Load Game", "-1"}}}));

    ASSERT_TRUE(stepUntilLoaded(loading));
    // Loading being done does not switch scenes at once; the battle is expected only after a
    // further 1.6 s.
    stepSeconds(1.6);
    EXPECT_EQ(runningScene(), battleScene);
}

TEST_F(TitleScreen, PlayWithASaveOpensTheLevelSelectOverTheTitle) {
    // A stored zero counts as a save, unlike no record at all, which starts a new game. In both
    // passes the stored level must survive the press.
    for (int stored : {0, 5}) {
        SavedKeys::gameLevel.set(stored);
        openTitle();
        pressPlay();
        EXPECT_NE(childOf<LevelSelect>(title()), nullptr) << stored;
        EXPECT_EQ(childOf<Loading>(title()), nullptr) << stored;
        EXPECT_EQ(title()->getPopUpState(), HomeScene::POPUP_LEVEL_SELECT) << stored;
        EXPECT_EQ(SavedKeys::gameLevel.get(), stored) << stored;
    }
    // The host's calls add up over the loop, one event for each pass. The event here is "Play
    // Game", where a start without a save sends "Load Game".
    EXPECT_EQ(host->callsOf("sendAnalyticsEvent"),
              (std::vector<host::HostCall>{{"sendAnalyticsEvent", {"Home", "Click", "Play Game", "-1"}},
                                           {"sendAnalyticsEvent", {"Home", "Click", "Play Game", "-1"}}}));
}

TEST_F(TitleScreen, ProgressRestoredWhileTheTitleIsOpenIsNotWipedByPlay) {
    struct Case {
        const char* restoredLevel = nullptr;
        int storedLevel = 0;
    };
    // A record uploaded before any level was won carries "-1".
    const Case cases[] = {{"12", 12}, {"-1", 0}};
    for (const Case& c : cases) {
        eraseStore();
        // The title is entered with an empty store and the save arrives afterwards, so the choice
        // between a new game and the level select must be made when play is pressed. A choice kept
        // from entry would start a new game over the restored progress.
        openTitle();
        // What the cloud restore writes on a fresh install, after the title was entered.
        ShopCatalog::saveIsBuy("", "500", c.restoredLevel, "300", "0");
        pressPlay();

        EXPECT_NE(childOf<LevelSelect>(title()), nullptr) << c.restoredLevel;
        EXPECT_EQ(childOf<Loading>(title()), nullptr) << c.restoredLevel;
        EXPECT_EQ(SavedKeys::gameLevel.get(), c.storedLevel) << c.restoredLevel;
        EXPECT_EQ(SavedKeys::gold.get(), 500) << c.restoredLevel;
        // The playable level is one above the stored one: "12" gives 13, and "-1", which is stored
        // as 0, gives 1.
        EXPECT_EQ(GameMgr::getGameLevelReal(), c.storedLevel + 1) << c.restoredLevel;
    }
}

TEST_F(TitleScreen, TheBackKeyEndsTheProgramFromTheBareTitle) {
    for (EventKeyboard::KeyCode code : {EventKeyboard::KeyCode::KEY_BACK, EventKeyboard::KeyCode::KEY_MENU}) {
        // The pass before has ended the director, so it is reset and given a new view; otherwise
        // the second key would be judged by the first key's result.
        Director::getInstance()->reset();
        headless::createView(frameSize());
        openTitle();
        pressKey(code);
        step();
        EXPECT_TRUE(Director::getInstance()->isEnded()) << static_cast<int>(code);
    }
}

TEST_F(TitleScreen, RestoreOpensTheAccountDialogWhichTheBackKeyClosesBeforeItEndsTheProgram) {
    openTitle();
    tap(centreOf(title()->getRecoveryButton()));
    Login* dialog = HomeScene::getLoginDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), title());
    EXPECT_EQ(dialog->getTag(), HomeScene::kAccountDialogTag);
    EXPECT_EQ(title()->getPopUpState(), HomeScene::POPUP_ACCOUNT);

    // The first press is used up by the dialog, and the program must still be running. Only the
    // second press, on the bare title, ends it.
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    step();
    EXPECT_EQ(HomeScene::getLoginDialog(), nullptr);
    EXPECT_EQ(childOf<Login>(title()), nullptr);
    EXPECT_FALSE(Director::getInstance()->isEnded());

    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    step();
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

TEST_F(TitleScreen, TheBackKeyAfterTheAccountDialogClosedItselfOnlyForgetsIt) {
    openTitle();
    tap(centreOf(title()->getRecoveryButton()));
    ASSERT_NE(HomeScene::getLoginDialog(), nullptr);
    // The dialog closes by itself here and not through the back key, so the title has not yet
    // handled a key for it.
    HomeScene::getLoginDialog()->loginSuccess();
    stepSeconds(0.5);
    EXPECT_EQ(HomeScene::getLoginDialog(), nullptr);

    // This press is spent on returning the popup state to POPUP_NONE, so the program keeps running
    // although no dialog is on screen any more.
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    step();
    EXPECT_EQ(title()->getPopUpState(), HomeScene::POPUP_NONE);
    EXPECT_FALSE(Director::getInstance()->isEnded());
}

TEST_F(TitleScreen, OtherKeysChangeNothing) {
    openTitle();
    pressKey(static_cast<EventKeyboard::KeyCode>(7));
    pressKey(EventKeyboard::KeyCode::KEY_NONE);
    EXPECT_FALSE(Director::getInstance()->isEnded());
    EXPECT_NE(title(), nullptr);
}

TEST_F(TitleScreen, WithTheLevelSelectOpenTheBackKeyIsTheLevelSelectsAndLeadsToANewTitle) {
    SavedKeys::gameLevel.set(3);
    HomeScene* first = openTitle();
    pressPlay();
    pressKey(EventKeyboard::KeyCode::KEY_BACK);

    EXPECT_FALSE(Director::getInstance()->isEnded());
    ASSERT_NE(title(), nullptr);
    // The old title is compared only by address and never read, since its scene may be gone by
    // now.
    EXPECT_NE(title(), first);
    EXPECT_EQ(title()->getPopUpState(), HomeScene::POPUP_NONE);
    // The replacement is a later title in the same process, so its menu is there without a splash.
    EXPECT_TRUE(shows("hs_Button_NewGame_en.png"));
}

}  // namespace
