// What the window shows for each kind of draw command: textures with frame rectangles, flips,
// atlas rotation and tint; progress timers; labels; blending; nested clips; lines; placeholders
// for missing art.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

using desktop_test::CommandNode;
using desktop_test::describe;
using desktop_test::Picture;
using engine::RenderCommand;

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

// An 8x8 PNG of four 4x4 quadrants: top-left red, top-right green, bottom-left blue,
// bottom-right white.
std::string writeQuadrantImage(const std::string& dir) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Color colours[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const SDL_Color c = colours[row][column];
            SDL_Rect r{column * 4, row * 4, 4, 4};
            SDL_FillRect(image, &r, SDL_MapRGBA(image->format, c.r, c.g, c.b, 255));
        }
    const std::string path = dir + "/quadrants.png";
    EXPECT_EQ(IMG_SavePNG(image, path.c_str()), 0);
    SDL_FreeSurface(image);
    return path;
}

RenderCommand spriteCommand(const std::string& texture) {
    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    command.texture = texture;
    command.blend = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    return command;
}

// Adds a node drawing the command over design rectangle (x, y, w, h).
CommandNode* place(engine::Node* parent, RenderCommand command, float x, float y, float w, float h) {
    CommandNode* node = CommandNode::create(std::move(command));
    node->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    node->setPosition({x, y});
    node->setContentSize({w, h});
    parent->addChild(node);
    return node;
}

class DrawingTest : public desktop_test::WindowTest {
protected:
    // A 400x400 window showing a 400x400 design: one point is one pixel, y flipped.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        open(400, 400, 400, 400);
    }
};

struct SpriteCase {
    const char* name;
    bool flippedX;
    bool flippedY;
    bool rotated;
    engine::Rect textureRect;  // empty: the whole image
    engine::Color3B tint;
    // Expected colours of the drawn quad's top-left, top-right, bottom-left, bottom-right.
    SDL_Color expected[4];
};

class SpriteDrawing : public DrawingTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteDrawing, TexturePartsLandWhereTheCommandSays) {
    const SpriteCase& c = GetParam();
    RenderCommand command = spriteCommand(writeQuadrantImage(dir));
    command.flippedX = c.flippedX;
    command.flippedY = c.flippedY;
    command.textureRotated = c.rotated;
    command.textureRect = c.textureRect;
    CommandNode* node = place(scene, command, 100, 100, 200, 200);
    node->setColor(c.tint);

