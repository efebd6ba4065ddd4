// The buddy screen: entering, the frame, the card view, its pages and closing.
#include "menus/Buddy.h"

#include <algorithm>

#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "tools/Dialog.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Builds the buddy panel and moves it between a paged grid of cards and one buddy's detail view.
// onEnter loads the frames, sizes the layer, picks the first page and holds the battle; showBg
// then adds what stays, and showUI1 fills m_pageLayer. Both views draw into m_pageLayer, which
// emptyPage clears before a redraw, and m_inDetail tells closeCallback whether to go back to the
// cards or to leave. A card is known by its index in BuddyMgr's table, from drawCard through
// buddyMenuCallback to showUI2.
const Color4B kVeil(0, 0, 0, 128);

// The glow of the card that has just become callable: out 0.3 s, wait, in 0.3 s, wait, for ever.
void blink(Node* node) {
    node->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.3f), DelayTime::create(0.2f),
                                                           FadeIn::create(0.3f), DelayTime::create(0.2f))));
}

// An invisible button of `size` centred on `centre`.
MenuItem* addHitArea(Node* parent, const Vec2& centre, const Size& size,
                     const std::function<void(Ref*)>& action) {
    MenuItem* item = MenuItem::create(action);
    item->setContentSize(size);
    item->setPosition(centre);
    Menu* menu = Menu::create(item);
    // The menu sits at the parent's origin, so `centre` is read in the parent's coordinates.
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu);
    return item;
}

}  // namespace

Buddy* Buddy::create() {
    auto* buddy = new Buddy();
    if (!buddy->init()) {
        delete buddy;
        return nullptr;
    }
    // The caller gets no ownership: the panel must be added to a parent to stay alive.
    buddy->autorelease();
    return buddy;
}

Buddy* Buddy::openOverBattle() {
    GameScene* battle = GameScene::getGameScene();
    Node* scene = Director::getInstance()->getRunningScene();
    // The scene that holds the battle is preferred; the running scene serves when there is no
    // battle or it has no parent.
    if (battle && battle->getParent()) scene = battle->getParent();
    if (!scene) return nullptr;
    // A buddy show can start while the screen is up (more cards of a callable buddy): it takes
    // the screen that is there rather than stacking a second one.
    for (Node* child : scene->getChildren())
        if (auto* open = dynamic_cast<Buddy*>(child)) return open;
    Buddy* buddy = create();
    if (!buddy) return nullptr;
    buddy->ignoreAnchorPointForPosition(false);
    // onEnter changes the size to that of the backdrop. The anchor is a fraction of the size, so
    // the middle of the left edge stays at this position whatever the size becomes.
    buddy->setAnchorPoint(Vec2(0, 0.5f));
    buddy->setPosition(0, scene->getContentSize().height / 2 - 45);
    scene->addChild(buddy, 2);
    Tools::dialogIn(buddy, nullptr);
    return buddy;
}

Buddy::~Buddy() = default;

bool Buddy::init() {
    return Layer::init();
}

