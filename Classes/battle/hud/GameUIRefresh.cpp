// The HUD's refreshes: each replaces what it showed before with the value of its source.
#include <cstdio>
#include <string>

#include "battle/actors/Perks.h"
#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/HudPieces.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "tools/FrameAnim.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

const Color4B kGreyOutline(80, 80, 80, 255);
constexpr int LAST_GRADE_ROW = 40;
constexpr float KILL_FONT_SHARE = 1.15f;  // of g_fontSizeD
constexpr int JEWEL_BALLS = 5;

std::string number(int value) {
    return std::to_string(value);
}

// The share `part ÷ whole` of `full`, within [0, full]; 0 when there is no whole.
float shareOf(float part, float whole, float full) {
    if (whole <= 0) return 0;
    const float share = part * full / whole;
    // Both ends are cut off, so a value past its maximum cannot stretch a bar: 250 of 200 on a bar
    // 300 wide gives 375, which becomes 300. A negative value gives 0.
    return share < 0 ? 0 : (share > full ? full : share);
}

// The instance test comes first, so that without a running battle the answer is simply no fever.
bool isFever() {
    return GameMgr::isInstance() && GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
}

}  // namespace

void GameUI::refreshKillNum() {
    const float W = getContentSize().width, H = getContentSize().height;
    if (!m_killLabel) {
        Sprite* icon = hud::frame("gameUI_xiaohongguai.png");
        icon->setPosition(W / 2 - 175, H - 65);
        addChild(icon, 2);
        m_bestKillLabel = hud::label("fonts/avengeance.ttf", g_fontSizeD, Size(64, 40), kGreyOutline);
        m_bestKillLabel->setPosition(icon->getPositionX() + 60, icon->getPositionY() - 11);
        m_bestKillLabel->setScale(0.6f);
        m_bestKillLabel->setString(number(GameMgr::getLevelKillNum(GameMgr::getGameLevelReal())));
        addChild(m_bestKillLabel, 2);
        // Sized for three digits on one line in the box.
        m_killLabel =
            hud::label("fonts/avengeance.ttf", KILL_FONT_SHARE * g_fontSizeD, Size(64, 40), kGreyOutline);
        m_killLabel->setPosition(icon->getPositionX() + 8, icon->getPositionY() + 10);
        m_killLabel->setScale(0.6f);
        addChild(m_killLabel, 2);
    }
    const int kills =
        GameMgr::isInstance() ? GameMgr::getInstance()->getKillEnemyCount(GameMgr::e_fightState_All, -1) : 0;
    m_killLabel->setString(number(kills));
    if (kills != 0) {
        m_killLabel->setScale(1.3f);
        m_killLabel->runAction(ScaleTo::create(0.5f, 0.6f));
    }
}

// Needs the bar's background and the hp label to exist already. The bar itself is made anew from
// its whole frame on each call, because the cut below would otherwise start from a bar that is
// already shortened.
void GameUI::refreshSelfBlood() {
    PlayerAttr* hero = PlayerAttr::getInstance();
    const int hp = hero->getHp(), hpMax = hero->getHpMax();
    if (m_hpBar) m_hpBar->removeFromParent();
    // The limit is rounded down: with a maximum of 105 the product is 31.5, so the glow shows from
    // 31 hp downwards and not at 32.
    if (m_lowHpOverlay) m_lowHpOverlay->setVisible(hp <= static_cast<int>(hpMax * 0.3));
    m_hpBar = hud::frame("gameUI_xueliang.png");
    m_hpBar->setAnchorPoint(Vec2(0, 0.5f));
    // Taken before the texture is cut. Afterwards the content width would be that of the remaining
    // hp, and the bar's left edge would move with it.
    m_hpBarFullWidth = m_hpBar->getContentSize().width;
    const Vec2 bar = m_bloodBarBg->getPosition();
    m_hpBar->setPosition(bar.x - m_hpBarFullWidth / 2, bar.y);
    // The anchor is on the left edge, so narrowing the rectangle empties the bar from the right.
    // With 50 of 200 hp and a full width of 300, the leftmost 75 stay visible.
    Rect rect = m_hpBar->getTextureRect();
    rect.size.width = shareOf(hp, hpMax, m_hpBarFullWidth);
    m_hpBar->setTextureRect(rect);
    addChild(m_hpBar, 1);
    m_hpLabel->setString(number(hp) + "/" + number(hpMax));
}

