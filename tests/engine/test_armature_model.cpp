// Reading .ExportJson models and registering them: the fields a model gives, the models that
// are refused and why, missing files, re-registration of a rewritten file, unregistering, and
// the empty armature an unknown name gives.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/ArmatureModel.h"
#include "test_armature_scene.h"

using engine::Armature;
using engine::ArmatureDataManager;
using engine::ArmatureModel;
using engine::FileUtils;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

// Covers the way from a model's JSON text to armatures that can be played. The reader tests pass
// text straight to ArmatureModel::read and look at the filled model or at the error. The
// registration tests go through the shared ArmatureDataManager, which finds files, loads their
// sprite sheets and keeps the data by name, and then create armatures from those names. Several of
// them change, delete or unregister a file midway, to pin down which data is still in use
// afterwards.
bool readText(const std::string& text, ArmatureModel& model, std::string& error) {
    return ArmatureModel::read(text.data(), text.size(), model, error);
}

TEST(ArmatureModelReader, ReadsTheFixtureModel) {
    std::string text =
        FileUtils::getInstance()->getStringFromFile(engine_test::ANIM_FIXTURES + "hero.ExportJson");
    ArmatureModel model;
    std::string error;
    ASSERT_TRUE(readText(text, model, error)) << error;

    ASSERT_EQ(model.armatures.size(), 1u);
    // A reference into the model's vector, so it is good only while `model` lives and its
    // armatures are left unchanged.
    const engine::ArmatureData& hero = model.armatures[0];
    EXPECT_EQ(hero.name, "hero");
    ASSERT_EQ(hero.bones.size(), 3u);
    const engine::BoneData* arm = hero.getBoneData("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->parentName, "body");
    EXPECT_EQ(arm->position, engine::Vec2(30, 10));
    EXPECT_EQ(arm->zOrder, 1);
    ASSERT_EQ(arm->displays.size(), 2u);
    EXPECT_EQ(arm->displays[1].name, "fist.png");
    EXPECT_EQ(arm->displays[1].offset, engine::Vec2(5, 0));
    EXPECT_EQ(arm->displays[1].scale, engine::Vec2(2, 2));

    ASSERT_EQ(model.animations.size(), 1u);
    const engine::AnimationData& animation = model.animations[0];
    EXPECT_FLOAT_EQ(animation.frameRate, 60);
    // The expected fields of each movement, looked up by name, so their order in the file does not
    // matter. A duration of 0 is accepted, as "pose" shows; only negative ones are refused.
    struct Expected {
        const char* name;
        int duration;
        bool loop;
        float scale;
        int durationTo;
    } movements[] = {{"stand", 30, true, 1, 0},
                     {"attack", 20, false, 2, 0},
                     {"hurt", 12, false, 1, 6},
                     {"pose", 0, true, 1, 0}};
    ASSERT_EQ(animation.getMovementCount(), 4u);
    for (const Expected& expected : movements) {
        SCOPED_TRACE(expected.name);
        const engine::MovementData* movement = animation.getMovement(expected.name);
        ASSERT_NE(movement, nullptr);
        EXPECT_EQ(movement->duration, expected.duration);
        EXPECT_EQ(movement->loop, expected.loop);
        EXPECT_FLOAT_EQ(movement->scale, expected.scale);
        EXPECT_EQ(movement->durationTo, expected.durationTo);
    }
    // An unknown movement name gives null, so callers have to check before using the result.
    EXPECT_EQ(animation.getMovement("fly"), nullptr);

    // Frame indices default to the running total of the durations before them.
    const engine::MovementData* attack = animation.getMovement("attack");
    ASSERT_EQ(attack->bones.size(), 2u);
    const engine::MovementBoneData& body = attack->bones[1];
    ASSERT_EQ(body.frames.size(), 2u);
    // The frame gives no index of its own, so 15 is the duration of the one frame before it.
    EXPECT_EQ(body.frames[1].frameIndex, 15);
    EXPECT_EQ(body.frames[1].event, "land");

    ASSERT_EQ(model.textures.size(), 3u);
    EXPECT_EQ(model.textures[1].pivot, engine::Vec2(0, 0.5f));
    EXPECT_EQ(model.sheetFiles, std::vector<std::string>{"hero.plist"});
}

TEST(ArmatureModelReader, TakesTheModelsFrameRate) {
    std::string text =
        FileUtils::getInstance()->getStringFromFile(engine_test::ANIM_FIXTURES + "blob.ExportJson");
    ArmatureModel model;
    std::string error;
    ASSERT_TRUE(readText(text, model, error)) << error;
    EXPECT_FLOAT_EQ(model.animations.at(0).frameRate, 30);
}

TEST(ArmatureModelReader, NumbersBeyondAFloatReadAsTheLargestOne) {
    std::string text =
        FileUtils::getInstance()->getStringFromFile(engine_test::ANIM_FIXTURES + "blob.ExportJson");
    const std::string rate = "\"frame_rate\": 30";
    // Guards the replace below: if the fixture no longer held this exact text, find() would return
    // npos and replace() would throw instead of failing with a clear message.
    ASSERT_NE(text.find(rate), std::string::npos);
    text.replace(text.find(rate), rate.size(), "\"frame_rate\": 1e300");
    ArmatureModel model;
    std::string error;
    ASSERT_TRUE(readText(text, model, error)) << error;
    // 1e300 is a valid double but far above the largest float, about 3.4e38. It has to be held at
    // that limit, as infinity would spoil later time sums.
    EXPECT_EQ(model.animations.at(0).frameRate, std::numeric_limits<float>::max());
}

struct Refused {
    const char* name;
    const char* text;
    const char* reason;  // part of the error
};

class RefusedModels : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedModels, AreRefusedWithTheirReason) {
    ArmatureModel model;
    // Seeded so that the checks at the end show a refused read emptying the model, rather than
    // leaving in it what was there before.
    model.sheetFiles.push_back("stale");
    std::string error;
    EXPECT_FALSE(readText(GetParam().text, model, error));
    // Only part of the message is compared, so its wording may grow as long as the reason stays in
    // it.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_TRUE(model.armatures.empty());
    EXPECT_TRUE(model.sheetFiles.empty());
}

