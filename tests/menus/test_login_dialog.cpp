// The account dialog as the player meets it: waiting, the form and its two modes, the edit
// boxes, and closing, with the cloud client answered by the scripted backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeBackendTest.h"
#include "core/Language.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Utf8.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/Parse.h"
#include "services/SessionToken.h"

using namespace cloud_test;
using test_support::FakeReply;

namespace {

// Plays the account dialog against scripted cloud replies: a test sets the answers, opens the
// dialog, taps and types, then steps until the form or a message box appears. A reply is set
// before the action that sends its request. openForm() uses a refused session to get from the
// waiting layer to the form, where most tests begin. What they check is the form's mode and boxes,
// the messages shown, the requests sent and the dialog's own pointers, which are cleared when it
// closes.
class AccountDialog : public FakeBackendTest {
protected:
    void SetUp() override {
        FakeBackendTest::SetUp();
        SavedKeys::language.set("en");
        // Drops the Language object so that the next one reads the key just stored.
        Language::destroyInstance();
    }

    // Opens a restore with no stored session and waits for the form.
    Login* openForm() {
        // Opening the dialog with true sends this session check; the refusal is what brings up the
        // form.
        fake.reply("GET /1/users/me", 400, "{\"code\":209}");
        openAccountDialog(true);
        EXPECT_TRUE(stepUntil(formShown));
        stepSeconds(0.4);
        return Login::m_login;
    }
    // Whether the panel's title shows the frame of that name.
    static bool titleShows(Login* dialog, const char* frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        for (engine::Node* child : dialog->getFormPanel()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Frames are compared by pointer. The null check on the frame keeps a name not in the
            // cache from matching a sprite without a frame.
            if (frame && sprite && sprite->getSpriteFrame() == frame) return true;
        }
        return false;
    }
};

TEST_F(AccountDialog, OpensWaitingAndShowsTheFormWhenTheSessionIsRefused) {
    fake.reply("GET /1/users/me", 400, "{\"code\":209}");
    Login* dialog = openAccountDialog(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), Login::kZOrder);
    EXPECT_EQ(dialog->getTag(), 1);
    ASSERT_NE(dialog->getWaitingLayer(), nullptr);
    EXPECT_TRUE(dialog->getWaitingLayer()->isVisible());
    EXPECT_FALSE(formShown());

    ASSERT_TRUE(stepUntil(formShown));
    EXPECT_FALSE(dialog->getWaitingLayer()->isVisible());
    EXPECT_EQ(dialog->getChildByTag(Login::kNameBoxTag), dialog->getNameBox());
    EXPECT_EQ(dialog->getChildByTag(Login::kPasswordBoxTag), dialog->getPasswordBox());
}

