// What the screen check knows of this game beyond what any screen draws: the counters whose
// every reachable value must fit their box, and what the player must see besides the texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace screen_check {

struct Counter {
    engine::Label* label = nullptr;
    std::string what;
    // The widest values the game can show there.
    std::vector<std::string> values;
};

struct MustSee {
    const engine::Node* node = nullptr;
    std::string what;
    // Which nodes drawn above it count when they hide it; null: every one.
    std::function<bool(const engine::Node*)> hiddenBy;
};

// The counters on the running screen.
std::vector<Counter> gameCounters();
// The nodes on the running screen a player must see (their whole subtree counts as them).
std::vector<MustSee> gameMustSee();

// Numbers of `fewest` to `most` digits, each made of one repeated digit (the widest number of a
// length is one of them in any font), plus `extra`.
std::vector<std::string> numbersUpTo(int fewest, int most, const std::vector<std::string>& extra = {});

}  // namespace screen_check
