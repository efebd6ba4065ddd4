// The battle dialogs' shared pieces.
#include "battle/dialogs/DialogParts.h"

#include "battle/scene/BattleHold.h"
#include "battle/scene/GameScene.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tools/Check.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"
#include "tools/Tools.h"

using namespace engine;

namespace BattleDialog {

Dialog* open(GameScene* scene, uint8_t veilAlpha) {
    if (!scene) return nullptr;
    Dialog* dialog = Dialog::create();
    if (!dialog) return nullptr;
    const Size size = scene->getContentSize();
    dialog->setContentSize(size);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, veilAlpha));
    veil->ignoreAnchorPointForPosition(false);
    veil->setPosition(size.width / 2, size.height / 2);
    dialog->addChild(veil);
    BattleHoldNode::attachTo(dialog);
    scene->addChild(dialog, Z_ORDER);
    return dialog;
}

void popIn(Dialog* dialog) {
    Tools::dialogIn(dialog, nullptr, 0.5f, 0, 0.3f);
}

void letGo(Dialog* dialog) {
    if (!dialog) return;
    for (Node* child : dialog->getChildren())
        if (auto* hold = dynamic_cast<BattleHoldNode*>(child)) hold->release();
}

void close(Dialog* dialog, const std::function<void()>& then) {
    if (!dialog) return;
    letGo(dialog);
    if (GameScene* scene = GameScene::getGameScene(); scene && scene->getPauseDialog() == dialog)
        scene->recordPauseDialog(nullptr, nullptr);
    Tools::dialogOut(
        dialog,
        [dialog, then] {
            dialog->removeFromParent();
            if (then) then();
        },
        0.5f, 0, 0.3f);
}

void toLevelSelect() {
    const GameImport& game = gameImport();
    // The hook may be unset or give no scene; the check below then leaves the battle on screen.
    engine::Scene* levelSelect = game.createLevelSelectScene ? game.createLevelSelectScene() : nullptr;
    ERR_FAIL_NULL(levelSelect);
    engine::Director::getInstance()->replaceScene(levelSelect);
}

MenuItemSprite* frameButton(const std::string& frame, float x, float y,
                            const std::function<void(Ref*)>& callback) {
    MenuItemSprite* button = Tools::createMenuItemSprite(frame, "", "", callback, true);
    if (button) button->setPosition(x, y);
    return button;
}

Menu* menuOf(std::initializer_list<MenuItemSprite*> buttons) {
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    for (MenuItemSprite* button : buttons) {
        // Lets callers pass the result of frameButton without testing it.
        if (button) menu->addChild(button);
    }
    return menu;
}

void addCelebration(Node* background) {
    const Size size = background->getContentSize();
    // One burst at full size and one at half size, from the same point.
    for (float scale : {1.0f, 0.5f}) {
        ParticleSystemQuad* stars = ParticleSystemQuad::create("image/particle/star.plist");
        if (!stars) continue;
        stars->setTexture(TextureCache::getInstance()->addImage("image/particle/star.png"));
        stars->setPositionType(ParticleSystemQuad::PositionType::RELATIVE);
        stars->setScale(scale);
        stars->setPosition(size.width / 2, size.height);
        background->addChild(stars, -1);
    }
    Sprite* light = Sprite::create("image/png/success_light.png");
    if (!light) return;
    light->setPosition(size.width / 2, size.height * 0.7f);
    // The angles are absolute, so the light swings between 5 and -5 degrees for ever without
    // drifting.
    light->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(0.5f, 5), RotateTo::create(0.5f, -5))));
    // Below zero, so it is drawn behind the background it hangs on.
    background->addChild(light, -1);
}

}  // namespace BattleDialog
