// The introduction on the first level of each map: the theme's name, the level's description
// and a start button; and before it, on the very first level, the two story pictures.
//
// The theme is told by the levels per map of the configuration (20 in the game's data), the
// same rule the backdrop uses, so the name always matches the map on screen; levels past the
// four maps are the sky's. The description is cut to at most 300 bytes where a character ends.
//
// The start button starts the music and the 3.5-second count-down (a boss level has its own
// from the scene's entry) and, on a boss level whose row brings a new monster, the boss tips.
#pragma once

#include <string>

namespace engine {
class Ref;
}
class Dialog;

class Introduction {
public:
    static constexpr size_t DESCRIPTION_BYTES = 300;

    struct Frames {
        std::string title;
        std::string themeName;
        float themeScale;
    };
    // The title and theme-name frames of `level` in the current language.
    static Frames framesFor(int level, bool chinese);
    // The description of the level row in use, in the current language, cut to fit.
    static std::string description();

    // On the first level of a map: the story pictures on level 1 the first time, else the
    // introduction. True when one of them opened.
    static bool openFirstLevelOfMap();

    static void drawIntroduction();
    static void playMenuCallback(engine::Ref* sender, Dialog* dialog);
};
