// The screen check on the battle's HUD as the game draws it: the hp bar's fill hidden under its
// background and the kill count that wraps from 10 are found, naming the screen and the node, and
// are no longer found once the fill is drawn above the background and the count's box is wide
// enough, so the check follows the real pieces rather than a fixed list.
#include <algorithm>
#include <string>
#include <vector>

#include "PlayTest.h"
#include "ScreenCheck.h"
#include "battle/hud/GameUI.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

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

class ScreenCheckOnTheHud : public PlayTest {};

TEST_F(ScreenCheckOnTheHud, FindsTheFillUnderItsBackgroundAndTheWrappingCountUntilTheyAreMended) {
    launchToTitle();
    ASSERT_TRUE(player->playFromTitle());
    ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    player->step();
    const std::vector<ScreenFinding> before = screen_check::checkScreen("battle en");
    EXPECT_TRUE(has(before, FindingKind::Covered, "GameUI > Sprite gameUI_xueliang.png"))
        << screen_check::describeAll(before);
    EXPECT_TRUE(has(before, FindingKind::CounterWraps, "the kill count", true))
        << screen_check::describeAll(before);

    GameUI* hud = GameUI::getGameUI();
    ASSERT_NE(hud, nullptr);
    hud->reorderChild(hud->getHpBarFill(), 3);  // above the bar's background (z 2)
    hud->getKillLabel()->setDimensions(200, 60);
    player->step();
    const std::vector<ScreenFinding> after = screen_check::checkScreen("battle en");
    EXPECT_FALSE(has(after, FindingKind::Covered, "Sprite gameUI_xueliang.png"))
        << screen_check::describeAll(after);
    EXPECT_FALSE(has(after, FindingKind::CounterWraps, "the kill count", true))
        << screen_check::describeAll(after);
}

}  // namespace