void Buddy::onEnter() {
    Layer::onEnter();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("image/plist/buddyUI.plist");
    frames->addSpriteFramesWithFile("image/plist/buddyIcon.plist");
    if (Texture2D* screen = TextureCache::getInstance()->addImage("image/png/buddy_sb.png"))
        setContentSize(screen->getContentSize());
    const Size size = getContentSize();

    addChild(Dialog::create());
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* veil = LayerColor::create(kVeil, win.width, win.height);
    veil->ignoreAnchorPointForPosition(false);
    veil->setAnchorPoint(Vec2(0.5f, 0.5f));
    veil->setPosition(convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
    addChild(veil);
    m_pageLayer = Layer::create();
    m_pageLayer->setContentSize(size);
    addChild(m_pageLayer, 1);

    BuddyMgr* buddies = BuddyMgr::getInstance();
    m_newBuddy = buddies->getNewCanCallUpBuddy();
    buddies->cancelNewCanCallUpBuddy();
    const std::vector<BuddyItem>& table = buddies->getBuddyDatas();
    const auto found =
        std::find_if(table.begin(), table.end(), [this](const BuddyItem& b) { return b.id == m_newBuddy; });
    if (m_newBuddy != -1 && found != table.end())
        m_pageIndex = static_cast<int>(found - table.begin()) / kCardsPerPage;

    if (GameScene* battle = GameScene::getGameScene()) {
        m_hold = BattleHold(battle);
        if (GameMgr::isInstance()) GameMgr::getInstance()->pause();
    }
    showBg();
    showUI1();
}

void Buddy::onExit() {
    m_hold.release();
    Layer::onExit();
}

// The backdrop and the three buttons hang on the panel, not on m_pageLayer, so they outlive
// emptyPage. The menu's z of 2 keeps the buttons above the page layer at 1.
void Buddy::showBg() {
    const Size size = getContentSize();
    const float w = size.width, h = size.height;
    addFilePicture(this, "image/png/buddy_sb.png", Vec2(w / 2, h / 2));

    m_closeButton = Tools::createMenuItemSprite(
        "buddy_xx.png", "", "", [this](Ref*) { closeCallback(); }, true);
    m_previousButton = Tools::createMenuItemSprite(
        "buddy_xyy.png", "", "", [this](Ref*) { changePage(-1); }, true);
    m_nextButton = Tools::createMenuItemSprite(
        "buddy_xyy.png", "", "", [this](Ref*) { changePage(1); }, true);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
    if (m_closeButton) {
        m_closeButton->setPosition(w - 30, h - 110);
        menu->addChild(m_closeButton);
    }
    if (m_previousButton) {
        // Both arrows use one picture, mirrored here to point the other way.
        m_previousButton->setScaleX(-1);
        m_previousButton->setPosition(w * 0.5f - 120, 200);
        menu->addChild(m_previousButton);
    }
    if (m_nextButton) {
        m_nextButton->setPosition(w * 0.5f + 80, 200);
        menu->addChild(m_nextButton);
    }
}

// These members point at nodes inside the page layer, so they must be nulled along with its
// children or they would dangle. The close and arrow buttons live in showBg's menu and stay valid.
void Buddy::emptyPage() {
    m_pageLayer->removeAllChildren();
    m_guideFinger = nullptr;
    m_detailAnimation = nullptr;
    m_callUpButton = nullptr;
}

void Buddy::showUI1() {
    m_inDetail = false;
    emptyPage();
    const Size size = getContentSize();
    const float w = size.width, h = size.height;
    addFramePicture(m_pageLayer, languageVariant("buddy_tj", "_ch.png", "_en.png"),
                    Vec2(w * 0.5f - 20, h - 80));
    addFramePicture(m_pageLayer, "buddy_1.png", Vec2(w - 148, 175));

    const int count = static_cast<int>(BuddyMgr::getInstance()->getBuddyDatas().size());
    if (m_previousButton) m_previousButton->setVisible(m_pageIndex != 0);
    if (m_nextButton) m_nextButton->setVisible((m_pageIndex + 1) * kCardsPerPage < count);

    Vec2 position(250, h - 200);
    const int first = m_pageIndex * kCardsPerPage;
    for (int index = first; index < first + kCardsPerPage && index < count; ++index) {
        drawCard(index, position);
        if (index % 2 == 0) {
            position.x += 175;
        } else {
            position = Vec2(250, position.y - 200);
        }
    }
}

void Buddy::drawCard(int index, const Vec2& position) {
    const BuddyItem& buddy = BuddyMgr::getInstance()->getBuddyDatas()[index];
    // May be null for an id without a monster row; the name is then left empty.
    const _EnemyAttrItem* monster = GameMgr::getEnemyAttrItem(buddy.id);
    Sprite* card = addFramePicture(m_pageLayer, "buddy_kk.png", position);
    const float cardHeight = card ? card->getContentSize().height : 0;
    if (buddy.num == buddy.needNum) {
        Sprite* glow = addFramePicture(m_pageLayer, "buddy_fg.png", position);
        if (glow && buddy.id == m_newBuddy) blink(glow);
    }

    const bool owned = buddy.num >= 1;
    const Vec2 iconAt = position + Vec2(0, 15);
    Sprite* icon =
        addFramePicture(m_pageLayer, owned ? BuddyMgr::getIconFileName(buddy.id) : "buddy_wh.png", iconAt);
    Label* name = nullptr;
    if (!owned) {
        name = Label::createWithSystemFont("?", "Arial", 40);
    } else if (Language::getInstance()->isChinese()) {
        name = Label::createWithTTF(monster ? monster->name : "", "fonts/china.ttf", 40);
    } else {
        name = Label::createWithSystemFont(monster ? monster->Englishname : "", "arial", 40);
    }
    name->setPosition(position.x, position.y - cardHeight * 0.5f + 20);
    // Size 40 at half scale takes up the room of size 20.
    name->setScale(0.5f);
    m_pageLayer->addChild(name);

    // Only an owned card can be tapped, in an area half as wide and high again as its icon. The
    // callback keeps the index, not the reference, and showUI2 checks it against the table.
    if (owned && icon) {
        const Size iconSize = icon->getContentSize();
        addHitArea(m_pageLayer, iconAt, Size(iconSize.width * 1.5f, iconSize.height * 1.5f),
                   [this, index](Ref*) { buddyMenuCallback(index); });
    }
    drawCardBar(buddy, Vec2(position.x, position.y - cardHeight * 0.5f - 7), true);
    if (buddy.isCallUp) addFramePicture(m_pageLayer, "buddy_czzEN.png", iconAt + Vec2(40, 40));
}

// `top` is where the bar's top edge goes on a card; the detail view passes its centre.
void Buddy::drawCardBar(const BuddyItem& buddy, const Vec2& top, bool onCard) {
    // The bar has three looks: full, with a whole fill and a shine; partly full, with a stretched
    // fill and a count; and, for a card not owned, an empty trough without a count. The detail
    // view draws a buddy with no cards as partly full, so it still shows 0 of the number needed.
    const bool owned = buddy.num >= 1;
    Sprite* bar = Sprite::createWithSpriteFrameName(owned || !onCard ? "buddy_cao1.png" : "buddy_cao5.png");
    if (!bar) return;
    const Size barSize = bar->getContentSize();
    const Vec2 at = onCard ? top - Vec2(0, barSize.height * 0.5f) : top;
    bar->setPosition(at);
    m_pageLayer->addChild(bar);

    const bool full = buddy.num == buddy.needNum;
    if (full && owned) {
        if (Sprite* fill = addFramePicture(m_pageLayer, "buddy_cao3.png", at)) {
            const Size fillSize = fill->getContentSize();
            // Shrinks the fill by 4 in each direction, leaving a rim of 2 all round: a fill 104
            // wide is scaled by 100 / 104.
            fill->setScale((fillSize.width - 4) / fillSize.width, (fillSize.height - 4) / fillSize.height);
        }
        Sprite* shine = addFramePicture(m_pageLayer, "buddy_cao4.png", at);
        if (shine && onCard && buddy.id == m_newBuddy) blink(shine);
    } else if (!full && (owned || !onCard)) {
        // At least 1, so a needed number of zero can't divide by zero.
        const float needed = static_cast<float>(std::max(buddy.needNum, 1));
        Scale9Sprite* fill = Tools::Scale9Sprite_create("buddy_cao2.png", Size(), true);
        if (fill) {
            const Size own = fill->getOriginalSize();
            float width = own.width;
            // The fill is stretched only once its share of the bar exceeds the picture's own
            // width. With a bar of 210, a picture of 20 and 3 of 10 cards, 63 > 20 gives 200 * 3 /
            // 10 = 60; with no cards it stays 20.
            if (buddy.num * barSize.width / needed > width) width = (barSize.width - 10) * buddy.num / needed;
            fill->setContentSize(Size(width, own.height));
            fill->setAnchorPoint(Vec2(0, 0.5f));
            // Anchored at its left end, 5 inside the bar. The 10 taken off the width above leaves
            // the same 5 on the right when nearly full.
            fill->setPosition(at.x - barSize.width * 0.5f + 5, at.y);
            fill->setScaleY((own.height - 4) / own.height);
            m_pageLayer->addChild(fill);
        }
        Label* count =
            Label::createWithSystemFont(std::to_string(buddy.num) + "/" + std::to_string(buddy.needNum),
                                        "Arial", barSize.height * 6 / 10);
        count->setPosition(at);
        m_pageLayer->addChild(count);
    }

    Sprite* badge = Sprite::createWithSpriteFrameName(owned || !onCard ? "buddy_sp.png" : "buddy_sph.png");
    if (badge) {
        badge->setPosition(
            at.x - barSize.width * 0.5f - badge->getContentSize().width * 0.5f - (onCard ? 1 : 2), at.y);
        m_pageLayer->addChild(badge);
    }
}

void Buddy::changePage(int step) {
    // Both arrows are hidden while the page turns, and showUI1 sets them again for the new page.
    // The index isn't clamped here: the arrows' visibility is what keeps it in range.
    if (m_previousButton) m_previousButton->setVisible(false);
    if (m_nextButton) m_nextButton->setVisible(false);
    m_pageIndex += step;
    emptyPage();
    showPageFlip(step > 0);
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { showUI1(); })));
}

