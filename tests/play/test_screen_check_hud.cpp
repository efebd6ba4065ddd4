// The screen check on the battle's HUD as the game draws it, broken on purpose: the hp bar's
// fill moved under the head icon (an opaque picture) and the kill count given a box too small for
// two digits are found, naming the screen and the node, where the HUD as made shows neither
// fault; the check follows the real pieces rather than a fixed list.
#include <algorithm>
#include <string>
#include <vector>

#include "PlayTest.h"
#include "ScreenCheck.h"
#include "battle/hud/GameUI.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

using screen_check::FindingKind;
using screen_check::ScreenFinding;

// A finding of `kind` on the screen checked whose node, or else detail, reads `part`.
bool has(const std::vector<ScreenFinding>& findings, FindingKind kind, const std::string& part,
         bool inDetail = false) {
    return std::any_of(findings.begin(), findings.end(), [&](const ScreenFinding& f) {
        return f.kind == kind && f.screen == "battle en" &&
               (inDetail ? f.detail : f.node).find(part) != std::string::npos;
    });
}

// The HUD's picture showing `frame`.
engine::Node* hudPicture(GameUI* hud, const std::string& frame) {
    const engine::SpriteFrame* shown = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    for (engine::Node* child : hud->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->isFrameDisplayed(shown))
            return sprite;
    return nullptr;
}

class ScreenCheckOnTheHud : public PlayTest {};

TEST_F(ScreenCheckOnTheHud, FindsTheFillMovedUnderAnOpaquePictureAndACountBoxTooSmall) {
    launchToTitle();
    ASSERT_TRUE(player->playFromTitle());
    ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    player->step();
    const std::vector<ScreenFinding> asMade = screen_check::checkScreen("battle en");
    EXPECT_FALSE(has(asMade, FindingKind::Covered, "Sprite gameUI_xueliang.png"))
        << screen_check::describeAll(asMade);
    EXPECT_FALSE(has(asMade, FindingKind::CounterWraps, "the kill count", true))
        << screen_check::describeAll(asMade);

    GameUI* hud = GameUI::getGameUI();
    ASSERT_NE(hud, nullptr);
    engine::Node* icon = hudPicture(hud, "gameUI_zhujiao-icon1.png");
    ASSERT_NE(icon, nullptr);
    engine::Sprite* fill = hud->getHpBarFill();
    fill->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    fill->setPosition(icon->getPosition());
    fill->setScale(0.2f);
    hud->reorderChild(fill, icon->getLocalZOrder() - 1);
    hud->getKillLabel()->setDimensions(32, 40);
    player->step();
    const std::vector<ScreenFinding> broken = screen_check::checkScreen("battle en");
    EXPECT_TRUE(has(broken, FindingKind::Covered, "GameUI > Sprite gameUI_xueliang.png"))
        << screen_check::describeAll(broken);
    EXPECT_TRUE(has(broken, FindingKind::CounterWraps, "the kill count", true))
        << screen_check::describeAll(broken);
}

}  // namespace
