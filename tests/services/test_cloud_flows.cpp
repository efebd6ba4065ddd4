// The flows of save and restore against the scripted backend: which requests follow which
// replies, what the player is told and when, and what the device keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeBackendTest.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/Parse.h"
#include "services/SessionToken.h"

using namespace cloud_test;
using test_support::FakeReply;

namespace {

// Drives the account dialog through whole save and restore runs against a scripted backend and
// checks the requests, the messages and what stays on the device. A typical test stores a session
// token, scripts a reply per method and path, opens the dialog with true for restore or false for
// save, and steps frames until Login::m_login is null, which means the dialog has closed. A run
// checks the session, falls back to the login form if that fails, queries the records, and then
// either applies one or writes with POST or PUT. Replies are scripted before the dialog opens.
std::string record(const std::string& objectId, const std::string& updatedAt, const std::string& gold) {
    return "{\"objectId\":\"" + objectId + "\",\"updatedAt\":\"" + updatedAt +
           "\",\"userId\":\"U1\",\"items\":\"1200,1201\",\"gold\":\"" + gold +
           "\",\"gamelevel\":\"12\",\"exp\":\"340\",\"ads\":\"1\"}";
}

std::vector<std::string> targets(const std::vector<test_support::ReceivedRequest>& requests) {
    std::vector<std::string> lines;
    lines.reserve(requests.size());
    // The query string is cut off so that tests compare paths; without a question mark find
    // returns npos and the whole target stays.
    for (const auto& r : requests) lines.push_back(r.method + " " + r.target.substr(0, r.target.find('?')));
    return lines;
}

class Flows : public FakeBackendTest {};

TEST_F(Flows, RestoreWithAValidSessionNeverShowsTheFormAndTakesOnlyTheNewestRecord) {
    SessionToken::save("r:good");
    fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
    // The two records disagree on gold, so 300 proves that the newer one was used and that the
    // older one was neither added nor applied after it.
    fake.reply("GET /1/classes/Items", 200,
               "{\"results\":[" + record("NEW", "2026-12-20T10:00:00.000Z", "300") + "," +
                   record("OLD", "2026-01-01T10:00:00.000Z", "999999") + "]}");
    openAccountDialog(true);
    bool formEverShown = false;
    ASSERT_TRUE(stepUntil([&] {
        // Collected on every poll, because a form that appeared and went again would be missed by
        // a single check at the end.
        formEverShown |= formShown();
        return Login::m_login == nullptr;
    }));
    EXPECT_FALSE(formEverShown);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Restore success: Restore success"}));
    EXPECT_EQ(SavedKeys::gold.get(), 300);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 12);
    EXPECT_EQ(SavedKeys::experience.get(), 340);
    // The ads field of the record, 1 here, comes back as the forever-life flag.
    EXPECT_TRUE(GameMgr::getForeverLife());
    EXPECT_TRUE(PackageMgr::checkIsBuy(1200));
    EXPECT_TRUE(PackageMgr::checkIsBuy(1201));
}

TEST_F(Flows, RestoreWithoutARecordSaysSoAndChangesNothing) {
    SessionToken::save("r:good");
    // A value that differs from a fresh device's 0, so an empty result that overwrote progress
    // would show.
    SavedKeys::gold.set(77);
    fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
    fake.reply("GET /1/classes/Items", 200, "{\"results\":[]}");
    openAccountDialog(true);
    ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Restore Failed: No purcahsed items found"}));
    EXPECT_EQ(SavedKeys::gold.get(), 77);
}

