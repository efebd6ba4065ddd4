// The story pictures of the first level.
#include "battle/dialogs/StoryPictures.h"

#include "battle/dialogs/Introduction.h"
#include "battle/scene/BattleHold.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Shows two pictures in turn on the scene's story layer, each as a menu button centred on the
// scene. pictureStory() pauses the battle, lays down an opaque black layer and adds the first
// button; each button's callback leads to the next stage, and the last one empties the layer and
// draws the introduction.
void addPictureButton(const char* file, void (*callback)(Ref*), int zOrder) {
    GameScene* scene = GameScene::getGameScene();
    Layer* story = scene ? scene->getStoryLayer() : nullptr;
    if (!story) return;
    MenuItemSprite* picture = Tools::createMenuItemSprite(file, file, file, callback, false);
    if (!picture) return;
    const Size size = scene->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    Menu* menu = Menu::create(picture);
    menu->setPosition(Vec2::ZERO);
    story->addChild(menu, zOrder);
}

}  // namespace

void StoryPictures::pictureStory() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !scene->getStoryLayer() || !GameMgr::isInstance()) return;
    GameMgr::getInstance()->pause();
    LayerColor* black = LayerColor::create(Color4B(0, 0, 0, 255));
    scene->getStoryLayer()->addChild(black);
    // The pictures hold the battle until they are cleared for the introduction.
    BattleHoldNode::attachTo(black);
    addPictureButton("image/png/kcdonghua1.jpg", &StoryPictures::picture1Callback, 1);
}

void StoryPictures::picture1Callback(Ref*) {
    // The first picture is not removed here; the second covers it with the higher z-order, and
    // both go when the layer is emptied.
    addPictureButton("image/png/kcdonghua2.jpg", &StoryPictures::picture2Callback, 2);
}

void StoryPictures::picture2Callback(Ref*) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !scene->getStoryLayer()) return;
    scene->getStoryLayer()->removeAllChildrenWithCleanup(true);
    Introduction::drawIntroduction();
}
