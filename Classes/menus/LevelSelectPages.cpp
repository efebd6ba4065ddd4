// The level select's pages: the grid of 20 levels on each map page, and the sky page.
#include <cstdio>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/LevelRules.h"
#include "core/MenuPictures.h"
#include "core/SavedKeys.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "tools/FrameAnim.h"
#include "tools/Saturating.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Fills one page layer at a time, either with a grid of level cells or with the animated sky page.
// A grid cell is built from the level number alone: whether it is unlocked decides between a
// button and a plain picture, and the boss and new-monster rules decide whether a marker or the
// number is shown. The sky page has a single button, for the level after the highest one cleared,
// and stays under a dark veil until that level is 81 or more. Progress is read while drawing, so a
// page shows new progress only after being drawn again.
constexpr int kFirstSkyLevel = 81;

// A button in a menu of its own covering the page, so each cell takes its own taps.
Menu* addButtonMenu(Node* parent, MenuItemSprite* button, int zOrder) {
    Menu* menu = Menu::create(button);
    menu->setContentSize(Director::getInstance()->getWinSize());
    // At zero, the button's position inside the menu equals its position on the parent; a menu's
    // default is the middle of the screen.
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu, zOrder);
    return menu;
}

// Frame names of the three stars, left to right, for a count of stars won.
void starFrames(int stars, const char* frames[3]) {
    // Two stars won give star3, star3, star2: "star3.png" is a star won and "star2.png" one still
    // missing on an unlocked level.
    for (int i = 0; i < 3; ++i) frames[i] = i < stars ? "star3.png" : "star2.png";
}

}  // namespace

void LevelSelect::drawSelect(Layer* page, int pageNumber) {
    // Emptying the page first lets it be redrawn without stacking a second set of cells on the old
    // one.
    page->removeAllChildren();
    if (pageNumber == kPageCount) {
        drawSkyPage(page);
        return;
    }
    const Size size = getContentSize();
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Pages count from 1, rows and columns from 0: page 2, row 1, column 2 is 20 + 4 + 2 +
            // 1 = level 27. Rows times columns must stay equal to kLevelsPerPage, or levels would
            // be skipped or appear on two pages.
            const int level = (pageNumber - 1) * kLevelsPerPage + row * m_columns + column + 1;
            const double x = size.width * (0.238 + 0.18 * column);
            // The y axis points up, so later rows subtract: the five rows run from 0.75 down to
            // 0.21 of the height.
            const double y = size.height * (0.75 - 0.135 * row);
            drawLevelCell(page, level, Vec2(static_cast<float>(x), static_cast<float>(y)));
        }
    }
}

void LevelSelect::drawLevelCell(Layer* page, int level, const Vec2& cell) {
    const GameLevelItem* row = GameMgr::getGameHaveNewMonst(level);
    const bool bossLevel = LevelRules::isBossLevel(level);
    const bool newMonster = row && row->haveNewmonst != 0;
    const bool unlocked = levelIsUnLock(level);

    // The cell's background: a button when the level can be played, a locked picture otherwise.
    Node* background = nullptr;
    if (unlocked) {
        MenuItemSprite* button = Tools::createMenuItemSprite(
            "selectBg1.png", "", "",
            [this, level, cell](Ref* sender) { levelMenuCallback(sender, level, cell); }, true);
        if (button) {
            button->setPosition(cell);
            addButtonMenu(page, button, 0);
            background = button;
        }
    } else {
        background = addFramePicture(page, "selectBg.png", cell);
        if (background) {
            const Size box = background->getContentSize();
            addFramePicture(page, "lock.png", Vec2(cell.x - box.width / 3, cell.y + box.height / 2 - 8), 1);
        }
    }

    std::string marker;
    if (bossLevel) {
        marker = unlocked ? "bossUnLock.png" : "bossLock.png";
    } else if (newMonster) {
        marker = unlocked ? row->MonstName : row->LockMonstName;
    }
    if (marker.empty()) {
        if (Sprite* spacer = addFramePicture(page, unlocked ? "selectBg1.png" : "selectBg.png", cell))
            spacer->setVisible(false);
    } else {
        addFramePicture(page, marker, cell);
    }

    Label* number = Label::createWithBMFont("fonts/levelSelect.fnt", std::to_string(level));
    number->setPosition(cell.x, cell.y + 25);
    number->setScale(0.5f);
    number->setVisible(!bossLevel && !newMonster);
    page->addChild(number);

    const char* frames[3] = {"star1.png", "star1.png", "star1.png"};
    if (unlocked) starFrames(GameMgr::getLevelStar(level), frames);
    const float cellHeight = background ? background->getContentSize().height : 0;
    const float starY = cell.y - cellHeight / 3;
    Sprite* probe = Sprite::createWithSpriteFrameName(frames[0]);
    const float starWidth = probe ? probe->getContentSize().width : 0;
    addFramePicture(page, frames[2], Vec2(cell.x + 0.55f * starWidth, starY));
    addFramePicture(page, frames[1], Vec2(cell.x, starY));
    addFramePicture(page, frames[0], Vec2(cell.x - 0.55f * starWidth, starY));
}

