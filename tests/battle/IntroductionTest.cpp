// The introduction the scene opens on each map's first level, the story pictures before the
// very first one, the description cut where a character ends, and the boss banner.
#include <fstream>

#include "DialogTest.h"
#include "battle/dialogs/BossTips.h"
#include "battle/dialogs/Introduction.h"
#include "core/Language.h"
#include "core/SavedKeys.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Utf8.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

// Adds language, music and button helpers to the dialog fixture.
class Intro : public DialogTest {
protected:
    void useLanguage(LanguageIndex language) { Language::getInstance()->setLanguageIndex(language); }
    // Music on, played as named whether or not its file is there.
    static void hearMusic() {
        // Returning the name unchanged gives a missing file a path as well, so the recorder can
        // note which music was asked for.
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
        SoundMgr::getInstance()->setBgIsOpenSound(true);
    }
    static bool playedBattleMusic() {
        // The static_cast relies on the test run using the recording backend. With another backend
        // the pointer would be invalid.
        const auto* audio = static_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
        // Searches for the configured name inside the current one, so a folder or an ending around
        // it does not matter.
        return audio->currentMusic().find(GameMgr::getGameConfig().bgSound_gaming) != std::string::npos;
    }
    // Returns null when there is no button. With several, the last one the walk meets wins, so it
    // suits screens that have just one.
    engine::MenuItem* onlyButtonOf(engine::Node* root) const {
        engine::MenuItem* found = nullptr;
        find(root, found);
        return found;
    }
    // Goes depth first and writes through the reference, which carries the result out of the
    // nested calls.
    static void find(engine::Node* root, engine::MenuItem*& found) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) found = item;
            find(child, found);
        }
    }
};

TEST_F(Intro, TheFirstLevelOfEachMapNamesItsThemeInBothLanguages) {
    struct Case {
        int level;
        const char* chineseName;
        const char* englishTitle;
        const char* englishName;
    };
    // With the story flag still set, level 1 would show its pictures first and no introduction
    // would be open yet.
    SavedKeys::pictureStory.set(false);
    // A map spans 20 levels, so the first ones are 1, 21, 41, 61 and 81. In English the title
    // picture comes in a short and a long form depending on the map.
    const Case cases[] = {
        {1, "introduct_senlin_ch.png", "introduct_en_short.png", "introduct_senlin_en.png"},
        {21, "introduct_shamo_ch.png", "introduct_en_long.png", "introduct_shamo_en.png"},
        {41, "introduct_xiagu_ch.png", "introduct_en_short.png", "introduct_xiagu_en.png"},
        {61, "introduct_xueshan_ch.png", "introduct_en_long.png", "introduct_xueshan_en.png"},
        {81, "introduct_tiankongCH.png", "introduct_en_short.png", "introduct_tiankongen.png"},
    };
    for (const Case& c : cases) {
        for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            // The language is set before the level is entered, because the introduction picks its
            // pictures as it opens.
            useLanguage(language);
            enterLevel(c.level);
            step(12);
            ASSERT_EQ(dialogCount(), 1) << c.level << ": the scene's entry opens it";
            Dialog* intro = topDialog();
            const bool chinese = language == LANGUAGE_CHINESE;
            EXPECT_TRUE(showsPicture(intro, chinese ? "introduct_ch.png" : c.englishTitle)) << c.level;
            EXPECT_TRUE(showsPicture(intro, chinese ? c.chineseName : c.englishName)) << c.level;
            EXPECT_TRUE(battle()->isPauseIng()) << c.level;
        }
    }
    // Levels inside a map open nothing and start playing. The direct call returns false for them
    // as well.
    for (int level : {2, 22, 79}) {
        enterLevel(level);
        step(12);
        EXPECT_EQ(dialogCount(), 0) << level;
        EXPECT_TRUE(battle()->isGameIng()) << level;
        EXPECT_FALSE(Introduction::openFirstLevelOfMap()) << level;
    }
}

