#include "FreshWorld.h"

#include "Launch.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/ELuna.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/Settings.h"
#include "core/ShopCatalog.h"
#include "core/SkillMgr.h"
#include "core/SoundMgr.h"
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
#include "menus/HomeScene.h"
#include "menus/Loading.h"
#include "services/Ad.h"
#include "services/GameSharing.h"
#include "services/Parse.h"
#include "services/Recharge.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"

namespace test_support {

void freshWorld() {
    // Scenes first: leaving them may still reach the managers below.
    engine::Director::getInstance()->reset();
    engine::HttpClient::destroyInstance();

    // The game. The battle's singletons go with their scene; these outlive a scene left
    // without its exit (a test that never ran one).
    GameMgr::destroyInstance();
    NewEnemyIntroduce::destroyInstance();
    DropOutMgr::destroyInstance();
    SunProp::clearAll();
    installGameImport();
    // A test launches on an empty scene unless it names its first one.
    gameImport().createFirstScene = nullptr;
    HomeScene::resetSplash();
    Loading::setBattleScene(nullptr);
    GameScene::forgetTablesReadAhead();
    Loading::m_loadingTipsItemTable.clear();
    PlayerAttr::destroyInstance();
    PackageMgr::destroyInstance();
    PackageMgr::clearCatalogue();
    BuddyMgr::destroyInstance();
    BuddyMgr::clearCatalogue();
    MissionMgr::destroyInstance();
    MissionMgr::clearTable();
    SkillMgr::destroyInstance();
    ShopCatalog::m_shopItemTable.clear();
    Parse::destroyInstance();
    GameMgr::clearTables();
    Language::destroyInstance();
    Language::setDeviceLanguageSource(nullptr);
    SoundMgr::destroyInstance();
    ELuna::CPPGarbage::release();
    g_winSize = engine::Size();
    g_fontSizeS = g_fontSizeL = g_fontSizeD = g_fontSizeH = 0;
    Settings::reload();

    // The services and the host they reach (a fixture installs a host of its own).
    Recharge::destroyInstance();
    Ad::destroyInstance();
    GameSharing::localPlayerScore = -1;
    GameSharing::requestCallback = nullptr;
    GameSharing::requestIsBeingProcessed = false;
    GameSharing::errorHandler = nullptr;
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