// Success is announced only when the backend has accepted the record; until then the dialog
// keeps waiting.
TEST_F(Flows, AnExpiredSessionShowsTheFormAndTheLoginUpdatesTheExistingRecordOnceAnswered) {
    SessionToken::save("r:expired");
    fake.reply("GET /1/users/me", 400, "{\"code\":209,\"error\":\"Invalid session token\"}");
    fake.reply("POST /1/login", 200, userReply("U1", "r:fresh"));
    fake.reply("GET /1/classes/Items", 200,
               "{\"results\":[" + record("REC1", "2026-12-20T10:00:00.000Z", "5") + "]}");
    // This reply is held back, which opens the window in which the write has been received but not
    // answered. The checks after the fourth request rely on it: no message yet, and the dialog
    // still waiting.
    fake.reply("PUT /1/classes/Items/REC1",
               {FakeReply{200, "{\"updatedAt\":\"2026-12-26T00:00:00.000Z\"}", 1, 700}});
    openAccountDialog(false);
    ASSERT_TRUE(stepUntil(formShown));
    submitForm("p@ex.com", "pw");
    ASSERT_TRUE(stepUntil([&] { return fake.requests().size() == 4; }));
    EXPECT_TRUE(shownMessages().empty());
    ASSERT_NE(Login::m_login, nullptr);
    EXPECT_NE(Login::m_login->getWaitingLayer(), nullptr);

    ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));
    EXPECT_EQ(shownMessages(),
              (std::vector<std::string>{"Successfully Saved: Your purchased items saved to the Cloud"}));
    const auto requests = fake.requests();
    EXPECT_EQ(targets(requests),
              (std::vector<std::string>{"GET /1/users/me", "POST /1/login", "GET /1/classes/Items",
                                        "PUT /1/classes/Items/REC1"}));
    // The write must carry the token from the login, not the expired one that the dialog started
    // with.
    EXPECT_EQ(requests[3].header("X-Parse-Session-Token"), "r:fresh");
    EXPECT_EQ(SessionToken::load(), "r:fresh");
    EXPECT_EQ(GameMgr::getUserName(), "p@ex.com");
}

TEST_F(Flows, TheSaveOutcomeFollowsTheBackendsAnswerAndLeavesTheDeviceAlone) {
    struct Case {
        const char* name;
        const char* records;  // the query's results
        const char* writeKey;
        int writeStatus;
        const char* message;
    };
    // An empty query result leads to a POST that creates the record, while a result with objectId
    // R leads to a PUT on that id. The refused rows use 400 and 500 and expect the same message.
    const Case cases[] = {
        {"created", "", "POST /1/classes/Items", 201,
         "Successfully Saved: Your purchased items saved to the Cloud"},
        {"create refused", "", "POST /1/classes/Items", 400, "Error: Failed to save to the Cloud"},
        {"updated", "{\"objectId\":\"R\"}", "PUT /1/classes/Items/R", 200,
         "Successfully Saved: Your purchased items saved to the Cloud"},
        {"update refused", "{\"objectId\":\"R\"}", "PUT /1/classes/Items/R", 500,
         "Error: Failed to save to the Cloud"},
    };
    for (const Case& c : cases) {
        // Messages accumulate across rows, and each row expects exactly one.
        engine::headless::clearRecordedMessageBoxes();
        SavedKeys::gold.set(640);
        SessionToken::save("r:good");
        fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
        fake.reply("GET /1/classes/Items", 200, std::string("{\"results\":[") + c.records + "]}");
        fake.reply(c.writeKey, c.writeStatus, "{\"objectId\":\"R\"}");
        openAccountDialog(false);
        ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; })) << c.name;
        EXPECT_EQ(shownMessages(), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_EQ(fake.requests().back().method + " " + fake.requests().back().target, c.writeKey) << c.name;
        EXPECT_EQ(SavedKeys::gold.get(), 640) << c.name;
    }
}

