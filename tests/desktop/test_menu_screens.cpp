// The menus and panels in a real window with the made art, in both languages: each screen is
// opened over the screen a player opens it from, shot for people to look at and checked for
// placeholders and flat colour. The screenshots are "menu_<screen>_<ch|en>.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenCheck.h"
#include "core/BuddyMgr.h"
#include "core/Language.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/SpriteFrameCache.h"
#include "game_window.h"
#include "menus/Buddy.h"
#include "menus/Help.h"
#include "menus/Reborn.h"
#include "menus/SetUp.h"
#include "menus/Store.h"
#include "menus/TimeReward.h"
#include "screen_check.h"
#include "tools/Globals.h"

namespace {

using desktop_test::expectReadable;
using desktop_test::shootScreen;

class MenuScreens : public desktop_test::GameWindowTest, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        launchToTitle(24);
        Language::getInstance()->chooseLanguage(GetParam());
        title()->refreshLanguage();
        stepSeconds(1);
    }

    std::string shotName(const std::string& screen) const {
        return "menu_" + screen + (GetParam() == LANGUAGE_CHINESE ? "_ch" : "_en");
    }
    // Shoots the screen and checks it; a dialog's panel may hide what lies beneath it on the
    // screen it pops up over (`under`: that screen's owner name, e.g. "LevelSelect").
    void shoot(const std::string& screen, const std::string& under = "") {
        expectReadable(shootScreen(view, shotName(screen)));
        std::vector<screen_check::ScreenFinding> findings = screen_check::checkScreen(shotName(screen));
        if (!under.empty())
            findings.erase(std::remove_if(findings.begin(), findings.end(),
                                          [&](const screen_check::ScreenFinding& finding) {
                                              return finding.kind == screen_check::FindingKind::Covered &&
                                                     finding.node.rfind(under + " > ", 0) == 0;
                                          }),
                           findings.end());
        EXPECT_TRUE(findings.empty()) << screen_check::describeAll(findings);
    }
    // The level select as the running scene, as a player who came back from a battle has it.
    LevelSelect* levelSelectAlone() {
        emptyScene()->addChild(LevelSelect::create());
        step(30);
        return LevelSelect::getLevelSelect();
    }

    // Pops `dialog` in over the title, centred, as the title's buttons do.
    void openOverTitle(engine::Node* dialog) {
        const engine::Size size = title()->getContentSize();
        dialog->ignoreAnchorPointForPosition(false);
        dialog->setPosition(size.width / 2, size.height / 2);
        title()->addChild(dialog, 5);
        stepSeconds(1);
    }
    // The running scene emptied of the title, for a screen that covers the whole window (the shop
    // over a battle, the buddy screen), so the check sees that screen alone.
    engine::Scene* emptyScene() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        scene->removeAllChildren();
        step(2);
        return scene;
    }

    static engine::MenuItemSprite* firstButtonOf(engine::Node* root, const std::string& frame) {
        for (engine::Node* child : root->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(child);
            if (item && item->getName() == frame) return item;
            if (engine::MenuItemSprite* found = firstButtonOf(child, frame)) return found;
        }
        return nullptr;
    }
};

TEST_P(MenuScreens, TheTitleIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    shoot("title");
}

TEST_P(MenuScreens, TheSettingsAndTheLanguageChooserAreReadable) {
    SKIP_WITHOUT_DISPLAY();
    ::SetUp* settings = ::SetUp::create();
    settings->setShowSoundMenu(true);
    settings->drawSet();
    openOverTitle(settings);
    shoot("settings");
    tap(centreOf(settings->getLanguageButton()));
    stepSeconds(0.5);
    shoot("language_chooser");
}

TEST_P(MenuScreens, TheHelpIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    Help* help = Help::create();
    help->drawHelp();
    openOverTitle(help);
    shoot("help");
}

TEST_P(MenuScreens, TheLoadingScreenIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    LevelSelect* select = openLevelSelect();
    ASSERT_NE(select, nullptr);
    select->startMenuCallback(nullptr, 5);
    step(5);
    // Only flatness is checked: the loading screen frees the pictures nothing holds, and the
    // models of the level select below it lose theirs until the battle replaces the scene.
    const desktop_test::ScreenShot shot = shootScreen(view, shotName("loading"));
    EXPECT_LT(shot.dominantShare, 0.95) << shot.path;
}

TEST_P(MenuScreens, TheBestScoreDialogIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    GameMgr::saveLevelStar(3, 2);
    GameMgr::saveLevelKillNum(3, 137);
    LevelSelect* select = levelSelectAlone();
    ASSERT_NE(select, nullptr);
    select->showBastScoreDialog(3);
    stepSeconds(1);
    shoot("best_score", "LevelSelect");
}

TEST_P(MenuScreens, TheTreasureChestsRewardIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    LevelSelect* select = levelSelectAlone();
    ASSERT_NE(select, nullptr);
    TimeReward* reward = TimeReward::create();
    reward->ignoreAnchorPointForPosition(true);
    select->addChild(reward, 10);
    stepSeconds(3);
    shoot("chest_reward");
}

TEST_P(MenuScreens, TheOutOfLivesPanelIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    GameMgr::setPersionLife(false);
    Reborn::saveNewDeathTime();
    engine::Scene* scene = emptyScene();
    Reborn* panel = Reborn::create();
    panel->ignoreAnchorPointForPosition(false);
    panel->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    scene->addChild(panel, 5);
    stepSeconds(0.5);
    shoot("out_of_lives");
}

TEST_P(MenuScreens, TheShopIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    // The items' pictures come with the battle's sheets, which the loading screen added.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/thingItem.plist");
    ASSERT_NE(Store::openOver(emptyScene(), 2), nullptr);
    stepSeconds(1);
    shoot("shop");
}

TEST_P(MenuScreens, TheBuddyScreenAndADetailAreReadable) {
    SKIP_WITHOUT_DISPLAY();
    for (int id : {3200, 3300}) BuddyMgr::getInstance()->addBuddy(id, 10);
    emptyScene();
    Buddy* buddy = Buddy::openOverBattle();
    ASSERT_NE(buddy, nullptr);
    stepSeconds(1);
    shoot("buddy");
    buddy->buddyMenuCallback(0);
    stepSeconds(1);
    shoot("buddy_detail");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuScreens, ::testing::Values(LANGUAGE_CHINESE, LANGUAGE_ENGLISH),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             return info.param == LANGUAGE_CHINESE ? "Chinese" : "English";
                         });

}  // namespace
