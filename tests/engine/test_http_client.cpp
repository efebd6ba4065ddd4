// The HTTP client over plain HTTP against the fixture server: what reaches the server, what comes
// back, failures, many requests at once, log hygiene and shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HttpTestServer.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using http_test::pumpUntil;

// What a callback saw, copied out so it can be checked after the response is gone.
struct Seen {
    bool called = false;
    bool onMainThread = false;
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::vector<std::string> headers;
};

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new http_test::TestServer();
        ASSERT_TRUE(server->start());
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        engine::MainThreadQueue::getInstance()->runPending();
    }

    // Sends a request whose callback fills `seen`; the caller keeps `seen` alive until done.
    static void send(HttpRequest::Type type, const std::string& url, Seen* seen,
                     const std::vector<std::string>& headers = {}, const std::string& body = "",
                     float timeout = 10.0f, const std::string& tag = "") {
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(headers);
        request->setRequestData(body.data(), body.size());
        request->setTimeout(timeout);
        request->setTag(tag);
        std::thread::id mainThread = std::this_thread::get_id();
        request->setResponseCallback([seen, mainThread](HttpClient*, HttpResponse* response) {
            seen->called = true;
            seen->onMainThread = std::this_thread::get_id() == mainThread;
            seen->succeeded = response->isSucceed();
            seen->code = response->getResponseCode();
            seen->body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            seen->error = response->getErrorBuffer();
            seen->tag = response->getHttpRequest()->getTag();
            seen->headers = response->getResponseHeaders();
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }

    static bool waitFor(const Seen& seen) {
        return pumpUntil([&] { return seen.called; });
    }

    static http_test::TestServer* server;
};

http_test::TestServer* HttpClientTest::server = nullptr;

// The echo's header block, one "Name: value" line each, in the order the server read them.
std::vector<std::string> echoedHeaders(const std::string& echo) {
    std::vector<std::string> lines;
    size_t start = echo.find('\n') + 1;
    while (start < echo.size()) {
        size_t end = echo.find('\n', start);
        if (end == std::string::npos || end == start) break;
        lines.push_back(echo.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string echoedBody(const std::string& echo) {
    size_t split = echo.find("\n\n");
    return split == std::string::npos ? "" : echo.substr(split + 2);
}

// --- what reaches the server and what comes back -------------------------------------------

TEST_F(HttpClientTest, GetDeliversStatusHeadersBodyAndTagOnTheMainThread) {
    Seen seen;
    send(HttpRequest::Type::GET, server->url("/echo?page=2"), &seen, {}, "", 10.0f, "first");
    ASSERT_TRUE(waitFor(seen));

    EXPECT_TRUE(seen.onMainThread);
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.code, 200);
    EXPECT_EQ(seen.error, "");
    EXPECT_EQ(seen.tag, "first");
    EXPECT_EQ(seen.body.rfind("GET /echo?page=2\n", 0), 0u) << seen.body;
    EXPECT_NE(std::find(seen.headers.begin(), seen.headers.end(), "X-Echo-Method: GET"), seen.headers.end());
    for (const std::string& header : seen.headers) EXPECT_NE(header.rfind("HTTP/", 0), 0u) << header;
}

TEST_F(HttpClientTest, HeadersArriveInTheOrderGiven) {
    const std::vector<std::string> given = {"X-Parse-Session-Token: r:abc", "X-Parse-Application-Id: app",
                                            "X-Parse-REST-API-Key: key", "Content-Type: application/json"};
    Seen seen;
    send(HttpRequest::Type::GET, server->url("/echo"), &seen, given);
    ASSERT_TRUE(waitFor(seen));

    std::vector<std::string> arrived = echoedHeaders(seen.body);
    std::vector<std::string> ours;
    for (const std::string& line : arrived) {
        if (std::find(given.begin(), given.end(), line) != given.end()) ours.push_back(line);
    }
    EXPECT_EQ(ours, given) << seen.body;
}

TEST_F(HttpClientTest, BodiesRoundTripForEveryMethodThatSendsOne) {
    std::string binary("a\0b\xff\r\n{\"k\":\"v\"}", 16);
    std::string large(300 * 1024, 'x');
    for (size_t i = 0; i < large.size(); i += 97) large[i] = static_cast<char>(i % 251);

    struct Case {
        HttpRequest::Type type;
        const char* method;
        std::string body;
    };
    const std::vector<Case> cases = {{HttpRequest::Type::POST, "POST", binary},
                                     {HttpRequest::Type::PUT, "PUT", binary},
                                     {HttpRequest::Type::DELETE, "DELETE", binary},
                                     {HttpRequest::Type::POST, "POST", large},
                                     {HttpRequest::Type::POST, "POST", ""}};
    for (const Case& c : cases) {
        Seen seen;
        send(c.type, server->url("/echo"), &seen, {"Content-Type: application/octet-stream"}, c.body);
        ASSERT_TRUE(waitFor(seen)) << c.method;
        EXPECT_TRUE(seen.succeeded) << c.method << " " << seen.error;
        EXPECT_EQ(seen.body.substr(0, seen.body.find(' ')), c.method);
        EXPECT_TRUE(echoedBody(seen.body) == c.body) << c.method << " body of " << c.body.size() << " bytes";
    }
}

TEST_F(HttpClientTest, ChangingARequestAfterSendingItDoesNotChangeWhatIsSent) {
    Seen seen;
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(server->url("/echo"));
    request->setRequestData("sent", 4);
    request->setResponseCallback([&seen](HttpClient*, HttpResponse* response) {
        seen.called = true;
        seen.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    });
    HttpClient::getInstance()->send(request);
    request->setRequestData("changed", 7);
    request->setUrl(server->url("/status/500"));
    request->release();

    ASSERT_TRUE(waitFor(seen));
    EXPECT_EQ(echoedBody(seen.body), "sent");
}

// --- failures --------------------------------------------------------------------------------

TEST_F(HttpClientTest, FailuresAreReportedOnTheMainThreadWithTheirReason) {
    struct Case {
        const char* name;
        std::string url;
        float timeout;
        long code;
        const char* errorPart;  // "" accepts any non-empty error
    };
    const std::vector<Case> cases = {
        {"server error", server->url("/status/500"), 10.0f, 500, "HTTP status 500"},
        {"not found", server->url("/status/404"), 10.0f, 404, "HTTP status 404"},
        {"timeout", server->url("/delay/5000"), 0.3f, 0, ""},
        {"refused", "http://127.0.0.1:" + std::to_string(http_test::unusedPort()) + "/echo", 10.0f, 0, ""},
        {"not http", "file:///etc/hostname", 10.0f, 0, ""},
        {"malformed", "http://", 10.0f, 0, ""},
    };
    for (const Case& c : cases) {
        Seen seen;
        send(HttpRequest::Type::GET, c.url, &seen, {}, "", c.timeout);
        ASSERT_TRUE(pumpUntil([&] { return seen.called; }, std::chrono::seconds(4))) << c.name;
        EXPECT_TRUE(seen.onMainThread) << c.name;
        EXPECT_FALSE(seen.succeeded) << c.name;
        EXPECT_EQ(seen.code, c.code) << c.name;
        EXPECT_FALSE(seen.error.empty()) << c.name;
        EXPECT_NE(seen.error.find(c.errorPart), std::string::npos) << c.name << ": " << seen.error;
        if (c.code == 0) {
            EXPECT_TRUE(seen.body.empty()) << c.name;
        }
    }
}

TEST_F(HttpClientTest, ABodyPastTheLimitFailsTheRequestWithoutKeepingIt) {
    const size_t defaultLimit = HttpClient::DEFAULT_MAX_RESPONSE_BODY;
    const struct {
        const char* label;
        size_t limit;  // 0: as the client starts
        HttpRequest::Type type;
        std::string path;
        std::string body;
        bool succeeds;
    } cases[] = {
        {"chunked, exactly the limit", 10000, HttpRequest::Type::GET, "/bytes/10000", "", true},
        {"chunked, one byte past", 10000, HttpRequest::Type::GET, "/bytes/10001", "", false},
        {"declared length past", 10000, HttpRequest::Type::POST, "/echo", std::string(20000, 'b'), false},
        {"past the default", 0, HttpRequest::Type::GET, "/bytes/" + std::to_string(defaultLimit + 1), "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        HttpClient::destroyInstance();
        if (c.limit) HttpClient::getInstance()->setMaxResponseBodySize(c.limit);
        const size_t limit = c.limit ? c.limit : defaultLimit;
        Seen seen;
        send(c.type, server->url(c.path), &seen, {}, c.body);
        ASSERT_TRUE(waitFor(seen));
        EXPECT_EQ(seen.succeeded, c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(seen.body.size(), limit);
        } else {
            EXPECT_TRUE(seen.body.empty());
            EXPECT_EQ(seen.error, "response body larger than " + std::to_string(limit) + " bytes");
        }
    }
}

TEST_F(HttpClientTest, NoHeaderValueQueryOrPasswordReachesTheLog) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    const std::vector<std::string> secrets = {"X-Parse-REST-API-Key: keysecret", "Cookie: cookiesecret"};
    Seen refused, rejected;
    send(HttpRequest::Type::GET,
         "http://user:pwsecret@127.0.0.1:" + std::to_string(http_test::unusedPort()) +
             "/1/login?username=bob&password=querysecret",
         &refused, secrets);
    send(HttpRequest::Type::POST, server->url("/status/401?password=querysecret#fragsecret"), &rejected,
         secrets, "{\"password\":\"bodysecret\"}");
    bool done = pumpUntil([&] { return refused.called && rejected.called; });
    engine::setLogSink(previous);
    ASSERT_TRUE(done);

    ASSERT_GE(lines.size(), 2u) << "each failure is logged";
    for (const std::string& line : lines) {
        for (const char* secret : {"secret", "username=", "password"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_NE(lines.back().find("/status/401"), std::string::npos) << "the path stays to tell failures apart";
}

// --- many at once ------------------------------------------------------------------------------

TEST_F(HttpClientTest, ManyConcurrentRequestsAllCompleteEachOnce) {
    const int count = 60;
    std::vector<Seen> seen(count);
    for (int i = 0; i < count; ++i) {
        std::string path = i % 3 == 0 ? "/delay/300" : "/echo?n=" + std::to_string(i);
        send(i % 2 ? HttpRequest::Type::POST : HttpRequest::Type::GET, server->url(path), &seen[i], {},
             "body " + std::to_string(i), 10.0f, "tag" + std::to_string(i));
    }
    EXPECT_EQ(HttpClient::getInstance()->getInFlightCount(), static_cast<size_t>(count));

    ASSERT_TRUE(pumpUntil([&] { return HttpClient::getInstance()->getInFlightCount() == 0; },
                          std::chrono::seconds(60)));
    std::set<std::string> tags;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(seen[i].succeeded) << i << ": " << seen[i].error;
        tags.insert(seen[i].tag);
        if (i % 3 != 0) {
            EXPECT_EQ(echoedBody(seen[i].body), i % 2 ? "body " + std::to_string(i) : "") << i;
        }
    }
    EXPECT_EQ(tags.size(), static_cast<size_t>(count));
}

// --- lifetime ------------------------------------------------------------------------------------

TEST_F(HttpClientTest, TheClientHoldsTheRequestUntilItsCallbackHasRun) {
    Seen seen;
    auto* request = new HttpRequest();
    request->setUrl(server->url("/echo"));
    unsigned int countInCallback = 0;
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        seen.called = true;
        countInCallback = response->getHttpRequest()->getReferenceCount();
    });
    HttpClient::getInstance()->send(request);
    EXPECT_EQ(request->getReferenceCount(), 2u);

    ASSERT_TRUE(waitFor(seen));
    EXPECT_EQ(countInCallback, 2u);  // ours and the response's
    EXPECT_EQ(request->getReferenceCount(), 1u);
    request->release();
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsTransfersAndDropsQueuedResponses) {
    Seen slow, quick;
    auto* held = new HttpRequest();
    held->setUrl(server->url("/delay/10000"));
    held->setResponseCallback([&](HttpClient*, HttpResponse*) { slow.called = true; });
    HttpClient::getInstance()->send(held);
    send(HttpRequest::Type::GET, server->url("/echo"), &quick);

    // Wait until the quick response is queued for the main thread, but do not run it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::MainThreadQueue::getInstance()->pendingCount() == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GT(engine::MainThreadQueue::getInstance()->pendingCount(), 0u);

    auto started = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "the slow transfer was aborted";
    EXPECT_EQ(held->getReferenceCount(), 1u);

    engine::MainThreadQueue::getInstance()->runPending();
    EXPECT_FALSE(quick.called);
    EXPECT_FALSE(slow.called);
    held->release();

    // A fresh client works and is not confused by the old one's leftovers.
    Seen after;
    send(HttpRequest::Type::GET, server->url("/echo"), &after);
    ASSERT_TRUE(waitFor(after));
    EXPECT_TRUE(after.succeeded);
}

TEST_F(HttpClientTest, ACallbackMayDestroyTheClient) {
    Seen first, second;
    send(HttpRequest::Type::GET, server->url("/echo"), &second);
    auto* request = new HttpRequest();
    request->setUrl(server->url("/echo"));
    request->setResponseCallback([&](HttpClient* client, HttpResponse* response) {
        first.called = true;
        first.succeeded = response->isSucceed();
        EXPECT_EQ(client, HttpClient::getInstance());
        HttpClient::destroyInstance();
        first.tag = response->getHttpRequest()->getUrl();  // the response is still whole
    });
    HttpClient::getInstance()->send(request);
    request->release();

    ASSERT_TRUE(pumpUntil([&] { return first.called; }));
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.tag, server->url("/echo"));
}

}  // namespace
