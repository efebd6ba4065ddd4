// Custom drawing: the function runs where its node is visited, and the points and lines it
// draws are recorded with the drawing state in force.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/CustomCommand.h"
#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

// Draws a yellow point and a line from it, and notes how many commands came before its own.
class Scribble : public Node {
public:
    static Scribble* create() { return createAutoreleased<Scribble>(); }
    // The command is filled in again each time the node is drawn, so it carries the current
    // transform. The drawing itself sits in the function, which the renderer runs when it takes
    // the command.
    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override {
        m_command.init(5.0f, transform, flags);
        m_command.setName("scribble");
        m_command.func = [this, renderer] {
            // The function runs before its own command is recorded, so the count covers only what
            // was drawn earlier in the frame.
            commandsBefore = renderer->getCommands().size();
            DrawPrimitives::setDrawColor4B(255, 255, 0, 255);
            DrawPrimitives::setLineWidth(10);
            DrawPrimitives::drawPoint(Vec2(1, 2));
            DrawPrimitives::drawLine(Vec2(1, 2), Vec2(30, 40));
        };
        renderer->addCommand(&m_command);
    }
    size_t commandsBefore = 0;

private:
    // The renderer is handed the address of this command, so it is kept in the node and not in a
    // local of draw.
    CustomCommand m_command;
};

class CustomCommandTest : public GameTest {};

// The three children have orders 0, 1 and 2 and are visited in that order, so the custom command
// is recorded at index 1 with one command before it. Its global z of 5 changes the draw order but
// not the place in the record.
TEST_F(CustomCommandTest, RunsInVisitOrderAndRecordsItsPrimitives) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B::BLACK, 10, 10), 0);
    Scribble* scribble = Scribble::create();
    scribble->setPosition(100, 0);
    scene->addChild(scribble, 1);
    scene->addChild(LayerColor::create(Color4B::WHITE, 10, 10), 2);
    step();
    const auto& commands = headless::drawnCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(scribble->commandsBefore, 1u);
    const RenderCommand& custom = commands[1];
    EXPECT_EQ(custom.type, RenderCommand::Type::Custom);
    EXPECT_EQ(custom.name, "scribble");
    EXPECT_EQ(custom.globalZOrder, 5.0f);
    // The node's position is found only in the transform. The recorded points stay in the node's
    // own space, so the point is still (1, 2) and not (101, 2).
    EXPECT_EQ(custom.transform.apply(Vec2::ZERO), Vec2(100, 0));
    ASSERT_EQ(custom.primitives.size(), 2u);
    EXPECT_EQ(custom.primitives[0].kind, DrawPrimitive::Kind::Point);
    EXPECT_EQ(custom.primitives[0].from, Vec2(1, 2));
    EXPECT_EQ(custom.primitives[1].kind, DrawPrimitive::Kind::Line);
    EXPECT_EQ(custom.primitives[1].to, Vec2(30, 40));
    EXPECT_EQ(custom.primitives[1].color, Color4B(255, 255, 0, 255));
    EXPECT_EQ(custom.primitives[1].width, 10);
    // Drawn after the later layer: its global z is higher.
    EXPECT_EQ(Director::getInstance()->getRenderer()->drawOrder().back(), &custom);
}

// A command is recorded once its function has returned. The inner one is added while the outer
// function still runs, so it finishes first and takes index 0, and the outer one follows at index
// 1.
TEST_F(CustomCommandTest, StateCarriesOverAndNestedCommandsKeepTheirOwnPrimitives) {
    Renderer renderer;
    CustomCommand outer, inner;
    outer.init(0);
    inner.init(1);
    // Colour and size are set before any command runs and still apply inside both. The float
    // colour (1, 0, 0, 1) is recorded as (255, 0, 0, 255), and the point size 4 as the width.
    DrawPrimitives::setDrawColor4F(1, 0, 0, 1);
    DrawPrimitives::setPointSize(4);
    inner.func = [] { DrawPrimitives::drawPoint(Vec2(9, 9)); };
    outer.func = [&] {
        DrawPrimitives::drawPoint(Vec2(1, 1));
        // The inner function runs inside this call. Afterwards drawing must go back to the outer
        // command, so that the line below joins the outer point and the inner command keeps its
        // single point.
        renderer.addCommand(&inner);
        DrawPrimitives::drawLine(Vec2(1, 1), Vec2(2, 2));
    };
    renderer.addCommand(&outer);
    ASSERT_EQ(renderer.getCommands().size(), 2u);
    const RenderCommand& innerRecord = renderer.getCommands()[0];
    const RenderCommand& outerRecord = renderer.getCommands()[1];
    ASSERT_EQ(innerRecord.primitives.size(), 1u);
    EXPECT_EQ(innerRecord.primitives[0].width, 4);
    EXPECT_EQ(innerRecord.primitives[0].color, Color4B(255, 0, 0, 255));
    ASSERT_EQ(outerRecord.primitives.size(), 2u);
    EXPECT_EQ(outerRecord.primitives[1].kind, DrawPrimitive::Kind::Line);
}

TEST_F(CustomCommandTest, PrimitivesOutsideACommandAndCommandsWithoutAFunctionDrawNothing) {
    Renderer renderer;
    // No command is running here, so the point has nowhere to go. It must not be kept and handed
    // to the next command either, which the empty list at the end confirms.
    DrawPrimitives::drawPoint(Vec2(1, 1));
    CustomCommand empty;
    empty.init(0);
    renderer.addCommand(&empty);
    // A command without a function is still recorded, just with no primitives.
    ASSERT_EQ(renderer.getCommands().size(), 1u);
    EXPECT_TRUE(renderer.getCommands()[0].primitives.empty());
}

}  // namespace
