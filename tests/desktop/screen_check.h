// Screenshots for people and checks for machines: a screen is shot into the build's screenshot
// folder (build/.../screenshots/<name>.png, kept for a person to look at) together with what the
// painter drew as placeholders; a readable screen drew none and is not one flat colour.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace desktop_test {

struct ScreenShot {
    std::string path;
    std::vector<std::string> placeholders;  // textures drawn as placeholders, in drawing order
    double dominantShare = 1;               // of the most common colour among the sampled pixels
};

// Draws the director's last frame, writes it and reads it back.
inline ScreenShot shootScreen(engine::sdl::SdlGLView* view, const std::string& name) {
    ScreenShot shot;
    std::filesystem::create_directories(LANTERN_SCREENSHOTS_DIR);
    shot.path = std::string(LANTERN_SCREENSHOTS_DIR) + "/" + name + ".png";
    EXPECT_TRUE(view->saveScreenshot(shot.path)) << shot.path;
    shot.placeholders = view->placeholdersDrawn();
    Picture picture(shot.path);
    if (!picture.valid()) return shot;
    // Colours quantised to 4 bits a channel, every fourth pixel of every fourth row.
    std::map<int, int> counts;
    int samples = 0, most = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) {
            const SDL_Color c = picture.at(x, y);
            most = std::max(most, ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)]);
            ++samples;
        }
    shot.dominantShare = samples ? double(most) / samples : 1;
    return shot;
}

inline std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

// A screen shows no placeholder and more than one flat colour (one colour on 95% of it is flat).
inline void expectReadable(const ScreenShot& shot) {
    EXPECT_TRUE(shot.placeholders.empty())
        << shot.path << " shows placeholders for:" << joined(shot.placeholders);
    EXPECT_LT(shot.dominantShare, 0.95) << shot.path << " is one flat colour";
}

}  // namespace desktop_test
