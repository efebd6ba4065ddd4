// The lesson's panel of one line.
#include "battle/dialogs/StoryDialog.h"

#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/Grid.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

constexpr int MIDDLE_HOLE = 4;
constexpr float SPOTLIGHT_LIFT = 75;
constexpr uint8_t SHADE_ALPHA = 112;
// The English lines, in a wide bold face, need a tenth less to stay within the box's lines.
constexpr float ENGLISH_TEXT_SHARE = 0.9f;  // of g_fontSizeH

// The tests run upwards, so each needs only its upper bound: grade 9 gives head_1, 10 gives
// head_2, 39 gives head_3, and 40 or more falls through to head_4.
const char* heroHead(int grade) {
    if (grade <= 9) return "image/png/head_1.png";
    if (grade <= 19) return "image/png/head_2.png";
    if (grade <= 39) return "image/png/head_3.png";
    return "image/png/head_4.png";
}

}  // namespace

StoryDialog* StoryDialog::create(const std::string& text, bool spotlight, int step, int speaker,
                                 const std::string& pictureName) {
    auto* dialog = new StoryDialog();
    // Autoreleasing before init() means the failure path can simply return null: the pool frees
    // the half-built panel.
    dialog->autorelease();
    if (!dialog->init(text, spotlight, step, speaker, pictureName)) return nullptr;
    return dialog;
}

int StoryDialog::fightingStep() const {
    return GameMgr::isBossLevel() ? NewEnemyIntroduce::Step_End : NewEnemyIntroduce::Step_KillOrder;
}

bool StoryDialog::init(const std::string& text, bool spotlight, int step, int speaker,
                       const std::string& pictureName) {
    if (!Layer::init()) return false;
    m_step = step;
    m_speaker = speaker;
    m_pictureName = pictureName;
    m_text = text;

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch*, Event*) { return m_step < fightingStep(); };
    listener->onTouchEnded = [this](Touch*, Event*) {
        NewEnemyIntroduce* lesson = NewEnemyIntroduce::getInstance();
        if (!lesson) return;
        // On a boss level the eleventh line is the last.
        if (GameMgr::isBossLevel() && lesson->getStep() == NewEnemyIntroduce::Step_LastLine) {
            lesson->setStep(NewEnemyIntroduce::Step_End);
        }
        // The lesson takes this panel down; it stays alive until this handler has returned.
        retain();
        lesson->next();
        autorelease();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/story.plist");

    if (spotlight) addSpotlight();
    const Size screen = Director::getInstance()->getVisibleSize();
    float panelHeight = 0;
    if (Sprite* picture = Sprite::createWithSpriteFrameName("story_bg.png")) {
        panelHeight = picture->getContentSize().height;
        if (Scale9Sprite* background =
                Tools::Scale9Sprite_create("story_bg.png", Size(screen.width, panelHeight), true)) {
            background->setAnchorPoint(Vec2(0.5f, 0));
            background->setPosition(Vec2(screen.width / 2, 0));
            addChild(background);
        }
    }
    addSpeaker();
    const bool chinese = Language::getInstance()->isChinese();
    const float size = chinese ? g_fontSizeH : ENGLISH_TEXT_SHARE * g_fontSizeH;
    Label* line = Label::createWithTTF(text, chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf", size,
                                       Size(450, 130), TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (line) {
        line->setPosition(Vec2(m_speaker != 0 ? 500 : screen.width / 2 - 100, panelHeight / 2));
        addChild(line, 1);
    }
    return true;
}

void StoryDialog::addSpotlight() {
    m_spotlight = Sprite::createWithSpriteFrameName("story_fade.png");
    Grid* hole = GameMgr::isInstance() ? GameMgr::getInstance()->getGrid(MIDDLE_HOLE) : nullptr;
    // Without a placed hole there is nothing to light up. Resetting the pointer keeps
    // hasSpotlight() false, and the sprite, not yet added to a parent, is left to the autorelease
    // pool.
    if (!m_spotlight || !hole || !hole->getParent()) {
        m_spotlight = nullptr;
        return;
    }
    // The hole's position is in its parent's space, so it goes through world space. The result is
    // used as this layer's own coordinates, which holds as long as the layer sits unscaled at the
    // world origin.
    Vec2 centre = hole->getParent()->convertToWorldSpace(hole->getPosition()) + Vec2(0, SPOTLIGHT_LIFT);
    const Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    if (frame.width == 768 && frame.height == 1024) centre.x -= 0.25f;
    m_spotlight->setPosition(centre);
    addChild(m_spotlight);

    const Size screen = Director::getInstance()->getVisibleSize();
    const Size light = m_spotlight->getContentSize();
    // The light's edges cut the rest of the screen into four strips that do not overlap, so no
    // area is darkened twice. For a 200 x 200 light centred at (480, 400) on a 960 x 640 screen:
    // left 380 x 640, right 380 x 640 from x = 580, below 200 x 300, above 200 x 140 from y = 500.
    const float left = centre.x - light.width / 2;
    const float right = centre.x + light.width / 2;
    const float bottom = centre.y - light.height / 2;
    const float top = centre.y + light.height / 2;
    const Color4B shade(0, 0, 0, SHADE_ALPHA);
    const struct {
        float x, y, width, height;
    } shades[] = {
        {0, 0, left, screen.height},
        {right, 0, screen.width - right, screen.height},
        {left, 0, light.width, bottom},
        {left, top, light.width, screen.height - top},
    };
    for (const auto& area : shades) {
        LayerColor* cover = LayerColor::create(shade, area.width, area.height);
        cover->setPosition(Vec2(area.x, area.y));
        addChild(cover);
    }
}

void StoryDialog::addSpeaker() {
    const Size screen = Director::getInstance()->getVisibleSize();
    if (m_speaker != 0) {
        Sprite* talker = Sprite::createWithSpriteFrameName(m_pictureName);
        if (!talker) return;
        talker->setScale(1);
        // With the picture placed at the origin, the second anchor pushes a tenth of its width and
        // a fifth of its height off the screen; on boss levels it stands exactly in the corner.
        talker->setAnchorPoint(GameMgr::isBossLevel() ? Vec2(0, 0) : Vec2(0.1f, 0.2f));
        talker->setPosition(Vec2(0, 0));
        addChild(talker, 1);
        return;
    }
    const int grade = PlayerAttr::chargeGradeByExperience(PlayerAttr::getInstance()->getExperience());
    if (Sprite* head = Sprite::create(heroHead(grade))) {
        head->setAnchorPoint(Vec2(1, 0));
        // Anchored by its lower right corner, the head hangs 40 units past the right edge and 10
        // below the bottom.
        head->setPosition(Vec2(screen.width + 40, -10));
        addChild(head, 1);
    }
}
