// The buddy screen's detail view: one buddy's animation, texts, card bar, and the button that
// calls it up or sends it to rest.
#include <map>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Utf8.h"
#include "menus/Buddy.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

const Color4B kTextColour(83, 50, 1, 255);
// The two plates behind the name and the bonus heading.
constexpr float kNamePlateY = 600;
constexpr float kBonusPlateY = 400;

// Buddies whose models stand smaller, and those moved to sit on their plate.
bool drawnAtQuarterScale(int id) {
    return id == 3300 || id == 3700 || id == 4100;
}
Vec2 modelOffset(int id) {
    static const std::map<int, Vec2> offsets = {{4000, Vec2(0, -40)},
                                                {3100, Vec2(-20, 20)},
                                                {4200, Vec2(-25, 30)},
                                                {4700, Vec2(-30, 50)},
                                                {5000, Vec2(0, -35)}};
    const auto found = offsets.find(id);
    // Added to the common model position: 4000 stands at y 780 - 40 = 740, an unlisted buddy at
    // 780.
    return found == offsets.end() ? Vec2::ZERO : found->second;
}

Label* addText(Node* parent, const std::string& text, float size, const Vec2& anchor, const Vec2& position,
               const Size& box = Size::ZERO) {
    const std::string font = Language::getInstance()->isChinese() ? "fonts/china.ttf" : "fonts/arialbd.ttf";
    const std::string shown = utf8::truncateBytes(text, Buddy::kMaxTextBytes);
    Label* label = box.height > 0 ? Tools::createLabelFittingBox(shown, font, size, box, TextHAlignment::LEFT,
                                                                 TextVAlignment::TOP)
                                  : Label::createWithTTF(shown, font, size, box);
    label->setScale(0.5f);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

// Rows count from 1, which leaves 0 free to mean none. An id not listed, such as 4500, gets 0 and
// so an empty description.
int Buddy::descriptionTipsRow(int buddyId) {
    static const std::map<int, int> rows = {{3000, 11}, {3100, 6},  {3200, 33}, {3300, 10}, {3400, 26},
                                            {3500, 42}, {3600, 62}, {3700, 30}, {3800, 1},  {3900, 22},
                                            {4000, 19}, {4100, 50}, {4200, 2},  {4300, 31}, {4400, 55},
                                            {4600, 48}, {4700, 37}, {4800, 71}, {5000, 15}};
    const auto found = rows.find(buddyId);
    return found == rows.end() ? 0 : found->second;
}

void Buddy::showUI2(int index) {
    const std::vector<BuddyItem>& table = BuddyMgr::getInstance()->getBuddyDatas();
    ERR_FAIL_INDEX(index, static_cast<int>(table.size()));
    m_inDetail = true;
    m_buddyIndex = index;
    emptyPage();
    if (m_previousButton) m_previousButton->setVisible(false);
    if (m_nextButton) m_nextButton->setVisible(false);
    const BuddyItem& buddy = table[index];
    const _EnemyAttrItem* monster = GameMgr::getEnemyAttrItem(buddy.id);
    const Size size = getContentSize();
    const float w = size.width, h = size.height;

    if (monster) {
        ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + monster->animName +
                                                                ".ExportJson");
        m_detailAnimation = Armature::create(monster->animName);
    }
    if (m_detailAnimation) {
        m_detailAnimation->setScale(drawnAtQuarterScale(buddy.id) ? 0.25f : monster->scale * 0.5f);
        m_detailAnimation->setAnchorPoint(Vec2::ZERO);
        m_detailAnimation->setPosition(Vec2(252.25f, 780) + modelOffset(buddy.id));
        const Size model = m_detailAnimation->getContentSize();
        m_detailAnimation->setContentSize(Size(model.width * 2, model.height * 2));
        m_detailAnimation->getAnimation()->play("stand");
        m_detailAnimation->getAnimation()->setMovementEventCallFunc(
            [](Armature* armature, MovementEventType type, const std::string& movement) {
                if (type == MovementEventType::COMPLETE && movement == "attack")
                    armature->getAnimation()->play("stand");
            });
        m_pageLayer->addChild(m_detailAnimation);
        addFramePicture(m_pageLayer, "buddy_fz.png", m_detailAnimation->getPosition() - Vec2(0, 75), -1);
    }

    const bool callable = buddy.num >= buddy.needNum;
    const bool chinese = Language::getInstance()->isChinese();
    const Vec2 buttonAt(w * 0.75f - 50, h - 120);
    const char* caption = buddy.isCallUp ? (chinese ? "buddy_rest.png" : "buddy_rest_en.png")
                                         : (chinese ? "buddy_zh.png" : "buddy_zh_en.png");
    m_callUpButton = Tools::createMenuItemSprite(
        "buddy_rbar.png", "", buddy.isCallUp ? "" : "buddy_rbarh.png",
        [this, callUp = !buddy.isCallUp](Ref*) { callUp ? callUpCallback() : restCallback(); }, true);
    if (m_callUpButton) {
        m_callUpButton->setPosition(buttonAt);
        m_callUpButton->setEnabled(callable);
        const Size button = m_callUpButton->getContentSize();
        addFramePicture(m_callUpButton, caption, Vec2(button.width / 2, button.height / 2));
        Menu* menu = Menu::create(m_callUpButton);
        menu->setPosition(Vec2::ZERO);
        m_pageLayer->addChild(menu, 1);
    }

    if (!GameMgr::getBuddyIntroduce() && callable) {
        m_guideFinger = Sprite::create("image/png/finger.png");
        if (m_guideFinger) {
            const Size finger = m_guideFinger->getContentSize();
            m_guideFinger->setPosition(buttonAt + Vec2(finger.width, finger.height));
            m_guideFinger->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.3f, Vec2(-20, -20)), MoveBy::create(0.3f, Vec2(20, 20)))));
            m_pageLayer->addChild(m_guideFinger, 2);
        }
        GameMgr::saveBuddyIntroduce(true);
    }

    drawCardBar(buddy, Vec2(buttonAt.x, h - 200), false);

    if (m_detailAnimation) {
        const Rect box = m_detailAnimation->getBoundingBox();
        MenuItem* tapArea = MenuItem::create([this](Ref*) { playTapAnimation(); });
        tapArea->setContentSize(box.size);
        tapArea->setPosition(box.getMidX(), box.getMidY());
        Menu* menu = Menu::create(tapArea);
        menu->setPosition(Vec2::ZERO);
        m_pageLayer->addChild(menu);
    }

    for (float y : {kNamePlateY, kBonusPlateY}) {
        if (Sprite* plate = Sprite::createWithSpriteFrameName("name_bg.png")) {
            plate->setAnchorPoint(Vec2(0, 0.5f));
            plate->setPosition(w * 0.5f - 225, y);
            m_pageLayer->addChild(plate);
        }
    }
    drawDetailTexts(buddy);
}

