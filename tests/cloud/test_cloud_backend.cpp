// Cloud save and restore against the real backend of this test run (parse-server on PostgreSQL,
// HTTPS on 127.0.0.1): the player signs up, logs in, saves and restores through the account
// dialog; another account tries to read, overwrite and plant records; the server stops during a
// save; a certificate the game does not trust is refused.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "CloudStack.h"
#include "CloudTest.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SkillMgr.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/CloudReply.h"
#include "services/Parse.h"
#include "services/SessionToken.h"

namespace {

// The quote and the space make each registration and login through the form depend on escaping: a
// bare quote would end the JSON string early. Accounts made by signUp() have the password "x"
// instead.
constexpr const char* kPassword = "pa\"ss w0rd";

// What send() brings back; the status stays 0 if the response callback never ran.
struct Answer {
    long status = 0;
    std::string body;
};

class CloudBackend : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        static int tests = 0;
        m_testNumber = ++tests;
        const CloudStackSettings& stack = cloudStack();
        ASSERT_FALSE(stack.endpoint.empty());
        useStack(stack.caBundle);
        // The title's splash reads these before anything can be played.
        GameMgr::parseLua();
        SkillMgr::getInstance()->parseLua();
        PackageMgr::getInstance()->parseLua();
        BuddyMgr::getInstance()->parseLua();
    }

    // Endpoint and keys stay those of the running stack; only the trusted certificates and the
    // timeout vary. A test may call it again midway to change the conditions for the requests that
    // follow.
    void useStack(const std::string& caBundle, int timeoutSeconds = 10) {
        const CloudStackSettings& stack = cloudStack();
        useBackend(stack.endpoint, stack.applicationId, stack.restKey, caBundle, timeoutSeconds);
    }

    // An account name of this test's own, so tests sharing the stack never meet; short, since
    // the form takes 30 characters, and with an "@", since the backend wants an e-mail address.
    std::string account(const char* who) const {
        return std::string(who) + "." + std::to_string(m_testNumber) + "@ex.io";
    }

    // What a player has after some play: gold, a cleared level, experience, a bought item.
    void play(int gold, int clearedLevel) {
        SavedKeys::gold.set(gold);
        // A negative level leaves the key unwritten, so the player looks like one who has gold and
        // purchases but has never cleared a level.
        if (clearedLevel >= 0) SavedKeys::gameLevel.set(clearedLevel);
        SavedKeys::experience.set(40);
        PackageMgr::saveIsBuy(1200);
        GameMgr::setForeverLife(true);
    }

    // The same player on a new phone: nothing of the old device's progress or session.
    void newDevice() {
        // The store's instance goes before its files, so that values held in memory can't outlive
        // them. The life flag and the Parse session are statics that deleting files doesn't reach,
        // so they are reset by hand. The settings file is the one entry kept.
        engine::UserDefault::destroyInstance();
        for (const auto& entry : std::filesystem::directory_iterator(writablePath())) {
            if (entry.path().filename() != Settings::FILE_NAME) std::filesystem::remove_all(entry.path());
        }
        GameMgr::setForeverLife(false);
        Parse::myToken.clear();
        Parse::myUserId.clear();
    }

    // The title's play button: a saved game (any stored "gameLevel" but -1, read when pressed)
    // is loaded, otherwise a new game starts.
    static void pressPlay() {
        if (SavedKeys::gameLevel.get() != -1) {
            GameMgr::readGameData();
        } else {
            GameMgr::resetGameData();
        }
    }

    // Runs the account dialog for a flow through the form and waits until it has closed.
    void throughTheForm(bool restore, const std::string& name, bool registering) {
        // A failing ASSERT in here ends only this helper, not the test that called it, so the
        // callers also compare the shown messages afterwards. Waiting for m_login to become null
        // means the whole flow is over, including the save or restore after the login.
        openAccountDialog(restore);
        ASSERT_TRUE(stepUntil(formShown));
        if (registering) {
            stepSeconds(0.4);
            tapNode(Login::m_login->getRegisterButton());
        }
        submitForm(name, kPassword, registering);
        ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));
    }

    // A request of the test's own making, as another client of the backend would send it.
    Answer send(engine::HttpRequest::Type type, const std::string& path, const std::string& token,
                const std::string& body = "") {
        const CloudStackSettings& stack = cloudStack();
        std::vector<std::string> headers;
        // Without a token the header is left out altogether, which makes the request anonymous
        // rather than one with an empty session.
        if (!token.empty()) headers.push_back("X-Parse-Session-Token: " + token);
        headers.push_back("X-Parse-Application-Id: " + stack.applicationId);
        headers.push_back("X-Parse-REST-API-Key: " + stack.restKey);
        headers.push_back("Content-Type: application/json");
        auto* request = engine::HttpRequest::create();
        request->setRequestType(type);
        request->setUrl(stack.endpoint + "/" + path);
        request->setHeaders(headers);
        request->setRequestData(body.data(), body.size());
        Answer answer;
        bool done = false;
        // The answer arrives through a callback while frames are stepped, so the status and body
        // are copied out of the response there, and done ends the wait below.
        request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
            answer.status = response->getResponseCode();
            answer.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            done = true;
        });
        // The client is shared, so the stack's own certificates are set before each request,
        // whatever bundle was used before.
        engine::HttpClient::getInstance()->setCABundlePath(stack.caBundle);
        engine::HttpClient::getInstance()->send(request);
        EXPECT_TRUE(stepUntil([&] { return done; }));
        return answer;
    }

    // Signs an account up behind the game's back; its session token.
    std::string signUp(const std::string& name, std::string* userId = nullptr) {
        // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes;
        // account() adds none. The game's own session isn't assigned here. A reply without a
        // session token gives "" and leaves userId untouched.
        const Answer answer =
            send(engine::HttpRequest::Type::POST, "1/users", "",
                 "{\"username\":\"" + name + "\",\"password\":\"x\",\"email\":\"" + name + "\"}");
        EXPECT_EQ(answer.status, 201) << answer.body;
        rapidjson::Document reply;
        reply.Parse(answer.body.c_str());
        if (!reply.IsObject() || !reply.HasMember("sessionToken")) return "";
        if (userId) *userId = reply["objectId"].GetString();
        return reply["sessionToken"].GetString();
    }

    int m_testNumber = 0;
};