// An empty "armature_data" array is accepted, which lets the animation cases reach the faulty
// field without describing any bones. Where a reason holds a path such as mov_data[0], the error
// must also say which entry is wrong. ParentAfterChild shows the order rule: "hand" names "arm" as
// its parent, but "arm" comes after it, so the model is refused although both bones exist. Each
// case name becomes part of a test name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Models, RefusedModels,
    ::testing::Values(
        Refused{"Empty", "", "not JSON"}, Refused{"Truncated", "{\"armature_data\": [", "not JSON"},
        Refused{"NotAnObject", "[1, 2]", "not an object"},
        Refused{"NoArmatures", "{}", "no \"armature_data\""},
        Refused{"ArmaturesNotAnArray", "{\"armature_data\": 3}", "not an array"},
        Refused{"ArmatureWithoutName", "{\"armature_data\": [{\"bone_data\": []}]}",
                "armature_data[0]: no \"name\""},
        Refused{"BoneNameNotText", "{\"armature_data\": [{\"name\": \"a\", \"bone_data\": [{\"name\": 4}]}]}",
                "bone_data[0]: \"name\" is not a string"},
        Refused{"ParentAfterChild",
                "{\"armature_data\": [{\"name\": \"a\", \"bone_data\": [{\"name\": \"hand\", \"parent\": "
                "\"arm\"}, {\"name\": \"arm\"}]}]}",
                "not listed before it"},
        Refused{"MovementWithoutDuration",
                "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
                "\"m\"}]}]}",
                "mov_data[0]: no \"dr\""},
        Refused{"NegativeDuration",
                "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
                "\"m\", \"dr\": -4}]}]}",
                "negative \"dr\""},
        Refused{"FractionalDuration",
                "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
                "\"m\", \"dr\": 2.5}]}]}",
                "not a whole number"},
        Refused{"ZeroScale",
                "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
                "\"m\", \"dr\": 4, \"sc\": 0}]}]}",
                "\"sc\" is not above 0"},
        Refused{"LoopNotAFlag",
                "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
                "\"m\", \"dr\": 4, \"lp\": \"yes\"}]}]}",
                "not a flag"},
        Refused{
            "NegativeFrameIndex",
            "{\"armature_data\": [], \"animation_data\": [{\"name\": \"a\", \"mov_data\": [{\"name\": "
            "\"m\", \"dr\": 4, \"mov_bone_data\": [{\"name\": \"b\", \"frame_data\": [{\"fi\": -1}]}]}]}]}",
            "negative frame index"},
        Refused{"ZeroFrameRate", "{\"armature_data\": [], \"frame_rate\": 0}",
                "\"frame_rate\" is not above 0"},
        Refused{"SheetNotText", "{\"armature_data\": [], \"config_file_path\": [7]}", "config_file_path[0]"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return info.param.name; });

