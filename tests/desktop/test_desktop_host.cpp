// The desktop host in a real window: a purchase request opens an SDL message box and the
// button a person presses (sent as their key over X) is the answer that reaches the purchase
// client; an interstitial and a video cover the whole window until closed.
#include <string>

#include "GameTest.h"
#include "core/GameMgr.h"
#include "desktop_fixture.h"
#include "dialog_person.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "host/AdOverlay.h"
#include "host/DesktopHost.h"
#include "host/SdlDialogs.h"
#include "menus/Reborn.h"
#include "screen_check.h"
#include "services/Ad.h"
#include "services/Recharge.h"
#include "tools/Globals.h"

using desktop_test::DialogPerson;

namespace {

// Adds nothing to GameTest but a suite name. It does not derive from WindowTest, so its test has
// to do its own display check.
class DesktopStoreTest : public GameTest {};

}  // namespace

// Each case requests a payment, which stays pending until a step shows the message box. That step
// blocks until DialogPerson's key is answered, and the result is read after one more step.
TEST_F(DesktopStoreTest, ThePersonsChoiceInThePurchaseDialogReachesThePurchaseClient) {
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        const char* what;
        DialogPerson::Key key;
        int state;
    };
    const Case cases[] = {{"Buy (Return)", DialogPerson::Key::Return, Recharge::STATE_SUCCEEDED},
                          {"Cancel (Escape)", DialogPerson::Key::Escape, Recharge::STATE_FAILED}};
    // Declared before the host, which is given its address, so that it is destroyed after the
    // host.
    host::SdlDialogs dialogs;
    host::DesktopHost desktop(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt", &dialogs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recharge::getInstance()->paymentWithProductId("pinDora203");
        ASSERT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_PENDING);
        {
            // The person must be waiting before the step, because this thread is stuck in the
            // dialog once it opens. The inner scope joins the person's thread, so no stray key can
            // reach the next case's dialog.
            DialogPerson person("Store", c.key);
            step();  // asks, and waits for the answer
            person.dialogGone();
            EXPECT_TRUE(person.sawDialog());
        }
        step();
        EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), c.state);
        EXPECT_TRUE(logContains(c.state == Recharge::STATE_SUCCEEDED
                                    ? "Buy 20,000 coins for $9.99? bought"
                                    : "Buy 20,000 coins for $9.99? cancelled"));
    }
}

namespace {

class DesktopOverlayTest : public desktop_test::WindowTest {};

}  // namespace

TEST_F(DesktopOverlayTest, AnAdCoversTheWholeWindowUntilItIsClosed) {
    open(384, 512, 768, 1024);
    // A plain green fill stands for the game: green in a shot means the game shows, and its
    // absence means it is covered.
    scene->addChild(engine::LayerColor::create({0, 220, 0, 255}, 768, 1024));
    host::DesktopHost desktop("", nullptr, 1.0f);
    Ad::getInstance()->init();
    int ends = 0;
    Ad::getInstance()->setInterstitialEndFunc([&] { ++ends; });
    const SDL_Color green{0, 220, 0, 255};

    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "interstitial");
        if (video) {
            desktop.chartboostShowLocation(host::VideoPlugin::kChartboostLocation);
        } else {
            Ad::getInstance()->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
        }
        // shootScreen saves the last frame drawn and draws none itself, so the overlay needs a
        // frame first.
        frame();
        const desktop_test::ScreenShot shot =
            desktop_test::shootScreen(view, video ? "desktop_host_video" : "desktop_host_interstitial");
        EXPECT_TRUE(shot.placeholders.empty()) << desktop_test::joined(shot.placeholders);
        // Looser than expectReadable's 0.95, as an ad may be nearly all one colour. A 384 x 512
        // shot gives 96 x 128 = 12288 samples, so at least 13 must differ from the main colour.
        EXPECT_LT(shot.dominantShare, 0.999) << "its texts show";
        desktop_test::Picture picture(shot.path);
        ASSERT_TRUE(picture.valid());
        // With tolerance 60 a pixel counts as green when its green is at least 160 and its red and
        // blue are at most 60.
        EXPECT_EQ(picture.countNear({0, 0, 384, 512}, green, 60), 0) << "nothing of the game shows through";

        host::AdOverlay* overlay = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<host::AdOverlay*>(child)) overlay = found;
        }
        ASSERT_NE(overlay, nullptr);
        overlay->close();
        frame();
        frame();
        desktop_test::Picture after(desktop_test::shootScreen(view, "desktop_host_closed").path);
        // 192000 of the window's 196608 pixels, which leaves room for 12 rows' worth that are not
        // green.
        EXPECT_GT(after.countNear({0, 0, 384, 512}, green, 60), 384 * 500) << "the game is back";
    }
    // Checked after both passes, so it also shows that closing the video does not call the
    // interstitial's end function.
    EXPECT_EQ(ends, 1) << "the interstitial's end";
    // The end function holds a reference to the local count, so the Ad instance must not outlive
    // this test.
    Ad::destroyInstance();
}

TEST_F(DesktopOverlayTest, TheOutOfLivesPanelIsReadableWithTheBuiltArt) {
    engine::FileUtils::getInstance()->setSearchPaths(
        {LANTERN_SOURCE_DIR "/assets", LANTERN_BUILT_ASSETS_DIR});
    open(384, 512, 768, 1024);
    initGlobalVariable();
    host::DesktopHost desktop(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt", nullptr);
    // The products are requested and given a frame before the panel is built; the test then
    // expects its buy button to be visible.
    Recharge::getInstance()->requestRechargeProduct();
    frame();
    GameMgr::setPersionLife(false);
    Reborn::saveNewDeathTime();
    Reborn* panel = Reborn::create();
    // Makes setPosition place the panel's anchor point, so that it can be centred in the window.
    panel->ignoreAnchorPointForPosition(false);
    panel->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    scene->addChild(panel, 5);
    frame();
    frame();
    EXPECT_TRUE(panel->getBuyButton()->isVisible());
    desktop_test::expectReadable(desktop_test::shootScreen(view, "desktop_reborn_panel"));
}