// Works out the grade from the experience alone and redraws all that hangs on it: the target, the
// head icon, the glow on the fight layer and both labels.
void GameUI::refreshExp() {
    const int experience = PlayerAttr::getInstance()->getExperience();
    const int grade = PlayerAttr::chargeGradeByExperience(experience);
    const std::vector<GamePlayerGrowUp> rows = GameMgr::getGamePlayerGrowUp();
    // The next grade's row, or the last row at the top grade; a short table shows its last row.
    size_t row = grade < LAST_GRADE_ROW ? grade : grade - 1;
    // With 30 rows and grade 35 the index 35 becomes 29. An empty table keeps index 0, which the
    // next line does not read, and the target is 0.
    if (row >= rows.size()) row = rows.empty() ? 0 : rows.size() - 1;
    const int target = rows.empty() ? 0 : rows[row].experience;

    if (m_headIcon) m_headIcon->removeFromParent();
    const char* icon = grade <= 9    ? "gameUI_zhujiao-icon1.png"
                       : grade <= 19 ? "gameUI_zhujiao-icon2.png"
                       : grade <= 39 ? "gameUI_zhujiao-icon3.png"
                                     : "gameUI_zhujiao-icon4.png";
    m_headIcon = hud::frame(icon);
    const Vec2 bar = m_bloodBarBg->getPosition();
    m_headIcon->setPosition(bar.x - m_bloodBarBg->getContentSize().width / 2 - 2, bar.y);
    addChild(m_headIcon, 3);

    GameScene* scene = GameScene::getGameScene();
    // The glow lives on the fight layer and not on the HUD, so it is passed over while there is no
    // scene or no such layer; the labels below are still set.
    if (Layer* fight = scene ? scene->getFightLayer() : nullptr) {
        // One glow over the hero at most, of the grade's kind.
        while (Node* old = fight->getChildByTag(TAG_GRADE_GLOW)) old->removeFromParent();
        while (Node* old = fight->getChildByTag(TAG_TOP_GRADE_GLOW)) old->removeFromParent();
        // Grades 20 to 39 wear one glow and grade 40 upwards the other. The tag follows the kind,
        // but both tags are cleared above, so passing from 39 to 40 swaps the glows.
        if (grade >= 20) {
            const bool top = grade >= LAST_GRADE_ROW;
            if (FrameAnim* glow = FrameAnim::create(top ? "Bzjqbb" : "zjqbb", 2)) {
                glow->setOpacity(200);
                const Size size = scene->getContentSize();
                // Halfway up to a point one and a half grid cells below the centre, plus 50. For a
                // height of 640 and cells 80 high: (320 - 120) * 0.5 + 50 = 150.
                glow->setPosition(size.width / 2,
                                  (size.height / 2 - 1.5f * scene->getGridSize().height) * 0.5f + 50);
                fight->addChild(glow, 3, top ? TAG_TOP_GRADE_GLOW : TAG_GRADE_GLOW);
                glow->play(1 / 15.0f, -1, false);
            }
        }
    }
    m_gradeLabel->setString("LV:" + number(grade));
    m_expLabel->setString(number(experience) + "/" + number(target) + " EXP");
}

void GameUI::refreshGold() {
    m_goldLabel->setString(number(PlayerAttr::getInstance()->getGold()));
    // The pulse before is dropped first, so that two of them never pull at the scale together when
    // gold comes in quickly. Each pulse ends at 0.5, the label's resting size.
    m_goldLabel->stopAllActions();
    m_goldLabel->runAction(Sequence::create(ScaleTo::create(0.1f, 1), ScaleTo::create(0.1f, 0.5f)));
}

// Both ends count as inside: with a level time of 60 the buttons are on from 59 seconds left down
// to 1 second left. Without a battle they are off.
bool GameUI::timedButtonsAllowed() const {
    if (!GameMgr::isInstance()) return false;
    const float left = GameMgr::getInstance()->getGameOverTime();
    const float total = GameMgr::getGameTimeMax();
    return left <= total - 1 && left >= 1;
}

// Sets both menus without asking about the clock; callers that turn them on pass the result of
// timedButtonsAllowed.
void GameUI::setTimedButtonsEnabled(bool enabled) {
    m_pauseMenu->setEnabled(enabled);
    m_buddyMenu->setEnabled(enabled);
}