    auto picture = shoot();
    // Quadrant centres of the quad in window pixels.
    const int points[4][2] = {{150, 150}, {250, 150}, {150, 250}, {250, 250}};
    const char* names[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    for (int i = 0; i < 4; ++i) {
        const SDL_Color seen = picture->at(points[i][0], points[i][1]);
        EXPECT_TRUE(Picture::near(seen, c.expected[i]))
            << names[i] << ": saw " << describe(seen) << ", expected " << describe(c.expected[i]);
    }
    // Nothing outside the quad.
    EXPECT_TRUE(Picture::near(picture->at(50, 50), kBlack));
    EXPECT_TRUE(Picture::near(picture->at(350, 350), kBlack));
}

const engine::Rect kWhole{};
const engine::Color3B kNoTint = engine::Color3B::WHITE;

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    ::testing::Values(
        SpriteCase{"Plain", false, false, false, kWhole, kNoTint, {kRed, kGreen, kBlue, kWhite}},
        SpriteCase{"FlippedX", true, false, false, kWhole, kNoTint, {kGreen, kRed, kWhite, kBlue}},
        SpriteCase{"FlippedY", false, true, false, kWhole, kNoTint, {kBlue, kWhite, kRed, kGreen}},
        SpriteCase{"FlippedBoth", true, true, false, kWhole, kNoTint, {kWhite, kBlue, kGreen, kRed}},
        // Stored a quarter turn clockwise: drawing turns it back.
        SpriteCase{"RotatedInAtlas", false, false, true, kWhole, kNoTint, {kGreen, kWhite, kRed, kBlue}},
        // An upright 4x8 picture stored turned in the image's top half (8 across, 4 down).
        SpriteCase{
            "RotatedTallFrame", false, false, true, {0, 0, 4, 8}, kNoTint, {kGreen, kGreen, kRed, kRed}},
        // A part twice as wide as the image, from two pixels in: the image repeats across the
        // quad, as a tiled pattern's does.
        SpriteCase{
            "RepeatedAcross", false, false, false, {2, 0, 16, 8}, kNoTint, {kGreen, kGreen, kWhite, kWhite}},
        // The top half of the image only, stretched over the quad.
        SpriteCase{
            "FrameRectangle", false, false, false, {0, 0, 8, 4}, kNoTint, {kRed, kGreen, kRed, kGreen}},
        SpriteCase{
            "Tinted", false, false, false, kWhole, engine::Color3B::GREEN, {kBlack, kGreen, kBlack, kGreen}}),
    [](const ::testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

// Armature bones name their pictures by sprite frame, not by file.
TEST_F(DrawingTest, TextureNamedByASpriteFrameIsDrawnFromTheFramesSheet) {
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(writeQuadrantImage(dir));
    ASSERT_NE(sheet, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, {4, 4, 4, 4}), "bone_white.png");
    RenderCommand command = spriteCommand("bone_white.png");
    command.textureRect = {4, 4, 4, 4};
    place(scene, command, 100, 100, 200, 200);

    auto picture = shoot();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bone_white.png");
    engine::TextureCache::getInstance()->removeTexture(sheet);
    // Away from the edges, where smoothing blends in the sheet's neighbouring pixels.
    EXPECT_EQ(picture->countNear({130, 130, 140, 140}, kWhite), 140 * 140);
}

TEST(WindowSize, IsTheRectangleTimesTheZoomFactorAndTheDesignMapsOntoIt) {
    SKIP_WITHOUT_DISPLAY();
    engine::sdl::SdlGLView* view = engine::sdl::SdlGLView::create("zoomed", {0, 0, 300, 200}, 1.5f);
    ASSERT_NE(view, nullptr);
    view->retain();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(view->getWindow(), &width, &height);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 300);
    view->setDesignResolutionSize(900, 600, engine::ResolutionPolicy::NO_BORDER);
    const engine::Vec2 corner = view->worldToFrame({900, 600});
    EXPECT_FLOAT_EQ(corner.x, 450);
    EXPECT_FLOAT_EQ(corner.y, 0);
    view->release();
    engine::AutoreleasePool::getInstance()->drain();
}

TEST_F(DrawingTest, SpriteWithoutATextureIsAFlatQuadOfItsColour) {
    engine::Sprite* sprite = engine::Sprite::create();
    ASSERT_NE(sprite, nullptr);
    sprite->setTextureRect({0, 0, 100, 100});
    sprite->setPosition({200, 200});
    sprite->setColor(engine::Color3B::GREEN);
    scene->addChild(sprite);
    auto picture = shoot();
    EXPECT_EQ(picture->countNear({155, 155, 90, 90}, kGreen), 90 * 90);
    EXPECT_TRUE(Picture::near(picture->at(140, 200), kBlack));
}

TEST_F(DrawingTest, RotatedNodeTurnsItsPictureClockwise) {
    CommandNode* node = place(scene, spriteCommand(writeQuadrantImage(dir)), 100, 100, 200, 200);
    node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    node->setPosition({200, 200});
    node->setRotation(90);
    auto picture = shoot();
    // A quarter turn clockwise moves the red top-left corner to the top-right.
    EXPECT_TRUE(Picture::near(picture->at(250, 150), kRed)) << describe(picture->at(250, 150));
    EXPECT_TRUE(Picture::near(picture->at(150, 250), kWhite)) << describe(picture->at(150, 250));
}

