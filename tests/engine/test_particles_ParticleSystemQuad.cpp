// Particle emitters from plists: what is read, counting particles over a finite and an endless
// duration, finishing and removing itself, texture and blend settings, the one command drawn,
// and the plists that are refused.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Texture2D.h"
#include "test_armature_scene.h"

using engine::BlendFunc;
using engine::ParticleSystemQuad;
using engine::RenderCommand;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

// Exact in binary, so emission and life add up without rounding: the fixture's lifespan
// (0.25 s) is four frames, its duration (0.5 s) eight, and it emits 2.5 particles a frame.
constexpr float STEP = 0.0625f;

class Particles : public engine_test::RunningSceneTest {
protected:
    int commandsOf(const engine::Node* node) {
        int count = 0;
        for (const RenderCommand& command : engine::headless::drawnCommands()) count += command.node == node;
        return count;
    }
};

TEST_F(Particles, ReadsThePlist) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_EQ(burst->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.25f);
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 40) << "maxParticles / particleLifespan";
    EXPECT_EQ(burst->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(burst->getPositionType(), ParticleSystemQuad::PositionType::RELATIVE);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_EQ(burst->getTexture()->getPath(), engine_test::ANIM_FIXTURES + "hero.png");

    ParticleSystemQuad* drizzle = ParticleSystemQuad::create("drizzle.plist");
    ASSERT_NE(drizzle, nullptr);
    EXPECT_FLOAT_EQ(drizzle->getEmissionRate(), 8) << "given, not derived";
    EXPECT_EQ(drizzle->getDuration(), ParticleSystemQuad::DURATION_INFINITY);
    EXPECT_EQ(drizzle->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST_F(Particles, AFiniteSystemEmitsForItsDurationAndFinishesWithItsLastParticle) {
    // Counts after each frame: filling at 2.5 a frame up to 10, the first ones dying after four
    // frames, no births after the eighth, the last ones dying in the twelfth.
    const int expected[] = {2, 5, 7, 10, 10, 10, 10, 10, 8, 5, 3, 0};
    for (bool autoRemove : {false, true}) {
        SCOPED_TRACE(autoRemove ? "auto remove" : "stays");
        ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
        burst->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(burst);
        burst->retain();
        for (int frame = 0; frame < 12; ++frame) {
            engine::headless::stepFrame(STEP);
            EXPECT_EQ(burst->getParticleCount(), expected[frame]) << "frame " << frame + 1;
            EXPECT_EQ(burst->isActive(), frame < 11) << "frame " << frame + 1;
            EXPECT_EQ(commandsOf(burst), expected[frame] > 0 ? 1 : 0) << "frame " << frame + 1;
        }
        EXPECT_EQ(burst->getParent() == scene, !autoRemove);
        engine::headless::stepFrames(10, STEP);
        EXPECT_EQ(burst->getParticleCount(), 0);
        burst->removeFromParent();
        burst->release();
    }
}

TEST_F(Particles, AnEndlessSystemStaysFullAndNeverFinishes) {
    ParticleSystemQuad* drizzle = ParticleSystemQuad::create("drizzle.plist");
    drizzle->setAutoRemoveOnFinish(true);
    scene->addChild(drizzle);
    engine::headless::stepFrames(600, engine_test::FRAME);
    EXPECT_EQ(drizzle->getParent(), scene);
    EXPECT_TRUE(drizzle->isActive());
    EXPECT_EQ(drizzle->getParticleCount(), 6);
}

TEST_F(Particles, NothingIsEmittedOutsideTheRunningScene) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    burst->retain();
    engine::headless::stepFrames(20, STEP);
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_TRUE(burst->isActive());
    burst->release();
}

TEST_F(Particles, TextureAndBlendAreSettableAndDrawn) {
    ParticleSystemQuad* drizzle = ParticleSystemQuad::create("drizzle.plist");
    EXPECT_EQ(drizzle->getTexture(), nullptr) << "its texture file does not exist";
    drizzle->setPosition(100, 50);
    scene->addChild(drizzle);
    engine::headless::stepFrames(10, engine_test::FRAME);  // the first birth is due after 1/8 s
    auto drawn = [&]() -> const RenderCommand* {
        for (const RenderCommand& command : engine::headless::drawnCommands())
            if (command.node == drizzle) return &command;
        return nullptr;
    };
    ASSERT_NE(drawn(), nullptr);
    EXPECT_TRUE(drawn()->placeholder);
    EXPECT_EQ(drawn()->texture, engine_test::ANIM_FIXTURES + "nowhere.png");

    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("hero.png");
    ASSERT_NE(texture, nullptr);
    drizzle->setTexture(texture);
    drizzle->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
    engine::headless::stepFrame(engine_test::FRAME);
    ASSERT_NE(drawn(), nullptr);
    EXPECT_FALSE(drawn()->placeholder);
    EXPECT_EQ(drawn()->blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    EXPECT_EQ(drawn()->size, engine::Size(64, 32));
    EXPECT_EQ(drawn()->worldBounds(), engine::Rect(68, 34, 64, 32)) << "centred on the emitter";
}

TEST_F(Particles, PlistsThatAreNotParticleSystemsGiveNoSystem) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "cannot find"},
        {"not xml", "particles!", "is not a particle plist"},
        {"an array", "<plist><array><real>1</real></array></plist>", "not a dictionary"},
        {"bad number", "<plist><dict><key>maxParticles</key><real>ten</real></dict></plist>",
         "holds \"ten\""},
        {"no count", "<plist><dict><key>duration</key><real>1</real></dict></plist>", "\"maxParticles\""},
        {"too many", "<plist><dict><key>maxParticles</key><real>1e12</real></dict></plist>",
         "\"maxParticles\""},
        {"negative life",
         "<plist><dict><key>maxParticles</key><real>5</real><key>particleLifespan</key><real>-2</real></dict>"
         "</plist>",
         "negative lifespan"},
        {"negative duration",
         "<plist><dict><key>maxParticles</key><real>5</real><key>duration</key><real>-3</real></dict></"
         "plist>",
         "negative lifespan or duration"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.path() + "case.plist";
        engine::FileUtils::getInstance()->removeFile(path);
        if (c.text) folder.write("case.plist", c.text);
        LogCapture log;
        EXPECT_EQ(ParticleSystemQuad::create(path), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(Particles, SettingsOutOfRangeKeepTheirDefaults) {
    struct Case {
        const char* name;
        const char* entries;
    } cases[] = {
        {"negative blend factors",
         "<key>blendFuncSource</key><real>-1</real><key>blendFuncDestination</key><real>-770</real>"},
        {"huge blend factors",
         "<key>blendFuncSource</key><real>1e20</real><key>blendFuncDestination</key><real>4294967296</real>"},
        {"huge position type", "<key>positionType</key><real>1e20</real>"},
        {"negative position type", "<key>positionType</key><integer>-1</integer>"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            folder.write(std::string(c.name) + ".plist",
                         std::string("<plist><dict><key>maxParticles</key><real>5</real>") + c.entries +
                             "</dict></plist>");
        ParticleSystemQuad* system = ParticleSystemQuad::create(path);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
        EXPECT_EQ(system->getPositionType(), ParticleSystemQuad::PositionType::FREE);
    }
}

TEST_F(Particles, TimesBeyondAFloatReadAsTheLargestOne) {
    TempFolder folder;
    const std::string path = folder.write(
        "long.plist",
        "<plist><dict><key>maxParticles</key><real>5</real><key>particleLifespan</key><real>1e300</real>"
        "<key>duration</key><real>1e300</real><key>emissionRate</key><real>-1e300</real></dict></plist>");
    ParticleSystemQuad* system = ParticleSystemQuad::create(path);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getLife(), std::numeric_limits<float>::max());
    EXPECT_EQ(system->getDuration(), std::numeric_limits<float>::max());
    EXPECT_EQ(system->getEmissionRate(), -std::numeric_limits<float>::max());
}

}  // namespace
