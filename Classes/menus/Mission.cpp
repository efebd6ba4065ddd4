// The mission panel.
#include "menus/Mission.h"

#include <algorithm>
#include <string>

#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/Utf8.h"
#include "tools/Check.h"
#include "tools/Dialog.h"
#include "tools/Globals.h"

using namespace engine;

namespace {

const Color4B kTextColour(117, 69, 3, 255);
// The English missions run about twice as wide as the Chinese: a smaller size keeps each on
// its row's one line.
constexpr float ENGLISH_TEXT_SHARE = 1.25f;  // of g_fontSizeD

// False for -1 and for ids from kFirstTextOnlyId up; the icon, the amount and the progress all
// depend on it.
bool showsReward(int id) {
    return id != -1 && id < Mission::kFirstTextOnlyId;
}

}  // namespace

Mission* Mission::create(bool showOnly) {
    auto* panel = new Mission(showOnly);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool Mission::init() {
    return Layer::init();
}

void Mission::onEnter() {
    Layer::onEnter();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/buddyUI2.plist");
    // The buddies' small pictures of the card rewards live in their own sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/buddyIcon2.plist");
    if (!m_showOnly)
        SoundMgr::getInstance()->playBackgroundMusic(GameMgr::getGameConfig().bgSound_pause, true);

    const Size size = Director::getInstance()->getVisibleSize();
    setContentSize(size);
    addChild(Dialog::create());
    m_panel = Layer::create();
    m_panel->setContentSize(size);
    addChild(m_panel);

    MissionMgr::parseMissionTableLua();
    m_ids = MissionMgr::getInstance()->getCurrentMission();
    drawRows();
    if (m_showOnly) {
        showTaskSchedule(true);
    } else {
        startReview();
    }
}

std::string Mission::rewardIconName(const MissionTableDate& mission) {
    if (mission.rewardtype == "coin") return "mission_reward_coin.png";
    if (mission.rewardtype == "exp") return "mission_reward_exp.png";
    // Any other reward type is taken as a buddy card: a subValue of 3 gives "buddy2_300.png".
    return "buddy2_" + std::to_string(mission.subValue()) + "00.png";
}

void Mission::drawRows() {
    const Size size = m_panel->getContentSize();
    const Vec2 first(size.width * 0.5f, size.height * 0.7f);
    float rowHeight = 0;
    for (int place = 0; place < kPlaces; ++place) {
        // The row height is known only once a row is drawn, which is enough because place 0 needs
        // no offset. With a background 100 high, places 1 and 2 would lie 140 and 280 below the
        // first.
        drawRow(place, first - Vec2(0, rowHeight * 1.4f * place));
        if (m_rows[place].background) rowHeight = m_rows[place].background->getContentSize().height;
    }
}

void Mission::drawRow(int place, const Vec2& position) {
    Row& row = m_rows[place];
    row.background = Sprite::createWithSpriteFrameName("mission_bg.png");
    ERR_FAIL_COND_MSG(!row.background, "the mission panel has no row picture");
    row.background->setPosition(position);
    m_panel->addChild(row.background);
    if (m_ids[place] == -1) return;

    const Size rowSize = row.background->getContentSize();
    const float rw = rowSize.width, rh = rowSize.height;
    const bool english = !Language::getInstance()->isChinese();
    row.text = Label::createWithTTF("", english ? "fonts/English2.otf" : "fonts/China2.ttf",
                                    static_cast<int>((english ? ENGLISH_TEXT_SHARE : 2) * g_fontSizeD),
                                    Size(500, 70), TextHAlignment::LEFT, TextVAlignment::CENTER);
    row.text->setScale(0.9f);
    row.text->setTextColor(kTextColour);
    if (english) row.text->enableOutline(Color4B::WHITE, 1);
    row.text->setAnchorPoint(Vec2(0, 0.5f));
    row.text->setPosition(50, rh * 0.5f + (english ? 13 : 3));
    row.background->addChild(row.text);

    row.stamp = Sprite::createWithSpriteFrameName("mission_sign.png");
    if (row.stamp) {
        row.stamp->setPosition(rw * 0.7f, rh * 0.5f + 10);
        row.stamp->setVisible(false);
        row.background->addChild(row.stamp);
    }

    row.amount = Label::createWithTTF("", "fonts/China2.ttf", g_fontSizeD, Size(100, 70),
                                      TextHAlignment::RIGHT, TextVAlignment::CENTER);
    row.amount->setTextColor(Color4B::BLACK);
    row.amount->setAnchorPoint(Vec2(1, 0.5f));
    row.amount->setPosition(rw - 105, rh * 0.5f + 3);
    row.background->addChild(row.amount);

    row.progress = Label::createWithTTF("", "fonts/China2.ttf", g_fontSizeD, Size(200, 40),
                                        TextHAlignment::LEFT, TextVAlignment::CENTER);
    row.progress->setTextColor(Color4B(255, 0, 0, 255));
    row.progress->setAnchorPoint(Vec2(0, 0));
    row.progress->setPosition(35, rh);
    row.background->addChild(row.progress);
    refreshPlace(place, false);
}

void Mission::replaceRewardIcon(int place, const MissionTableDate& mission) {
    Row& row = m_rows[place];
    if (row.icon) {
        row.icon->removeFromParent();
        row.icon = nullptr;
    }
    if (!showsReward(mission.id)) return;
    const std::string name = rewardIconName(mission);
    row.icon = Sprite::createWithSpriteFrameName(name);
    ERR_FAIL_COND_MSG(!row.icon, "the mission panel has no reward picture %s", name.c_str());
    const Size rowSize = row.background->getContentSize();
    row.icon->setAnchorPoint(Vec2(0, 0.5f));
    row.icon->setPosition(rowSize.width - 100, rowSize.height * 0.5f + 4);
    row.background->addChild(row.icon);
}

void Mission::refreshPlace(int place, bool finished) {
    Row& row = m_rows[place];
    if (!row.background) return;
    const MissionTableDate mission = MissionMgr::getMissionDateByID(m_ids[place]);
    replaceRewardIcon(place, mission);
    const bool reward = showsReward(mission.id);
    if (row.text) {
        const std::string& text = Language::getInstance()->isChinese() ? mission.chinese : mission.english;
        // The limit counts bytes, not characters; a common Chinese character takes three in UTF-8.
        row.text->setString(utf8::truncateBytes(text, kMaxTextBytes));
    }
    if (row.progress) {
        row.progress->setVisible(reward);
        row.progress->setString(std::to_string(MissionMgr::getInstance()->getScheduleByID(mission.id)) + "/" +
                                std::to_string(mission.content));
    }
    if (row.amount) {
        row.amount->setVisible(reward);
        row.amount->setString(std::to_string(mission.reward));
        // leaveRow fades this label out and it is reused for the next mission, whereas the icon is
        // made anew.
        row.amount->setOpacity(255);
    }
    if (!row.stamp) return;
    if (!finished) {
        row.stamp->setVisible(false);
        return;
    }
    // A stamp already down is not dropped again in the next round. It turns visible only 0.3 s
    // after the start, so another call sooner than that would start a second drop.
    if (row.stamp->isVisible()) return;
    // The stamp comes down from four times its size with a tick.
    Sprite* stamp = row.stamp;
    stamp->setOpacity(0);
    // Set to scale 4 and then scaled by 0.25, the stamp ends at its normal size of 1.
    stamp->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([stamp] {
                                          stamp->setScale(4);
                                          stamp->setVisible(true);
                                          SoundMgr::getInstance()->playEffect("mission_tick.wav", false);
                                      }),
                                      Spawn::create(FadeIn::create(0.15f), ScaleBy::create(0.15f, 0.25f))));
}

