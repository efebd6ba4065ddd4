// The tour of every screen a player reaches, as one run from a fresh launch reaches them: a list
// of visits, each a screen's name (as ScreenNames.h names it) and how the player brings the
// game there from where the visit before left it. A test walks the list in order on a game
// launched to its title (PlayTest::launchToTitle) and does what it wants on each screen: the
// screen check, screenshots, taps that must change nothing beneath.
//
// The run: the title's help pages, settings, language chooser (the language in use is chosen
// again) and account dialog; a new game from the title through its loading, story pictures,
// introduction, lesson, guides 1-3, count-downs, fever banner and level-ups, levels 1 to 10 each
// straight into the next by Next (so loadings after the first are seen), with the pause and the
// shop from the HUD on level 2 and the ground boss's drawing challenge on level 10; level 11 left
// alone until it is lost, the shop from that result, the out-of-lives panel (its purchase of
// unlimited lives failing, with its tip) until a life comes back and level 11 again; the level select, a best
// score, the treasure chest four hours on, the map pages; then a returning player's save (the first map
// cleared but its sky boss, cards of a buddy) whose sky boss, buddy screen and buddy detail are visited from
// a second start at the title, and the sky page of a save that has cleared 80 levels.
//
// Visits may move the clock (a life coming back, the chest's four hours), answer the host as the
// platform would (the store's products, a failed payment) and, for the returning player, set the
// saved game, as that player's own device would hold it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ScriptedPlayer;

struct ScreenVisit {
    std::string screen;
    // Brings the game to the screen; false (with the screen left wherever it got to) when it
    // could not. The screen is then in front and has settled.
    std::function<bool(ScriptedPlayer& player)> bringThere;
};

// Built on the launched game (the help table of the design data decides the number of help
// pages).
std::vector<ScreenVisit> screenTour();
