// The scene the label tests draw in: one label at a time, anchored at its bottom-left at the
// origin, and the commands the frame recorded for it.
#pragma once

#include <vector>

#include "GameTest.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

class LabelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = runScene();
    }

    // What the label draws alone in the scene. The label stays in the scene until the next call.
    const std::vector<engine::RenderCommand>& drawn(engine::Label* label) {
        scene->removeAllChildren();
        label->setAnchorPoint(engine::Vec2::ZERO);
        scene->addChild(label);
        step();
        return engine::headless::drawnCommands();
    }

    engine::Scene* scene = nullptr;
};