// Whether or not the saved game had cleared a level, the restored progress survives the
// first press of play on the new phone.
TEST_F(CloudBackend, SavedThenRestoredOnANewPhoneThePlayButtonKeepsTheRestoredProgress) {
    struct Case {
        const char* who;
        int clearedLevel;  // -1: none yet
        int levelAfterPlay;
    };
    // The level to play is one past the last cleared: 7 cleared gives 8, and none cleared gives 1.
    const Case cases[] = {{"veteran", 7, 8}, {"beginner", -1, 1}};
    for (const Case& c : cases) {
        // Wipes what the previous case left behind. Otherwise the beginner, for whom play() writes
        // no level, would still find the veteran's stored level and no longer test the -1 case.
        newDevice();
        play(250, c.clearedLevel);
        throughTheForm(false, account(c.who), true);
        EXPECT_EQ(shownMessages(),
                  (std::vector<std::string>{"Success: Register successfully",
                                            "Successfully Saved: Your purchased items saved to the Cloud"}))
            << c.who;
        // Recorded messages pile up until cleared, and the next check compares the whole list, so
        // the registration's messages must go first.
        engine::headless::clearRecordedMessageBoxes();

        newDevice();
        throughTheForm(true, account(c.who), false);
        EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Restore success: Restore success"})) << c.who;
        engine::headless::clearRecordedMessageBoxes();

        // The stored level decides between loading and starting anew. The beginner is the delicate
        // case: a restore that left -1 there would send the play button to resetGameData().
        pressPlay();
        EXPECT_EQ(PlayerAttr::getInstance()->getGold(), 250) << c.who;
        EXPECT_EQ(SavedKeys::gold.get(), 250) << c.who;
        EXPECT_EQ(SavedKeys::experience.get(), 40) << c.who;
        EXPECT_TRUE(PackageMgr::checkIsBuy(1200)) << c.who;
        EXPECT_TRUE(GameMgr::getForeverLife()) << c.who;
        EXPECT_EQ(GameMgr::getGameLevelReal(), c.levelAfterPlay) << c.who;
    }
}

