// The art, sound and fonts the build made (tools/makeassets into the build's asset folder) hold
// every asset the screens name (the tool's list) and every one the design data points to (the
// manifest, gathered afresh from the data), each of the kind the code reads: pictures of their
// size, sheets with their frames, frame animations in their numbering, models with their
// movements and frame events (whose key frames name displays their bones have), the hero's dressable names,
// particles, bitmap fonts with their characters, faces and sounds. Each missing asset fails with its name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "AssetList.h"
#include "AssetManifest.h"
#include "DataTest.h"
#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "LogCapture.h"
#include "PictureTable.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/BMFontConfiguration.h"
#include "engine/CodePoints.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontFace.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/headless/Headless.h"

namespace shipped {
namespace {

using engine::FileUtils;
using engine::SpriteFrameCache;

// Relative names are appended to this with no separator between, so the configured folder has to
// end in a slash.
const std::string kBuilt = LANTERN_BUILT_ASSETS_DIR;

// Reads in binary so that byte offsets, such as those of a sound's header, stay as they are on
// disk. A file that cannot be opened gives an empty string, which the callers take as missing.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plan is read once, on the first call, and shared by the tests after that. A failure to read
// it is therefore reported only in the test that happens to call first, and it does not stop that
// test.
const art::AssetPlan& plan() {
    static const art::AssetPlan made = [] {
        art::AssetPlan read;
        std::string error;
        const std::string root = LANTERN_SOURCE_DIR;
        EXPECT_TRUE(art::readAssetPlan(readText(root + "/tools/makeassets/assets.txt"),
                                       readText(root + "/assets/manifest.txt"), read, error))
            << error;
        return read;
    }();
    return made;
}

bool made(const std::string& path) {
    return FileUtils::getInstance()->isFileExist(kBuilt + path);
}

// Everything missing, one name a line, so one failure lists them all.
class Missing {
public:
    void add(const std::string& what) { m_names += "\n  " + what; }
    // The caller builds both arguments before the call, so the condition must already have guarded
    // its own null pointers, as in "found && found->...".
    void check(bool ok, const std::string& what) {
        if (!ok) add(what);
    }
    std::string names() const { return m_names; }
    bool empty() const { return m_names.empty(); }

private:
    std::string m_names;
};

// A macro and not a function, so that a failure points at the line of the test that used it. Each
// name starts with its own line break, so the list can follow "missing:" directly.
#define EXPECT_NONE_MISSING(missing) EXPECT_TRUE((missing).empty()) << "missing:" << (missing).names()

class BuiltAssets : public ::testing::Test {
protected:
    // With the build's folder as the only search path, a relative name cannot be satisfied by a
    // file from some other asset folder.
    void SetUp() override { FileUtils::getInstance()->setSearchPaths({kBuilt}); }
    void TearDown() override {
        // The armatures and particle systems made here are autoreleased, and no frame drains them.
        engine::AutoreleasePool::getInstance()->drain();
        // The caches are shared by the whole process. Emptying them after each test means the next
        // one has to load its own files, and a frame left over from an earlier sheet cannot stand
        // in for a missing one.
        engine::ArmatureDataManager::destroyInstance();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::BMFontConfiguration::clearCache();
    }

    // Tells only that some sheet loaded so far has the frame, not which one.
    static bool hasFrame(const std::string& name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    }

