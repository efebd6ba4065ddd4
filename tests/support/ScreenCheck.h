// The screen check: looks at the screen in front of a test as a player would, over the running
// scene and the last frame the renderer drew, and reports what a player could not read or use.
//
//   placeholder      a picture that could not be loaded, drawn as a labelled box
//   text-past-box    a text needing more lines (lines times the line height) than its label's box
//                    holds, or a line wider than the box
//   text-past-window a visible line of text reaching past the window
//   counter-wraps    a counter (the battle's kills, from 10 on; its gold, up to the clamp) whose
//                    number, at a value the game can reach, would wrap or outgrow its box
//   texts-overlap    two visible texts drawn over each other (a label's shadow, a second label of
//                    the same text close behind it, aside)
//   button-past-window, buttons-overlap
//                    a visible button reaching past the window, or two buttons of one screen or
//                    dialog over each other
//   covered          what the player must see half or more hidden by an opaque part of a
//                    picture drawn above it; opaque parts come from the made art's table
//                    (PictureTable.h). A text counts as hidden only by its own panel's pictures
//                    (those of its game object, a dialog or a screen, outside any layer of its own
//                    that the object puts over the rest): a panel put over another hides what lies
//                    beneath on purpose. The hero and the hp bar's fill count as hidden by the
//                    battle's own pictures, the monster a lesson teaches and the failure tip by any.
//
// Texts in motion (a running action of their own or of their engine parent: a damage number, a
// card flying in) and buttons mostly hidden under other pictures are left out of the overlaps.
//
// Texts and buttons partly cut by a clip (a scrolled table's rows) are left to that clip. The check
// changes nothing it does not put back: a counter's trial values are restored at once.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen_check {

class PictureTable;

enum class FindingKind {
    Placeholder,
    TextPastBox,
    TextPastWindow,
    CounterWraps,
    TextsOverlap,
    ButtonPastWindow,
    ButtonsOverlap,
    Covered,
};
const char* kindName(FindingKind kind);

struct ScreenFinding {
    std::string screen;
    FindingKind kind = FindingKind::Placeholder;
    // Who: the node's owner (the nearest screen, dialog or game object above it) and the node,
    // e.g. `ResultDialog > Label "Kill 30 monsters"`, `GameUI > Sprite gameUI_xueliang.png`;
    // a counter's adds what it counts, `GameUI > Label "0" (the gold)`.
    std::string node;
    // The text shown, or the picture, the finding is about.
    std::string text;
    // The numbers behind it: sizes, the other node, the share hidden.
    std::string detail;

    // "<screen>: <kind>: <node>: <detail>".
    std::string description() const;
};

// Checks the running scene against the last frame drawn, with the made art's opacity table.
std::vector<ScreenFinding> checkScreen(const std::string& screenName);
// The same against another table, for the check's own tests.
std::vector<ScreenFinding> checkScreen(const std::string& screenName, const PictureTable& pictures);

std::string describeAll(const std::vector<ScreenFinding>& findings);

// For tests: EXPECT_TRUE(screen_check::screenIsClean("title en")) prints every finding.
::testing::AssertionResult screenIsClean(const std::string& screenName);

}  // namespace screen_check