// Stamps the rows but pays nothing; after kFirstRoundDelay the first round judges again and does
// the paying.
void Mission::startReview() {
    const auto answers = MissionMgr::getInstance()->judgeMissionIsDown(m_ids);
    for (int place = 0; place < kPlaces; ++place) {
        refreshPlace(place, answers[place].finished);
        m_anyFinished = m_anyFinished || answers[place].finished;
    }
    if (!m_anyFinished) {
        showContinueButton();
        return;
    }
    SoundMgr::getInstance()->playEffect("mission_success.wav", false);
    runAction(Sequence::create(DelayTime::create(kFirstRoundDelay),
                               CallFunc::create([this] { showTaskSchedule(false); })));
}

// m_done decides whether another round is booked. A payment clears it, so a successor that is
// already finished gets its own round; a round with nothing finished sets it and ends the chain.
void Mission::showTaskSchedule(bool showOnly) {
    const auto answers = MissionMgr::getInstance()->judgeMissionIsDown(m_ids);
    const bool anyFinished = std::any_of(answers.begin(), answers.end(),
                                         [](const MissionFeedBack& answer) { return answer.finished; });
    if (!anyFinished) {
        m_done = true;
        showContinueButton();
    }
    for (int place = 0; place < kPlaces; ++place) {
        // Has to precede payAndReplace, which changes m_ids: the stamp belongs to the finished
        // mission, not to its successor.
        refreshPlace(place, answers[place].finished);
        if (!answers[place].finished || showOnly) continue;
        m_done = false;
        leaveRow(place);
        payAndReplace(place);
        enterRow(place);
    }
    if (!m_done)
        runAction(Sequence::create(DelayTime::create(kRoundInterval),
                                   CallFunc::create([this] { showTaskSchedule(false); })));
}