TEST_F(Flows, TheUploadCarriesTheDevicesValuesAndMinusOneBeforeAnyLevel) {
    struct Case {
        const char* name;
        bool played;
        std::string body;
    };
    // The fresh row has to come first, because the played row leaves its values on the device.
    // Bodies are compared as text, so the order of the fields and the quotes round the numbers are
    // part of what is checked; ads is 1 when forever life is on.
    const Case cases[] = {
        {"fresh device", false, R"({"items":"","gold":"0","gamelevel":"-1","exp":"0","ads":"0"})"},
        {"played", true, R"({"items":"1200,1301","gold":"250","gamelevel":"7","exp":"40","ads":"1"})"},
    };
    for (const Case& c : cases) {
        if (c.played) {
            SavedKeys::gold.set(250);
            SavedKeys::gameLevel.set(7);
            SavedKeys::experience.set(40);
            GameMgr::setForeverLife(true);
            PackageMgr::saveIsBuy(1200);
            PackageMgr::saveIsBuy(1301);
        }
        SessionToken::save("r:good");
        fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
        fake.reply("GET /1/classes/Items", 200, "{\"results\":[{\"objectId\":\"R\"}]}");
        fake.reply("PUT /1/classes/Items/R", 200, "{}");
        openAccountDialog(false);
        ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; })) << c.name;
        EXPECT_EQ(fake.requests().back().body, c.body) << c.name;
    }
}

// Neither a failed record query nor a backend that never answers leaves the dialog up.
TEST_F(Flows, AFailedOrSilentRecordQueryClosesTheDialogAfterItsMessage) {
    useBackend(fake.endpoint(), kAppId, kRestKey, fake.certificatePath(), 1);
    // The second answer is a valid empty result that comes too late. Had the client waited for it,
    // the message would be the one about no items found; Connection failed shows that the query
    // was given up.
    const std::vector<FakeReply> answers[] = {{FakeReply{500, "{}"}},
                                              {FakeReply{200, "{\"results\":[]}", 1, 4000}}};
    for (const auto& answer : answers) {
        engine::headless::clearRecordedMessageBoxes();
        SessionToken::save("r:good");
        fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
        fake.reply("GET /1/classes/Items", answer);
        openAccountDialog(true);
        ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }, std::chrono::seconds(3)));
        EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Item Query Error: Connection failed"}));
    }
}

TEST_F(Flows, ASilentSessionCheckGivesUpAndShowsTheForm) {
    useBackend(fake.endpoint(), kAppId, kRestKey, fake.certificatePath(), 1);
    SessionToken::save("r:good");
    // The late reply names a valid user, so the form can appear only because the check stopped
    // waiting; had the reply counted, the restore would have gone on without a form.
    fake.reply("GET /1/users/me", {FakeReply{200, userReply("U1", "r:good"), 1, 4000}});
    openAccountDialog(true);
    EXPECT_TRUE(stepUntil(formShown, std::chrono::seconds(3)));
}

TEST_F(Flows, NoSecretReachesTheLogTheStoreOrAnyoneElse) {
    const std::string password = "pw-4d1e9a";
    fake.reply("GET /1/users/me", 400, "{\"code\":209}");
    fake.reply("POST /1/login", 200, userReply("U1", "r:token-77c2"));
    // The failed query ends the run after the login, which is enough for the token to have been
    // stored; the check further down relies on that.
    fake.reply("GET /1/classes/Items", 500, "{}");
    openAccountDialog(false);
    ASSERT_TRUE(stepUntil(formShown));
    submitForm("p@ex.com", password);
    ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));

    for (const std::string& secret :
         {password, std::string("r:token-77c2"), std::string(kAppId), std::string(kRestKey)}) {
        for (const std::string& line : loggedLines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_EQ(SessionToken::load(), "r:token-77c2");
    struct stat info {};
    ASSERT_EQ(stat((writablePath() + SessionToken::FILE_NAME).c_str(), &info), 0);
    // The mask keeps the permission bits alone, and 0600 means that just the owner can read and
    // write the token file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No other file of the device holds the token, and none holds the password.
    engine::UserDefault::destroyInstance();
    for (const auto& entry : std::filesystem::directory_iterator(writablePath())) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses round the first argument keep this from being read as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
        // The token file is exempt from the token search alone; the password is searched for there
        // too.
        if (entry.path().filename() != SessionToken::FILE_NAME) {
            EXPECT_EQ(bytes.find("r:token-77c2"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
