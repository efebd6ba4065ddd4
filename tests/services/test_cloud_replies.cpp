// Replies a real backend never gives: each is treated like an empty reply of its request, and
// nothing breaks and nothing of the saved progress changes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FakeBackendTest.h"
#include "core/SavedKeys.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/CloudReply.h"
#include "services/SessionToken.h"

using namespace cloud_test;
using test_support::FakeReply;

namespace {

const std::string kRecord =
    R"({"objectId":"R","items":"1200","gold":"900","gamelevel":"20","exp":"1","ads":"0"})";

struct MalformedCase {
    const char* name;
    FakeReply reply;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

const MalformedCase kMalformedRecordQueries[] = {
    {"invalid JSON", {200, "{\"results\":[" + kRecord}},
    {"an array at the top", {200, "[" + kRecord + "]"}},
    {"results not an array", {200, "{\"results\":" + kRecord + "}"}},
    {"no results member", {200, "{}"}},
    {"a member of the wrong type",
     {200, R"({"results":[{"objectId":"R","items":"1200","gold":900,)"
           R"("gamelevel":"20","exp":"1","ads":"0"}]})"}},
    {"a record that is a number", {200, "{\"results\":[42]}"}},
    {"a 2xx with no body", {204, ""}},
    {"a huge body", {200, "{\"results\":[" + kRecord + "]}", 5000}},
    // Within the size limit, yet deep enough to exhaust the stack of a recursive parser.
    {"nesting deeper than any stack", {200, std::string(30000, '[') + std::string(30000, ']')}},
};

class MalformedRecordQuery : public FakeBackendTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedRecordQuery, ReadsAsAFailedQueryAndRestoresNothing) {
    SavedKeys::gold.set(55);
    SessionToken::save("r:good");
    fake.reply("GET /1/users/me", 200, userReply("U1", "r:good"));
    fake.reply("GET /1/classes/Items", {GetParam().reply});
    openAccountDialog(true);
    ASSERT_TRUE(stepUntil([] { return Login::m_login == nullptr; }));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Item Query Error: Connection failed"}));
    EXPECT_EQ(SavedKeys::gold.get(), 55);
    EXPECT_EQ(SavedKeys::gameLevel.get(), -1);
}

INSTANTIATE_TEST_SUITE_P(Replies, MalformedRecordQuery, ::testing::ValuesIn(kMalformedRecordQueries),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

class MalformedUserReplies : public FakeBackendTest {};

TEST_F(MalformedUserReplies, ASessionCheckWithoutAUsableUserSaysSoAndShowsTheForm) {
    const FakeReply replies[] = {
        {200, "{}"},
        {200, "not json"},
        {200, R"({"objectId":7,"sessionToken":"r:x"})"},
        {204, ""},
    };
    for (const FakeReply& reply : replies) {
        SessionToken::save("r:good");
        fake.reply("GET /1/users/me", {reply});
        engine::headless::clearRecordedMessageBoxes();
        openAccountDialog(true);
        EXPECT_TRUE(stepUntil(formShown)) << reply.body;
        // The form alone would look like a refused session; the player is told it was not.
        EXPECT_EQ(shownMessages(), std::vector<std::string>{"Login failed: Connection failed"}) << reply.body;
    }
}

// A login answered 2xx without a session is the "wrong username or password" case; a refused
// one (what a real backend sends for a wrong password) is "Login failed". The form comes back.
TEST_F(MalformedUserReplies, ALoginWithoutASessionBringsTheFormBackWithItsMessage) {
    struct Case {
        FakeReply reply;
        const char* message = nullptr;
    };
    const Case cases[] = {
        {{200, "{}"}, "Wrong username or password: Login failed, please try again"},
        {{200, R"({"objectId":"U1","sessionToken":["r:x"]})"},
         "Wrong username or password: Login failed, please try again"},
        {{404, R"({"code":101,"error":"Invalid username/password."})"},
         "Login failed: Login failed, please try again"},
    };
    for (const Case& c : cases) {
        engine::headless::clearRecordedMessageBoxes();
        fake.reply("GET /1/users/me", 400, "{\"code\":209}");
        fake.reply("POST /1/login", {c.reply});
        openAccountDialog(true);
        ASSERT_TRUE(stepUntil(formShown));
        submitForm("p@ex.com", "pw");
        ASSERT_TRUE(
            stepUntil([] { return !engine::headless::recordedMessageBoxes().empty() && formShown(); }));
        EXPECT_EQ(shownMessages(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(SessionToken::load(), "");
    }
}

TEST(CloudReplyLimits, TheBodyLimitLeavesRoomForEveryRealReply) {
    // A user reply with the longest names a form allows, several times over, fits.
    EXPECT_GT(CloudReply::kMaxBodyBytes, 8u * 1024);
}

}  // namespace
