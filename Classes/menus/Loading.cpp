// The loading screen: its tips, its loads and the hand-over to the battle.
#include "menus/Loading.h"

#include <stdlib.h>

#include <algorithm>
#include <utility>

#include "battle/scene/BattleHold.h"
#include "battle/scene/GameScene.h"
#include "core/Language.h"
#include "core/LuaScript.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Resets.h"
#include "tools/TouchCover.h"

using namespace engine;

std::vector<LoadingTipsItem> Loading::m_loadingTipsItemTable;
const ResetRegistration stateReset("Loading", ResetStage::Screens, [] {
    Loading::setBattleScene(nullptr);
    Loading::m_loadingTipsItemTable.clear();
});

namespace {

// The table is written with this many tips; the draw is made over them.
constexpr int kTipCount = 34;
constexpr float kTipFontBoxWidth = 600;
constexpr float kTipFontBoxHeight = 500;
const Color4B kTipColor(77, 112, 108, 255);

// Every level loads these two besides its map's pictures.
const char* const kCommonTextures[] = {"image/png/fhz.png", "image/png/fail_dialog_bg.png"};

const char* const kBattleSheets[] = {
    "image/frameAnim/camboeffect.plist", "image/frameAnim/icearrow.plist",
    "image/frameAnim/boom.plist",        "image/frameAnim/zjsj.plist",
    "image/plist/gameUI.plist",          "image/plist/thingItem.plist",
    "image/plist/buddyIcon2.plist",      "image/plist/pause_ui.plist",
    "image/plist/gameBlood.plist",       "image/plist/tips.plist",
};

// The pictures in `async` load in the background and are counted; those in `sync` load at once and
// are not part of the count.
struct MapTextures {
    std::vector<std::string> async;
    std::vector<std::string> sync;
};

// The four map themes of 20 levels each; every level past 60 (those past 80 too) is the fourth.
const MapTextures& mapTexturesFor(int level) {
    static const MapTextures kMaps[] = {
        {{"image/png/map1_bg0.png", "image/png/map1_bg1.png", "image/png/map1_bg2.png",
          "image/png/map1_bg3_left.png", "image/png/map1_bg3_right.png", "image/png/miss.png",
          "image/png/arrow_purple.png"},
         {}},
        {{"image/png/map2_bg0.png", "image/png/map2_bg2.png", "image/png/map2_bg3R.png",
          "image/png/map2_bg4R.png", "image/png/map2_bg5.png", "image/png/map2_bg4L.png",
          "image/png/map2_bg1.png"},
         {"image/png/map2_cloud.png", "image/png/map2_bg6.png"}},
        {{"image/png/map3_bg0.png", "image/png/map3_bg1.png", "image/png/map3_bg2.png",
          "image/png/map3_bg4L.png", "image/png/map3_bg4R.png", "image/png/map3_bg3L.png",
          "image/png/map3_bg3R.png"},
         {"image/png/map3_cloud01.png", "image/png/map3_cloud02.png"}},
        {{"image/png/map4_bg0.png", "image/png/map4_bg1.png", "image/png/map4_bg2.png",
          "image/png/map4_bg3L.png", "image/png/map4_bg3R.png", "image/png/map4_bg4L.png",
          "image/png/map4_bg4R.png"},
         {}},
    };
    // Level 20 gets the first theme, 21 and 40 the second, 41 the third, 61 and 95 the fourth.
    // Zero or less falls into the first.
    if (level < 21) return kMaps[0];
    if (level <= 40) return kMaps[1];
    if (level <= 60) return kMaps[2];
    return kMaps[3];
}

Loading::BattleSceneFactory& battleSceneFactory() {
    // Created on first use, so a factory can be set at any time, even during static
    // initialisation. It is handed out by reference so that setBattleScene can replace it.
    static Loading::BattleSceneFactory factory;
    return factory;
}

}  // namespace

void Loading::setBattleScene(BattleSceneFactory factory) {
    battleSceneFactory() = std::move(factory);
}

// The one place that names the battle scene.
Scene* Loading::createBattleScene() {
    // An empty factory, which is also the state before one is set, means the normal game scene.
    return battleSceneFactory() ? battleSceneFactory()() : GameScene::createScene();
}

Loading* Loading::create() {
    return createAutoreleased<Loading>();
}

bool Loading::init() {
    if (!Layer::init()) return false;
    // Modal: whatever it loads over, the title, the map or the battle, answers nothing now, and
    // a battle under it stays stopped until its scene goes.
    coverTouches(this);
    BattleHoldNode::attachTo(this);
    return true;
}

std::vector<std::string> Loading::asyncTexturesFor(int level) {
    // Two common pictures and seven of the map make nine for each theme. The expected count and
    // the requests both come from this list, so they cannot disagree.
    std::vector<std::string> textures(std::begin(kCommonTextures), std::end(kCommonTextures));
    const std::vector<std::string>& map = mapTexturesFor(level).async;
    textures.insert(textures.end(), map.begin(), map.end());
    return textures;
}

std::vector<std::string> Loading::syncTexturesFor(int level) {
    return mapTexturesFor(level).sync;
}

void Loading::parseHelpLua() {
    LuaScript script("Lua/loadingTipsTable.lua");
    script.readRows("loadingTipsTable", m_loadingTipsItemTable,
                    [](const ELuna::LuaTable& row, LoadingTipsItem& item) {
                        item.tipID = static_cast<int>(row.get<float>("tipID"));
                        item.chinese = row.get<char*>("chinese");
                        item.english = row.get<char*>("english");
                    });
}

