// The fixture of the cloud save suites: a fresh game (GameTest) whose settings point the cloud
// client at a backend the test names, the screen globals filled, and helpers to wait for
// replies while frames go by and to press the account dialog's buttons as a player would.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "GameTest.h"

class Login;
namespace engine {
class Node;
}

class CloudTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes settings.ini in the writable folder (as a person would) and reads it afresh.
    void useBackend(const std::string& endpoint, const std::string& applicationId, const std::string& restKey,
                    const std::string& caBundle, int timeoutSeconds = 5);

    // Steps frames (sleeping a little between them, since replies arrive in real time) until
    // `done` holds or `limit` of real time has passed; returns `done()`.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(15000));
    // Steps frames until no request is in flight and the dialog's pop-out has finished.
    bool settle(std::chrono::milliseconds limit = std::chrono::milliseconds(15000));

    // As the title's restore button or the shop's upload row does: the account dialog pops up
    // over a running scene, then the flow starts.
    Login* openAccountDialog(bool restore);
    // Whether an account dialog exists and shows its form.
    static bool formShown();
    // Types into the form's boxes and presses login (or register, in register mode).
    void submitForm(const std::string& name, const std::string& password, bool registering = false);

    // A tap at the centre of a node that is on screen.
    void tapNode(const engine::Node* node);

    // The message boxes shown so far as "title: text", oldest first.
    static std::vector<std::string> shownMessages();
};
