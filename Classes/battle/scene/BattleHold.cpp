// Holds taken and given back on the one scene they came from.
#include "battle/scene/BattleHold.h"

#include <utility>

#include "battle/scene/GameScene.h"

BattleHold::BattleHold(GameScene* scene) {
    if (!scene) return;
    scene->holdBattle();
    m_scene = scene->getLiveness();
}

BattleHold& BattleHold::operator=(BattleHold&& other) noexcept {
    if (this != &other) {
        release();
        m_scene = std::move(other.m_scene);
        other.m_scene.reset();
    }
    return *this;
}

void BattleHold::release() {
    const std::shared_ptr<GameScene*> scene = m_scene.lock();
    m_scene.reset();
    if (scene) (*scene)->releaseBattle();
}

GameScene* BattleHold::scene() const {
    const std::shared_ptr<GameScene*> scene = m_scene.lock();
    return scene ? *scene : nullptr;
}

BattleHoldNode* BattleHoldNode::create() {
    return engine::createAutoreleased<BattleHoldNode>();
}

BattleHoldNode* BattleHoldNode::attachTo(engine::Node* screen) {
    if (!screen) return nullptr;
    BattleHoldNode* node = create();
    if (node) screen->addChild(node);
    return node;
}

void BattleHoldNode::onEnter() {
    Node::onEnter();
    if (m_released || m_hold.isHeld()) return;
    for (engine::Node* up = getParent(); up; up = up->getParent()) {
        if (auto* scene = dynamic_cast<GameScene*>(up)) {
            m_hold = BattleHold(scene);
            return;
        }
    }
}

void BattleHoldNode::onExit() {
    m_hold.release();
    Node::onExit();
}
