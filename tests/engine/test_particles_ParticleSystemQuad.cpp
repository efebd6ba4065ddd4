// Particle emitters from plists: what is read, counting particles over a finite and an endless
// duration, finishing and removing itself, texture and blend settings, the quads drawn, the
// plists that are refused, and where particles go over virtual time: speed and angle, gravity,
// radial and tangential acceleration, circling in radius mode, colour, size and spin over life,
// the three position types, and variances drawn alike under the same seed.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// Exact in binary too; fine enough that stepping frame by frame stays within a point of the
// motion's closed form over half a second.
constexpr float FINE_STEP = 1.0f / 64;

// Shared ground for the tests: systemOf writes a one-off plist and puts the emitter in the scene,
// the test steps virtual time, and commandsOf or quadsOf then read back what that frame drew for
// one node. Positions are judged from draw commands, since the tests look at where a particle
// appears and not at its internal state.
class Particles : public engine_test::RunningSceneTest {
protected:
    // Each comparison yields 0 or 1, so the sum is the number of commands drawn for this node.
    // With one quad a particle it must agree with getParticleCount.
    int commandsOf(const engine::Node* node) {
        int count = 0;
        for (const RenderCommand& command : engine::headless::drawnCommands()) count += command.node == node;
        return count;
    }
    // The commands are copied, so a caller can hold a quad while it goes on stepping frames.
    std::vector<RenderCommand> quadsOf(const engine::Node* node) {
        std::vector<RenderCommand> quads;
        for (const RenderCommand& command : engine::headless::drawnCommands())
            if (command.node == node) quads.push_back(command);
        return quads;
    }
    // A quad spans from (0, 0) to its size in its own space, so half the size is its middle.
    // Sending that point through the transform gives a scene position that spin and scale about
    // the centre leave unchanged.
    static engine::Vec2 centreOf(const RenderCommand& quad) {
        return quad.transform.apply(engine::Vec2(quad.size.width / 2, quad.size.height / 2));
    }

    // A system of the fixture texture (64 x 32) from the plist entries given, added to `parent`
    // (the scene when null) at `at`.
    ParticleSystemQuad* systemOf(const std::string& entries, engine::Vec2 at,
                                 engine::Node* parent = nullptr) {
        // The counter goes up before each write, so two systems made in one test never share a
        // plist path.
        const std::string path =
            folder.write("system" + std::to_string(++written) + ".plist",
                         "<plist><dict><key>textureFileName</key><string>" + engine_test::ANIM_FIXTURES +
                             "hero.png</string>" + entries + "</dict></plist>");
        ParticleSystemQuad* system = ParticleSystemQuad::create(path);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. The null return below stands in for it.
        EXPECT_NE(system, nullptr) << entries;
        if (!system) return nullptr;
        system->setPosition(at);
        (parent ? parent : scene)->addChild(system);
        return system;
    }

    // Holds the plists written by systemOf and lives as long as the test. Two tests declare a
    // local folder that hides this one.
    TempFolder folder;
    int written = 0;
};

// One particle at a time, born on the first frame, moving with the emitter.
std::string oneParticle(float life = 10) {
    // A rate of 64 a second times FINE_STEP is exactly one birth a frame, so the particle appears
    // on the first step, and maxParticles of 1 blocks a second one while it lives. No speed is
    // given here, so a test that wants motion appends its own entries.
    return "<key>maxParticles</key><real>1</real><key>emissionRate</key><real>64</real>"
           "<key>positionType</key><integer>2</integer><key>particleLifespan</key><real>" +
           std::to_string(life) + "</real>";
}

TEST_F(Particles, ReadsThePlist) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_EQ(burst->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.25f);
    // The plist gives no rate that would override this: 10 particles over a life of 0.25 s make 40
    // a second, just enough to keep the system full.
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