void Loading::drawLoad(int level) {
    // Frames go first because a sprite frame holds on to its texture: in the other order, textures
    // used only by stale frames would survive.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();

    parseHelpLua();
    // Must be set before loadTextureCache, which takes the level from here.
    m_level = level;

    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    armatures->addArmatureFileInfo("image/anim/loading.ExportJson");

    const Size win = Director::getInstance()->getWinSize();
    m_contentLayer = Layer::create();
    m_contentLayer->setPosition(win.width / 2, win.height / 2);
    addChild(m_contentLayer);

    const Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    // The larger ratio wins, so the scale suits the tighter side: a 640 by 1136 frame gives 1.2
    // from its width, against 0.9 from its height.
    const float cloudScale = std::max(768.0f / frame.width, 1024.0f / frame.height);
    armatures->addArmatureFileInfo("image/anim/yunduo.ExportJson");
    m_cloud = Armature::create("yunduo");
    m_cloud->setPosition(win.width / 2 - 60, win.height / 2 + 9);
    m_cloud->setScale(cloudScale);
    m_cloud->getAnimation()->play("duck", -1, -1);
    m_contentLayer->addChild(m_cloud);

    Armature* loading = Armature::create("loading");
    const Size loadingSize = loading->getContentSize();
    loading->setPosition(win.width / 2 - loadingSize.width / 4, win.height / 2 + loadingSize.height / 4);
    loading->setScale(0.5f);
    loading->getAnimation()->play("Animation1", -1, -1);
    m_contentLayer->addChild(loading, 2);

    // Needs both the table read above and the content layer the label is added to.
    addTip();

    // The count must be ready before the first request, because a texture already in the cache can
    // call back at once, inside loadTextureCache.
    m_texturesExpected = static_cast<int>(asyncTexturesFor(level).size());
    m_texturesArrived = 0;
    loadTextureCache();
}

void Loading::addTip() {
    const int rows = static_cast<int>(m_loadingTipsItemTable.size());
    if (rows == 0) return;
    const long draw = lrand48();
    // lrand48 is never negative, so the remainder is a valid index. With 10 rows a draw of 57
    // picks index 7; rows past the first 34 are not drawn.
    const int index = static_cast<int>(rows < kTipCount ? draw % rows : draw % kTipCount);
    const LoadingTipsItem& tip = m_loadingTipsItemTable[index];

    const bool chinese = Language::getInstance()->isChinese();
    Label* label = Label::createWithTTF(
        chinese ? tip.chinese : tip.english, chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf", g_fontSizeD,
        Size(kTipFontBoxWidth, kTipFontBoxHeight), TextHAlignment::CENTER, TextVAlignment::TOP);
    // Without the font there is no tip, but the loading goes on.
    ERR_FAIL_NULL(label);
    label->enableOutline(Color4B::WHITE, 2);
    label->setAdditionalKerning(-3);
    label->setTextColor(kTipColor);
    // Anchored at its top edge, the text starts at a fixed height and longer tips grow downwards.
    label->setAnchorPoint(Vec2(0.5f, 1));
    const Size win = Director::getInstance()->getWinSize();
    label->setPosition(win.width / 2, win.height / 2);
    m_contentLayer->addChild(label, 3);
}

void Loading::loadTextureCache() {
    TextureCache* cache = TextureCache::getInstance();
    // The callbacks can outlive this screen. They hold only a weak pointer, so an arrival after
    // the screen has gone finds nothing to lock and is dropped.
    const std::weak_ptr<Loading*> screen = m_self;
    for (const std::string& path : asyncTexturesFor(m_level)) {
        cache->addImageAsync(path, [screen, path](Texture2D* texture) {
            // A failed picture is still passed on and counted; otherwise the total would never be
            // reached and the screen would wait for good.
            if (!texture) log("Loading: %s did not load; counted as arrived", path.c_str());
            const std::shared_ptr<Loading*> alive = screen.lock();
            if (alive) (*alive)->loadingCallBack(texture);
        });
    }
    // These block until loaded, so they are in the cache when this method returns and need no
    // counting.
    for (const std::string& path : syncTexturesFor(m_level)) cache->addImage(path);
}

void Loading::loadingCallBack(Texture2D* texture) {
    ++m_texturesArrived;
    if (m_texturesArrived != m_texturesExpected) return;
    // The battle's tables are read in a frame of their own, between the sheets and the change.
    runAction(Sequence::create(DelayTime::create(1.0f),
                               CallFunc::create(this, &Loading::loadSpriteFrameCache),
                               DelayTime::create(0.25f), CallFunc::create(&GameScene::readTablesAhead),
                               DelayTime::create(0.25f), CallFunc::create(this, &Loading::enterBattle)));
}

void Loading::loadSpriteFrameCache() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // This has to come after the clearing in drawLoad, which would throw out frames that no sprite
    // uses yet.
    for (const char* sheet : kBattleSheets) frames->addSpriteFramesWithFile(sheet);
}

void Loading::enterBattle() {
    Scene* battle = createBattleScene();
    ERR_FAIL_COND_MSG(!battle, "no battle scene to enter for level %d", m_level);
    Director::getInstance()->replaceScene(battle);
}
