// Sprites from files and frames: content size, the part of the texture drawn (trimmed, rotated
// and cropped frames), mirroring, tint and the errors that leave no sprite.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

class SpriteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("engine/sheet_format2.plist"));
        scene = runScene();
    }
    // Draws the sprite alone at the origin (bottom-left corner) and returns its one command.
    RenderCommand drawAlone(Sprite* sprite) {
        // With the bottom-left corner at the origin, world bounds read the same as positions
        // inside the sprite's box.
        sprite->setAnchorPoint(Vec2::ZERO);
        scene->addChild(sprite);
        step();
        const auto& commands = headless::drawnCommands();
        EXPECT_EQ(commands.size(), 1u);
        // The command is returned as a copy, so it stays usable after the sprite is removed or
        // another frame is drawn. An empty record gives a default command, because the check above
        // does not stop the function.
        return commands.empty() ? RenderCommand() : commands[0];
    }

    Scene* scene = nullptr;
};

TEST_F(SpriteTest, ContentSizeAndDrawnQuadFollowTheSource) {
    struct Case {
        const char* what;
        // A function and not a finished sprite, so that a sprite is made in its own turn and a
        // failure is reported under the name of its case.
        Sprite* (*make)();
        Size contentSize;
        Rect quadInWorld;
        Rect textureRect;
        bool rotated;
    };
    // The rotated frame keeps the picture's upright size, 16x30, in its texture rectangle, though
    // the area it covers in the atlas is 30 across and 16 down. Only the rotated flag tells the
    // two apart, so the rectangle must be read together with it.
    const Case cases[] = {
        {"whole image file",
         [] { return Sprite::create("engine/sheet.png"); },
         {64, 32},
         {0, 0, 64, 32},
         {0, 0, 64, 32},
         false},
        {"part of an image file",
         [] { return Sprite::create("engine/sheet.png", Rect(8, 4, 20, 10)); },
         {20, 10},
         {0, 0, 20, 10},
         {8, 4, 20, 10},
         false},
        // 32x32 trimmed from 36x36, centre shifted by (1, -2): sits at (2 + 1, 2 - 2).
        {"trimmed frame",
         [] { return Sprite::createWithSpriteFrameName("hero.png"); },
         {36, 36},
         {3, 0, 32, 32},
         {0, 0, 32, 32},
         false},
        {"rotated frame",
         [] { return Sprite::createWithSpriteFrameName("arrow.png"); },
         {16, 30},
         {0, 0, 16, 30},
         {32, 0, 16, 30},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.contentSize);
        RenderCommand quad = drawAlone(sprite);
        EXPECT_EQ(quad.type, RenderCommand::Type::SpriteQuad);
        EXPECT_EQ(quad.node, sprite);
        EXPECT_EQ(quad.worldBounds(), c.quadInWorld);
        EXPECT_EQ(quad.textureRect, c.textureRect);
        EXPECT_EQ(quad.textureRotated, c.rotated);
        EXPECT_NE(quad.texture.find("sheet.png"), std::string::npos);
        // drawAlone expects a single command, so the sprite must be out of the scene before the
        // next case.
        sprite->removeFromParent();
    }
}

// A cut is given in the frame's own coordinates and moved to where the frame lies in the texture.
// A cut at x 10 in the frame at (20, 4) lands at (30, 4). In the turned frame the top 10 rows
// start at 32 + 30 - 10 = 52 across.
TEST_F(SpriteTest, TextureRectIsRelativeToTheFrame) {
    Texture2D* texture = TextureCache::getInstance()->addImage("engine/sheet.png");
    // This frame starts away from the texture's origin, so a cut that was not moved by the frame's
    // position would give a different rectangle.
    SpriteFrame* offAtlasOrigin = SpriteFrame::createWithTexture(texture, Rect(20, 4, 16, 16));
    SpriteFrame* rotated = SpriteFrameCache::getInstance()->getSpriteFrameByName("arrow.png");
    struct Case {
        const char* what;
        SpriteFrame* frame;
        Rect cut;
        Rect inTexture;
    };
    const Case cases[] = {
        {"left part of a frame inside the atlas", offAtlasOrigin, {0, 0, 6, 16}, {20, 4, 6, 16}},
        {"right part of a frame inside the atlas", offAtlasOrigin, {10, 0, 6, 16}, {30, 4, 6, 16}},
        // Stored turned clockwise: the picture's x runs down the atlas, its top is the right edge.
        {"left part of a rotated frame", rotated, {0, 0, 8, 30}, {32, 0, 8, 30}},
        {"right part of a rotated frame", rotated, {8, 0, 8, 30}, {32, 8, 8, 30}},
        {"top part of a rotated frame", rotated, {0, 0, 16, 10}, {52, 0, 16, 10}},
    };
    // Nothing is drawn here. The rectangle is read from the sprite itself, so the sprites need no
    // place in the scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::createWithSpriteFrame(c.frame);
        ASSERT_NE(sprite, nullptr);
        sprite->setTextureRect(c.cut);
        EXPECT_EQ(sprite->getContentSize(), c.cut.size);
        EXPECT_EQ(sprite->getTextureRectInTexture(), c.inTexture);
        EXPECT_EQ(sprite->isTextureRectRotated(), c.frame->isRotated());
    }
}