// Checks count, active state and drawn quads frame by frame, once for a system that stays and once
// for one that removes itself.
TEST_F(Particles, AFiniteSystemEmitsForItsDurationAndFinishesWithItsLastParticle) {
    // Counts after each frame: filling at 2.5 a frame up to 10, the first ones dying after four
    // frames, no births after the eighth, the last ones dying in the twelfth.
    const int expected[] = {2, 5, 7, 10, 10, 10, 10, 10, 8, 5, 3, 0};
    for (bool autoRemove : {false, true}) {
        SCOPED_TRACE(autoRemove ? "auto remove" : "stays");
        ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
        burst->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(burst);
        // With auto remove on, the scene lets go of the system in the twelfth frame. This
        // reference keeps it readable for the checks that follow and is given back by the release
        // at the end of the loop.
        burst->retain();
        for (int frame = 0; frame < 12; ++frame) {
            engine::headless::stepFrame(STEP);
            EXPECT_EQ(burst->getParticleCount(), expected[frame]) << "frame " << frame + 1;
            // Emission ends with the eighth frame, yet the system counts as active until its last
            // particle is gone, so it is still active in frame 11 and no longer in frame 12.
            EXPECT_EQ(burst->isActive(), frame < 11) << "frame " << frame + 1;
            EXPECT_EQ(commandsOf(burst), expected[frame]) << "one quad a particle, frame " << frame + 1;
        }
        EXPECT_EQ(burst->getParent() == scene, !autoRemove);
        // Ten more frames show that a finished system does not start over, whether or not it is
        // still in the scene.
        engine::headless::stepFrames(10, STEP);
        EXPECT_EQ(burst->getParticleCount(), 0);
        // Takes the staying system out before the next round. In the auto remove round it has no
        // parent left by now.
        burst->removeFromParent();
        burst->release();
    }
}

// Auto remove is switched on deliberately: it must have no effect on a system that never finishes.
// The count settles at 6 even though births go on falling due.
TEST_F(Particles, AnEndlessSystemStaysFullAndNeverFinishes) {
    ParticleSystemQuad* drizzle = ParticleSystemQuad::create("drizzle.plist");
    drizzle->setAutoRemoveOnFinish(true);
    scene->addChild(drizzle);
    engine::headless::stepFrames(600, engine_test::FRAME);
    EXPECT_EQ(drizzle->getParent(), scene);
    EXPECT_TRUE(drizzle->isActive());
    EXPECT_EQ(drizzle->getParticleCount(), 6);
}

// Time only reaches a system through the running scene. Twenty steps are 1.25 s, far beyond the
// 0.5 s duration, yet nothing is born and the system is still active, so its duration has not
// begun to run.
TEST_F(Particles, NothingIsEmittedOutsideTheRunningScene) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    // No parent owns the system here, so the test holds its own reference across the stepped
    // frames.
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
    // Looks the command up again at every call, because the pointer leads into the current frame's
    // list and should not be kept across a step.
    auto drawn = [&]() -> const RenderCommand* {
        for (const RenderCommand& command : engine::headless::drawnCommands())
            if (command.node == drizzle) return &command;
        return nullptr;
    };
    ASSERT_NE(drawn(), nullptr);
    // A system without its texture still draws: the command is marked as a placeholder and names
    // the file that was asked for.
    EXPECT_TRUE(drawn()->placeholder);
    EXPECT_EQ(drawn()->texture, engine_test::ANIM_FIXTURES + "nowhere.png");

    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("hero.png");
    ASSERT_NE(texture, nullptr);
    drizzle->setTexture(texture);
    drizzle->setBlendFunc({BlendFunc::ONE, BlendFunc::ONE});
    // The new texture and blend are looked for in the commands of the next frame, so one has to be
    // stepped before drawn() is asked again.
    engine::headless::stepFrame(engine_test::FRAME);
    ASSERT_NE(drawn(), nullptr);
    EXPECT_FALSE(drawn()->placeholder);
    EXPECT_EQ(drawn()->blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    EXPECT_EQ(drawn()->size, engine::Size(64, 32));
    // Half of 64 x 32 is taken off the emitter's position: 100 - 32 = 68 and 50 - 16 = 34.
    EXPECT_EQ(drawn()->worldBounds(), engine::Rect(68, 34, 64, 32)) << "centred on the emitter";
}