// Adds nothing to the base fixture; it only gives the registration tests a suite name of their
// own.
class ArmatureRegistration : public engine_test::RunningSceneTest {};

TEST_F(ArmatureRegistration, RegisteringLoadsTheListedSheets) {
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson"));
    EXPECT_TRUE(ArmatureDataManager::getInstance()->isModelFileLoaded("hero.ExportJson"));
    // No sheet is passed in, so this frame comes from hero.plist, which the model itself lists.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("body.png"), nullptr);
    EXPECT_NE(ArmatureDataManager::getInstance()->getArmatureData("hero"), nullptr);
    EXPECT_NE(ArmatureDataManager::getInstance()->getAnimationData("hero"), nullptr);
}

TEST_F(ArmatureRegistration, MissingAndBrokenFilesRegisterNothingAndSayWhy) {
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {{"nowhere.ExportJson", "cannot find the model \"nowhere.ExportJson\""},
                 {"/no/such/folder/hero.ExportJson", "cannot find the model"},
                 {"broken.ExportJson", "is not a model: not JSON"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each case, so a message logged for an earlier file cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(c.file));
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(ArmatureDataManager::getInstance()->isModelFileLoaded(c.file));
    }
    // The name must stay unknown as well: a file that fails to parse leaves no half-registered
    // armature behind.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("broken"), nullptr);
}

TEST_F(ArmatureRegistration, AnUnknownArmatureIsEmptyAndPlaysNothing) {
    // Expected to fail, so the result is ignored; it shows that a refused file does not make its
    // name known.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("broken.ExportJson");
    LogCapture log;
    Armature* armature = Armature::create("broken");
    // An unknown name still gives a usable, empty armature and not null, so callers tell the two
    // apart with hasModel().
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(log.contains("no registered model holds the armature \"broken\""));
    EXPECT_FALSE(armature->hasModel());
    EXPECT_TRUE(armature->getBones().empty());
    EXPECT_EQ(armature->getContentSize(), engine::Size::ZERO);
    scene->addChild(armature);
    record(armature);
    armature->getAnimation()->play("stand");
    // With no movements at all, even index 0 is out of range, and the call must do nothing.
    armature->getAnimation()->playWithIndex(0);
    EXPECT_TRUE(log.contains("has no movement \"stand\""));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "");
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 0u);
    engine::headless::stepFrames(10, engine_test::FRAME);
    // Recording began before the two play calls, so an event from either of them or from the ten
    // frames would be seen here.
    EXPECT_TRUE(events.empty());
}

TEST_F(ArmatureRegistration, ARewrittenFileIsReadAgainAndAnUnchangedOneIsNot) {
    TempFolder folder;
    std::string hero = FileUtils::getInstance()->getStringFromFile("hero.ExportJson");
    std::string path = folder.write("model.ExportJson", hero);
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    ASSERT_TRUE(manager->addArmatureFileInfo(path));
    auto first = manager->getAnimationData("hero");

    ASSERT_TRUE(manager->addArmatureFileInfo(path));
    // Getting the same data back shows that the unchanged file was not read into a new object.
    EXPECT_EQ(manager->getAnimationData("hero"), first);

    // Two models saved under the same name one after the other: the second must win.
    std::string faster = hero;
    const std::string attack = "\"name\": \"attack\", \"dr\": 20";
    // 20 and 44 have the same number of digits, so the file keeps its size, and it is rewritten
    // right after the first read, when a coarse file time may not have moved. Neither size nor
    // time alone would reliably show the change. If the fixture's text no longer matched,
    // replace() would throw.
    faster.replace(faster.find(attack), attack.size(), "\"name\": \"attack\", \"dr\": 44");
    folder.write("model.ExportJson", faster);
    ASSERT_TRUE(manager->addArmatureFileInfo(path));
    EXPECT_EQ(manager->getAnimationData("hero")->getMovement("attack")->duration, 44);
    // What was read before stays valid for whoever holds it.
    EXPECT_EQ(first->getMovement("attack")->duration, 20);
}

