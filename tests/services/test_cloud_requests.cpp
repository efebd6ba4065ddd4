// What the cloud client puts on the wire for each of its requests: method, path and query,
// headers in their order, and the body byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeBackendTest.h"
#include "core/Settings.h"
#include "engine/HttpClient.h"
#include "services/Parse.h"

using namespace cloud_test;

namespace {

// The headers the client chose, in order: the transport's own (Host, Accept, ...) left out.
std::vector<std::string> clientHeaders(const test_support::ReceivedRequest& request) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : request.headers) {
        // rfind with position 0 can only match at the start of the name, so this is a prefix test:
        // a header that merely contains X-Parse- further in is left out. Content-Type has to match
        // whole and in this exact case. The surviving lines keep the order in which they were
        // received, which lets the caller compare order as well as content.
        if (name.rfind("X-Parse-", 0) == 0 || name == "Content-Type")
            lines.push_back(std::string(name).append(": ").append(value));
    }
    return lines;
}

const std::string kApp = std::string("X-Parse-Application-Id: ") + kAppId;
const std::string kKey = std::string("X-Parse-REST-API-Key: ") + kRestKey;
const std::string kJson = "Content-Type: application/json";

const CloudRecord kRecord{"1200,1300", "250", "-1", "40", "0"};

// Adds nothing to the base fixture; it exists so these tests run and are reported under the suite
// name Requests.
class Requests : public FakeBackendTest {};

TEST_F(Requests, EachOperationSendsItsMethodPathHeadersAndBody) {
    struct Case {
        const char* name;
        // Held as a function so that the request goes out inside the loop, one at a time, and not
        // while the table is being built.
        std::function<void()> send;
        std::string method;
        std::string target;
        std::vector<std::string> headers;
        std::string body;
    };
    // Headers are compared as a list, so their order matters: the session token, when there is
    // one, comes first, then the application id, the key and the content type. The session check
    // has no content type, while the record query has one despite its empty body. In the query's
    // target, %7b%22userId%22%3a%22U1%22%7d is {"userId":"U1"} percent-encoded.
    const std::vector<Case> cases = {
        {"session check",
         [] { Parse::getInstance()->isLoggedIn("r:tok"); },
         "GET",
         "/1/users/me",
         {"X-Parse-Session-Token: r:tok", kApp, kKey},
         ""},
        {"login",
         [] { Parse::getInstance()->userLogin("p+1@ex.com", "pw"); },
         "POST",
         "/1/login",
         {kApp, kKey, kJson},
         R"({"username":"p+1@ex.com","password":"pw"})"},
        {"sign-up",
         [] { Parse::getInstance()->userRegister("p@ex.com", "pw"); },
         "POST",
         "/1/users",
         {kApp, kKey, kJson},
         R"({"username":"p@ex.com","password":"pw","email":"p@ex.com"})"},
        {"record query",
         [] { Parse::getInstance()->isItemExist("r:tok", "U1"); },
         "GET",
         "/1/classes/Items?where=%7b%22userId%22%3a%22U1%22%7d",
         {"X-Parse-Session-Token: r:tok", kApp, kKey, kJson},
         ""},
        {"update",
         [] { Parse::getInstance()->updateItems("r:tok", "OBJ1", kRecord); },
         "PUT",
         "/1/classes/Items/OBJ1",
         {"X-Parse-Session-Token: r:tok", kApp, kKey, kJson},
         R"({"items":"1200,1300","gold":"250","gamelevel":"-1","exp":"40","ads":"0"})"},
        // The create carries the session too, so the backend knows whose record it is.
        {"create",
         [] { Parse::getInstance()->createItems("r:tok", "U1", kRecord); },
         "POST",
         "/1/classes/Items",
         {"X-Parse-Session-Token: r:tok", kApp, kKey, kJson},
         R"({"userId":"U1","items":"1200,1300","gold":"250","gamelevel":"-1","exp":"40","ads":"0",)"
         R"("ACL":{"U1":{"read":true,"write":true},"*":{}}})"},
    };
    // The fake keeps the requests of earlier cases, so this counts those already checked. In the
    // third case it is 2: the list must then hold exactly 3 entries, and the new one is at index
    // 2. A call that sent nothing, or sent twice, stops the test there, because later indexes
    // would no longer line up.
    size_t seen = 0;
    for (const Case& c : cases) {
        c.send();
        ASSERT_TRUE(settle()) << c.name;
        const auto requests = fake.requests();
        ASSERT_EQ(requests.size(), seen + 1) << c.name;
        // Refers into this round's own copy of the list, so it stays valid until the end of the
        // round.
        const auto& request = requests[seen++];
        EXPECT_EQ(request.method, c.method) << c.name;
        EXPECT_EQ(request.target, c.target) << c.name;
        EXPECT_EQ(clientHeaders(request), c.headers) << c.name;
        EXPECT_EQ(request.body, c.body) << c.name;
    }
}

