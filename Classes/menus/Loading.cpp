// The move into a battle.
#include "menus/Loading.h"

#include "battle/scene/GameScene.h"
#include "engine/Director.h"

using namespace engine;

Loading* Loading::create() {
    return createAutoreleased<Loading>();
}

void Loading::drawLoad(int row) {
    m_row = row;
    scheduleOnce(&Loading::replaceWithBattle, 0);
}

void Loading::replaceWithBattle(float) {
    Director::getInstance()->replaceScene(GameScene::createScene());
}
