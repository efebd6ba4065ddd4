// What every menu screen shares: the scene its createScene() hands out, and the keys that mean
// "back" (the engine's back key, code 6, and the menu key, code 8).
#pragma once

#include "engine/Event.h"
#include "engine/Scene.h"

// A new scene holding a new `Screen` layer; null when either could not be made.
template <class Screen>
engine::Scene* sceneHolding() {
    engine::Scene* scene = engine::Scene::create();
    Screen* layer = Screen::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

inline bool isBackKey(engine::EventKeyboard::KeyCode code) {
    return code == engine::EventKeyboard::KeyCode::KEY_BACK ||
           code == engine::EventKeyboard::KeyCode::KEY_MENU;
}