void Buddy::drawDetailTexts(const BuddyItem& buddy) {
    const _EnemyAttrItem* monster = GameMgr::getEnemyAttrItem(buddy.id);
    const bool chinese = Language::getInstance()->isChinese();
    const float x = getContentSize().width * 0.5f - 205;
    const std::string name = monster ? (chinese ? monster->name : monster->Englishname) : "";
    addText(m_pageLayer, name + ":", 2 * g_fontSizeH, Vec2(0, 0.5f), Vec2(x, kNamePlateY))
        ->setTextColor(Color4B::WHITE);
    addText(m_pageLayer, Language::getInstance()->getLanguageByInfo("Buddy"), 2 * g_fontSizeH, Vec2(0, 0.5f),
            Vec2(x, kBonusPlateY))
        ->setTextColor(Color4B::WHITE);
    addText(m_pageLayer, chinese ? buddy.chinesename : buddy.english, 2 * g_fontSizeD, Vec2(0, 1),
            Vec2(x, 360), Size(400, 600))
        ->setTextColor(kTextColour);

    std::string description;
    const int row = descriptionTipsRow(buddy.id);
    if (const TipsItem* tips = row ? GameMgr::getTips(row) : nullptr)
        description = chinese ? tips->chinese : tips->english;
    // The description stands between the name's plate and the bonus's plate: its box (in the
    // label's points, drawn at half size) ends where the bonus's plate begins.
    const SpriteFrame* plate = SpriteFrameCache::getInstance()->getSpriteFrameByName("name_bg.png");
    const float plateTop = kBonusPlateY + (plate ? plate->getOriginalSize().height / 2 : 0);
    addText(m_pageLayer, description, 2 * g_fontSizeD, Vec2(0, 1), Vec2(x, 560),
            Size(400, 2 * (560 - plateTop)))
        ->setTextColor(kTextColour);
}

void Buddy::callUpCallback() {
    if (m_guideFinger) {
        m_guideFinger->removeFromParent();
        m_guideFinger = nullptr;
    }
    BuddyMgr::getInstance()->callUpBuddy(BuddyMgr::getInstance()->getBuddyDatas()[m_buddyIndex].id);
    showUI2(m_buddyIndex);
    // Must follow showUI2, which replaces the model and starts it standing; played earlier, the
    // animation would be lost with the old model.
    playTapAnimation();
}

void Buddy::restCallback() {
    BuddyMgr::getInstance()->cancelBuddy(BuddyMgr::getInstance()->getBuddyDatas()[m_buddyIndex].id);
    showUI2(m_buddyIndex);
}

void Buddy::playTapAnimation() {
    if (!m_detailAnimation) return;
    const _EnemyAttrItem* monster =
        GameMgr::getEnemyAttrItem(BuddyMgr::getInstance()->getBuddyDatas()[m_buddyIndex].id);
    // The "ciwei" model answers with its attack, which the movement callback brings back to
    // standing; the others play "hurt".
    m_detailAnimation->getAnimation()->play(monster && monster->animName == "ciwei" ? "attack" : "hurt");
}