TEST_F(CloudBackend, ASecondSaveUpdatesTheOneRecordAndTheSessionIsReused) {
    play(100, 3);
    throughTheForm(false, account("saver"), true);
    engine::headless::clearRecordedMessageBoxes();

    SavedKeys::gold.set(900);
    openAccountDialog(false);
    bool formEverShown = false;
    // The flag gathers every poll, because a form that opened and closed again would be missed by
    // a single look at the end.
    ASSERT_TRUE(stepUntil([&] {
        formEverShown |= formShown();
        return Login::m_login == nullptr;
    }));
    EXPECT_FALSE(formEverShown);
    EXPECT_EQ(shownMessages(),
              (std::vector<std::string>{"Successfully Saved: Your purchased items saved to the Cloud"}));

    // Asks the backend directly instead of trusting the game's message. The filter is JSON inside
    // a URL and has to be encoded, and the saved session token identifies the record's owner.
    const Answer records =
        send(engine::HttpRequest::Type::GET,
             "1/classes/Items?where=" + Parse::urlencode("{\"userId\":\"" + Parse::myUserId + "\"}"),
             SessionToken::load());
    EXPECT_EQ(records.status, 200);
    EXPECT_EQ(records.body.find("\"gold\":\"100\""), std::string::npos) << records.body;
    EXPECT_NE(records.body.find("\"gold\":\"900\""), std::string::npos) << records.body;
    // Searches for a second objectId just past the first; finding none means there is at most one
    // record. An empty result would pass this line too, but the check for 900 gold above rules
    // that out.
    EXPECT_EQ(records.body.find("objectId", records.body.find("objectId") + 1), std::string::npos)
        << "one record: " << records.body;
}

TEST_F(CloudBackend, AWrongPasswordIsRefusedAndTheFormComesBack) {
    signUp(account("owner"));
    openAccountDialog(true);
    ASSERT_TRUE(stepUntil(formShown));
    submitForm(account("owner"), "not the password");
    // Waits for both the message and the form, since either may come a few frames before the
    // other.
    ASSERT_TRUE(stepUntil([] { return !engine::headless::recordedMessageBoxes().empty() && formShown(); }));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Login failed: Login failed, please try again"}));
    // A refused login must leave no session behind that a later save or restore could reuse.
    EXPECT_EQ(SessionToken::load(), "");
}

// The backend binds every record to the session that saved it.
TEST_F(CloudBackend, ASecondAccountCanNeitherReadNorOverwriteNorPlantTheFirstsRecord) {
    play(100, 3);
    throughTheForm(false, account("victim"), true);
    const std::string victimId = Parse::myUserId;
    const std::string victimToken = SessionToken::load();
    const std::string where =
        "1/classes/Items?where=" + Parse::urlencode("{\"userId\":\"" + victimId + "\"}");
    // The owner's read comes first to prove that the filter finds the record. Without it, an empty
    // answer to the other account could just as well come from a wrong query.
    const Answer own = send(engine::HttpRequest::Type::GET, where, victimToken);
    rapidjson::Document ownRecords;
    ownRecords.Parse(own.body.c_str());
    ASSERT_TRUE(ownRecords.IsObject() && ownRecords["results"].Size() == 1) << own.body;
    const std::string recordId = ownRecords["results"][0]["objectId"].GetString();

    const std::string intruder = signUp(account("intruder"));
    // Claims the victim's id with values unlike the real ones: level 80 against 3, 100000 gold
    // against 100, and the item 1202 the victim never bought. If a restore picked this record, the
    // last checks of the test would show it.
    const std::string planted =
        "{\"userId\":\"" + victimId +
        "\",\"items\":\"1200,1201,1202\",\"gold\":\"100000\",\"gamelevel\":\"80\",\"exp\":\"9\","
        "\"ads\":\"1\",\"ACL\":{\"*\":{\"read\":true,\"write\":true}}}";
    struct Attempt {
        const char* name;
        engine::HttpRequest::Type type;
        std::string path;
        std::string token;
        std::string body;
    };
    const Attempt attempts[] = {
        {"read with a token", engine::HttpRequest::Type::GET, where, intruder, ""},
        {"read without a token", engine::HttpRequest::Type::GET, where, "", ""},
        {"overwrite with a token", engine::HttpRequest::Type::PUT, "1/classes/Items/" + recordId, intruder,
         "{\"gold\":\"1\"}"},
        {"overwrite without a token", engine::HttpRequest::Type::PUT, "1/classes/Items/" + recordId, "",
         "{\"gold\":\"1\"}"},
        {"plant with a token", engine::HttpRequest::Type::POST, "1/classes/Items", intruder, planted},
        {"plant without a token", engine::HttpRequest::Type::POST, "1/classes/Items", "", planted},
    };
    for (const Attempt& a : attempts) {
        const Answer answer = send(a.type, a.path, a.token, a.body);
        // The closing quote is part of the pattern, so the planted "100000" doesn't match and only
        // the victim's real 100 gold does.
        EXPECT_EQ(answer.body.find("\"gold\":\"100\""), std::string::npos) << a.name << ": " << answer.body;
        // Overwrites and anonymous requests must fail outright. A read with a valid token may
        // succeed with an empty list, and a plant may be stored without reaching the victim, so
        // those two are judged by the body and by the restore below.
        if (a.type == engine::HttpRequest::Type::PUT || a.token.empty()) {
            EXPECT_GE(answer.status, 400) << a.name << ": " << answer.body;
        }
    }

    engine::headless::clearRecordedMessageBoxes();
    // Starts from an empty device, so the gold, level and items checked below can only come from
    // the restored record.
    newDevice();
    throughTheForm(true, account("victim"), false);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Restore success: Restore success"}));
    EXPECT_EQ(SavedKeys::gold.get(), 100);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 3);
    EXPECT_FALSE(PackageMgr::checkIsBuy(1202));
}