TEST_F(DrawingTest, OpacityAndAdditiveBlendingMixWithWhatIsBelow) {
    scene->addChild(engine::LayerColor::create({100, 0, 0, 255}, 400, 400));
    // Left: half-transparent blue over the red. Right: additive blue.
    RenderCommand over;
    over.type = RenderCommand::Type::ColorQuad;
    over.blend = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    CommandNode* left = place(scene, over, 0, 0, 200, 400);
    left->setColor(engine::Color3B::BLUE);
    left->setOpacity(128);
    RenderCommand added = over;
    added.blend = engine::BlendFunc::ADDITIVE;
    place(scene, added, 200, 0, 200, 400)->setColor({0, 0, 100});

    auto picture = shoot();
    EXPECT_TRUE(Picture::near(picture->at(100, 200), {50, 0, 128, 255}, 12))
        << describe(picture->at(100, 200));
    EXPECT_TRUE(Picture::near(picture->at(300, 200), {100, 0, 100, 255}, 12))
        << describe(picture->at(300, 200));
}

TEST_F(DrawingTest, NestedClipsDrawOnlyTheirOverlapAndPopsRestoreTheOuterClip) {
    auto clip = [](float x, float y, float w, float h) {
        RenderCommand command;
        command.type = RenderCommand::Type::ScissorPush;
        command.scissorRect = {x, y, w, h};
        return command;
    };
    RenderCommand pop;
    pop.type = RenderCommand::Type::ScissorPop;
    RenderCommand fill;
    fill.type = RenderCommand::Type::ColorQuad;

    // Outer clip: design x 0..200 (window left half). Inner: design y 0..200 (window bottom).
    place(scene, clip(0, 0, 200, 400), 0, 0, 0, 0);
    place(scene, clip(0, 0, 400, 200), 0, 0, 0, 0);
    place(scene, fill, 0, 0, 400, 400)->setColor(engine::Color3B::RED);
    place(scene, pop, 0, 0, 0, 0);
    place(scene, fill, 0, 0, 400, 400)->setColor(engine::Color3B::GREEN);
    place(scene, pop, 0, 0, 0, 0);
    // Unclipped again: a blue square at the window's top-right.
    place(scene, fill, 300, 300, 100, 100)->setColor(engine::Color3B::BLUE);

    auto picture = shoot();
    EXPECT_TRUE(Picture::near(picture->at(100, 300), kGreen)) << describe(picture->at(100, 300));
    EXPECT_TRUE(Picture::near(picture->at(100, 100), kGreen)) << describe(picture->at(100, 100));
    EXPECT_TRUE(Picture::near(picture->at(300, 200), kBlack)) << describe(picture->at(300, 200));
    EXPECT_TRUE(Picture::near(picture->at(350, 50), kBlue)) << describe(picture->at(350, 50));
    // The inner clip's red stayed within both clips: the window's bottom-left quarter, where the
    // later green covers it, so no red shows anywhere.
    EXPECT_EQ(picture->countNear({0, 0, 400, 400}, kRed), 0);
}

TEST_F(DrawingTest, LinesAndPointsHaveTheirColourAndWidth) {
    RenderCommand custom;
    custom.type = RenderCommand::Type::Custom;
    engine::DrawPrimitive line;
    line.kind = engine::DrawPrimitive::Kind::Line;
    line.from = {50, 200};
    line.to = {350, 200};
    line.color = {255, 255, 0, 255};
    line.width = 10;
    engine::DrawPrimitive point;
    point.from = {200, 350};
    point.color = {0, 255, 255, 255};
    point.width = 20;
    custom.primitives = {line, point};
    place(scene, custom, 0, 0, 400, 400);

    auto picture = shoot();
    const SDL_Color yellow{255, 255, 0, 255};
    EXPECT_TRUE(Picture::near(picture->at(200, 197), yellow)) << describe(picture->at(200, 197));
    EXPECT_TRUE(Picture::near(picture->at(200, 203), yellow)) << describe(picture->at(200, 203));
    EXPECT_TRUE(Picture::near(picture->at(200, 190), kBlack)) << "the line is thicker than asked";
    EXPECT_TRUE(Picture::near(picture->at(40, 200), kBlack)) << "the line runs past its end";
    EXPECT_TRUE(Picture::near(picture->at(205, 55), {0, 255, 255, 255})) << describe(picture->at(205, 55));
    EXPECT_TRUE(Picture::near(picture->at(215, 50), kBlack)) << "the point is larger than asked";
}

