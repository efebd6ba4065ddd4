#include "ScreenCheckGame.h"

#include <climits>

#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/StoryDialog.h"
#include "battle/hud/GameUI.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/Buddy.h"
#include "menus/Loading.h"
#include "menus/Mission.h"
#include "menus/Reborn.h"
#include "menus/Store.h"
#include "tools/Dialog.h"

using namespace engine;

namespace screen_check {

namespace {

// Whether a node belongs to a panel put over the battle.
bool outsidePanels(const Node* node) {
    for (; node; node = node->getParent())
        if (dynamic_cast<const Dialog*>(node) || dynamic_cast<const StoryDialog*>(node) ||
            dynamic_cast<const Store*>(node) || dynamic_cast<const Buddy*>(node) ||
            dynamic_cast<const Reborn*>(node) || dynamic_cast<const Mission*>(node) ||
            dynamic_cast<const Loading*>(node))
            return false;
    return true;
}

void collectEnemies(const Node* node, std::vector<MustSee>& out) {
    for (const Node* child : node->getChildren()) {
        if (dynamic_cast<const Enemy*>(child)) {
            out.push_back({child, "the monster the lesson teaches", nullptr});
            continue;
        }
        collectEnemies(child, out);
    }
}

}  // namespace

std::vector<std::string> numbersUpTo(int fewest, int most, const std::vector<std::string>& extra) {
    std::vector<std::string> numbers = extra;
    for (int digits = fewest; digits <= most; ++digits)
        for (char digit = '1'; digit <= '9'; ++digit)
            numbers.emplace_back(static_cast<size_t>(digits), digit);
    return numbers;
}

std::vector<Counter> gameCounters() {
    std::vector<Counter> counters;
    GameUI* hud = GameUI::getGameUI();
    if (!hud) return counters;
    // A level brings a few hundred monsters at most; kills count from the first, so a player
    // sees every count from 10 to the hundreds.
    if (Label* kills = hud->getKillLabel())
        counters.push_back({kills, "the kill count", numbersUpTo(2, 3, {"10", "100"})});
    // Gold saturates at the largest int.
    if (Label* gold = hud->getGoldLabel())
        counters.push_back({gold, "the gold", numbersUpTo(1, 10, {std::to_string(INT_MAX)})});
    return counters;
}

std::vector<MustSee> gameMustSee() {
    std::vector<MustSee> nodes;
    // The battle's own pieces hide the hero and the hp bar; a panel put over the battle (a
    // dialog, the shop, the buddies) hides it all on purpose.
    if (const Player* hero = Player::getPlayer()) nodes.push_back({hero, "the hero", outsidePanels});
    if (const GameUI* hud = GameUI::getGameUI())
        if (const Sprite* fill = hud->getHpBarFill())
            nodes.push_back({fill, "the hp bar's fill", outsidePanels});
    // The lesson's panel must let the monster it teaches show.
    if (NewEnemyIntroduce::isInstance())
        if (const Scene* scene = Director::getInstance()->getRunningScene()) collectEnemies(scene, nodes);
    if (const Reborn* lives = Reborn::getInstance())
        if (const Node* tip = lives->getResultTip()) nodes.push_back({tip, "the failure tip", nullptr});
    return nodes;
}

}  // namespace screen_check