    // As a member, the guard is constructed before SetUp changes the search paths and destroyed
    // after TearDown has run.
    test_support::FilePathsGuard guard;
};

TEST_F(BuiltAssets, PicturesAreOfTheirListedSize) {
    Missing missing;
    for (const std::string& path : plan().pictures) {
        const art::FrameSpec& spec = plan().pictureSpecs.at(path);
        engine::Image image;
        const engine::Data bytes = FileUtils::getInstance()->getDataFromFile(kBuilt + path);
        // A picture that cannot be decoded is listed by its path alone, one of the wrong size by
        // its path and the expected size, so the two cases can be told apart in the failure.
        if (!image.initWithImageData(bytes.getBytes(), bytes.getSize())) {
            missing.add(path);
            continue;
        }
        missing.check(
            image.getWidth() == spec.width && image.getHeight() == spec.height,
            path + " of its size " + std::to_string(spec.width) + "x" + std::to_string(spec.height));
    }
    EXPECT_NONE_MISSING(missing);
}

// The level title reads "LEVELa7": the level font's 'a' is the gap between the word and the number.
TEST_F(BuiltAssets, TheLevelFontDrawsItsAAsAGap) {
    const auto font = engine::BMFontConfiguration::create("fonts/level.fnt");
    ASSERT_TRUE(font);
    const auto* gap = font->glyph(U'a');
    const auto* letter = font->glyph(U'L');
    ASSERT_NE(gap, nullptr);
    ASSERT_NE(letter, nullptr);
    EXPECT_GT(gap->xAdvance, 0) << "it still parts the word from the number";
    EXPECT_LT(gap->rect.size.width, letter->rect.size.width / 3) << "a gap, not a letter";
}

// The game turns these pictures from where they point: a swipe's arrow from down (up 180, left
// 90, right 270), the guides' hand, mirrored and turned, from down and to the left.
TEST_F(BuiltAssets, TurnedPicturesPointWhereTheirTurnsStartFrom) {
    const screen_check::PictureTable& art = screen_check::PictureTable::madeArt();
    const std::string arrow = kBuilt + "image/png/arrow_purple.png";
    ASSERT_TRUE(art.knows(arrow));
    auto rowWidth = [&](const std::string& path, float y, float width) {
        int opaque = 0;
        for (float x = 4; x < width; x += 8) opaque += art.isOpaqueAt(path, x, y) ? 1 : 0;
        return opaque;
    };
    EXPECT_GT(rowWidth(arrow, 52, 40), rowWidth(arrow, 4, 40)) << "the arrow's head is at its foot";
    EXPECT_TRUE(art.isOpaqueAt(arrow, 20, 68)) << "and its point in the middle";

    const std::string hand = kBuilt + "image/png/finger.png";
    ASSERT_TRUE(art.knows(hand));
    EXPECT_TRUE(art.isOpaqueAt(hand, 12, 68)) << "the finger reaches the lower left";
    EXPECT_FALSE(art.isOpaqueAt(hand, 52, 72)) << "the lower right is clear";
    EXPECT_FALSE(art.isOpaqueAt(hand, 8, 8)) << "the upper left is clear";
}

TEST_F(BuiltAssets, SheetsHoldTheirFramesAtTheirSize) {
    Missing missing;
    for (const art::SheetSpec& sheet : plan().sheets) {
        // A sheet that does not load is listed once and its frames are skipped, so they do not
        // flood the list.
        if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist)) {
            missing.add(sheet.plist);
            continue;
        }
        for (const art::FrameSpec& frame : sheet.frames) {
            const engine::SpriteFrame* found =
                SpriteFrameCache::getInstance()->getSpriteFrameByName(frame.name);
            // Exact comparison of floats works here because the listed sizes are whole numbers,
            // which a float holds exactly at picture sizes.
            missing.check(
                found && found->getOriginalSize() == engine::Size(float(frame.width), float(frame.height)),
                frame.name + " in " + sheet.plist);
        }
    }
    EXPECT_NONE_MISSING(missing);
}

TEST_F(BuiltAssets, FrameAnimationsAreNumberedAsTheirSheetSays) {
    Missing missing;
    std::set<bool> numberings;
    for (const art::AnimationSpec& animation : plan().animations) {
        if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(animation.plist())) {
            missing.add(animation.plist());
            continue;
        }
        // Collects which values of twoDigits occurred; a size of 2 at the end means both did.
        // Animations whose sheet failed to load have already been skipped and do not count.
        numberings.insert(animation.twoDigits);
        for (int i = 0; i < animation.frames; ++i)
            missing.check(hasFrame(animation.frameName(i)), animation.frameName(i));
    }
    EXPECT_NONE_MISSING(missing);
    EXPECT_EQ(numberings.size(), 2u) << "both numberings are in use";
}