TEST_F(DrawingTest, MissingTextureIsAFramedLabelledRectangleOfTheNodeSize) {
    place(scene, spriteCommand("no/such/monster_07.png"), 100, 100, 200, 100);
    auto picture = shoot();
    // Frame along the edges (window y 200..300), fill inside, nothing outside.
    const SDL_Color magenta{255, 0, 255, 255};
    EXPECT_TRUE(Picture::near(picture->at(101, 250), magenta)) << describe(picture->at(101, 250));
    EXPECT_TRUE(Picture::near(picture->at(200, 201), magenta)) << describe(picture->at(200, 201));
    EXPECT_TRUE(Picture::near(picture->at(120, 220), {70, 70, 90, 255}, 30))
        << describe(picture->at(120, 220));
    EXPECT_TRUE(Picture::near(picture->at(200, 150), kBlack));
    EXPECT_TRUE(Picture::near(picture->at(200, 320), kBlack));
    // The name is written in light pixels near the middle.
    EXPECT_GT(picture->countNear({110, 240, 180, 20}, {255, 255, 255, 255}, 80), 10);
}

// The window's text must fall inside the box the label's own metrics laid out.
SDL_Rect windowBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();  // a child of the scene: world points
    return {int(box.getMinX()), int(400 - box.getMaxY()), int(box.size.width), int(box.size.height)};
}

TEST_F(DrawingTest, LabelTextLiesWithinItsMeasuredBoxInItsColour) {
    engine::Label* latin = engine::Label::createWithTTF("HELLO", "fonts/no-such-face.ttf", 40);
    ASSERT_NE(latin, nullptr);
    latin->setPosition({200, 300});
    latin->setColor(engine::Color3B::YELLOW);
    scene->addChild(latin);
    engine::Label* chinese = engine::Label::createWithSystemFont("怪物来了", "Arial", 40);
    ASSERT_NE(chinese, nullptr);
    chinese->setPosition({200, 100});
    scene->addChild(chinese);

    auto picture = shoot();
    const SDL_Color yellow{255, 255, 0, 255};
    const SDL_Rect latinBox = windowBox(latin);
    const int yellowInside = picture->countNear(latinBox, yellow, 60);
    EXPECT_GT(yellowInside, latinBox.w * latinBox.h / 10) << "little of the text was drawn";
    EXPECT_EQ(picture->countNear({0, 0, 400, 200}, yellow, 60), yellowInside) << "text outside its box";

    // The Chinese line is drawn with real glyphs (not nothing, not hollow boxes): many lit
    // pixels spread over its whole width, and none outside its box.
    const SDL_Rect chineseBox = windowBox(chinese);
    const SDL_Rect left{chineseBox.x, chineseBox.y, chineseBox.w / 2, chineseBox.h};
    const SDL_Rect right{chineseBox.x + chineseBox.w / 2, chineseBox.y, chineseBox.w - chineseBox.w / 2,
                         chineseBox.h};
    EXPECT_GT(picture->countNear(left, kWhite, 60), 100);
    EXPECT_GT(picture->countNear(right, kWhite, 60), 100);
    EXPECT_EQ(picture->countNear({0, 200, 400, 200}, kWhite, 60), picture->countNear(chineseBox, kWhite, 60));
}

// A label's extra letter spacing moves the glyphs as its layout does, so the text fills the box
// the layout measured: tightened text no longer runs past its box, widened text reaches its end.
class SpacedLabelDrawing : public DrawingTest, public ::testing::WithParamInterface<float> {};

