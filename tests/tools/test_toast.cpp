// The toast's life on the virtual clock: where and how opaque it is at each stage, how long it
// stands, and that it leaves its parent.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

class ToastTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        parent = Layer::create();  // 768 × 1024
        scene->addChild(parent);
    }

    Label* toast() const {
        return parent->getChildrenCount() == 1 ? dynamic_cast<Label*>(parent->getChildren()[0]) : nullptr;
    }

    // Steps whole frames to `seconds` after the toast was shown.
    void stepTo(double seconds) {
        const int frames = static_cast<int>(seconds * 30 + 0.5) - stepped;
        step(frames);
        stepped += frames;
    }

    Layer* parent = nullptr;
    int stepped = 0;
};

}  // namespace

TEST_F(ToastTest, ShowsTheTextInTheToastColourAtTheCentreUnseen) {
    Tools::showLightweightNotification(parent, "Saved", 7, 0.2f, 0.5f);
    Label* label = toast();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Saved");
    EXPECT_EQ(label->getColor(), Color3B(61, 18, 10));
    EXPECT_EQ(label->getLocalZOrder(), 7);
    EXPECT_EQ(label->getPosition(), Vec2(384, 512));
    EXPECT_EQ(label->getOpacity(), 0);
}

TEST_F(ToastTest, AShortToastRisesAndGoesWithoutStanding) {
    Tools::showLightweightNotification(parent, "Saved", 0, 0.2f, 0.5f);
    stepTo(0.2);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getOpacity(), 0);
    EXPECT_EQ(toast()->getPosition(), Vec2(384, 512));
    stepTo(0.3);
    EXPECT_GT(toast()->getOpacity(), 0);
    stepTo(0.5);
    EXPECT_EQ(toast()->getOpacity(), 255);
    EXPECT_NEAR(toast()->getPositionY(), 1024 * 2 / 3.0, 1e-3);
    stepTo(0.6);  // already on its way out: a duration of 0.5 leaves no time to stand
    EXPECT_LT(toast()->getOpacity(), 255);
    EXPECT_GT(toast()->getPositionY(), 1024 * 2 / 3.0 + 1);
    stepTo(0.8);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ToastTest, ALongerToastStandsForWhatIsLeftOfItsDuration) {
    Tools::showLightweightNotification(parent, "Saved", 0, 0, 2.0f);
    stepTo(1.7);  // 0.3 in, then 1.4 standing
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getOpacity(), 255);
    EXPECT_NEAR(toast()->getPositionY(), 1024 * 2 / 3.0, 1e-3);
    stepTo(1.9);
    EXPECT_LT(toast()->getOpacity(), 255);
    stepTo(2.0);
    ASSERT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ToastTest, TheToastEndsAtThreeQuartersOfTheParentsHeight) {
    Tools::showLightweightNotification(parent, "Saved", 0, 0, 1.0f);
    stepTo(0.97);
    ASSERT_NE(toast(), nullptr);
    EXPECT_NEAR(toast()->getPositionY(), 768, 10);
    EXPECT_EQ(toast()->getPositionX(), 384);
}
