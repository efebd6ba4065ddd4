// What a frame draws: commands in visit order with their transform, colour and opacity.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

using namespace engine;

class RenderTest : public GameTest {};

TEST_F(RenderTest, CommandsFollowVisitOrderAndSkipHiddenSubtrees) {
    Scene* scene = runScene();
    LayerColor* back = LayerColor::create(Color4B(10, 0, 0, 255), 10, 10);
    LayerColor* front = LayerColor::create(Color4B(20, 0, 0, 255), 10, 10);
    LayerColor* hidden = LayerColor::create(Color4B(30, 0, 0, 255), 10, 10);
    LayerColor* underHidden = LayerColor::create(Color4B(40, 0, 0, 255), 10, 10);
    scene->addChild(front, 1);
    scene->addChild(back, -1);
    scene->addChild(hidden, 0);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    step();
    const auto& commands = headless::drawnCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].node, back);
    EXPECT_EQ(commands[1].node, front);
}

TEST_F(RenderTest, AColourQuadCarriesItsWorldPlaceAndDisplayedColour) {
    Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    holder->setOpacity(128);
    scene->addChild(holder);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 255), 40, 20);
    veil->setBlendFunc(BlendFunc::ADDITIVE);
    holder->addChild(veil);
    step();
    const auto& commands = headless::drawnCommands();
    ASSERT_EQ(commands.size(), 1u);
    const RenderCommand& quad = commands[0];
    EXPECT_EQ(quad.type, RenderCommand::Type::ColorQuad);
    EXPECT_EQ(quad.worldBounds(), Rect(100, 50, 40, 20));
    EXPECT_EQ(quad.opacity, 128);
    EXPECT_EQ(quad.color, Color3B::BLACK);
    EXPECT_EQ(quad.blend, BlendFunc::ADDITIVE);
}

TEST_F(RenderTest, DrawOrderSortsByGlobalZAndKeepsVisitOrderWithinALevel) {
    Renderer renderer;
    for (float z : {5.0f, 0.0f, 5.0f, -1.0f}) {
        RenderCommand command;
        command.globalZOrder = z;
        command.name = std::to_string(renderer.getCommands().size());
        renderer.addCommand(command);
    }
    std::string order;
    for (const RenderCommand* command : renderer.drawOrder()) order += command->name;
    EXPECT_EQ(order, "3102");
}

TEST_F(RenderTest, EachFrameStartsANewList) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B::BLACK, 1, 1));
    step();
    EXPECT_EQ(headless::drawnCommands().size(), 1u);
    scene->removeAllChildren();
    step();
    EXPECT_TRUE(headless::drawnCommands().empty());
}