TEST_F(ArmatureRegistration, AnUnchangedFileRegisteredAgainBringsBackTheFramesDroppedSince) {
    struct Case {
        const char* how;
        std::function<void()> drop;
    } cases[] = {
        {"unused frames removed",
         [] { engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames(); }},
        {"its sheet removed",
         [] { engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("hero.plist"); }},
        {"every frame removed", [] { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }},
    };
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(manager->addArmatureFileInfo("hero.ExportJson"));
        const auto data = manager->getAnimationData("hero");
        c.drop();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        ASSERT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("body.png"), nullptr);

        ASSERT_TRUE(manager->addArmatureFileInfo("hero.ExportJson"));
        EXPECT_EQ(manager->getAnimationData("hero"), data) << "not parsed again";
        for (const char* frame : {"body.png", "arm.png"})
            EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
        Armature* hero = Armature::create("hero");
        scene->addChild(hero);
        engine::headless::stepFrame(engine_test::FRAME);
        int bodyQuads = 0;
        for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
            if (command.node != hero->getBone("body")) continue;
            EXPECT_FALSE(command.placeholder);
            ++bodyQuads;
        }
        EXPECT_EQ(bodyQuads, 1);
        hero->removeFromParent();
    }
}

TEST_F(ArmatureRegistration, ListedSheetsAreFoundBesideTheModelOrBesideTheNameItWasRegisteredBy) {
    // A copy of the hero written elsewhere, registered by a name whose folder ("anim/") holds
    // the sheet on another search path.
    TempFolder folder;
    folder.write("anim/copy.ExportJson", FileUtils::getInstance()->getStringFromFile("hero.ExportJson"));
    FileUtils::getInstance()->setSearchPaths({folder.path(), std::string(LANTERN_FIXTURES_DIR) + "/"});
    LogCapture log;
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("anim/copy.ExportJson"));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("body.png"), nullptr);
    EXPECT_FALSE(log.contains("cannot find the sheet")) << (log.lines().empty() ? "" : log.lines().front());
}

TEST_F(ArmatureRegistration, ModelReadAtOnceSoItsFileMayBeDeleted) {
    TempFolder folder;
    std::string path =
        folder.write("once.ExportJson", FileUtils::getInstance()->getStringFromFile("blob.ExportJson"));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    // Deleted before any armature is created, so the bones found below must come from what was
    // read at registration.
    FileUtils::getInstance()->removeFile(path);
    Armature* blob = Armature::create("blob");
    EXPECT_TRUE(blob->hasModel());
    EXPECT_NE(blob->getBone("core"), nullptr);
}

TEST_F(ArmatureRegistration, RemovingAFileDropsItsNamesButNotArmaturesMadeFromThem) {
    Armature* hero = addHero();
    // Done after `hero` was created: the name goes away for later lookups, while the existing
    // armature keeps the data it was made from.
    ArmatureDataManager::getInstance()->removeArmatureFileInfo("hero.ExportJson");
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("hero"), nullptr);
    EXPECT_FALSE(Armature::create("hero")->hasModel());

    record(hero);
    hero->getAnimation()->play("attack");
    // "attack" has a duration of 20 but a scale of 2, which plays it at double speed, so 12 steps
    // are enough for it to complete.
    engine::headless::stepFrames(12, engine_test::FRAME);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "complete:attack");
}

TEST_F(ArmatureRegistration, TheImageAndSheetFormLoadsTheSheetWithThatTexture) {
    TempFolder folder;
    std::string sheet = FileUtils::getInstance()->getStringFromFile("hero.plist");
    // 25 is the length of "<string>hero.png</string>". The sheet now names an image that is not in
    // the folder, so the texture has to come from the image passed in.
    sheet.replace(sheet.find("<string>hero.png</string>"), 25, "<string>elsewhere.png</string>");
    std::string plist = folder.write("other.plist", sheet);
    std::string model =
        folder.write("blob.ExportJson", FileUtils::getInstance()->getStringFromFile("blob.ExportJson"));
    // The order is image, sheet, model. The sheet is given apart from the model, so the blob model
    // can be registered along with the hero's sheet.
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        engine_test::ANIM_FIXTURES + "hero.png", plist, model));
    // The sheet lists "arm.png", so finding it shows the sheet was loaded; the texture check after
    // it shows that the image argument was used.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("arm.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->getTexture(), nullptr);
    EXPECT_NE(ArmatureDataManager::getInstance()->getArmatureData("blob"), nullptr);
}

}  // namespace
