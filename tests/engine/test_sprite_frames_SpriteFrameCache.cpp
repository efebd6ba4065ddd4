// Sprite frames from plist sheets in both formats, lookups, removal by sheet and by name,
// and sheets that are malformed or miss their texture.
#include <gtest/gtest.h>

#include "FilePathsGuard.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using engine::FileUtils;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;
using engine::Vec2;
using test_support::FilePathsGuard;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

// The closing slash matters, because file names are appended to this directly.
const std::string FIXTURES = std::string(LANTERN_FIXTURES_DIR) + "/engine/";

// A format-2 frame entry.
std::string frameEntry(const std::string& name, const std::string& rect) {
    // The rectangle goes in as raw text, so a test can pass a broken one. The other fields are
    // fixed and valid, which leaves the rectangle as the only reason for such an entry to be
    // refused.
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{8,8}</string></dict>";
}

// Both parts are inserted unchecked inside a complete plist, so a caller can spoil one part and
// keep the rest well formed.
std::string sheet(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

const std::string FORMAT_2 = "<key>format</key><integer>2</integer>";
// Built from FORMAT_2, which must stay defined above it: constants in one source file are
// initialised from top to bottom. The texture it names is the copy that SetUp puts beside the
// written sheets.
const std::string OWN_TEXTURE = FORMAT_2 + "<key>textureFileName</key><string>sheet.png</string>";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // Both caches are shared by the whole process, so they are emptied before each test. The
    // search path has to be set before "sheet.png" is read, as that bare name is looked up in the
    // fixtures. The copy in the temporary folder lets sheets written there find their texture next
    // to them.
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({FIXTURES});
        frames->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->writeStringToFile(FileUtils::getInstance()->getStringFromFile("sheet.png"),
                                                    folder.path() + "sheet.png");
    }
    // Draining the pool first drops the references still waiting in it, so that clearing the
    // caches afterwards can let go of the frames and textures themselves.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->drain();
        frames->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    // Returns the full path, which tests use again to remove the sheet or to ask whether it is
    // loaded.
    std::string writeSheet(const std::string& name, const std::string& text) {
        FileUtils::getInstance()->writeStringToFile(text, folder.path() + name);
        return folder.path() + name;
    }

    // Members are built before SetUp runs, so the guard is in place before the search paths
    // change.
    FilePathsGuard guard;
    TempFolder folder;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, BothSheetFormatsGiveTheSameFrames) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_format2.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheets/sheet_format3.plist"));

    // A rotated frame still gives its rectangle in upright size: "arrow.png" is 16 x 30, the same
    // as its original size. "arrow3.png" has an original width of 17 against 16 kept, and one
    // column trimmed from one side moves the centre by half a unit, hence the offset of 0.5.
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
    } cases[] = {
        {"hero.png", Rect(0, 0, 32, 32), false, Vec2(1, -2), Size(36, 36)},
        {"arrow.png", Rect(32, 0, 16, 30), true, Vec2(0, 0), Size(16, 30)},
        {"hero3.png", Rect(0, 0, 32, 32), false, Vec2(1, -2), Size(36, 36)},
        {"arrow3.png", Rect(32, 0, 16, 30), true, Vec2(0.5f, 0), Size(17, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = frames->getSpriteFrameByName(c.name);
        // Fatal on purpose, since the lines after it use the pointer.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
        // Format 3 names its texture as "../sheet.png": still the one texture.
        EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));
    }
    // Two sheets in different folders reach the same image, so the cache must hold it once, not
    // once for each spelling of its path.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
    EXPECT_EQ(frames->getSpriteFrameByName("missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, WithoutATextureNameTheSheetsOwnNameIsUsed) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("loose.plist"));
    SpriteFrame* frame = frames->getSpriteFrameByName("loose.png");
    ASSERT_NE(frame, nullptr);
    // The name comes from the sheet's own, "loose.plist" giving "loose.png", in the same folder as
    // the sheet.
    EXPECT_EQ(frame->getTexture()->getPath(), FIXTURES + "loose.png");
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 16);
}

