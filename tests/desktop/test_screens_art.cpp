// The screens people look at, shot in a real window and checked for placeholders and flat
// colour. Until the title, level select, battle, result and shop screens exist, a scene made of
// the built art stands for them: a field with monsters in holes and the sky, the hero, the HUD's
// frames, a pattern of a boss challenge, a frame animation and labels in the game's fonts.
#include <gtest/gtest.h>

#include "FilePathsGuard.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "screen_check.h"
#include "tools/FrameAnim.h"

namespace {

using desktop_test::expectReadable;
using desktop_test::shootScreen;
using engine::Vec2;

// Builds two scenes in a real window and photographs them through shootScreen. The fixture points
// file lookup at the built assets, opens the window and empties the shared art caches afterwards,
// while its two helpers load art and hang it on the scene by depth. One test fills a field and
// expects it to be readable; the other draws deliberately bad screens to prove that the check
// reports them.
class ScreensArt : public desktop_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested for
        // again here before a window is opened.
        if (IsSkipped()) return;
        engine::FileUtils::getInstance()->setSearchPaths({LANTERN_BUILT_ASSETS_DIR});
        // The design is twice the window in both directions, so design point (384, 512) is the
        // centre and lands on window pixel (192, 256).
        open(384, 512, 768, 1024);
    }
    void TearDown() override {
        // The base teardown goes first; the armature data, sprite frames and textures are
        // singletons that would otherwise carry over into the next test.
        WindowTest::TearDown();
        engine::ArmatureDataManager::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    engine::Armature* addModel(const std::string& name, const std::string& movement, Vec2 at, float scale) {
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void and this one
        // returns the armature.
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + name +
                                                                                    ".ExportJson"));
        engine::Armature* armature = engine::Armature::create(name);
        armature->setPosition(at);
        armature->setScale(scale);
        armature->getAnimation()->play(movement);
        scene->addChild(armature, 2);
        return armature;
    }

    void addSprite(engine::Sprite* sprite, Vec2 at, int z = 1) {
        // A failed ASSERT leaves only this helper: the test is marked failed but carries on with
        // the next sprite.
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(at);
        scene->addChild(sprite, z);
    }

    // As a member it is constructed before SetUp replaces the search paths and destroyed after
    // TearDown.
    test_support::FilePathsGuard guard;
};

TEST_F(ScreensArt, ABattleFieldOfTheBuiltArtIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    // Depths run from back to front: backgrounds 0, models 2, HUD frames and the spark 3, labels
    // 4.
    addSprite(engine::Sprite::create("image/png/map1_bg0.png"), {384, 512}, 0);
    addSprite(engine::Sprite::create("image/png/map1_bg1.png"), {384, 280}, 0);
    // Monsters in three holes, two flyers in the sky lanes, a boss, the hero below the field.
    addModel("qingwa", "stand", {153, 410}, 0.8f);
    addModel("laoshu", "attack", {384, 410}, 0.8f);
    addModel("zhadanmogu", "duck", {614, 255}, 0.8f);
    addModel("huoniao", "stand", {230, 800}, 0.7f);
    addModel("lanzilong", "attack", {540, 840}, 0.7f);
    addModel("xueguaiwang", "skill", {384, 620}, 0.6f);
    addModel("nanzhujiao", "attack", {384, 40}, 0.6f);

    // The sheet must be loaded before the three sprites below can be found by frame name.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/gameUI.plist"));
    addSprite(engine::Sprite::createWithSpriteFrameName("gameUI_pause.png"), {60, 970}, 3);
    addSprite(engine::Sprite::createWithSpriteFrameName("gameUI_bisha_normal0.png"), {690, 90}, 3);
    addSprite(engine::Sprite::createWithSpriteFrameName("Star.png"), {600, 560}, 3);

    FrameAnim* spark = FrameAnim::create("zjqbb", 1.0f);
    ASSERT_NE(spark, nullptr);
    // An animation object can exist without pictures, so its frame count is checked as well.
    EXPECT_GT(spark->getFrameNum(), 0);
    spark->setPosition({150, 620});
    spark->play(1 / 15.0f, -1, false);
    scene->addChild(spark, 3);

    engine::Label* damage = engine::Label::createWithBMFont("fonts/test2.fnt", "-1234");
    ASSERT_NE(damage, nullptr);
    damage->setPosition({384, 500});
    scene->addChild(damage, 4);
    engine::Label* title = engine::Label::createWithTTF("森林 Forest", "fonts/china.ttf", 40);
    title->setPosition({384, 980});
    scene->addChild(title, 4);

    // Several frames run first so that the shot catches the animations under way.
    for (int i = 0; i < 12; ++i) frame();
    expectReadable(shootScreen(view, "battle_field_of_built_art"));
}

TEST_F(ScreensArt, TheCheckCatchesPlaceholdersAndFlatScreens) {
    SKIP_WITHOUT_DISPLAY();
    scene->addChild(engine::LayerColor::create(engine::Color4B(30, 90, 160, 255)));
    frame();
    // The shot's findings are read directly, since expectReadable is meant to reject such a
    // screen.
    desktop_test::ScreenShot flat = shootScreen(view, "check_flat");
    EXPECT_GE(flat.dominantShare, 0.95);
    EXPECT_TRUE(flat.placeholders.empty());

    engine::RenderCommand command;
    command.type = engine::RenderCommand::Type::SpriteQuad;
    command.texture = "image/png/no_such_picture.png";
    desktop_test::CommandNode* missing = desktop_test::CommandNode::create(command);
    missing->setContentSize({200, 200});
    missing->setPosition({384, 512});
    scene->addChild(missing);
    frame();
    desktop_test::ScreenShot lacking = shootScreen(view, "check_placeholder");
    // The layer is still there, so exactly one entry shows that only the missing picture is
    // reported, by its path.
    EXPECT_EQ(lacking.placeholders, std::vector<std::string>{"image/png/no_such_picture.png"});
}

}  // namespace
