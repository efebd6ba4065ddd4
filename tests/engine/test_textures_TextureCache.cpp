// Image sizes from file headers, and the texture cache: sharing, lookups, removal, failures
// and asynchronous loading with its main-thread callback.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "FilePathsGuard.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/MainThreadQueue.h"
#include "engine/TextureCache.h"

using engine::FileUtils;
using engine::Image;
using engine::MainThreadQueue;
using engine::Texture2D;
using engine::TextureCache;
using test_support::FilePathsGuard;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

// Ends in a slash because file names are appended to it directly. The cache tests also install it
// as the search path, so a bare "sheet.png" resolves to FIXTURES + "sheet.png".
const std::string FIXTURES = std::string(LANTERN_FIXTURES_DIR) + "/engine/";

// Reads by full path, so the header test, which has no fixture to set search paths, can use it
// too.
std::string fixtureBytes(const std::string& name) {
    return FileUtils::getInstance()->getStringFromFile(FIXTURES + name);
}

TEST(ImageHeader, SizesComeFromTheHeaderAndBadHeadersAreRefused) {
    std::string png = fixtureBytes("sheet.png");
    std::string jpeg = fixtureBytes("photo.jpg");
    std::string zeroWidthPng = png;
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the width occupies bytes 16 to 19. Zeroing just those leaves the rest of the header
    // intact.
    zeroWidthPng.replace(16, 4, std::string(4, '\0'));
    // A start-of-image marker followed at once by end-of-image: well-formed markers, but no frame
    // segment that could carry a size.
    std::string jpegWithoutFrame("\xff\xd8\xff\xd9", 4);

    // UNKNOWN doubles as the mark of a case that must be refused. The PNG cut to 20 bytes still
    // holds its width but ends just before the height, so a reader that checked only for the width
    // would run past the data.
    struct Case {
        const char* name;
        std::string bytes;
        Image::Format format;
        int width, height;
    } cases[] = {
        {"png", png, Image::Format::PNG, 64, 32},
        {"jpeg", jpeg, Image::Format::JPEG, 16, 8},
        {"png cut inside its header", png.substr(0, 20), Image::Format::UNKNOWN, 0, 0},
        {"jpeg cut inside a segment", jpeg.substr(0, 30), Image::Format::UNKNOWN, 0, 0},
        {"png of width zero", zeroWidthPng, Image::Format::UNKNOWN, 0, 0},
        {"jpeg without a frame", jpegWithoutFrame, Image::Format::UNKNOWN, 0, 0},
        {"text", "<plist/>", Image::Format::UNKNOWN, 0, 0},
        {"nothing", "", Image::Format::UNKNOWN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        bool known =
            image.initWithImageData(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(known, c.format != Image::Format::UNKNOWN);
        // A refused image must also report UNKNOWN and 0 x 0, not values picked up before the
        // header turned out to be bad.
        EXPECT_EQ(image.getFormat(), c.format);
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
    }
}

class TextureCacheTest : public ::testing::Test {
protected:
    // The cache and FileUtils are singletons that outlive a test, so each test starts by emptying
    // the cache; the texture counts below depend on that.
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({FIXTURES});
        cache->removeAllTextures();
    }
    void TearDown() override {
        // Queued tasks run before the cache is emptied, so anything they add to it is gone before
        // the next test.
        MainThreadQueue::getInstance()->runPending();
        cache->removeAllTextures();
    }

    // Runs main-thread tasks, as frames would, until `done` or a generous deadline.
    static void runFramesUntil(const bool& done) {
        // `done` is a reference, so a callback that sets it during runPending ends the loop.
        // Passing the deadline is not reported here; callers must check for themselves that their
        // callbacks ran.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::getInstance()->runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    FilePathsGuard guard;
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, AnImageIsLoadedOnceAndSharedByEveryName) {
    Texture2D* texture = cache->addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    EXPECT_EQ(texture->getContentSize(), engine::Size(64, 32));
    EXPECT_EQ(texture->getPath(), FIXTURES + "sheet.png");
    EXPECT_EQ(texture->getReferenceCount(), 1u);  // the cache's own

    // The bare name and the full path must lead to one entry: the same pointer comes back and the
    // count stays at 1.
    EXPECT_EQ(cache->addImage(FIXTURES + "sheet.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("sheet.png"), texture);
    EXPECT_EQ(cache->getTextureForKey(FIXTURES + "sheet.png"), texture);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->addImage("photo.jpg")->getFormat(), Image::Format::JPEG);
}

TEST_F(TextureCacheTest, MissingFilesAndNonImagesGiveNullAndALoggedError) {
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {{"missing.png", "cannot find"}, {"sheet_format2.plist", "not a PNG or JPEG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the message of one failure cannot satisfy the check
        // for the next.
        LogCapture log;
        EXPECT_EQ(cache->addImage(c.name), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(cache->getTextureForKey(c.name), nullptr);
    }
    // A failed load must not leave an entry behind, not even an empty one.
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovalDropsOnlyTheCachesReference) {
    Texture2D* sheet = cache->addImage("sheet.png");
    Texture2D* photo = cache->addImage("photo.jpg");
    Texture2D* loose = cache->addImage("loose.png");
    sheet->retain();  // as a sprite would

    cache->removeTextureForKey("sheet.png");
    EXPECT_EQ(cache->getTextureForKey("sheet.png"), nullptr);
    // Two references, the cache's and the one retained above, minus the cache's leaves 1. That
    // remaining one is what keeps `sheet` valid for the rest of the test.
    EXPECT_EQ(sheet->getReferenceCount(), 1u);
    // The name is free again after removal, so the file can be loaded anew while the old texture
    // is still held.
    EXPECT_NE(cache->addImage("sheet.png"), nullptr);

    // Nothing here retained `photo`, so the pointer must not be used once the cache has let go of
    // it; the checks go through the key instead.
    cache->removeTexture(photo);
    EXPECT_EQ(cache->getTextureForKey("photo.jpg"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("loose.png"), loose);

    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(sheet->getPixelsWide(), 64);  // still alive for its holder
    // Gives back the retain above. The cache dropped its own reference earlier, so `sheet` must
    // not be touched after this.
    sheet->release();
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomethingHolds) {
    Texture2D* held = cache->addImage("sheet.png");
    cache->addImage("photo.jpg");
    // Now `held` has two references and the photo only the cache's, which is the difference
    // removeUnusedTextures goes by.
    held->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("sheet.png"), held);
    EXPECT_EQ(cache->getTextureForKey("photo.jpg"), nullptr);
    held->release();
}

TEST_F(TextureCacheTest, AsyncLoadsCallBackOnTheMainThreadInALaterFrame) {
    struct Case {
        const char* name;
        bool loads;
    } cases[] = {{"sheet.png", true}, {"missing.png", false}, {"loose.plist", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        bool called = false;
        Texture2D* received = nullptr;
        std::thread::id callbackThread;
        cache->addImageAsync(c.name, [&](Texture2D* texture) {
            called = true;
            received = texture;
            callbackThread = std::this_thread::get_id();
        });
        // Even a load that fails at once must wait for the queue to run, so callers can finish
        // their own setup before the callback arrives.
        EXPECT_FALSE(called);
        runFramesUntil(called);
        ASSERT_TRUE(called);
        // runFramesUntil runs the queue on this thread, so this thread counts as the main one
        // here.
        EXPECT_EQ(callbackThread, std::this_thread::get_id());
        EXPECT_EQ(received != nullptr, c.loads);
        // Covers both outcomes: a loaded texture is the cached one, and after a failure both sides
        // are null.
        EXPECT_EQ(received, cache->getTextureForKey(c.name));
        // A successful load logs nothing, and a failed one must log something.
        EXPECT_EQ(log.lines().empty(), c.loads);
    }
}

TEST_F(TextureCacheTest, AsyncLoadsReadOnTheMainThreadCompleteInRequestOrderInAFixedLaterFrame) {
    cache->setReadsOnMainThread(true);
    std::vector<std::string> arrived;
    for (const char* name : {"sheet.png", "missing.png", "photo.jpg"}) {
        cache->addImageAsync(name, [&arrived, name](Texture2D*) { arrived.emplace_back(name); });
    }
    // The frame the loads were asked in runs its tasks: nothing comes back yet.
    MainThreadQueue::getInstance()->runPending();
    EXPECT_TRUE(arrived.empty());
    MainThreadQueue::getInstance()->runPending();
    EXPECT_EQ(arrived, (std::vector<std::string>{"sheet.png", "missing.png", "photo.jpg"}));
    EXPECT_NE(cache->getTextureForKey("sheet.png"), nullptr);
    cache->setReadsOnMainThread(false);
}

TEST_F(TextureCacheTest, AsyncLoadsOfACachedOrRepeatedFileShareOneTexture) {
    Texture2D* cached = cache->addImage("photo.jpg");
    std::vector<Texture2D*> received;
    bool allCalled = false;
    auto collect = [&](Texture2D* texture) {
        received.push_back(texture);
        // Becomes true at the fourth callback, matching the four requests below.
        allCalled = received.size() == 4;
    };
    cache->addImageAsync("photo.jpg", collect);
    // Three requests for one file, under two names, are issued before the queue runs, so the later
    // ones cannot count on finding a finished texture.
    cache->addImageAsync("sheet.png", collect);
    cache->addImageAsync(FIXTURES + "sheet.png", collect);
    cache->addImageAsync("sheet.png", collect);
    runFramesUntil(allCalled);
    ASSERT_EQ(received.size(), 4u);
    // The photo was cached before any request, and its callback is expected first, in request
    // order.
    EXPECT_EQ(received[0], cached);
    ASSERT_NE(received[1], nullptr);
    EXPECT_EQ(received[2], received[1]);
    EXPECT_EQ(received[3], received[1]);
    EXPECT_EQ(cache->getTextureCount(), 2u);
    // Three callbacks received this texture, yet only the cache holds a reference; a receiver that
    // wants to keep it must retain it.
    EXPECT_EQ(received[1]->getReferenceCount(), 1u);
}

}  // namespace
