// How the game's process-wide state goes back to how a launch finds it.
//
// Every singleton behind a getInstance(), static table and installed handler of the game
// registers its reset beside its own definition, with a `ResetRegistration` at namespace scope.
// Only the tests run the resets (their fresh world, between tests); the game never does. A
// program registers exactly the state it links, so a test program without the battle resets no
// battle.
//
// The resets run by stage, in the order below, and by name within a stage: what sits higher
// goes first, since taking it down may still reach what sits lower.
#pragma once

#include <string>
#include <vector>

enum class ResetStage {
    Screens,     // the menus' screens and their tables
    Controller,  // the battle controller, which owns the field, the actors and the lesson
    Battle,      // the rest of the battle's state
    Services,
    Core,
    Tools,
    Crossings,  // the game's upward crossings, installed again once everything else is fresh
};

class ResetRegistration {
public:
    // Registers `reset` under `name`, the class or table it puts back.
    ResetRegistration(const char* name, ResetStage stage, void (*reset)());
};

namespace resets {

// Runs every registered reset, once each, in stage order.
void runAll();
// The names registered, in the order runAll runs them.
std::vector<std::string> names();

}  // namespace resets
