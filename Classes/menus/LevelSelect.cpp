// The level select: entering, the page indicator, dragging and snapping, starting a level and
// going back.
#include "menus/LevelSelect.h"

#include <cmath>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/SavedKeys.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "menus/HomeScene.h"
#include "menus/Loading.h"
#include "menus/MenuScreen.h"
#include "menus/Reborn.h"
#include "services/AdColony.h"
#include "services/Chartboost.h"
#include "tools/Check.h"
#include "tools/Saturating.h"
#include "tools/ScissorLayer.h"
#include "tools/Tools.h"
#include "tools/TouchCover.h"

using namespace engine;

// The level select created last, or null. It does not keep the layer alive.
LevelSelect* LevelSelect::m_levelselect = nullptr;

namespace {

const char* const kSelectSheets[] = {"image/plist/monstHead.plist", "image/plist/selectLevel.plist",
                                     "image/plist/gameUI.plist", "image/plist/thingItem.plist",
                                     "image/plist/buddyIcon2.plist"};

// The page layers keep the size the pages were drawn for, whatever the screen.
const Size kPageLayerSize(768, 1487);
// Out of 255, so the black veil covers about 61 percent.
constexpr uint8_t kVeilAlpha = 156;
// Percent of the scroll range per page: the five pages span 0 to 100.
constexpr float kPercentPerPage = 25;

int storedClearedLevel() {
    return SavedKeys::gameLevel.getOr(0);
}

// The Chinese banner is one picture with a title on it; the English one is a picture per page.
const char* const kChineseTitles[LevelSelect::kPageCount] = {
    "introduct_senlinCH.png", "introduct_shamoCH.png", "introduct_xiaguCH.png", "introduct_xueshanCH.png",
    "introduct_skyCH.png"};
const char* const kEnglishBanners[LevelSelect::kPageCount] = {
    "gs_introductBg_MF.png", "gs_introductBg_DCOL.png", "gs_introductBg_DC.png", "gs_introductBg_DOMA.png",
    "gs_introductBg_TK.png"};

}  // namespace

LevelSelect::LevelSelect() {
    m_levelselect = this;
}

LevelSelect::~LevelSelect() {
    // A newer level select may have been created before this one is destroyed, and its entry must
    // stay.
    if (m_levelselect == this) m_levelselect = nullptr;
}

LevelSelect* LevelSelect::create() {
    return createAutoreleased<LevelSelect>();
}

Scene* LevelSelect::createScene() {
    return sceneHolding<LevelSelect>();
}

bool LevelSelect::init() {
    if (!Layer::init()) return false;
    m_scrollView = nullptr;
    m_pageIndicator = nullptr;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Opened over the title, the map's empty places must not reach the title's buttons.
    coverTouches(this);
    return true;
}

bool LevelSelect::levelIsUnLock(int level) {
    return Saturating::add(storedClearedLevel(), 1) >= level;
}

// Opens the page that holds the next level to play, at 20 levels a page: 19 gives page 1, while 20
// gives page 2, where level 21 is. From 80 on it stays at page 5.
int LevelSelect::startPageFor(int clearedLevel) {
    if (clearedLevel >= 80) return 5;
    if (clearedLevel >= 60) return 4;
    if (clearedLevel >= 40) return 3;
    if (clearedLevel >= 20) return 2;
    return 1;
}