TEST_F(SpriteTest, ACroppedBarKeepsItsLeftEdgeWhenAnchoredThere) {
    Sprite* bar = Sprite::createWithSpriteFrameName("hero.png");
    ASSERT_NE(bar, nullptr);
    // The anchor is a fraction of the size, so x 0 keeps the left edge at the position however
    // wide the bar is cut.
    bar->setAnchorPoint(Vec2(0, 0.5f));
    bar->setPosition(100, 200);
    scene->addChild(bar);
    // The cut replaces the 36x36 box of the trimmed frame with 12x32 and drops the trimming
    // offset, so the bar starts at x 100 and not 103. Half of the new height lies below the
    // position: 200 - 16 = 184.
    bar->setTextureRect(Rect(0, 0, 12, 32));
    step();
    ASSERT_EQ(headless::drawnCommands().size(), 1u);
    EXPECT_EQ(headless::drawnCommands()[0].worldBounds(), Rect(100, 184, 12, 32));
    EXPECT_EQ(headless::drawnCommands()[0].textureRect, Rect(0, 0, 12, 32));
}

// Mirroring turns the picture within the whole 36x36 box and not within its trimmed part. The
// right margin 36 - 35 = 1 becomes the left one, and the top margin 36 - 32 = 4 becomes the bottom
// one, which gives (1, 4).
TEST_F(SpriteTest, MirroringMovesATrimmedPictureToTheOtherSide) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    RenderCommand quad = drawAlone(sprite);
    // Unflipped the picture covers x 3..35, y 0..32 of the 36x36 box.
    EXPECT_EQ(quad.worldBounds(), Rect(1, 4, 32, 32));
    EXPECT_TRUE(quad.flippedX);
    EXPECT_TRUE(quad.flippedY);
}

// Opacity and colour are set only on the parent and must show in the child's command. The child
// has full opacity and white of its own, so it ends up with the parent's 128 unchanged. The blend
// function is not shared: the child has its own and the parent keeps the default.
TEST_F(SpriteTest, TintOpacityAndBlendReachTheQuad) {
    Sprite* parent = Sprite::create("engine/sheet.png");
    Sprite* child = Sprite::create("engine/sheet.png");
    ASSERT_TRUE(parent && child);
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(128, 128, 128));
    child->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
    scene->addChild(parent);
    step();
    const auto& commands = headless::drawnCommands();
    // The parent is drawn before its child, so index 0 is the parent and index 1 the child.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].node, child);
    EXPECT_EQ(commands[1].opacity, 128);
    EXPECT_EQ(commands[1].color, Color3B(128, 128, 128));
    EXPECT_EQ(commands[1].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    EXPECT_EQ(commands[0].blend, BlendFunc::ALPHA_PREMULTIPLIED);
}

// Without a texture the rectangle only sets the size of the quad, so it need not fit any picture.
// The colour is then what fills it.
TEST_F(SpriteTest, AnUntexturedSpriteDrawsAFlatQuadOfItsRect) {
    Sprite* backdrop = Sprite::create();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTexture(), nullptr);
    backdrop->setTextureRect(Rect(0, 0, 300, 50));
    backdrop->setColor(Color3B::RED);
    RenderCommand quad = drawAlone(backdrop);
    EXPECT_TRUE(quad.texture.empty());
    EXPECT_EQ(quad.worldBounds(), Rect(0, 0, 300, 50));
    EXPECT_EQ(quad.color, Color3B::RED);
}

// Taking over a frame also takes over its size, here from 36x36 to 16x30. An unknown name is
// logged and leaves the sprite as it was, so the sprite can still be drawn.
TEST_F(SpriteTest, ChangingTheFrameTakesItsSizeAndAMissingNameKeepsTheOld) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero.png");
    ASSERT_NE(sprite, nullptr);
    SpriteFrame* arrow = SpriteFrameCache::getInstance()->getSpriteFrameByName("arrow.png");
    sprite->setSpriteFrame(arrow);
    EXPECT_TRUE(sprite->isFrameDisplayed(arrow));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 30));
    sprite->setSpriteFrame("no-such-frame.png");
    EXPECT_TRUE(logContains("no-such-frame.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(arrow));
}

TEST_F(SpriteTest, MissingSourcesGiveNoSpriteAndALoggedError) {
    struct Case {
        const char* what;
        Sprite* (*make)();
        const char* logged;
    };
    // The second row names a file that exists but holds no picture, so decoding fails and not the
    // search for the file. The last two rows pass null, which gives a null result and a message as
    // well.
    const Case cases[] = {
        {"missing file", [] { return Sprite::create("engine/missing.png"); }, "missing.png"},
        {"file that is not an image", [] { return Sprite::create("engine/sheet_format2.plist"); },
         "sheet_format2"},
        {"missing frame", [] { return Sprite::createWithSpriteFrameName("missing.png"); }, "missing.png"},
        {"null frame", [] { return Sprite::createWithSpriteFrame(nullptr); }, "no sprite frame"},
        {"null texture", [] { return Sprite::createWithTexture(nullptr); }, "no texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_TRUE(logContains(c.logged));
    }
}

}  // namespace
