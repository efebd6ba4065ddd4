// The loading screen between a menu (or a finished level) and the battle: it replaces the
// running scene with a new battle of the level chosen.
//
// Built here: the scene change, made on the frame after `drawLoad`. Preloading the level's
// textures and the tips shown meanwhile are the loading screen's own work still to come.
#pragma once

#include "engine/Layer.h"

class Loading : public engine::Layer {
public:
    static Loading* create();
    // Prepares the battle of level-table row `row`.
    void drawLoad(int row);

private:
    void replaceWithBattle(float dt);
    int m_row = 0;
};
