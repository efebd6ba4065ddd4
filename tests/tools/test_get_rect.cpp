// A node's rectangle in its parent's space: where its anchor puts it, unscaled.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
// Nodes made here are freed by the fixture's end of the frame.
class GetRect : public GameTest {};
}  // namespace

TEST_F(GetRect, TheAnchorMovesTheOriginUnlessItIsIgnored) {
    struct Case {
        bool ignoreAnchor;
        Vec2 anchor;
        Rect expected;
    };
    const Case cases[] = {
        {false, {0.5f, 0.5f}, {50, 80, 100, 40}},
        {false, {0, 0}, {100, 100, 100, 40}},
        {false, {1, 1}, {0, 60, 100, 40}},
        {true, {0.5f, 0.5f}, {100, 100, 100, 40}},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize({100, 40});
        node->setPosition(100, 100);
        node->setAnchorPoint(c.anchor);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(3);  // the rectangle is the unscaled one
        EXPECT_EQ(Tools::getRect(node), c.expected) << c.anchor.x << " ignore " << c.ignoreAnchor;
    }
}

TEST_F(GetRect, ALayerSitsByItsCornerByDefault) {
    Layer* layer = Layer::create();
    layer->setContentSize({200, 100});
    layer->setPosition(10, 20);
    EXPECT_EQ(Tools::getRect(layer), Rect(10, 20, 200, 100));
}
