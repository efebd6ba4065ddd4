#include "ScreenCheckGame.h"

#include <climits>

#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/hud/GameUI.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;

namespace screen_check {

namespace {

void collectEnemies(const Node* node, std::vector<MustSee>& out) {
    for (const Node* child : node->getChildren()) {
        if (dynamic_cast<const Enemy*>(child)) {
            out.push_back({child, "the monster the lesson teaches"});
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
    if (const Player* hero = Player::getPlayer()) nodes.push_back({hero, "the hero"});
    if (const GameUI* hud = GameUI::getGameUI())
        if (const Sprite* fill = hud->getHpBarFill()) nodes.push_back({fill, "the hp bar's fill"});
    if (NewEnemyIntroduce::isInstance())
        if (const Scene* scene = Director::getInstance()->getRunningScene()) collectEnemies(scene, nodes);
    return nodes;
}

}  // namespace screen_check