void Mission::payAndReplace(int place) {
    MissionMgr* missions = MissionMgr::getInstance();
    const int finished = m_ids[place];
    // Opened before the reward and committed after the succession, so both are stored together or
    // not at all.
    UserDefault::Transaction payment;
    missions->missionReward(finished);
    int entering = missions->checkCurrentMission(finished);
    if (!payment.commit()) {
        // Nothing was stored: the place is left empty rather than judged and paid again.
        engine::log("the reward of mission %d could not be stored", finished);
        m_ids[place] = -1;
        return;
    }
    // m_ids still holds the finished id here, so a successor equal to it or to a mission in
    // another place leaves this place empty: with 4, 5, 6 and 4 finished, a successor of 5 becomes
    // -1.
    if (std::find(m_ids.begin(), m_ids.end(), entering) != m_ids.end()) entering = -1;
    m_ids[place] = entering;
}

void Mission::leaveRow(int place) {
    Row& row = m_rows[place];
    for (Node* reward : std::initializer_list<Node*>{row.icon, row.amount}) {
        if (reward) reward->runAction(Sequence::create(DelayTime::create(0.7f), FadeOut::create(0.2f)));
    }
    const float width = m_panel->getContentSize().width;
    // Timed against enterRow, which starts in the same round: the row is hidden at 1.5 s, jumps to
    // the right-hand side unseen and is shown again at 1.7 s. The next round brings the new text,
    // so it changes out of sight only if kRoundInterval falls in that gap.
    row.background->runAction(Sequence::create(
        DelayTime::create(1.1f),
        CallFunc::create([] { SoundMgr::getInstance()->playEffect("mission_go.wav", false); }),
        DelayTime::create(0.2f), MoveBy::create(0.2f, Vec2(-width, 0)), Hide::create(),
        MoveBy::create(0, Vec2(2 * width, 0))));
}

void Mission::enterRow(int place) {
    Sprite* background = m_rows[place].background;
    const float width = m_panel->getContentSize().width;
    // Together with leaveRow the moves add up to zero. With a width of 960, leaveRow moves -960
    // and +1920, and this one -980, +40 and -20, overshooting before it settles. Changing one
    // distance alone would leave the row displaced after each round.
    background->runAction(Sequence::create(
        DelayTime::create(1.7f), Show::create(),
        CallFunc::create([] { SoundMgr::getInstance()->playEffect("mission_in.wav", false); }),
        MoveBy::create(0.3f, Vec2(-(width + 20), 0)), MoveBy::create(0.05f, Vec2(40, 0)),
        MoveBy::create(0.05f, Vec2(-20, 0))));
}

// With no game scene at hand, nothing happens.
void Mission::showContinueButton() {
    if (GameScene* scene = GameScene::getGameScene()) scene->setPlayMenuItem(true);
}