void GameUI::refreshGameOverTime() {
    if (!GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    float value = battle->getGameOverTime();
    // During the fever the label shows the fever's own time, and the pause and buddy buttons keep
    // the state they had, since the level's window is not asked.
    if (isFever()) {
        value = battle->getSuperOverTime();
    } else {
        setTimedButtonsEnabled(timedButtonsAllowed());
    }
    m_timeLabel->setString(number(static_cast<int>(value)));
    // Whole tenths decide when the label pulses, in the first tenth of each of the last seconds:
    // 5.04 gives 50 and pulses, 5.13 gives 51 and does not. Counts from 6 down to 1 pulse, and 0
    // does not.
    const int tenths = static_cast<int>(value * 10);
    if (tenths >= 10 && tenths <= 60 && tenths % 10 == 0) {
        // Starts the pulse from the beginning. It lasts 0.65 seconds, so it is over before the
        // next whole second, and it leaves the label at scale 0.7.
        m_timeLabel->stopAllActions();
        m_timeLabel->runAction(Sequence::create(
            Hide::create(), FadeOut::create(0), ScaleTo::create(0, 1), Show::create(), FadeIn::create(0.2f),
            ScaleTo::create(0.3f, 0.7f), ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.05f, 0.7f)));
    }
}

void GameUI::refreshCambo() {
    if (GameMgr::isBossLevel()) return;
    const float W = getContentSize().width, H = getContentSize().height;
    const int combo = PlayerAttr::getInstance()->getCamboNum();
    if (m_comboSprite) m_comboSprite->removeFromParent();
    if (m_comboNumber) m_comboNumber->removeFromParent();
    const int band = combo < 10 ? 0 : (combo < 20 ? 1 : 2);
    static const char* const kPictures[] = {"gameUI_cambo0.png", "gameUI_cambo1.png", "gameUI_cambo2.png"};
    static const char* const kFonts[] = {"fonts/BlueFonts.fnt", "fonts/GreenFonts.fnt",
                                         "fonts/YellowFonts.fnt"};
    const char* picture = kPictures[band];
    const char* font = kFonts[band];
    // The combo staff looks stronger in each band; the hero is dressed again only when the band
    // it wears changes, so a tap's attack movement is not cut short by every combo step.
    Player* hero = Player::getPlayer();
    if (hero && weaponIs(ItemId::COMBO_WEAPON) && hero->getStaffOffset() != band) hero->refreshAnimMode(band);
    const bool shown = combo != 0;
    m_comboSprite = hud::frame(picture);
    m_comboSprite->setPosition(0.75f * W - 125, H - 160);
    m_comboSprite->setVisible(shown);
    addChild(m_comboSprite, 2);
    m_comboSprite->runAction(MoveBy::create(0.1f, Vec2(W / 4, 0)));
    if (shown) {
        if (FrameAnim* burst = FrameAnim::create("camboeffect", 1)) {
            burst->setPosition(m_comboSprite->getPositionX() - 10, m_comboSprite->getPositionY() + 8);
            addChild(burst, 3);
            burst->play(0.05f, 0, true);
            burst->runAction(MoveBy::create(0.1f, Vec2(W / 4, 0)));
        }
    }
    m_comboNumber = Label::createWithBMFont(font, number(combo));
    m_comboNumber->setAnchorPoint(Vec2(1, 0.5f));
    m_comboNumber->setPosition(W - 25, m_comboSprite->getPositionY() + 6.5f);
    m_comboNumber->setScale(2.5f);
    m_comboNumber->setVisible(shown);
    m_comboNumber->runAction(Sequence::create(ScaleTo::create(0.1f, 2), ScaleTo::create(0.05f, 0.5f)));
    addChild(m_comboNumber, 2);
}

void GameUI::refreshKey() {
    // There is no fill on a boss level, so callers need not ask about the level first.
    if (!m_keyBarFill) return;
    PlayerAttr* hero = PlayerAttr::getInstance();
    const float width = shareOf(hero->getKeyNum(), hero->getCamboMax(), m_keyBarFullWidth);
    // The cut starts from the frame's own rectangle, since the sprite's present one was narrowed
    // by the call before. It keeps the right end of the picture: at 3 of 10 keys and a full width
    // of 200, the left edge moves by 140 and 60 remain.
    const Rect whole = m_keyBarFill->getSpriteFrame() ? m_keyBarFill->getSpriteFrame()->getRect() : Rect();
    m_keyBarFill->setTextureRect(
        Rect(whole.origin.x + m_keyBarFullWidth - width, whole.origin.y, width, whole.size.height));
}

// The fever overlay and the key bar take turns. Either may be missing, so each is tested by
// itself.
void GameUI::refreshGameState() {
    const bool fever = isFever();
    if (m_feverOverlay) m_feverOverlay->setVisible(fever);
    if (m_keyBarFill) m_keyBarFill->setVisible(!fever);
}