TEST_P(SpacedLabelDrawing, TextFillsTheBoxItsSpacingMeasured) {
    engine::Label* label = engine::Label::createWithTTF("WWWWWWWW", "fonts/no-such-face.ttf", 30);
    ASSERT_NE(label, nullptr);
    label->setAdditionalKerning(GetParam());
    label->setColor(engine::Color3B::YELLOW);
    label->setPosition({200, 200});
    scene->addChild(label);

    auto picture = shoot();
    const SDL_Color yellow{255, 255, 0, 255};
    const SDL_Rect box = windowBox(label);
    int inkLeft = 400, inkRight = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (picture->countNear({x, y, 1, 1}, yellow, 60) > 0) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkRight, 0) << "nothing was drawn";
    // The box ends with the spacing after the last glyph: past the glyph's ink when widened,
    // short of it by that much when tightened.
    const float spacing = GetParam();
    EXPECT_GE(inkLeft, box.x - 2);
    EXPECT_LE(inkRight, box.x + box.w + std::max(0.0f, -spacing) + 2) << "the text runs past its box";
    EXPECT_GE(inkRight, box.x + box.w - std::max(0.0f, spacing) - 6) << "the text stops short of its box";
}

INSTANTIATE_TEST_SUITE_P(Spacings, SpacedLabelDrawing, ::testing::Values(-5.0f, 12.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return info.param < 0 ? std::string("Tightened") : std::string("Widened");
                         });

struct TimerCase {
    const char* name;
    engine::ProgressTimer::Type type;
    float percentage;
    engine::Vec2 midpoint;
    engine::Vec2 barChangeRate;
    // Expected colours at the quadrant centres: top-left, top-right, bottom-left, bottom-right.
    SDL_Color expected[4];
};

class TimerDrawing : public DrawingTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerDrawing, ShowsOnlyTheSweptOrFilledPart) {
    const TimerCase& c = GetParam();
    engine::Sprite* sprite = engine::Sprite::create(writeQuadrantImage(dir));
    ASSERT_NE(sprite, nullptr);
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.barChangeRate);
    timer->setPercentage(c.percentage);
    timer->setScale(25);  // 8x8 pixels to 200x200 points
    timer->setPosition({200, 200});
    scene->addChild(timer);

    auto picture = shoot();
    const int points[4][2] = {{150, 150}, {250, 150}, {150, 250}, {250, 250}};
    const char* names[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    for (int i = 0; i < 4; ++i) {
        const SDL_Color seen = picture->at(points[i][0], points[i][1]);
        EXPECT_TRUE(Picture::near(seen, c.expected[i]))
            << names[i] << ": saw " << describe(seen) << ", expected " << describe(c.expected[i]);
    }
}

const engine::Vec2 kCentre{0.5f, 0.5f};

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerDrawing,
    ::testing::Values(
        // From 12 o'clock clockwise: a quarter is the top-right, three quarters all but the top-left.
        TimerCase{"RadialQuarter",
                  engine::ProgressTimer::Type::RADIAL,
                  25,
                  kCentre,
                  {1, 1},
                  {kBlack, kGreen, kBlack, kBlack}},
        TimerCase{"RadialThreeQuarters",
                  engine::ProgressTimer::Type::RADIAL,
                  75,
                  kCentre,
                  {1, 1},
                  {kBlack, kGreen, kBlue, kWhite}},
        TimerCase{"RadialFull",
                  engine::ProgressTimer::Type::RADIAL,
                  100,
                  kCentre,
                  {1, 1},
                  {kRed, kGreen, kBlue, kWhite}},
        // A bar growing rightwards from the left edge, half full.
        TimerCase{"BarHalfAcross",
                  engine::ProgressTimer::Type::BAR,
                  50,
                  {0, 0.5f},
                  {1, 0},
                  {kRed, kBlack, kBlue, kBlack}},
        TimerCase{"BarEmpty",
                  engine::ProgressTimer::Type::BAR,
                  0,
                  {0, 0.5f},
                  {1, 0},
                  {kBlack, kBlack, kBlack, kBlack}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

}  // namespace
