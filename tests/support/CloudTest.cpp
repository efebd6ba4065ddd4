/*
 * Drives the cloud client from a test: useBackend writes the settings, openAccountDialog starts a
 * flow, submitForm fills the form and taps a button, and stepUntil or settle lets frames run until
 * the replies are in. Frames and real time must both pass, because requests are answered in real
 * time while the game moves on by steps. The dialog is reached through the static Login::m_login,
 * which can change whenever frames run.
 */
#include "CloudTest.h"

#include <thread>

#include "core/Settings.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/Parse.h"
#include "tools/Globals.h"

void CloudTest::SetUp() {
    GameTest::SetUp();
    initGlobalVariable();
}

void CloudTest::TearDown() {
    GameTest::TearDown();
    // What the not-https path posted for a later frame.
    engine::MainThreadQueue::getInstance()->discardPending();
}

void CloudTest::useBackend(const std::string& endpoint, const std::string& applicationId,
                           const std::string& restKey, const std::string& caBundle, int timeoutSeconds) {
    const std::string text = std::string(settings::kCloudEndpoint.key) + " = " + endpoint + "\n" +
                             settings::kCloudApplicationId.key + " = " + applicationId + "\n" +
                             settings::kCloudRestKey.key + " = " + restKey + "\n" + settings::kCaBundle.key +
                             " = " + caBundle + "\n" + settings::kCloudTimeoutSeconds.key + " = " +
                             std::to_string(timeoutSeconds) + "\n";
    // Mode "w" replaces the whole file, so a second call leaves nothing of the first; the new
    // values count from the reload on.
    FILE* file = std::fopen((writablePath() + Settings::FILE_NAME).c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
    Settings::reload();
}

// done is asked before the first frame and once more at the end, so it must be cheap to repeat and
// free of side effects.
bool CloudTest::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

bool CloudTest::settle(std::chrono::milliseconds limit) {
    const bool answered =
        stepUntil([] { return engine::HttpClient::getInstance()->getInFlightCount() == 0; }, limit);
    // These frames run after a timeout too; the result tells only whether the requests were
    // answered.
    stepSeconds(0.5);  // a pop-out in progress finishes
    return answered;
}

Login* CloudTest::openAccountDialog(bool restore) {
    engine::Scene* scene = runScene();
    Login* dialog = Login::popUp(scene, 1);
    if (restore) {
        Parse::getInstance()->restore();
    } else {
        Parse::getInstance()->saveItems();
    }
    return dialog;
}

bool CloudTest::formShown() {
    return Login::m_login && Login::m_login->getFormPanel();
}

void CloudTest::submitForm(const std::string& name, const std::string& password, bool registering) {
    ASSERT_TRUE(formShown());
    stepSeconds(0.4);  // the pop-in has ended: the buttons stand where they stay
    Login* dialog = Login::m_login;
    // The form may have gone during the frames above, so it is checked again before its boxes are
    // used.
    ASSERT_TRUE(formShown());
    dialog->getNameBox()->typeText(name);
    dialog->getPasswordBox()->typeText(password);
    tapNode(registering ? dialog->getRegisterButton() : dialog->getLoginButton());
}

void CloudTest::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // A node of 150 by 60 is tapped at its own point (75, 30), turned into world space.
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

std::vector<std::string> CloudTest::shownMessages() {
    std::vector<std::string> shown;
    for (const engine::MessageBoxRecord& box : engine::headless::recordedMessageBoxes()) {
        shown.push_back(box.caption + ": " + box.message);
    }
    return shown;
}