TEST_F(SpriteFrameCacheTest, ABadSheetAddsNothingAndLogsAnError) {
    // A valid entry that most of the cases carry beside their fault. If frames were added while
    // the sheet was still being read, this one could be left behind and the count would not be 0.
    const std::string good = frameEntry("good.png", "{{0,0},{8,8}}");
    // The "cut off" text ends after 150 characters, inside the valid frame's entry. In "texture
    // not an image" the sheet names itself as its texture, because each case is written to
    // "bad.plist"; the file therefore exists but holds no picture.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not xml", "this is not a sheet"},
        {"cut off", sheet(good, OWN_TEXTURE).substr(0, 150)},
        {"no frames", "<plist><dict><key>metadata</key><dict>" + OWN_TEXTURE + "</dict></dict></plist>"},
        {"unknown format", sheet(good, "<key>format</key><integer>7</integer>")},
        {"no metadata", "<plist><dict><key>frames</key><dict>" + good + "</dict></dict></plist>"},
        {"rect with three numbers", sheet(good + frameEntry("bad.png", "{{0,0},{8}}"), OWN_TEXTURE)},
        {"rect with words", sheet(good + frameEntry("bad.png", "{{0,0},{8,eight}}"), OWN_TEXTURE)},
        {"unbalanced braces", sheet(good + frameEntry("bad.png", "{{0,0},{8,8}"), OWN_TEXTURE)},
        {"negative size", sheet(good + frameEntry("bad.png", "{{0,0},{-8,8}}"), OWN_TEXTURE)},
        {"frame not a dict", sheet(good + "<key>bad.png</key><string>x</string>", OWN_TEXTURE)},
        {"missing texture", sheet(good, FORMAT_2 + "<key>textureFileName</key><string>gone.png</string>")},
        {"texture not an image",
         sheet(good, FORMAT_2 + "<key>textureFileName</key><string>bad.plist</string>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        LogCapture log;
        EXPECT_FALSE(frames->addSpriteFramesWithFile(writeSheet("bad.plist", c.text)));
        EXPECT_FALSE(log.lines().empty());
        EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
        // A refused sheet must not be remembered as loaded, or a later attempt with a mended file
        // could be taken for done.
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(folder.path() + "bad.plist"));
    }
    LogCapture log;
    EXPECT_FALSE(frames->addSpriteFramesWithFile("no_such_sheet.plist"));
    EXPECT_TRUE(log.contains("cannot find"));
}

TEST_F(SpriteFrameCacheTest, RemovingASheetRemovesOnlyTheFramesItAdded) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_format2.plist"));
    // A second sheet that also names "hero.png": the first sheet's frame stays.
    std::string other = writeSheet("other.plist", sheet(frameEntry("hero.png", "{{8,8},{8,8}}") +
                                                            frameEntry("extra.png", "{{0,0},{8,8}}"),
                                                        OWN_TEXTURE));
    // Succeeds although "hero.png" is already taken: a name clash isn't an error, and the frame
    // that came first wins.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(other));
    EXPECT_EQ(frames->getSpriteFrameByName("hero.png")->getRect(), Rect(0, 0, 32, 32));

    // Removal goes by the frames this sheet really added. "hero.png" is listed in it too but came
    // from the first sheet, so it has to survive.
    frames->removeSpriteFramesFromFile(other);
    EXPECT_EQ(frames->getSpriteFrameByName("extra.png"), nullptr);
    ASSERT_NE(frames->getSpriteFrameByName("hero.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("arrow.png"), nullptr);

    frames->removeSpriteFramesFromFile("sheet_format2.plist");
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("sheet_format2.plist"));
}

TEST_F(SpriteFrameCacheTest, ASheetLoadedAgainBringsBackFramesRemovedSince) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_format2.plist"));
    SpriteFrame* held = frames->getSpriteFrameByName("hero.png");
    // This extra reference is what marks the frame as in use. "arrow.png" has no such holder and
    // is dropped by the next call.
    held->retain();  // as a sprite would
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("arrow.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("hero.png"), held);

    // The sheet was loaded before, yet it must be read again because one of its frames is gone.
    // The frame still present is kept as the same object, so its holders and the cache go on
    // sharing it.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_format2.plist"));
    EXPECT_NE(frames->getSpriteFrameByName("arrow.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("hero.png"), held);
    held->release();
}

TEST_F(SpriteFrameCacheTest, FramesAddedByNameAreRetainedAndReplaced) {
    auto* texture = TextureCache::getInstance()->addImage("sheet.png");
    SpriteFrame* first = SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4));
    SpriteFrame* second = SpriteFrame::createWithTexture(texture, Rect(4, 4, 4, 4));
    first->retain();
    frames->addSpriteFrame(first, "icon");
    EXPECT_EQ(first->getReferenceCount(), 3u);  // autorelease pool, this test, the cache
    // Replacing the entry gives back the cache's reference to the old frame, so its count falls
    // from 3 to 2. The test's own retain keeps the frame valid for reading that count.
    frames->addSpriteFrame(second, "icon");
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_EQ(frames->getSpriteFrameByName("icon"), second);
    // No original size was given, so the rectangle's size stands in for it.
    EXPECT_EQ(second->getOriginalSize(), Size(4, 4));

    frames->removeSpriteFrameByName("icon");
    EXPECT_EQ(frames->getSpriteFrameByName("icon"), nullptr);
    // Balances the retain above; the pool's reference goes when TearDown drains it.
    first->release();
}

TEST_F(SpriteFrameCacheTest, AFrameKeepsItsTextureAfterTheTextureCacheLetsGo) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_format2.plist"));
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrame* frame = frames->getSpriteFrameByName("arrow.png");
    ASSERT_NE(frame, nullptr);
    // An exact count shows both sides: each of the two frames holds the texture, and the texture
    // cache no longer does.
    EXPECT_EQ(frame->getTexture()->getReferenceCount(), 2u);  // the sheet's two frames
    EXPECT_EQ(frame->getTexture()->getPixelsHigh(), 32);
}

}  // namespace
