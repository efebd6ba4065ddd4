// The battle scene's life and tick.
#include "battle/scene/GameScene.h"

#include "battle/drops/DropOutMgr.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace engine;

GameScene* GameScene::m_gameScene = nullptr;

Scene* GameScene::createScene() {
    Scene* scene = Scene::create();
    GameScene* layer = create();
    if (layer) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    GameScene* layer = createAutoreleased<GameScene>();
    if (layer) m_gameScene = layer;
    return layer;
}

GameScene::~GameScene() {
    if (m_gameScene == this) m_gameScene = nullptr;
}

void GameScene::onEnter() {
    Layer::onEnter();
    m_gameScene = this;
    initMap();
    GameMgr::getInstance()->init(-1);
    schedule(&GameScene::timer);
}

void GameScene::onExit() {
    Layer::onExit();
    GameMgr::destroyInstance();
    DropOutMgr::destroyInstance();
    if (m_gameScene == this) m_gameScene = nullptr;
}

void GameScene::initMap() {
    const Size size = Director::getInstance()->getWinSize();
    setContentSize(size);
    m_fightLayer = Layer::create();
    m_fightLayer->setContentSize(size);
    addChild(m_fightLayer, 0);
    if (m_gridSize.width <= 0 || m_gridSize.height <= 0) {
        m_gridSize = Size((size.width - 80) / 3, size.height / 9);
    }
}

void GameScene::timer(float dt) {
    GameMgr::getInstance()->timer(dt);
}

void GameScene::hurtShake(float delay) {
    runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.05f, 1.05f),
                               ScaleTo::create(0.05f, 1.0f), ScaleTo::create(0.05f, 1.05f),
                               ScaleTo::create(0.05f, 1.0f)));
}