void Buddy::showPageFlip(bool forward) {
    const float h = getContentSize().height;
    Sprite* front = addFramePicture(m_pageLayer, "buddy_2.png", Vec2(420, h * 0.5f + 85));
    Sprite* back = Sprite::createWithSpriteFrameName("buddy_3.png");
    if (!front || !back) return;
    back->setPosition(back->getContentSize().width, h * 0.5f + 120);
    m_pageLayer->addChild(back);
    front->setScale(2);
    back->setScale(2);
    // Going forward shows the front picture and then the back one; going back reverses them. The
    // second stays until showUI1 empties the page.
    Sprite* first = forward ? front : back;
    Sprite* second = forward ? back : front;
    second->setVisible(false);
    // Holding `second` as a plain pointer works because both pictures are in the page layer, which
    // is emptied 0.3 s after the turn began, well after this 0.04 s step.
    first->runAction(Sequence::create(DelayTime::create(0.04f), Hide::create(),
                                      CallFunc::create([second] { second->setVisible(true); })));
}

void Buddy::buddyMenuCallback(int index) {
    setBuddyIndex(index);
    showUI2(index);
}

void Buddy::closeCallback() {
    if (!m_inDetail) {
        closeScreen();
        return;
    }
    // m_pageIndex is untouched by the detail view, so the cards come back on the page that was
    // left.
    showUI1();
}

void Buddy::closeScreen() {
    Tools::dialogOut(this, [this] { removeFromParent(); });
    // Only the battle this screen stopped comes back, and only when nothing else covers it.
    GameScene* held = m_hold.scene();
    m_hold.release();
    if (held && held == GameScene::getGameScene() && GameMgr::isInstance()) GameMgr::getInstance()->resume();
}