void LevelSelect::drawSkyPage(Layer* page) {
    const Size size = getContentSize();
    const int nextLevel = Saturating::add(SavedKeys::gameLevel.getOr(0), 1);
    const bool skyOpen = nextLevel >= kFirstSkyLevel;

    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 156));
    page->addChild(veil, 10);

    if (Sprite* sky =
            addFilePicture(page, "image/png/skyiland_bj.png", Vec2(size.width / 2, size.height / 2))) {
        const Size picture = sky->getContentSize();
        sky->setScale(size.width / picture.width, size.height / picture.height);
    }

    if (Sprite* fog = addFilePicture(page, "image/png/skyland_wu.png", Vec2::ZERO)) {
        const Size fogSize = fog->getContentSize();
        fog->setPosition(size.width / 2 - fogSize.width / 2, size.height - fogSize.height / 2);
        const float y = fog->getPositionY();
        const float end = size.width + fogSize.width / 2;
        fog->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.015f * end, Vec2(end, y)), Hide::create(),
                             Place::create(Vec2(-fogSize.width / 2, y)), Show::create())));
    }

    if (MenuItemSprite* button = Tools::createMenuItemSprite(
            languageVariant("skybutton", "_ch.png", "_en.png"), "", "",
            [this, nextLevel, size](Ref* sender) {
                levelMenuCallback(sender, nextLevel, Vec2(size.width / 2, size.height / 2));
            },
            true)) {
        button->setAnchorPoint(Vec2(0.5f, 0));
        button->setPosition(size.width / 2, 80);
        Menu* menu = addButtonMenu(page, button, 5);
        menu->setEnabled(skyOpen);
        menu->setVisible(skyOpen);
    }
    veil->setVisible(!skyOpen);
    const int shownLevel = skyOpen ? nextLevel : kFirstSkyLevel;

    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/skyiland.ExportJson");
    Armature* island = Armature::create("skyiland");
    island->setPosition(size.width / 2, size.height / 2);
    const int digits[] = {shownLevel / 100, shownLevel / 10 % 10, shownLevel % 10};
    const char* const bones[] = {"no100", "no10", "no1"};
    for (int i = 0; i < 3; ++i) {
        if (Bone* bone = island->getBone(bones[i])) bone->changeDisplayWithIndex(digits[i], true);
    }
    island->getAnimation()->play("stand", -1, -1);
    island->getAnimation()->setSpeedScale(1.0f);
    island->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(5, Vec2(0, 30)), MoveBy::create(5, Vec2(0, -30)))));
    page->addChild(island);

    if (Sprite* cloud =
            addFilePicture(page, "image/png/skyiland_cloud.png", Vec2(size.width / 2, size.height * 2 / 3))) {
        const Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
        cloud->setScale(1.8f * 0.75f / (frame.width / frame.height));
        cloud->runAction(RepeatForever::create(RotateBy::create(1, 1)));
    }

    drawSkyBirds(page);
}

// Six birds on looping Bézier paths over the upper part of the sky page.
void LevelSelect::drawSkyBirds(Layer* page) {
    const Size size = getContentSize();
    struct Flight {
        const char* sheet = nullptr;
        float secondsPerLeg = 0;
        Vec2 from, to;
        float lift = 0;
    };
    // Start and end points are fractions of the page and may lie outside it: the first two birds
    // turn at -0.1 and 1.1, out of sight.
    const Flight flights[] = {
        {"1bird", 8.0f, Vec2(-0.1f, 0.80f), Vec2(1.1f, 0.86f), 0.10f},
        {"1bird", 8.0f, Vec2(1.1f, 0.70f), Vec2(-0.1f, 0.76f), 0.08f},
        {"2bird", 5.0f, Vec2(0.10f, 0.90f), Vec2(0.90f, 0.82f), 0.06f},
        {"2bird", 4.5f, Vec2(0.85f, 0.62f), Vec2(0.15f, 0.68f), 0.07f},
        {"2bird", 4.0f, Vec2(0.20f, 0.74f), Vec2(0.75f, 0.92f), 0.05f},
        {"2bird", 4.0f, Vec2(0.70f, 0.88f), Vec2(0.30f, 0.64f), 0.06f},
    };
    auto at = [&size](const Vec2& fraction) {
        return Vec2(size.width * fraction.x, size.height * fraction.y);
    };
    for (const Flight& flight : flights) {
        FrameAnim* bird = FrameAnim::create(flight.sheet, 1);
        if (!bird) continue;
        const Vec2 from = at(flight.from);
        const Vec2 to = at(flight.to);
        const Vec2 lift(0, size.height * flight.lift);
        bird->setPosition(from);
        bird->play(0.2f, -1, false);
        // The control points lie about one and two thirds along the line, one raised and the other
        // lowered by the lift, which makes an S-shaped path.
        const BezierConfig out{from + (to - from) * 0.33f + lift, from + (to - from) * 0.66f - lift, to};
        // Starting from the far end, the lowered point comes first, so the bird flies back along
        // nearly the same curve. It ends at its starting point, so the loop repeats without a
        // jump.
        const BezierConfig back{to + (from - to) * 0.33f - lift, to + (from - to) * 0.66f + lift, from};
        bird->runAction(RepeatForever::create(Sequence::create(
            BezierTo::create(flight.secondsPerLeg, out), BezierTo::create(flight.secondsPerLeg, back))));
        page->addChild(bird, 1);
    }
}
