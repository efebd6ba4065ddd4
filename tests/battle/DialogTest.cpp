/*
 * Finds dialogs, buttons and pictures by walking the live node tree of the battle scene and acts
 * on them through taps, so the suites use the same path as a player. The searches cope with a
 * missing scene or root, because a scene may be replaced while a test waits. Winning a level runs
 * in a fixed order: the kill counters are filled, the game-over check is called, then tips and
 * review are tapped away until the result dialog shows.
 */
#include "DialogTest.h"

#include <chrono>
#include <thread>

#include "core/PlayerAttr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

using namespace engine;

Dialog* DialogTest::topDialog() const {
    if (!scene()) return nullptr;
    Dialog* top = nullptr;
    // Keeps the last match instead of stopping at the first. Only direct children of the scene are
    // looked at, so a dialog nested deeper is not found.
    for (Node* child : scene()->getChildren()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child)) top = dialog;
    }
    return top;
}

int DialogTest::dialogCount() const {
    int count = 0;
    if (!scene()) return 0;
    for (Node* child : scene()->getChildren()) count += dynamic_cast<Dialog*>(child) != nullptr;
    return count;
}

MenuItem* DialogTest::buttonTagged(Node* root, int tag) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->getTag() == tag && item->isVisible()) return item;
        if (MenuItem* found = buttonTagged(child, tag)) return found;
    }
    return nullptr;
}

int DialogTest::countPictures(Node* root, const std::string& name) {
    if (!root) return 0;
    // Null when the name is not a cached frame; then only the file path can match. The path test
    // is a substring search, so "bg.png" would also count "recharge_bg.png".
    const SpriteFrame* named = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    int count = 0;
    for (Node* child : root->getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            const SpriteFrame* frame = sprite->getSpriteFrame();
            const Texture2D* texture = sprite->getTexture();
            const bool byFrame = frame && frame == named;
            const bool byFile = texture && texture->getPath().find(name) != std::string::npos;
            count += byFrame || byFile;
        }
        count += countPictures(child, name);
    }
    return count;
}

void DialogTest::tapOn(Node* node) {
    ASSERT_NE(node, nullptr);
    const Size size = node->getContentSize();
    tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

bool DialogTest::continueReview() {
    // A new grade shows its tips first; a tap on them leads on to the review.
    const bool reviewOpened = stepUntil(
        [this] {
            if (Dialog* tips = topDialog();
                tips && showsPicture(tips, "recharge_bg.png") && tips->getNumberOfRunningActions() == 0) {
                tap(Vec2(scene()->getContentSize().width / 2, scene()->getContentSize().height / 2));
            }
            // The review's continue shows once its mission panel has paid what was finished.
            engine::MenuItem* resume = scene() ? scene()->getContinueItem() : nullptr;
            return resume && resume->isVisible();
        },
        20);
    if (!reviewOpened) return false;
    step(12);  // popped in
    tapOn(scene()->getContinueItem());
    return stepUntil([this] { return scene()->getPopDialogNum() == GameScene::PopDialog_Result; }, 2);
}

bool DialogTest::stepThroughLoading(const GameScene* oldScene) {
    // The deadline is real time, since stepping frames does not hurry the background loading; the
    // short sleep leaves that thread time to work. The old scene is only compared, not read, so it
    // may already be gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scene() == oldScene || !scene()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void DialogTest::winToResult() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->winType, 1);
    // Only levels won by kills fit here: a row with winFactor 3100 and winValue 20 gets 20 kills
    // of 3100.
    for (int kill = 0; kill < row->winValue; ++kill) battle()->addKillEnemyCount(row->winFactor);
    battle()->checkGameOver();
    ASSERT_TRUE(continueReview());
    step(12);
}

void DialogTest::setHpShare(float share) {
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(1000);
    hero->setHp(static_cast<int>(1000 * share));
}
