// Outlined label text in the real window: the outline's colour rings the glyphs, the text stays
// on top, and a label without an outline shows none of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "engine/Label.h"

namespace {

using desktop_test::Picture;

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

class OutlineTest : public desktop_test::WindowTest {
protected:
    // A 400x400 window showing a 400x400 design: one point is one pixel, y flipped.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        open(400, 400, 400, 400);
    }

    engine::Label* addLabel(float y, int outline) {
        engine::Label* label = engine::Label::createWithTTF("HELLO", "fonts/no-such-face.ttf", 40);
        label->setPosition({200, y});
        if (outline > 0) label->enableOutline(engine::Color4B(255, 0, 0, 255), outline);
        scene->addChild(label);
        return label;
    }

    // The label's box in window pixels, grown by `margin` on every side.
    static SDL_Rect windowBox(const engine::Node* node, int margin) {
        const engine::Rect box = node->getBoundingBox();
        return {int(box.getMinX()) - margin, int(400 - box.getMaxY()) - margin,
                int(box.size.width) + 2 * margin, int(box.size.height) + 2 * margin};
    }
};

TEST_F(OutlineTest, TheOutlineRingsTheGlyphsUnderTheText) {
    const engine::Label* plain = addLabel(300, 0);
    const engine::Label* outlined = addLabel(100, 3);

    auto picture = shoot();
    const SDL_Rect plainBox = windowBox(plain, 4);
    const SDL_Rect outlinedBox = windowBox(outlined, 4);
    EXPECT_EQ(picture->countNear(plainBox, kRed, 60), 0) << "no outline asked for, none drawn";
    const int red = picture->countNear(outlinedBox, kRed, 60);
    EXPECT_GT(red, 300) << "the outline rings five letters";
    EXPECT_EQ(picture->countNear({0, 0, 400, 400}, kRed, 60), red) << "the outline stays by its text";
    // The text is drawn over its outline: as much white shows as on the plain label.
    const int plainWhite = picture->countNear(plainBox, kWhite, 60);
    EXPECT_GT(plainWhite, 100);
    EXPECT_GT(picture->countNear(outlinedBox, kWhite, 60), plainWhite * 8 / 10);
}

}  // namespace
