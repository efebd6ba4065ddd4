// The boss banner.
#include "battle/dialogs/BossTips.h"

#include "battle/dialogs/DialogParts.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/MenuPictures.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "tools/Dialog.h"

using namespace engine;

void BossTips::drawBossTips() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    GameMgr::getInstance()->pause();
    Dialog* dialog = BattleDialog::open(scene, 156);
    if (!dialog) return;
    // The banner stands over the start count-down, which runs on beneath it; it is gone before
    // the count-down hands the battle over.
    BattleDialog::letGo(dialog);
    const Size size = scene->getContentSize();
    addFilePicture(dialog, "image/png/bossStartLight.png", Vec2(size.width / 2, size.height / 2));
    if (Sprite* banner = Sprite::create("image/png/bossStart.png")) {
        banner->setAnchorPoint(Vec2(0.5f, 0));
        banner->setPosition(-size.width / 2, size.height / 2 - banner->getContentSize().height / 2);
        banner->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(size.width, 0)),
                                           SkewBy::create(0.15f, 45, 0), SkewBy::create(0.15f, -45, 0)));
        dialog->addChild(banner);
    }
    dialog->runAction(Sequence::create(DelayTime::create(SHOWN_SECONDS), FadeOut::create(0.2f),
                                       CallFunc::create([] {
                                           if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
                                       }),
                                       RemoveSelf::create()));
}