// Each bad document must give null and also log a reason containing the text in `logged`, so a
// case cannot pass by failing for some other cause.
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
        // All cases share one path, so what the case before wrote is removed first. Without this a
        // case with null text would read an older file.
        engine::FileUtils::getInstance()->removeFile(path);
        if (c.text) folder.write("case.plist", c.text);
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        LogCapture log;
        EXPECT_EQ(ParticleSystemQuad::create(path), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

// Unlike the refused plists above, these still give a system: a blend factor or position type that
// cannot be used is dropped and the default stands.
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

// 1e300 is a valid double but lies beyond the float maximum of about 3.4e38. Values are held at
// that limit with their sign kept, so they do not become infinite.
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

// Compares each motion with its closed form at t = 0.5 s: speed times t, plus acceleration times t
// squared over 2, which is 0.125. Thrown up at 40 against gravity of 64 gives 20 - 8 = 12 points.
TEST_F(Particles, EachParticleMovesAsItsModeSays) {
    struct Case {
        const char* name;
        const char* entries;
        float life;
        engine::Vec2 after;  // from the emitter, half a second after its birth
    } cases[] = {
        {"straight along its angle",
         "<key>angle</key><real>0</real><key>speed</key><real>100</real>",
         10,
         {50, 0}},
        {"thrown up, falling with gravity",
         "<key>angle</key><real>90</real><key>speed</key><real>40</real><key>gravityy</key><real>-64</real>",
         10,
         {0, 40 * 0.5f - 64 * 0.125f}},
        {"sideways gravity",
         "<key>speed</key><real>0</real><key>gravityx</key><real>-80</real>",
         10,
         {-10, 0}},
        {"pushed away from the emitter",
         "<key>angle</key><real>180</real><key>speed</key><real>10</real>"
         "<key>radialAcceleration</key><real>200</real>",
         10,
         {-(10 * 0.5f + 200 * 0.125f), 0}},
        {"circling inwards in radius mode",
         "<key>emitterType</key><real>1</real><key>angle</key><real>0</real><key>maxRadius</key><real>80</"
         "real>"
         "<key>minRadius</key><real>40</real><key>rotatePerSecond</key><real>90</real>",
         1,
         {60 * std::cos(0.25f * 3.14159265f), 60 * std::sin(0.25f * 3.14159265f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemQuad* system = systemOf(oneParticle(c.life) + c.entries, {100, 100});
        engine::headless::stepFrame(FINE_STEP);  // born where the emitter is
        ASSERT_EQ(quadsOf(system).size(), 1u);
        // Left out in radius mode, where the particle is born at maxRadius from the emitter and
        // not on it.
        if (system->getEmitterMode() == ParticleSystemQuad::Mode::GRAVITY) {
            EXPECT_EQ(centreOf(quadsOf(system)[0]), engine::Vec2(100, 100));
        }
        // The birth frame does not age the particle, so 32 further steps of 1/64 s make exactly
        // half a second.
        engine::headless::stepFrames(32, FINE_STEP);
        ASSERT_EQ(quadsOf(system).size(), 1u);
        const engine::Vec2 at = centreOf(quadsOf(system)[0]);
        // The margin of one point leaves room for frame stepping. Applying each frame's new speed
        // overshoots by acceleration * step * time / 2, about 0.78 points for an acceleration of
        // 200.
        EXPECT_NEAR(at.x, 100 + c.after.x, 1);
        EXPECT_NEAR(at.y, 100 + c.after.y, 1);
        system->removeFromParent();
    }
}

// Uses bounds and no exact place, because the push keeps turning with the particle's direction
// from the emitter. Without any push it would be at (25, 0) after its half second.
TEST_F(Particles, TangentialAccelerationTurnsTheParticleCounterClockwise) {
    ParticleSystemQuad* system = systemOf(oneParticle() +
                                              "<key>angle</key><real>0</real><key>speed</key><real>50</real>"
                                              "<key>tangentialAcceleration</key><real>100</real>",
                                          {100, 100});
    // One frame for the birth and 32 to age it by half a second.
    engine::headless::stepFrames(33, FINE_STEP);
    const engine::Vec2 at = centreOf(quadsOf(system).at(0)) - engine::Vec2(100, 100);
    EXPECT_GT(at.y, 5) << "bent to the left of its way";
    EXPECT_LT(at.x, 25) << "short of where it would be going straight";
    EXPECT_GT(at.x, 15);
}

// Checks that every property runs in a straight line from its start to its finish value. The life
// is 1 s, so 1/64 of it passes with each step.
TEST_F(Particles, ColourSizeAndSpinChangeOverLife) {
    ParticleSystemQuad* system =
        systemOf(oneParticle(1) +
                     "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
                     "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
                     "<key>finishColorRed</key><real>0</real><key>finishColorGreen</key><real>0.5</real>"
                     "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>"
                     "<key>startParticleSize</key><real>40</real><key>finishParticleSize</key><real>20</real>"
                     "<key>rotationStart</key><real>0</real><key>rotationEnd</key><real>90</real>",
                 {100, 100});
    // The frame counts add up from stage to stage: after 1, 33 and 49 frames the particle is 0,
    // 32/64 and 48/64 through its life. At three quarters, red is 255 * 0.25 = 64 and the size 40
    // - 0.75 * 20 = 25.
    struct Stage {
        int frames;  // stepped before looking
        engine::Color3B colour;
        int opacity;
        float across, clockwise;  // points, degrees
    } stages[] = {
        {1, {255, 128, 0}, 255, 40, 0},      // its birth
        {32, {128, 128, 128}, 128, 30, 45},  // half its life
        {16, {64, 128, 191}, 64, 25, 67.5f},
    };
    for (const Stage& stage : stages) {
        engine::headless::stepFrames(stage.frames, FINE_STEP);
        SCOPED_TRACE(stage.frames);
        ASSERT_EQ(quadsOf(system).size(), 1u);
        const RenderCommand quad = quadsOf(system)[0];
        EXPECT_NEAR(quad.color.r, stage.colour.r, 2);
        EXPECT_NEAR(quad.color.g, stage.colour.g, 2);
        EXPECT_NEAR(quad.color.b, stage.colour.b, 2);
        EXPECT_NEAR(quad.opacity, stage.opacity, 2);
        engine::Vec2 corners[4];
        quad.corners(corners);
        // The bottom edge shows two things at once: its length is the particle's size, measured
        // across the width, and its direction is the spin.
        const engine::Vec2 bottom = corners[1] - corners[0];
        EXPECT_NEAR(bottom.length(), stage.across, 0.5f);
        // atan2 counts counter-clockwise angles as positive while spin here is clockwise, hence
        // the minus sign.
        EXPECT_NEAR(-std::atan2(bottom.y, bottom.x) * 180 / 3.14159265f, stage.clockwise, 0.5f);
        EXPECT_EQ(centreOf(quad), engine::Vec2(100, 100)) << "no speed, no gravity";
    }
    system->setOpacity(128);
    system->setColor(engine::Color3B(255, 0, 255));
    engine::headless::stepFrame(FINE_STEP);
    const RenderCommand quad = quadsOf(system).at(0);
    // By now the particle is 49/64 through its life, so its own opacity is about 60. Scaled by
    // 128/255 that gives 30, within the margin.
    EXPECT_NEAR(quad.opacity, 31, 2) << "the emitter's opacity times the particle's";
    EXPECT_EQ(quad.color.g, 0) << "the emitter's colour times the particle's";
}

// The emitter and its parent move in different directions, so each type ends at a different point:
// FREE follows neither, RELATIVE follows the parent only, and GROUPED follows both.
TEST_F(Particles, ThePositionTypeSaysWhatCarriesABornParticle) {
    struct Case {
        ParticleSystemQuad::PositionType type;
        engine::Vec2 after;  // once the emitter moved right by 100 and its parent up by 50
    } cases[] = {
        {ParticleSystemQuad::PositionType::FREE, {100, 100}},
        {ParticleSystemQuad::PositionType::RELATIVE, {100, 150}},
        {ParticleSystemQuad::PositionType::GROUPED, {200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        ParticleSystemQuad* system = systemOf(oneParticle(), {100, 100}, holder);
        // Replaces the type that oneParticle put in the plist, and does so before the first step
        // so that the particle is born under the type being tested.
        system->setPositionType(c.type);
        engine::headless::stepFrame(FINE_STEP);
        system->setPosition(200, 100);
        holder->setPosition(0, 50);
        // The particle has no speed, so whatever distance it shows after this frame was carried
        // over from the emitter or the holder.
        engine::headless::stepFrame(FINE_STEP);
        ASSERT_EQ(quadsOf(system).size(), 1u);
        EXPECT_EQ(centreOf(quadsOf(system)[0]), c.after);
        holder->removeFromParent();
    }
}

// The rate gives about 156 births a frame, so all 40 slots fill at once and every particle has the
// same age when looked at.
TEST_F(Particles, VariancesSpreadParticlesWithinTheirRangeAndTheSameSeedDrawsThemAlike) {
    // As the built effects: all around, 80 ± 30 points a second, all born on the first frame.
    const std::string spread =
        "<key>maxParticles</key><real>40</real><key>emissionRate</key><real>10000</real>"
        "<key>particleLifespan</key><real>1.2</real><key>particleLifespanVariance</key><real>0.4</real>"
        "<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>"
        "<key>speed</key><real>80</real><key>speedVariance</key><real>30</real>"
        "<key>positionType</key><integer>2</integer>";
    // Works on offsets from (200, 150), so each system passed in has to stand exactly there.
    // Earlier systems stay in the scene, but quadsOf leaves out their commands.
    auto placesAfterHalfASecond = [&](ParticleSystemQuad* system) {
        engine::headless::stepFrames(33, FINE_STEP);
        std::vector<engine::Vec2> places;
        for (const RenderCommand& quad : quadsOf(system))
            places.push_back(centreOf(quad) - engine::Vec2(200, 150));
        return places;
    };
    srand48(7);
    // Notes the first draw after seeding with 7 and seeds again. If particles drew from this same
    // generator, the next lrand48 would come out further along the sequence.
    const long gameDraw = lrand48();
    srand48(7);
    const std::vector<engine::Vec2> first = placesAfterHalfASecond(systemOf(spread, {200, 150}));
    EXPECT_EQ(lrand48(), gameDraw) << "the game's seeded chance is left alone";
    ASSERT_EQ(first.size(), 40u) << "none lives less than 0.8 s";
    int left = 0, below = 0;
    for (const engine::Vec2& place : first) {
        // Speeds from 50 to 110 over half a second reach 25 to 55 points. The small allowance
        // covers rounding.
        EXPECT_GE(place.length(), 25 - 0.01f);
        EXPECT_LE(place.length(), 55 + 0.01f);
        left += place.x < 0;
        below += place.y < 0;
    }
    // With angles all around, about 20 of the 40 should fall on each side. More than 5 is a loose
    // check that they do not all go one way.
    EXPECT_GT(left, 5);
    EXPECT_GT(below, 5);

    // Both systems keep the seed they started with, and they stand at the same place, so the
    // offsets can be compared exactly.
    EXPECT_EQ(placesAfterHalfASecond(systemOf(spread, {200, 150})), first);
    ParticleSystemQuad* reseeded = systemOf(spread, {200, 150});
    // The seed has to change before the first step, because all the particles draw their variances
    // in that frame.
    reseeded->setRandomSeed(99);
    EXPECT_NE(placesAfterHalfASecond(reseeded), first);
}

}  // namespace