TEST_F(AccountDialog, TheBoxesTakeThirtyCharactersAndTheWholeOfEachAndThePasswordIsMasked) {
    Login* dialog = openForm();
    engine::EditBox* name = dialog->getNameBox();
    engine::EditBox* password = dialog->getPasswordBox();
    EXPECT_EQ(name->getInputMode(), engine::EditBox::InputMode::EMAIL_ADDRESS);
    EXPECT_EQ(password->getInputMode(), engine::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(name->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);

    // Forty letters of three and four bytes: thirty whole ones stay, none cut in half.
    std::string typed;
    // Each round adds a three-byte and a four-byte character, 40 in all. The 30 kept are 15 pairs,
    // 105 bytes, so a limit counted in bytes would give another result.
    for (int i = 0; i < 20; ++i) typed += "\xe5\xaf\x86\xf0\x9f\x94\x91";  // "密" and a key emoji
    name->typeText(typed);
    EXPECT_EQ(engine::utf8::countCharacters(name->getText()), 30u);
    EXPECT_EQ(std::string(name->getText()), engine::utf8::truncate(typed, 30));

    password->typeText("hunter2");
    EXPECT_EQ(std::string(password->getText()), "hunter2");
    // One star stands for each of the seven characters, while getText() still returns the real
    // text.
    EXPECT_EQ(password->getDisplayedText(), "*******");
}

TEST_F(AccountDialog, RegisterFirstSwitchesTheModeThenSendsTheSignUpAndCancelGoesBack) {
    fake.reply("POST /1/users", 400, "{\"code\":202}");
    Login* dialog = openForm();
    EXPECT_TRUE(titleShows(dialog, "login_login_en.png"));
    EXPECT_TRUE(dialog->getLoginButton()->isVisible());
    EXPECT_FALSE(dialog->getCancelButton()->isVisible());

    dialog->getNameBox()->typeText("p@ex.com");
    tapNode(dialog->getRegisterButton());
    EXPECT_EQ(dialog->getRegisterMode(), Login::REGISTER_MODE);
    EXPECT_EQ(std::string(dialog->getNameBox()->getText()), "");
    EXPECT_TRUE(titleShows(dialog, "login_regist_en.png"));
    EXPECT_FALSE(dialog->getLoginButton()->isVisible());
    EXPECT_TRUE(dialog->getCancelButton()->isVisible());
    EXPECT_EQ(fake.requests().size(), 1u);  // only the session check so far

    dialog->getNameBox()->typeText("p@ex.com");
    dialog->getPasswordBox()->typeText("pw");
    tapNode(dialog->getRegisterButton());
    EXPECT_FALSE(formShown()) << "the form waits with the sign-up";
    ASSERT_TRUE(stepUntil([] { return !engine::headless::recordedMessageBoxes().empty(); }));
    EXPECT_EQ(fake.requests().back().target, "/1/users");
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Error: Failed to save to the Cloud"}));
    ASSERT_TRUE(stepUntil(formShown)) << "the form comes back for another try";
    EXPECT_EQ(dialog->getRegisterMode(), Login::REGISTER_MODE);

    tapNode(dialog->getCancelButton());
    EXPECT_EQ(dialog->getRegisterMode(), Login::LOGIN_MODE);
    EXPECT_TRUE(titleShows(dialog, "login_login_en.png"));
    EXPECT_EQ(std::string(dialog->getPasswordBox()->getText()), "");
}

TEST_F(AccountDialog, AFailedLoginBringsTheFormBackInItsModeWithEmptyBoxes) {
    fake.reply("POST /1/login", 404, R"({"code":101,"error":"Invalid username/password."})");
    Login* dialog = openForm();
    submitForm("p@ex.com", "wrong");
    // Sending hides the form at once and shows the waiting layer until the reply is in.
    EXPECT_FALSE(formShown());
    ASSERT_NE(dialog->getWaitingLayer(), nullptr);
    EXPECT_TRUE(dialog->getWaitingLayer()->isVisible());

    ASSERT_TRUE(stepUntil(formShown));
    // The player gets the dialog's fixed words; the error text of the reply is not shown.
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Login failed: Login failed, please try again"}));
    EXPECT_EQ(dialog->getRegisterMode(), Login::LOGIN_MODE);
    EXPECT_EQ(std::string(dialog->getNameBox()->getText()), "");
    EXPECT_EQ(std::string(dialog->getPasswordBox()->getText()), "");
}

TEST_F(AccountDialog, ClosedWhileARequestIsOutTheLateReplyChangesNothing) {
    fake.reply("POST /1/users", {FakeReply{201, userReply("U1", "r:new"), 1, 600}});
    fake.reply("GET /1/classes/Items", 200, "{\"results\":[]}");
    Login* dialog = openForm();
    tapNode(dialog->getRegisterButton());
    dialog->getNameBox()->typeText("p@ex.com");
    dialog->getPasswordBox()->typeText("pw");
    tapNode(dialog->getRegisterButton());
    tapNode(dialog->getWaitingCloseButton());
    EXPECT_EQ(Login::getInstance(), nullptr);  // closing: the client no longer reaches it
    stepSeconds(0.4);
    EXPECT_EQ(Login::m_login, nullptr);

    ASSERT_TRUE(settle());
    EXPECT_EQ(Login::m_login, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(SessionToken::load(), "");
    EXPECT_EQ(fake.requests().back().target, "/1/users");  // the flow went no further
}

// A sign-up pressed twice used to send two: the first saved, the second was refused and ended
// the flow on "Failed to save to the Cloud".
TEST_F(AccountDialog, ASignUpIsSentOnceHoweverOftenItIsPressed) {
    fake.reply("POST /1/users", {FakeReply{201, userReply("U1", "r:new"), 1, 300}});
    fake.reply("GET /1/classes/Items", 200, "{\"results\":[]}");
    fake.reply("POST /1/classes/Items", 201, "{\"objectId\":\"I1\"}");
    Login* dialog = openForm();
    tapNode(dialog->getRegisterButton());
    dialog->getNameBox()->typeText("p@ex.com");
    dialog->getPasswordBox()->typeText("pw");
    engine::MenuItemSprite* registerButton = dialog->getRegisterButton();
    const engine::Vec2 pressedAt =
        registerButton->getParent()->convertToWorldSpace(registerButton->getPosition());
    tapNode(registerButton);
    EXPECT_EQ(dialog->getRegisterButton(), nullptr);
    tap(pressedAt);  // the player presses again where the button was
    ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));
    int signUps = 0;
    for (const auto& request : fake.requests())
        signUps += request.method == "POST" && request.target == "/1/users";
    EXPECT_EQ(signUps, 1);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Success: Register successfully",
                                                         "Restore Failed: No purcahsed items found"}));
}

// The session check, the record query and the write may each take their whole timeout.
TEST_F(AccountDialog, TheCloseButtonBesideTheWaitingAnimationClosesTheDialog) {
    fake.reply("GET /1/users/me", {FakeReply{200, userReply("U1", "r:good"), 1, 600}});
    fake.reply("GET /1/classes/Items", 200, "{\"results\":[]}");
    Login* dialog = openAccountDialog(true);
    ASSERT_NE(dialog->getWaitingCloseButton(), nullptr);
    stepSeconds(0.4);  // popped in
    tapNode(dialog->getWaitingCloseButton());
    stepSeconds(0.4);
    EXPECT_EQ(Login::m_login, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shownMessages().empty()) << "the late reply shows nothing";
    EXPECT_EQ(fake.requests().size(), 1u) << "and the flow goes no further";
}

TEST_F(AccountDialog, TouchesBelowTheDialogAreKeptFromTheScreenUnderIt) {
    Login* dialog = openForm();
    int heard = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++heard > 0; };
    // Listeners of this kind are asked from the topmost node down. This one sits on the dialog's
    // parent, so the dialog hears the touch first and must swallow it for the count to stay 0.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, dialog->getParent());
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(heard, 0);
}

}  // namespace