// The frame animations the game's code names by a literal, so a new effect cannot forget its art.
TEST_F(BuiltAssets, EveryFrameAnimationTheCodeNamesWasMade) {
    const std::regex named(R"re(FrameAnim::create\("([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(LANTERN_SOURCE_DIR) + "/Classes")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = readText(entry.path().string());
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    ASSERT_GT(names.size(), 5u) << "the scan found the code's frame animations";
    Missing missing;
    for (const std::string& name : names) missing.check(made("image/frameAnim/" + name + ".plist"), name);
    EXPECT_NONE_MISSING(missing);
}

TEST_F(BuiltAssets, ModelsHaveTheirMovementsAndShowLoadedPictures) {
    Missing missing;
    engine::ArmatureDataManager* models = engine::ArmatureDataManager::getInstance();
    for (const art::ModelSpec& model : plan().models) {
        if (!models->addArmatureFileInfo(model.file())) {
            missing.add(model.file());
            continue;
        }
        std::shared_ptr<const engine::AnimationData> animation = models->getAnimationData(model.name);
        std::shared_ptr<const engine::ArmatureData> armature = models->getArmatureData(model.name);
        if (!animation || !armature) {
            missing.add("the armature " + model.name + " in " + model.file());
            continue;
        }
        for (const std::string& movement : model.movements)
            missing.check(animation->getMovement(movement) != nullptr, model.name + " movement " + movement);
        // The test adds no sheet itself, so the pictures have to come in with the model files
        // loaded so far.
        for (const engine::BoneData& bone : armature->bones)
            for (const engine::DisplayData& display : bone.displays)
                missing.check(hasFrame(display.name), model.name + " picture " + display.name);
        // Every key frame names a display its bone has.
        test_support::LogCapture log;
        // Playing each movement makes the engine look up its displays, and every line logged
        // meanwhile counts as a fault of this model. The capture starts before the armature is
        // created and lasts for one pass of the loop, so lines are not put down to the next model.
        engine::Armature* playing = engine::Armature::create(model.name);
        for (const std::string& movement : model.movements) playing->getAnimation()->play(movement);
        for (const std::string& line : log.lines()) missing.add(model.name + ": " + line);
        if (model.look != "monster") continue;
        // Without a "deal" movement the loop runs over an empty list, the events stay empty and
        // the comparison below reports the model.
        const engine::MovementData* deal = animation->getMovement("deal");
        std::set<std::string> events;
        for (const engine::MovementBoneData& keyed :
             deal ? deal->bones : std::vector<engine::MovementBoneData>{})
            for (const engine::FrameData& frame : keyed.frames)
                if (!frame.event.empty()) events.insert(frame.event);
        // The sets must be equal: an extra event fails just as a missing one does, while the same
        // event on several bones counts once.
        missing.check(events == std::set<std::string>{"1119", "1120"},
                      model.name + " deal events 1119 and 1120");
    }
    EXPECT_NONE_MISSING(missing);
}

TEST_F(BuiltAssets, TheHeroCarriesEachDressableNameWithRoomForItsVariant) {
    // Read as raw text because the check is about the characters in front of each name, which the
    // parsed model would no longer show.
    const std::string text = readText(kBuilt + "image/anim/nanzhujiao.ExportJson");
    ASSERT_FALSE(text.empty()) << "missing: image/anim/nanzhujiao.ExportJson";
    Missing missing;
    // Names without their variant digit, matched with case, so "Lingdai.png" is not found inside
    // "Rlingdai.png". "Lhand3" has no extension here and is looked up that way as a frame too.
    const std::vector<std::string> parts = {
        "fazhang1.png", "toushipin.png",       "MZdiaoshi.png", "houbai.png",   "houjin.png",
        "LDb.png",      "diaoshipin.png",      "Lhand.png",     "Lhand2.png",   "mj.png",
        "Lhand3",       "lingzi.png",          "Lingdai.png",   "LXb.png",      "RDb.png",
        "Rhand.png",    "Rlingdai.png",        "RXb.png",       "xiashen.png",  "yaodai.png",
        "faqiu.png",    "faqiu_guangxiao.png", "Rchibang.png",  "Lchibang.png", "toufa.png"};
    for (const std::string& part : parts) {
        // Every occurrence: a spare character, the opening quote, the variant-1 digit, the name.
        size_t at = text.find(part);
        missing.check(at != std::string::npos, part);
        // In ' "1toufa.png' the match starts at the t, and the three characters before it are the
        // space, the quote and the 1. Testing at >= 3 first keeps at - 3 from wrapping below zero
        // near the start of the text.
        for (; at != std::string::npos; at = text.find(part, at + part.size()))
            missing.check(at >= 3 && text.compare(at - 3, 3, " \"1") == 0, part + " after ' \"1'");
    }
    // Fatal, because the armature data fetched next is dereferenced at once.
    ASSERT_TRUE(
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/nanzhujiao.ExportJson"));
    missing.check(
        engine::ArmatureDataManager::getInstance()->getArmatureData("nanzhujiao")->getBoneData("diaoshi"),
        "the bone diaoshi");
    for (int variant = 2; variant <= 5; ++variant)
        missing.check(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                          "image/anim/" + std::to_string(variant) + "Chaifen.plist"),
                      "image/anim/" + std::to_string(variant) + "Chaifen.plist");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/anim/fazhang.plist"));
    for (const std::string& part : parts) {
        // The staff's own name already ends in 1, so its variant 12 is the frame "12fazhang1.png".
        // It runs to 17 variants, the other parts to 5.
        if (part == "fazhang1.png") {
            for (int variant = 1; variant <= 17; ++variant)
                missing.check(hasFrame(std::to_string(variant) + part), std::to_string(variant) + part);
            continue;
        }
        // Starts at 2 because the first variant of these parts is the name inside the model text,
        // checked above.
        for (int variant = 2; variant <= 5; ++variant)
            missing.check(hasFrame(std::to_string(variant) + part), std::to_string(variant) + part);
    }
    EXPECT_NONE_MISSING(missing);
}

TEST_F(BuiltAssets, ParticlesFontsFacesAndSoundsAreOfTheirKind) {
    Missing missing;
    for (const art::ParticleSpec& particle : plan().particles) {
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(particle.plist);
        missing.check(system != nullptr, particle.plist);
        missing.check(made(particle.texture), particle.texture);
    }
    for (const art::BitmapFontSpec& font : plan().bitmapFonts) {
        std::shared_ptr<const engine::BMFontConfiguration> configuration =
            engine::BMFontConfiguration::create(font.path);
        if (!configuration) {
            missing.add(font.path);
            continue;
        }
        for (const art::BitmapFontSpec::Glyph& wanted : font.glyphs())
            missing.check(configuration->glyph(wanted.character) != nullptr,
                          font.path + " character " + std::to_string(uint32_t(wanted.character)));
        for (const auto& page : configuration->getPages())
            missing.check(made(page.second) || FileUtils::getInstance()->isFileExist(page.second),
                          page.second);
    }
    for (const art::FaceSpec& face : plan().faces)
        missing.check(FileUtils::getInstance()->getDataFromFile(kBuilt + face.path).getSize() > 1000,
                      face.path);
    for (const art::SoundSpec& sound : plan().sounds) {
        const std::string bytes = readText(kBuilt + sound.path);
        missing.check(
            bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0,
            sound.path);
    }
    EXPECT_NONE_MISSING(missing);
}

// The words the art shows are drawn by the face the tool picks for them; a character that face
// lacks would come out blank, so the list draws such icons as symbols instead.
TEST_F(BuiltAssets, EveryWordOfTheArtHasItsGlyphsInItsFace) {
    std::map<std::string, std::string> sources;
    for (const art::FaceSpec& face : plan().faces) sources[face.path] = face.source;
    std::vector<const art::FrameSpec*> specs;
    for (const auto& entry : plan().pictureSpecs) specs.push_back(&entry.second);
    for (const art::SheetSpec& sheet : plan().sheets)
        for (const art::FrameSpec& frame : sheet.frames) specs.push_back(&frame);
    Missing missing;
    for (const art::FrameSpec* spec : specs) {
        if (spec->words.empty() || !art::symbolName(spec->words).empty()) continue;
        const std::string face = art::faceForWords(spec->words);
        const engine::FontFace* opened = engine::FontLibrary::getInstance()->faceForFile(sources[face]);
        ASSERT_NE(opened, nullptr) << face << " is mapped to " << sources[face];
        for (char32_t c : engine::decodeUtf8(spec->words)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            missing.check(c == ' ' || opened->hasGlyph(c), spec->name + ": " + code + " in " + sources[face]);
        }
    }
    EXPECT_NONE_MISSING(missing);
}

// Each made effect, run as the game runs one: its particles fly away from the emitter and fade;
// a burst is over within a few seconds, smoke and dust go on.
TEST_F(BuiltAssets, MadeEffectsSprayParticlesThatFadeAway) {
    test_support::freshWorld();
    FileUtils::getInstance()->setSearchPaths({kBuilt});
    engine::headless::install();
    engine::headless::createView(engine::Size(768, 1024));
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The middle of the 768 x 1024 view, which leaves room for particles to fly in every
    // direction.
    const engine::Vec2 emitter(384, 512);
    Missing still;
    for (const art::ParticleSpec& particle : plan().particles) {
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(particle.plist);
        if (!system) continue;  // reported by the test of their kinds
        system->setPosition(emitter);
        scene->addChild(system);
        engine::headless::stepSeconds(0.6, 1.0f / 30);
        // These starting values fail the check below, so an effect that draws nothing is reported
        // as well.
        float farthest = 0;
        int faintest = 255;
        for (const engine::RenderCommand& quad : engine::headless::drawnCommands()) {
            if (quad.node != system) continue;
            // Half the quad's size is its middle in its own space: a 10 x 20 quad gives (5, 10),
            // which the transform carries to the place where it is drawn.
            const engine::Vec2 centre =
                quad.transform.apply(engine::Vec2(quad.size.width, quad.size.height) * 0.5f);
            farthest = std::max(farthest, centre.distance(emitter));
            faintest = std::min(faintest, int(quad.opacity));
        }
        // The farthest and the faintest quad need not be the same particle; one of each is enough.
        still.check(farthest > 20 && faintest < 200, particle.plist + " (moving and fading)");
        engine::headless::stepSeconds(3, 1.0f / 30);
        // By now 3.6 seconds have been played. A system of infinite duration must still be active,
        // one with a set duration must have stopped.
        const bool endless = system->getDuration() == engine::ParticleSystemQuad::DURATION_INFINITY;
        still.check(system->isActive() == endless, particle.plist + (endless ? " (going on)" : " (over)"));
        system->removeFromParent();
    }
    EXPECT_NONE_MISSING(still);
    test_support::freshWorld();
}

// The manifest checked directly against the build, not through the tool's own reading of it.
using ManifestAssets = DataTest;

// Runs on the DataTest fixture, without the set-up and tear-down of BuiltAssets, so it sets the
// search path and empties the caches itself.
TEST_P(ManifestAssets, EveryNameTheDataPointsToWasMade) {
    // Gathered first: loading the data on first use sets search paths of its own.
    const AssetManifest manifest = gatherAssetManifest(data());
    test_support::FilePathsGuard guard;
    FileUtils::getInstance()->setSearchPaths({kBuilt});
    // Loads the sheets up front for the sprite frame kinds below. The results are not checked
    // here: a sheet that fails shows up as missing frames.
    for (const art::SheetSpec& sheet : plan().sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist);
    Missing missing;
    for (const auto& kind : manifest) {
        const std::string& heading = kind.first;
        for (const std::string& name : kind.second) {
            // The kind is recognised by words of the headings in AssetManifest.cpp, so rewording
            // one there means changing it here. "sprite frames" covers two kinds, the names given
            // in the data and those built from ids.
            if (heading.find("armatures") != std::string::npos) {
                const std::string file = "image/anim/" + name + ".ExportJson";
                missing.check(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file), file);
            } else if (heading.find("frame animations") != std::string::npos) {
                const std::string plist = "image/frameAnim/" + name + ".plist";
                // The manifest does not say which numbering an animation uses, so its first frame
                // may end in either _0 or _00.
                missing.check(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist) &&
                                  (SpriteFrameCache::getInstance()->getSpriteFrameByName(name + "_0.png") ||
                                   SpriteFrameCache::getInstance()->getSpriteFrameByName(name + "_00.png")),
                              plist + " with its first frame");
            } else if (heading.find("pictures") != std::string::npos) {
                missing.check(made("image/png/" + name + ".png"), "image/png/" + name + ".png");
            } else if (heading.find("sprite frames") != std::string::npos) {
                missing.check(SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr,
                              "the frame " + name);
            } else if (heading.find("sounds") != std::string::npos) {
                missing.check(made("sound/" + name), "sound/" + name);
            } else {
                // Makes a kind added to the manifest without a check here fail, instead of passing
                // unnoticed.
                ADD_FAILURE() << "a manifest heading this test does not know: " << heading;
            }
        }
    }
    EXPECT_NONE_MISSING(missing);
    engine::ArmatureDataManager::destroyInstance();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
}

// Runs the test once on the plain scripts and once on the scrambled copies; a parameterised test
// has no cases until it is instantiated.
SHIPPED_DATA_SUITE(ManifestAssets);

}  // namespace
}  // namespace shipped