TEST_F(Requests, TheLoginPasswordTravelsInTheBodyNeverInTheUrl) {
    Parse::getInstance()->userLogin("p@ex.com", "s3cret&x=1");
    ASSERT_TRUE(settle());
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Only the leading letters are searched for. The & and = could show up percent-encoded in a
    // URL, so looking for the whole password there might miss a leak, while s3cret reads the same
    // in both forms.
    EXPECT_EQ(requests[0].target.find("s3cret"), std::string::npos);
    EXPECT_NE(requests[0].body.find("s3cret&x=1"), std::string::npos);
}

TEST_F(Requests, QuotesBackslashesAndControlCharactersAreEscapedInBodies) {
    Parse::getInstance()->userRegister("a\"b@ex.com", "p\\w\x01\"");
    ASSERT_TRUE(settle());
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body,
              R"({"username":"a\"b@ex.com","password":"p\\w\u0001\"","email":"a\"b@ex.com"})");
}

// The id comes from the server: whatever it holds, the request stays on the record's path.
TEST_F(Requests, TheRecordIdIsPercentEncodedInTheUpdatePath) {
    // Sent as it stands, the id's slashes would add path segments, its ? would begin a query and
    // its # a fragment. Encoded, each slash is %2f and ?, = and # are %3f, %3d and %23, while the
    // dots stay, so the id remains one segment.
    Parse::getInstance()->updateItems("r:tok", "a/../../users?x=1#", kRecord);
    ASSERT_TRUE(settle());
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/1/classes/Items/a%2f..%2f..%2fusers%3fx%3d1%23");
}

TEST_F(Requests, AnEndpointThatIsNotHttpsIsNeverSentTo) {
    // Drops the first five characters, the length of "https", and puts "http" in front of the
    // rest. The host and port stay the fake's own, so a request sent by mistake would still be
    // aimed at it.
    const std::string plain = "http" + fake.endpoint().substr(5);
    useBackend(plain, kAppId, kRestKey, fake.certificatePath());
    Parse::getInstance()->userLogin("p@ex.com", "pw");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(fake.requests().empty());
    // The refusal is not silent: the player gets one message, the login failure text.
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Login failed: Login failed, please try again"}));
}

// Needs no backend, as urlencode is called directly on a string. Encoding works byte by byte, so a
// two-byte UTF-8 character turns into two escapes, and a space becomes %20, not a plus. The case
// with a zero byte passes its length explicitly, because a string built from the bare literal
// would end at that zero.
TEST(Urlencode, KeepsUnreservedBytesAndEncodesEveryOtherInLowerCaseHex) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"}, {"p+1@ex.com", "p%2b1%40ex.com"},     {"a b/c", "a%20b%2fc"},
        {"\xC3\xA9", "%c3%a9"},       {std::string("\0\xff", 2), "%00%ff"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse::urlencode(c.text), c.encoded) << c.text;
}

}  // namespace