TEST_F(Intro, StartBeginsTheMusicAndTheCountDownThatStartsTheBattle) {
    SavedKeys::pictureStory.set(false);
    // Music is switched on before the level is entered, so silence before the tap means that it
    // was held back and not that sound was off.
    hearMusic();
    enterLevel(21);
    step(12);
    EXPECT_FALSE(playedBattleMusic()) << "the music waits for the start button";
    tapOn(onlyButtonOf(topDialog()));
    EXPECT_TRUE(playedBattleMusic());
    step(12);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(battle()->isStopIng()) << "the count-down holds it";
    // The 12 steps are 0.4 seconds, so this is about 3.3 seconds after the tap with the battle
    // still held. The next 0.3 must see it start, which pins the end of the count-down between the
    // two.
    stepSeconds(2.9);
    EXPECT_TRUE(battle()->isStopIng());
    stepSeconds(0.3);
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Intro, ABossLevelWithANewMonsterShowsTheBannerOverItsCountDown) {
    hearMusic();
    enterLevel(30);
    step();
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_TRUE(showsPicture(topDialog(), "bossStart.png"));
    EXPECT_TRUE(battle()->isStopIng()) << "the count-down runs under the banner";
    // The banner is gone after 2.3 seconds while the count-down still holds the battle. Another
    // 1.3 make 3.6, when it runs.
    stepSeconds(2.3);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(battle()->isStopIng());
    stepSeconds(1.3);
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_TRUE(playedBattleMusic()) << "the banner leaves the battle music on";

    enterLevel(20);  // a boss level whose row brings nothing new
    step();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(Intro, TheVeryFirstLevelShowsTheStoryOnceThenTheIntroduction) {
    enterLevel(1);
    step();
    EXPECT_TRUE(battle()->isPauseIng());
    engine::Layer* story = scene()->getStoryLayer();
    EXPECT_TRUE(showsPicture(story, "kcdonghua1.jpg"));
    EXPECT_EQ(dialogCount(), 0);
    // The first tap turns to the second picture and the next one ends the story, which empties the
    // layer and opens the introduction.
    tapOn(onlyButtonOf(story));
    EXPECT_TRUE(showsPicture(story, "kcdonghua2.jpg"));
    tapOn(onlyButtonOf(story));
    EXPECT_EQ(story->getChildrenCount(), 0u);
    EXPECT_EQ(dialogCount(), 1) << "the introduction follows";
    // The flag is cleared once the story has been seen, so entering level 1 again goes straight to
    // the introduction.
    EXPECT_FALSE(SavedKeys::pictureStory.get());

    enterLevel(1);
    step();
    EXPECT_EQ(scene()->getStoryLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(Intro, ALongDescriptionIsCutWhereACharacterEnds) {
    // Lengthens the first Chinese description in a copy of the real script, so the rest of the
    // table stays valid.
    std::string script = engine::FileUtils::getInstance()->getStringFromFile("Lua/mapTable.lua");
    const std::string first = "describe = { chinese = \"";
    const size_t at = script.find(first);
    ASSERT_NE(at, std::string::npos);
    // The leading one-byte letter shifts the three-byte characters after it, so a cut at 300 bytes
    // would split one.
    std::string longText = "a";
    for (int i = 0; i < 200; ++i) longText += "森";
    script.insert(at + first.size(), longText);
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    // The stream is a temporary and closes at the end of this statement, so the whole script is on
    // disk before parseLua reads it.
    std::ofstream(writablePath() + "Lua/mapTable.lua") << script;
    GameMgr::parseLua();

    useLanguage(LANGUAGE_CHINESE);
    GameMgr::setGameLevel(1);
    const std::string shown = Introduction::description();
    // A hundred characters are one byte for the letter plus 99 * 3 = 297 for the rest, which makes
    // 298.
    EXPECT_EQ(shown.size(), 298u);
    EXPECT_EQ(shown, engine::utf8::truncate(longText, 100));
}

TEST_F(Intro, TheBossBannerHoldsARunningBattleForTwoSeconds) {
    startLevel(7);
    BossTips::drawBossTips();
    EXPECT_TRUE(battle()->isPauseIng());
    // The banner is still there at 2.1 seconds and gone at 2.3. Closing it also ends the pause
    // that it put on the running battle.
    stepSeconds(2.1);
    EXPECT_EQ(dialogCount(), 1);
    stepSeconds(0.2);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Intro, TheBossBannerOverTheCountDownLeavesItHeld) {
    startLevel(7);
    // The count-down begins before the banner and outlasts it. When the banner closes after about
    // two seconds, it must not set the battle running early.
    scene()->startCountDown();
    BossTips::drawBossTips();
    stepSeconds(2.3);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(battle()->isStopIng());
}

}  // namespace