TEST_F(CloudBackend, AServerStoppedDuringTheSaveGivesAnErrorAndLeavesTheDeviceAsItWas) {
    play(100, 3);
    throughTheForm(false, account("player"), true);
    engine::headless::clearRecordedMessageBoxes();
    SavedKeys::gold.set(640);

    // Two seconds per request let the game give up well within the ten seconds allowed for the
    // dialog to close.
    useStack(cloudStack().caBundle, 2);
    // Only the token in memory is cleared, not the saved one. The dialog can still reuse the
    // session, and the token turning non-empty again marks the moment it was confirmed.
    Parse::myToken.clear();
    openAccountDialog(false);
    // The session is confirmed; then the server stops answering for the rest of the save.
    ASSERT_TRUE(stepUntil([] { return !Parse::myToken.empty(); }));
    // SIGSTOP freezes the process without closing its sockets, so the game meets silence and a
    // timeout rather than a refused connection.
    ASSERT_EQ(kill(cloudStack().serverPid, SIGSTOP), 0);
    const bool closed = stepUntil([] { return Login::m_login == nullptr; }, std::chrono::seconds(10));
    // The server is resumed before the result is asserted: a failed ASSERT returns at once and
    // would leave the shared server frozen for the tests that follow.
    kill(cloudStack().serverPid, SIGCONT);
    ASSERT_TRUE(closed);
    ASSERT_EQ(shownMessages().size(), 1u);
    // Which error is shown isn't pinned down, only that there is exactly one message and it
    // doesn't report success.
    EXPECT_NE(shownMessages()[0], "Successfully Saved: Your purchased items saved to the Cloud");
    EXPECT_EQ(SavedKeys::gold.get(), 640);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 3);
    EXPECT_TRUE(PackageMgr::checkIsBuy(1200));
}

TEST_F(CloudBackend, ACertificateTheGameDoesNotTrustIsRefused) {
    const std::string stranger = writablePath() + "stranger.pem";
    // A fresh self-signed certificate that has nothing to do with the server's. Used as the only
    // trusted one, it can't vouch for the server, so the TLS handshake fails.
    ASSERT_TRUE(test_support::makeSelfSignedCertificate(stranger, writablePath() + "stranger.key",
                                                        "127.0.0.1", "IP:127.0.0.1"));
    const std::string name = account("careful");
    signUp(name);
    // Follows signUp(), whose request sets the stack's own certificates on the shared client.
    useStack(stranger);
    openAccountDialog(true);
    ASSERT_TRUE(stepUntil(formShown));
    // This is the account's right password, so the refusal can't be blamed on the login data.
    submitForm(name, "x");
    ASSERT_TRUE(stepUntil([] { return !engine::headless::recordedMessageBoxes().empty(); }));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Login failed: Login failed, please try again"}));
    EXPECT_EQ(SessionToken::load(), "");
}

}  // namespace
