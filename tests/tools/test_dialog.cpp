// The modal base layer: what it does to touches meant for what lies under it, and that derived
// dialogs answer touches through its virtual handlers.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

class ModalTest : public ToolsTest {};

// A dialog that lets touches through and notes the phases it hears.
class PassThroughDialog : public Dialog {
public:
    static PassThroughDialog* create() { return createAutoreleased<PassThroughDialog>(); }
    bool onTouchBegan(Touch*, Event*) override {
        ++began;
        return false;
    }
    int began = 0;
};

class TrackingDialog : public Dialog {
public:
    static TrackingDialog* create() { return createAutoreleased<TrackingDialog>(); }
    void onTouchEnded(Touch*, Event*) override { ++ended; }
    int ended = 0;
};

}  // namespace

TEST_F(ModalTest, NothingUnderADialogHearsATouch) {
    Node* field = Node::create();
    scene->addChild(field);
    listen(field, "field");
    scene->addChild(Dialog::create());

    tap({384, 512});
    swipe({10, 10}, {700, 900});
    EXPECT_TRUE(heard.empty());
}

TEST_F(ModalTest, TouchesReachWhatLiesUnderOnceTheDialogIsGone) {
    Node* field = Node::create();
    scene->addChild(field);
    listen(field, "field");
    Dialog* dialog = Dialog::create();
    scene->addChild(dialog);
    tap({384, 512});
    dialog->removeFromParent();
    tap({384, 512});
    EXPECT_EQ(heard, std::vector<std::string>{"field"});
}

TEST_F(ModalTest, ADerivedDialogDecidesThroughItsHandlers) {
    Node* field = Node::create();
    scene->addChild(field);
    listen(field, "field");
    PassThroughDialog* open = PassThroughDialog::create();
    scene->addChild(open);
    tap({384, 512});
    EXPECT_EQ(open->began, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"field"});

    open->removeFromParent();
    TrackingDialog* tracking = TrackingDialog::create();
    scene->addChild(tracking);
    tap({384, 512});
    EXPECT_EQ(tracking->ended, 1);
    EXPECT_EQ(heard.size(), 1u);
}
