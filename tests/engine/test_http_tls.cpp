// The HTTP client over HTTPS: peers are verified against the configured certificates and by
// host name, with certificates made for the test run.
#include <gtest/gtest.h>

#include <string>

#include "HttpTestServer.h"
#include "TempFolder.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/MainThreadQueue.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Two servers: one whose certificate names 127.0.0.1, one whose certificate names only
// "localhost"; and a third certificate that no server uses.
class HttpsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the folder, certificates and servers are
    // shared by its tests. The folder must exist first because file() reads dir, and each server
    // can start only after its certificate and key have been written. A failed ASSERT returns from
    // this function at once and leaves the later pointers null.
    static void SetUpTestSuite() {
        dir = new test_support::TempFolder("http_test");
        ASSERT_FALSE(dir->path().empty());
        ASSERT_TRUE(http_test::makeSelfSignedCertificate(file("ip.pem"), file("ip.key"), "127.0.0.1",
                                                         "IP:127.0.0.1"));
        ASSERT_TRUE(http_test::makeSelfSignedCertificate(file("name.pem"), file("name.key"), "localhost",
                                                         "DNS:localhost"));
        // Carries the same name and address as ip.pem. When it is the configured certificate and
        // ipServer is refused, the host name cannot be the cause, only the certificate itself.
        ASSERT_TRUE(http_test::makeSelfSignedCertificate(file("other.pem"), file("other.key"), "127.0.0.1",
                                                         "IP:127.0.0.1"));
        ipServer = new http_test::TestServer();
        ASSERT_TRUE(ipServer->start(file("ip.pem"), file("ip.key")));
        nameServer = new http_test::TestServer();
        ASSERT_TRUE(nameServer->start(file("name.pem"), file("name.key")));
    }
    // Deleting a null pointer does nothing, so this also works when the setup stopped halfway. The
    // folder goes last because the servers were started from files in it.
    static void TearDownTestSuite() {
        delete ipServer;
        delete nameServer;
        delete dir;
    }
    // The client is a shared instance, so it is destroyed after each test. The queue is run
    // afterwards so that work still pending is not left for the next test.
    void TearDown() override {
        HttpClient::destroyInstance();
        engine::MainThreadQueue::getInstance()->runPending();
    }

    // Joins the name straight onto the folder's path without adding a separator. It needs dir to
    // be set.
    static std::string file(const char* name) { return dir->path() + name; }

    static test_support::TempFolder* dir;
    static http_test::TestServer* ipServer;
    static http_test::TestServer* nameServer;
};

test_support::TempFolder* HttpsTest::dir = nullptr;
http_test::TestServer* HttpsTest::ipServer = nullptr;
http_test::TestServer* HttpsTest::nameServer = nullptr;

TEST_F(HttpsTest, OnlyAPeerWithATrustedCertificateForItsAddressIsAccepted) {
    struct Case {
        const char* name;
        http_test::TestServer* server;
        const char* trusted;  // "" uses the system's store
        bool succeeds;
    };
    // The rows vary one thing at a time: the matching certificate, a different one, none
    // configured, and a matching one whose only name is "localhost" while the server is reached by
    // address. The last row shows that trusting the certificate is not enough without a matching
    // host.
    const Case cases[] = {
        {"trusted certificate", ipServer, "ip.pem", true},
        {"certificate of someone else", ipServer, "other.pem", false},
        {"certificate not in the system store", ipServer, "", false},
        {"trusted certificate for another host name", nameServer, "name.pem", false},
    };
    for (const Case& c : cases) {
        // file("") would give the folder's path rather than an empty string, so the empty case is
        // passed on separately. Setting the path in each round also replaces the previous row's
        // choice.
        HttpClient::getInstance()->setCABundlePath(c.trusted[0] ? file(c.trusted) : "");
        bool called = false, succeeded = false;
        // Starts at -1 so that the 0 expected for a refused connection can only have come from the
        // callback.
        long code = -1;
        std::string body, error;
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::POST);
        request->setUrl(c.server->url("/echo", "https"));
        request->setHeaders({"X-Parse-Application-Id: app"});
        // The length is passed explicitly: "over tls" is 8 bytes, without the terminating zero.
        request->setRequestData("over tls", 8);
        request->setTimeout(10.0f);
        // The callback writes to this round's locals by reference and copies the body and error
        // text out, so the checks below need nothing from the response object.
        request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
            called = true;
            succeeded = response->isSucceed();
            code = response->getResponseCode();
            body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            error = response->getErrorBuffer();
        });
        HttpClient::getInstance()->send(request);
        // Gives up the reference that came with new. From here on the test must not touch the
        // request.
        request->release();

        // Waits for the callback, since the values checked below are filled in there.
        ASSERT_TRUE(http_test::pumpUntil([&] { return called; })) << c.name;
        EXPECT_EQ(succeeded, c.succeeds) << c.name << ": " << error;
        if (c.succeeds) {
            EXPECT_EQ(code, 200) << c.name;
            // The echoed reply holds the request's headers as lines and ends with its body, so
            // this and the next check show that both crossed the encrypted connection intact.
            EXPECT_NE(body.find("X-Parse-Application-Id: app\n"), std::string::npos) << c.name;
            EXPECT_EQ(body.substr(body.size() - 8), "over tls") << c.name;
        } else {
            // A refused peer never gets to answer, so there is no HTTP status and no body, only
            // the client's error text.
            EXPECT_EQ(code, 0) << c.name;
            EXPECT_TRUE(body.empty()) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}

}  // namespace
