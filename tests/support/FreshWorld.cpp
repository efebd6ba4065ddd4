#include "FreshWorld.h"

#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"
#include "host/HostBridge.h"
#include "host/HostNatives.h"
#include "host/VideoPlugin.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

namespace test_support {

void freshWorld() {
    // Scenes first: leaving them may still reach the managers below.
    engine::Director::getInstance()->reset();
    engine::HttpClient::destroyInstance();

    // The game: every singleton and table it links registered its reset beside itself. The
    // battle's singletons go with their scene; these outlive a scene left without its exit (a
    // test that never ran one).
    resets::runAll();
    // A test launches on an empty scene unless it names its first one.
    gameImport().createFirstScene = nullptr;

    // The host the services reach (a fixture installs a host of its own).
    host::PurchaseBridge::reset();
    host::HostNatives::setScoreReadyHandler(nullptr);
    host::HostBridge::install(nullptr);
    host::VideoPlugin::install(nullptr);

    // The engine's stores and caches.
    engine::MenuItem::setDefaultClickSound(nullptr);
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AudioEngine::destroyInstance();
    engine::headless::installRecorders();
    engine::UserDefault::destroyInstance();
}

}  // namespace test_support