// The order matters: the sheets come before the pictures cut from them, the scroll view before
// initMap and the page layers that go into it, and both the indicator layer and m_currentPage
// before refreshLevelPage, which uses them.
void LevelSelect::onEnter() {
    Layer::onEnter();
    for (const char* sheet : kSelectSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    const Size size = getContentSize();

    for (Layer* videos : std::initializer_list<Layer*>{AdColony::create(), Chartboost::create()}) {
        if (!videos) continue;
        videos->ignoreAnchorPointForPosition(false);
        addChild(videos, 100);
    }

    m_scrollView = ScrollView::create(size);
    m_scrollView->ignoreAnchorPointForPosition(false);
    m_scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_scrollView->setPosition(size.width / 2, size.height / 2);
    m_scrollView->setDirection(ScrollView::Direction::HORIZONTAL);
    m_scrollView->setInnerContainerSize(Size(size.width * kPageCount, size.height));
    // The view does not listen for touches itself. The handlers installed by setTouch pass them
    // on, which lets this layer close a dialog first and snap to a page afterwards.
    m_scrollView->setTouchEnabled(false);
    addChild(m_scrollView, 0);

    initMap();

    m_pageIndicator = Layer::create();
    m_pageIndicator->setContentSize(size);
    addChild(m_pageIndicator);

    if (MenuItemSprite* back = Tools::createMenuItemSprite(
            "back.png", "", "", [this](Ref* sender) { homeMenuCallback(sender); }, true)) {
        back->setPosition(size.width - 100, 75);
        Menu* menu = Menu::create(back);
        menu->setContentSize(size);
        menu->setPosition(Vec2::ZERO);
        addChild(menu, 4);
    }

    drawChest();

    m_rows = 5;
    m_columns = 4;
    m_currentPage = startPageFor(storedClearedLevel());
    // Page 4, for example, jumps to 75 percent without animation. Page 1 is where the view already
    // stands.
    if (m_currentPage > 1) m_scrollView->jumpToPercentHorizontal((m_currentPage - 1) * kPercentPerPage);

    for (int page = 1; page <= kPageCount; ++page) {
        Layer* pageLayer = Layer::create();
        pageLayer->setContentSize(kPageLayerSize);
        pageLayer->setPosition((page - 1) * size.width, 0);
        // The last page's layer goes beneath the view's other children. The others share order 0
        // with the clips from initMap and lie above them because they are added later.
        m_scrollView->addChild(pageLayer, page == kPageCount ? -1 : 0);
        drawSelect(pageLayer, page);
    }

    refreshLevelPage();
    setTouch();
    schedule(&LevelSelect::timer);
}

void LevelSelect::initMap() {
    const Size size = getContentSize();
    const Size container = m_scrollView->getInnerContainerSize();
    for (int page = 1; page <= kPageCount; ++page) {
        const float x = (page - 1) * size.width;
        ScissorLayer* clip = ScissorLayer::create();
        clip->setPosition(x, 0);
        // The rectangle is one screen wide and starts at the page's own x, so what is drawn for a
        // page can't spill onto its neighbours.
        clip->setClipRect(Rect(x, 0, size.width, size.height));
        m_scrollView->addChild(clip);
        // The last page gets a clip but no map picture.
        if (page == kPageCount) continue;

        const std::string file = "image/png/initmap" + std::to_string(page) + ".png";
        Sprite* map = addFilePicture(clip, file, Vec2(size.width / 2, size.height / 2));
        if (!map) continue;
        const Size picture = map->getContentSize();
        // Each direction is scaled on its own to fill the page exactly: a picture of 640 by 1280
        // on a screen of 768 by 1024 gets 1.2 across and 0.8 up.
        map->setScale(size.width / picture.width, size.height / picture.height);
        // As a child of the map, the veil is scaled with it. It is made as wide as the whole
        // container, and the clip cuts it off at the page's edges.
        map->addChild(LayerColor::create(Color4B(0, 0, 0, kVeilAlpha), container.width, container.height));
    }
}

int LevelSelect::pageStarTotal(int pageNumber) {
    int total = 0;
    for (int level = (pageNumber - 1) * kLevelsPerPage + 1; level <= pageNumber * kLevelsPerPage; ++level) {
        // Levels open in order, so the first locked one ends the count; all later ones are locked
        // too.
        if (!levelIsUnLock(level)) break;
        total += GameMgr::getLevelStar(level);
    }
    return total;
}

// Rebuilds the dots, the banner and the star count from m_currentPage, so it has to be called
// after each change of page.
void LevelSelect::refreshLevelPage() {
    m_pageIndicator->removeAllChildren();
    const Size size = getContentSize();

    // Serves only to measure a dot and is never added to the layer. If the frame is absent, the
    // spacing is 0.
    Sprite* probe = Sprite::createWithSpriteFrameName("N.png");
    const float dotWidth = probe ? probe->getContentSize().width : 0;
    for (int dot = 1; dot <= kPageCount; ++dot) {
        const float x = size.width / 2 + (dot - 1) * dotWidth - 1.5f * dotWidth;
        if (Sprite* sprite =
                addFramePicture(m_pageIndicator, dot == m_currentPage ? "Y.png" : "N.png", Vec2(x, 50)))
            sprite->setScale(0.5f);
    }

    // m_currentPage counts from 1, the picture arrays from 0. A page outside 1 to kPageCount would
    // read past them.
    const int index = m_currentPage - 1;
    GAME_ASSERT(index >= 0 && index < kPageCount);
    const Vec2 bannerAt(size.width / 2, size.height - 30);
    if (Language::getInstance()->isChinese()) {
        addFramePicture(m_pageIndicator, "gs_introductBg.png", bannerAt);
        // Placed after it is made because its own height is needed: a title 60 high on a screen
        // 1000 high is centred at 953, which leaves 17 points above it.
        if (Sprite* title = addFramePicture(m_pageIndicator, kChineseTitles[index], Vec2::ZERO, 2))
            title->setPosition(size.width / 2, size.height - title->getContentSize().height / 2 - 17);
    } else {
        addFramePicture(m_pageIndicator, kEnglishBanners[index], bannerAt);
    }

    // The star and its count are built on each page but hidden on the last one.
    const bool skyPage = m_currentPage == kPageCount;
    Sprite* star =
        addFramePicture(m_pageIndicator, "star3.png", Vec2(size.width / 2 + 150, size.height - 130));
    const float starRight =
        star ? star->getPositionX() + star->getContentSize().width / 2 : size.width / 2 + 150;
    char text[32];
    snprintf(text, sizeof text, "%d/%d", pageStarTotal(m_currentPage), 60);
    Label* total = Label::createWithBMFont("fonts/level.fnt", text);
    // Anchored at the middle of its left edge, the text grows to the right and keeps its 5-point
    // gap to the star however many digits it has.
    total->setAnchorPoint(Vec2(0, 0.5f));
    total->setPosition(starRight + 5, size.height - 130);
    m_pageIndicator->addChild(total);
    if (star) star->setVisible(!skyPage);
    total->setVisible(!skyPage);
}

void LevelSelect::setTouch() {
    Layer* touchLayer = Layer::create();
    addChild(touchLayer, 2);
    auto* listener = EventListenerTouchOneByOne::create();
    // Touches go on to whatever lies below this layer. It sits at order 2, under the menu with the
    // back button at 4 and above the scroll view at 0.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          touchLayer);
}

bool LevelSelect::onTouchBegan(Touch* touch, Event* event) {
    m_scrollView->onTouchBegan(touch, event);
    return true;
}

void LevelSelect::onTouchMoved(Touch* touch, Event* event) {
    m_scrollView->onTouchMoved(touch, event);
}

void LevelSelect::onTouchEnded(Touch* touch, Event* event) {
    // The view sees the release first, so the snap below is the last scroll asked of it.
    m_scrollView->onTouchEnded(touch, event);
    const int width = static_cast<int>(getContentSize().width);
    const int passed =
        static_cast<int>(getContentSize().width / 2 - m_scrollView->getInnerContainer()->getPositionX());
    // Adding half a screen before the division rounds to the nearest page. With width 768 and the
    // container at -1000, 1384 / 768 gives 1, so page 2 at 25 percent; at -1200, 1584 / 768 gives
    // 2, so page 3.
    const int page = passed / width;
    m_currentPage = page + 1;
    m_scrollView->scrollToPercentHorizontal(page * kPercentPerPage, 0.2f, false);
    refreshLevelPage();
}

void LevelSelect::onTouchCancelled(Touch* touch, Event* event) {
    m_scrollView->onTouchCancelled(touch, event);
}

void LevelSelect::levelMenuCallback(Ref* sender, int level, const Vec2&) {
    // A level without stars starts at once; one that already has stars shows its score dialog
    // first.
    if (GameMgr::getLevelStar(level) <= 0) {
        startMenuCallback(sender, level);
    } else {
        showBastScoreDialog(level);
    }
}

void LevelSelect::startMenuCallback(Ref*, int level) {
    // Runs before the lives are tested below, so that the test sees the refreshed state.
    Reborn::refreshLifeByTime();
    const Size size = getContentSize();
    if (!GameMgr::getPersionLife() && !GameMgr::getForeverLife()) {
        Reborn* panel = Reborn::create();
        ERR_FAIL_NULL(panel);
        panel->ignoreAnchorPointForPosition(false);
        // Starts centred half a screen below the lower edge and slides up to the middle. No level
        // is started in this case.
        panel->setPosition(size.width / 2, -size.height / 2);
        addChild(panel, 5);
        panel->runAction(MoveTo::create(0.3f, Vec2(size.width / 2, size.height / 2)));
        return;
    }

    GameMgr::readGameData();
    // Set after the saved data is read, so that the read can't replace the chosen level, and
    // before drawLoad asks for it.
    GameMgr::setGameLevel(level);
    Loading* loading = Loading::create();
    ERR_FAIL_NULL(loading);
    loading->drawLoad(GameMgr::getGameLevel());
    loading->ignoreAnchorPointForPosition(false);
    addChild(loading, 10);
}

void LevelSelect::homeMenuCallback(Ref*) {
    // An open score dialog takes the first press; only the next one leaves. The new title screen
    // draws at once unless the splash was reset.
    if (m_bastScoreDialog) {
        removeBastScoreDialog();
        return;
    }
    Director::getInstance()->replaceScene(HomeScene::createScene());
}

void LevelSelect::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (!isBackKey(code)) return;
    // 0 goes back as the button does, 1 closes the score dialog, and with other values the key
    // does nothing. The null sender is fine because homeMenuCallback does not use it.
    if (m_bastScoreFlag == 0) {
        homeMenuCallback(nullptr);
    } else if (m_bastScoreFlag == 1) {
        removeBastScoreDialog();
        m_bastScoreFlag = 0;
    }
}
