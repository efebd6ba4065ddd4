// The art stays on screen for a whole run with the made pictures: five levels played one after
// another, from the title, on by the result's next button, then from the title again through a
// won level's best-score panel, and not one frame draws a placeholder. Between the levels the
// title and the loading screen drop the pictures nothing draws, so anything a live node still
// draws, or a model registered again, must come through that.
//
// Every frame is looked at: a per-frame update on the director's scheduler runs before the
// frame draws, so it reads what the frame before it drew.
#include <map>
#include <string>

#include "PlayTest.h"
#include "core/GameMgr.h"
#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/headless/Headless.h"
#include "menus/LevelSelect.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

class ArtStays : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float) { look(); });
    }
    void TearDown() override {
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        PlayTest::TearDown();
    }

    // Notes each picture the last frame drew as a placeholder, with the first screen it showed on.
    void look() {
        ++framesLookedAt;
        if (const LevelSelect* select = LevelSelect::getLevelSelect())
            sawBestScore = sawBestScore || select->getBastScoreDialog() != nullptr;
        for (const RenderCommand& command : headless::drawnCommands())
            if (command.placeholder && !placeholders.count(command.texture))
                placeholders[command.texture] = ScriptedPlayer::describeScreen();
    }

    std::string placeholderList() const {
        std::string list;
        for (const auto& [texture, screen] : placeholders)
            list.append("\n  \"").append(texture).append("\" on ").append(screen);
        return list;
    }

    void win(int level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(GameMgr::getGameLevelReal(), level);
        ASSERT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
        player->stepSeconds(1.5);  // the result's stars have played in
        expectStarsDrawn(ScriptedPlayer::topDialog());
    }

    // The stars under `root` drew their pictures in the last frame, none of them a placeholder.
    static void expectStarsDrawn(const Node* root) {
        const Armature* stars = findStars(root);
        ASSERT_NE(stars, nullptr) << ScriptedPlayer::describeScreen();
        int drawn = 0;
        for (const RenderCommand& command : headless::drawnCommands()) {
            for (const Bone* bone : stars->getBones()) {
                if (command.node != bone) continue;
                EXPECT_FALSE(command.placeholder) << bone->getName() << ": " << command.texture;
                ++drawn;
            }
        }
        EXPECT_GT(drawn, 0) << "the stars drew nothing";
    }

    static const Armature* findStars(const Node* root) {
        if (!root) return nullptr;
        for (const Node* child : root->getChildren()) {
            const auto* armature = dynamic_cast<const Armature*>(child);
            if (armature && armature->getName() == "stars") return armature;
            if (const Armature* found = findStars(child)) return found;
        }
        return nullptr;
    }

    int framesLookedAt = 0;
    bool sawBestScore = false;
    std::map<std::string, std::string> placeholders;  // picture to the first screen it showed on
};

TEST_F(ArtStays, FiveLevelsInARowDrawNoPlaceholder) {
    launchToTitle();
    ASSERT_TRUE(player->playFromTitle()) << ScriptedPlayer::describeScreen();
    for (int level = 1; level <= 3; ++level) {
        win(level);
        if (level < 3) {
            ASSERT_TRUE(player->nextLevel()) << level;
        }
    }

    // From the title again, through level 2's best-score panel and its stars.
    ASSERT_NO_FATAL_FAILURE(backToTitle());
    ASSERT_TRUE(player->playFromTitle(2)) << ScriptedPlayer::describeScreen();
    EXPECT_TRUE(sawBestScore) << "level 2 opened its best score first";
    win(2);
    ASSERT_TRUE(player->nextLevel());
    win(3);

    look();  // the last frame too
    EXPECT_GT(framesLookedAt, 3000) << "every frame of five levels was looked at";
    EXPECT_TRUE(placeholders.empty()) << "drawn as placeholders:" << placeholderList();
}

}  // namespace
