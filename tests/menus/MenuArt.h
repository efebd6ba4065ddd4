// Stand-in art for the menu tests, written below a folder the file utilities search first:
// PNG files whose headers give their sizes (the headless backend decodes nothing else), sprite
// sheets that list the frames the title, the level select and the loading screen ask for, and
// skeletal models with the movements and bones they play. Sizes are chosen so that layout can be
// told apart: buttons 200 × 80, level cells 120 × 100, the best-score panel 500 × 500.
#pragma once

#include <string>
#include <vector>

class MenuArt {
public:
    explicit MenuArt(std::string root) : m_root(std::move(root)) {}

    struct Frame {
        std::string name;
        int width;
        int height;
    };
    void png(const std::string& name, int width, int height) const;
    void sheet(const std::string& plist, const std::vector<Frame>& frames) const;
    // A model of one armature `name` with the movements given (the first list loops, the
    // second plays once) and bones that each hold `displays` pictures, "<bone><index>.png"; with
    // no bones named, one bone named after the armature.
    void armature(const std::string& model, const std::string& name, const std::vector<std::string>& looping,
                  const std::vector<std::string>& once, std::vector<std::string> bones = {},
                  int displays = 1) const;

    // Any other file, such as a design script that replaces the shipped one.
    void write(const std::string& name, const std::string& contents) const;

    // Everything the three screens show; the map pictures the loading screen asks for are left
    // to each test.
    void writeMenus() const;

private:
    std::string m_root;
};