void GameUI::refreshSkill() {
    if (m_skillMenu) m_skillMenu->removeFromParent();
    m_skillLayer->removeAllChildren();
    int ball = PackageMgr::getInstance()->getPackageThing(PackageType_Jewel).id - ItemId::FIRST_JEWEL_BALL;
    if (ball < 0 || ball >= JEWEL_BALLS) ball = 0;
    const std::string button = "gameUI_bisha_normal" + number(ball) + ".png";
    const std::string ringFrame = "gameUI_bisha_normal" + number(ball) + number(ball) + ".png";
    m_skillItem = Tools::createMenuItemSprite(
        button, button, button, [this](Ref* sender) { skillMenuCallback(sender); }, true);
    const Size ballSize = m_skillItem->getContentSize();
    const Vec2 at(ballSize.width / 2, ballSize.height / 2);
    m_skillItem->setPosition(at);

    ProgressTimer* ring = ProgressTimer::create(hud::frame(ringFrame));
    ring->setPosition(at);
    ring->setPercentage(0);
    m_skillLayer->addChild(ring, 0, TAG_ENERGY_RING);
    m_skillMenu = Menu::create(m_skillItem);
    m_skillMenu->setContentSize(getContentSize());
    m_skillMenu->setPosition(Vec2::ZERO);
    addChild(m_skillMenu, 2);

    const bool charged = PlayerAttr::getInstance()->getSkillNum() != 0;
    m_skillItem->setEnabled(charged);
    struct Glow {
        const char* frame;
        int z;
    };
    for (const Glow& glowRow : {Glow{"gameUI_bishaguangdi.png", -1}, Glow{"gameUI_bishaguangding.png", 0}}) {
        Sprite* glow = hud::frame(glowRow.frame);
        glow->setPosition(at);
        glow->setVisible(charged);
        glow->runAction(RepeatForever::create(RotateBy::create(0.1f, 45)));
        m_skillLayer->addChild(glow, glowRow.z);
    }
    if (PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id == ItemId::DOUBLE_ENERGY_WEAPON) {
        Sprite* buff = hud::frame("gameUI_JGbuff2.png");
        buff->setPosition(at);
        buff->setVisible(!charged);
        buff->runAction(RepeatForever::create(RotateBy::create(0.1f, 45)));
        m_skillLayer->addChild(buff, 0);
    }
    if (charged && !GameMgr::getnewSkillIntroduce()) {
        GameMgr::saveNewSkillIntroduce(true);
        firstGameGuid(2);
    }
    refreshEnergy();
}

// Works on the ring that refreshSkill put on the skill layer and does nothing until there is one.
void GameUI::refreshEnergy() {
    PlayerAttr* hero = PlayerAttr::getInstance();
    const int energy = hero->getEnergy(), energyMax = hero->getEnergyMax();
    const float percent = shareOf(energy, energyMax, 100);
    auto* ring = static_cast<ProgressTimer*>(m_skillLayer->getChildByTag(TAG_ENERGY_RING));
    if (!ring) return;
    ring->setPercentage(percent);
    m_skillLayer->removeChildByTag(TAG_ENERGY_NEEDLE);
    Sprite* needle = hud::frame("gameUI_zhizhen.png");
    // The needle turns about its lower right corner, which sits on the ring's centre.
    needle->setAnchorPoint(Vec2(1, 0));
    needle->setPosition(ring->getPosition());
    needle->setVisible(false);
    m_skillLayer->addChild(needle, 5, TAG_ENERGY_NEEDLE);
    // An empty or a full ring shows no needle. In between it points at the end of the fill: 25 of
    // 100 is 25 percent, which is 90 degrees.
    if (energy > 0 && energy < energyMax) {
        needle->setRotation(percent * 3.6f);
        needle->setVisible(true);
        needle->runAction(
            RepeatForever::create(Sequence::create(FadeIn::create(0.5f), FadeOut::create(0.5f))));
    }
}

// With no bottle left the button is hidden as well as disabled, and its number goes with it.
void GameUI::refreshBloodNum() {
    const int bottles = GameMgr::getBloodBottle();
    m_bloodNumLabel->setString(number(bottles));
    const bool owned = bottles > 0;
    m_bloodItem->setEnabled(owned);
    m_bloodItem->setVisible(owned);
    m_bloodNumLabel->setVisible(owned);
}
