// The level-up dialog after a won level raised the hero's grade: the grade, the new hp max,
// attack and defence, the head of the grade and how many grades remain to the next head. A tap
// on its panel or its close button leads on to the mission review.
//
// The heads change at grades 10, 20 and 40; the hint counts the grades to the next of those
// (none from 40 on), so it never promises a new look where none comes.
#pragma once

#include <string>

namespace engine {
class Ref;
}
class Dialog;

class LevelUpTips {
public:
    // The head picture of `grade`.
    static std::string headFor(int grade);
    // Grades from `grade` to the next head, 0 when no head is left.
    static int gradesToNextHead(int grade);

    static void drawLeveUpTips();
    static void levelUpCallback(engine::Ref* sender, Dialog* dialog);
};
