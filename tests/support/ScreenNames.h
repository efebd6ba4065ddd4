// Names the screen in front of the player, as a player would call it, from the running scene:
// the topmost panel or dialog wins over what lies beneath it.
//
//   title, settings, language chooser, help page N, account dialog
//   level select map page, level select sky page, best score, treasure chest
//   loading, shop over battle, shop over result, shop, buddy, buddy detail, out of lives
//   story pictures, introduction, lesson, guide 1..3, count-down, fever banner,
//   drawing challenge ground boss, drawing challenge sky boss, boss warning, pause,
//   mission review, result won, result lost, level-up, battle
//
// A screen it does not know is named by the class of its top node, so a new screen still gets
// a name a test can print.
#pragma once

#include <string>

namespace engine {
class Node;
}

std::string screenInFront();
// A node's class as the source names it, the engine's namespace left out ("Sprite", "GameUI").
std::string classNameOf(const engine::Node* node);
