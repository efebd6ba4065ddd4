// What a live node draws is held while it draws it: dropping the caches' unused frames and
// textures (as screens do between them) leaves every picture on screen as it was, and once the
// node has gone the same drop takes its pictures away.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "test_armature_scene.h"

using namespace engine;
using engine_test::FRAME;

namespace {

// One quad as the player sees it.
struct Quad {
    std::string texture;
    Rect textureRect;
    bool placeholder;
    bool operator==(const Quad& other) const {
        return texture == other.texture && textureRect.equals(other.textureRect) &&
               placeholder == other.placeholder;
    }
};

void PrintTo(const Quad& quad, std::ostream* out) {
    *out << (quad.placeholder ? "placeholder " : "") << quad.texture << " at (" << quad.textureRect.origin.x
         << ", " << quad.textureRect.origin.y << ")";
}

void collect(const Node* node, std::set<const Node*>& nodes) {
    nodes.insert(node);
    for (const Node* child : node->getChildren()) collect(child, nodes);
}

// The sprite quads the last frame drew for `root` and the nodes below it.
std::vector<Quad> quadsOf(const Node* root) {
    std::set<const Node*> nodes;
    collect(root, nodes);
    std::vector<Quad> quads;
    for (const RenderCommand& command : headless::drawnCommands())
        if (command.type == RenderCommand::Type::SpriteQuad && nodes.count(command.node))
            quads.push_back({command.texture, command.textureRect, command.placeholder});
    return quads;
}

void dropUnusedPictures() {
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
}

class PicturesHeld : public engine_test::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        FileUtils::getInstance()->setSearchPaths(
            {engine_test::ANIM_FIXTURES, std::string(LANTERN_FIXTURES_DIR) + "/engine/"});
    }
};

TEST_F(PicturesHeld, EveryKindOfNodeKeepsWhatItDrawsThroughADropOfUnusedPictures) {
    struct Case {
        const char* kind;
        std::function<Node*()> make;
    };
    const auto heroFrame = [](const char* name) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero.plist");
        return Sprite::createWithSpriteFrameName(name);
    };
    const Case cases[] = {
        {"sprite of a sheet's frame", [&] { return heroFrame("body.png"); }},
        {"sprite of an image file", [] { return Sprite::create("hero.png"); }},
        {"nine-slice sprite",
         [] {
             SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero.plist");
             Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("body.png", Rect(4, 4, 32, 24));
             panel->setContentSize(Size(80, 50));
             return panel;
         }},
        {"progress timer",
         [&] {
             ProgressTimer* timer = ProgressTimer::create(heroFrame("arm.png"));
             timer->setPercentage(100);
             return timer;
         }},
        {"armature's bones",
         [] {
             ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson");
             return Armature::create("hero");
         }},
        {"particle system",
         [] {
             ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
             burst->setDuration(ParticleSystemQuad::DURATION_INFINITY);
             return burst;
         }},
        {"bitmap-font label", [] { return Label::createWithBMFont("fonts/digits.fnt", "10"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* node = c.make();
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        headless::stepFrames(5, FRAME);
        const std::vector<Quad> before = quadsOf(node);
        ASSERT_FALSE(before.empty());
        for (const Quad& quad : before) ASSERT_FALSE(quad.placeholder) << quad.texture;

        dropUnusedPictures();
        headless::stepFrame(FRAME);
        const std::vector<Quad> after = quadsOf(node);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), before.front()) << "drawn as before: " << after.front().texture;
        for (const Quad& quad : after) {
            EXPECT_FALSE(quad.placeholder) << quad.texture;
            EXPECT_NE(TextureCache::getInstance()->getTextureForKey(quad.texture), nullptr)
                << quad.texture << " is still cached while drawn";
        }

        node->removeFromParent();
        headless::stepFrame(FRAME);
        dropUnusedPictures();
        for (const Quad& quad : after)
            EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(quad.texture), nullptr)
                << quad.texture << " goes once nothing draws it";
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    }
}

TEST_F(PicturesHeld, ABoneKeepsTheFramesOfDisplaysItShowsOnlyLater) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson");
    Texture2D* sheet = TextureCache::getInstance()->addImage("hero.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 40, 8, 8)),
                                                    "fist.png");
    Armature* hero = Armature::create("hero");
    scene->addChild(hero);
    headless::stepFrame(FRAME);

    dropUnusedPictures();
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("fist.png"), nullptr)
        << "the arm's second display, not shown yet";
    hero->getBone("arm")->changeDisplayWithIndex(1);
    headless::stepFrame(FRAME);
    const std::vector<Quad> arm = quadsOf(hero->getBone("arm"));
    ASSERT_EQ(arm.size(), 1u);
    EXPECT_FALSE(arm[0].placeholder);
    EXPECT_EQ(arm[0].texture, sheet->getPath());
    EXPECT_TRUE(arm[0].textureRect.equals(Rect(0, 40, 8, 8)));
}

TEST_F(PicturesHeld, ABoneTakesHoldOfAFrameWhoseSheetCameAfterIt) {
    // The model without its sheet: registering it loads the sheet, which is dropped again.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson");
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    Armature* hero = Armature::create("hero");
    scene->addChild(hero);
    headless::stepFrame(FRAME);
    ASSERT_TRUE(quadsOf(hero->getBone("body")).at(0).placeholder) << "no frame loaded yet";

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero.plist");
    headless::stepFrame(FRAME);
    dropUnusedPictures();
    headless::stepFrame(FRAME);
    EXPECT_FALSE(quadsOf(hero->getBone("body")).at(0).placeholder);
}

TEST_F(PicturesHeld, ALabelLaidOutAgainAfterItsPageLeftTheCacheStillDrawsIt) {
    Label* label = Label::createWithBMFont("fonts/digits.fnt", "10");
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    TextureCache::getInstance()->removeAllTextures();
    label->setString("01");
    headless::stepFrame(FRAME);
    const std::vector<Quad> glyphs = quadsOf(label);
    ASSERT_EQ(glyphs.size(), 2u);
    for (const Quad& glyph : glyphs) EXPECT_FALSE(glyph.placeholder);
}

}  // namespace
