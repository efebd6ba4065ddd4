// The remote ad configuration: reading a reply, and fetching it from a content server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "HttpTestServer.h"
#include "ServicesTest.h"
#include "core/Settings.h"
#include "engine/HttpClient.h"
#include "services/Ad.h"

using services_test::ServicesTest;

namespace {

// Checks how remote text turns into the show intervals of three ad points, first by feeding bytes
// straight to the parser and then by fetching them over HTTP. The tests read the result back from
// the Ad singleton as one value of three numbers, so a key that changed the wrong point shows up
// too. Server and timeout go in through environment variables followed by a settings reload, and
// the fixture removes them and drops the HTTP client after each test. A fetch is asynchronous:
// frames must run until nothing is in flight before the intervals are read.
struct Intervals {
    int pause;
    int stage;
    int topbanner;
    bool operator==(const Intervals& other) const {
        return pause == other.pause && stage == other.stage && topbanner == other.topbanner;
    }
};

std::ostream& operator<<(std::ostream& out, const Intervals& intervals) {
    return out << "{" << intervals.pause << ", " << intervals.stage << ", " << intervals.topbanner << "}";
}

Intervals intervals() {
    Ad* ad = Ad::getInstance();
    return {ad->getAdPointShowTimes(AD_POINT_PAUSE), ad->getAdPointShowTimes(AD_POINT_STAGE),
            ad->getAdPointShowTimes(AD_POINT_TOPBANNER)};
}

// `size` bytes of filler with `text` starting at byte `at`.
std::string bodyWith(size_t size, size_t at, const std::string& text) {
    std::string body(size, '#');
    body.replace(at, text.size(), text);
    return body.substr(0, size);
}

class AdConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Ad::getInstance()->init();
    }
    void TearDown() override {
        // The variables go before the reload, since a reload with them still set would carry this
        // test's server and timeout into the next one.
        unsetenv(settings::kAdConfigServer.environment);
        unsetenv(settings::kAdConfigTimeout.environment);
        Settings::reload();
        engine::HttpClient::destroyInstance();
        ServicesTest::TearDown();
    }

    void useServer(const std::string& url, const char* timeout = nullptr) {
        setenv(settings::kAdConfigServer.environment, url.c_str(), 1);
        // A null timeout leaves the variable as it is, so a value set by an earlier call in the
        // same test stays in force until TearDown.
        if (timeout) setenv(settings::kAdConfigTimeout.environment, timeout, 1);
        Settings::reload();
    }

    // Asks for the configuration and runs frames until its answer has been handled.
    void fetch() {
        Ad::getInstance()->adConfigHttpRequest();
        ASSERT_TRUE(
            http_test::pumpUntil([] { return engine::HttpClient::getInstance()->getInFlightCount() == 0; }));
    }
};

}  // namespace

TEST_F(AdConfigTest, RepliesSetTheIntervalsTheyName) {
    struct Case {
        const char* what;
        std::string body;
        Intervals expected;
    };
    // The four long bodies pin the cut: only bytes 0 to 1998 are read. With the text at 1989 the
    // digits 4, 5 and 6 land on bytes 1997, 1998 and 1999, so 45 is what remains. At 1988 the
    // single digit is on byte 1996 and survives, while at 1995 just the letters Stag are left and
    // no key is found. The two bodies with a zero byte carry an explicit length, because a plain
    // literal would end at that byte.
    const Case cases[] = {
        {"all three keys among other text", "# ads\nPause = 3\nStage = 2\nTopbanner = 5\n", {3, 2, 5}},
        {"keys in any order", "Topbanner = 4 Stage = 6 Pause = 7", {7, 6, 4}},
        {"only the level-end key", "Topbanner = 2", {1, 1, 2}},
        {"no keys at all", "nothing to see here", {1, 1, 1}},
        {"an empty reply", "", {1, 1, 1}},
        {"no spaces round the sign is not the key", "Pause=3 Stage =4", {1, 1, 1}},
        {"a negative value", "Pause = -1", {-1, 1, 1}},
        {"an explicit plus", "Stage = +4", {1, 4, 1}},
        {"blanks before the number", "Stage =   \t 8", {1, 8, 1}},
        {"a letter where the number should be", "Pause = x", {0, 1, 1}},
        {"digits then junk", "Pause = 12abc", {12, 1, 1}},
        {"the first of two values wins", "Pause = 2 Pause = 9", {2, 1, 1}},
        {"huge numbers hold at the int's range",
         "Pause = 99999999999999999999 Stage = -99999999999999999999",
         {2147483647, -2147483648, 1}},
        {"the largest int exactly", "Topbanner = 2147483647", {1, 1, 2147483647}},
        {"binary junk around a key", std::string("\x01\xff\xfe\x80Stage = 3\x00\x7f", 15), {1, 3, 1}},
        {"text after a zero byte is not read", std::string("Pause = 2\0Stage = 5", 19), {2, 1, 1}},
        {"5000 bytes with the stage key past byte 1999", bodyWith(5000, 3000, "Stage = 4"), {1, 1, 1}},
        {"5000 bytes with the key just inside the cut", bodyWith(5000, 1988, "Stage = 4"), {1, 4, 1}},
        {"a number cut at byte 1999", bodyWith(5000, 1989, "Stage = 456"), {1, 45, 1}},
        {"a key cut at byte 1999", bodyWith(5000, 1995, "Stage = 4"), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ad::getInstance()->init();
        Ad::getInstance()->parseAdConfig(c.body.data(), c.body.size());
        EXPECT_EQ(intervals(), c.expected);
    }
}

TEST_F(AdConfigTest, ASetIntervalRestartsItsCounter) {
    Ad* ad = Ad::getInstance();
    ad->show(AD_SHOW_LEVEL_END, AD_POINT_TOPBANNER);
    ad->setAdPointShowTimes(AD_POINT_PAUSE, 5);
    ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_PAUSE);
    // Two requests under an interval of 5 leave the counter at 2, so the 0 read below can only
    // come from the reply setting the interval.
    ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_PAUSE);
    const std::string body = "Pause = 4";
    ad->parseAdConfig(body.data(), body.size());
    EXPECT_EQ(ad->getAdPointCounter(AD_POINT_PAUSE), 0);
}

TEST_F(AdConfigTest, NoServerSettingSendsNothing) {
    Ad::getInstance()->adConfigHttpRequest();
    EXPECT_EQ(engine::HttpClient::getInstance()->getInFlightCount(), 0u);
}

TEST_F(AdConfigTest, TheConfigurationIsFetchedFromTheContentServer) {
    const std::string root = writablePath() + "content";
    ASSERT_EQ(system(("mkdir -p '" + root + "/pin-dora'").c_str()), 0);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server is asked for it. The 0 for the stage is a value of its own and must not be taken
    // for a missing key.
    std::ofstream(root + "/pin-dora/ads.txt") << "Pause = 3\nStage = 0\nTopbanner = 2\n";
    http_test::TestServer server;
    ASSERT_TRUE(server.startServing(root));
    useServer(server.url("/"));  // a trailing separator is not doubled
    fetch();
    EXPECT_EQ(intervals(), (Intervals{3, 0, 2}));
}

// Only the first 1,999 bytes are read, so a reply longer than the client takes is cut, not
// refused, and the key inside the cut counts.
TEST_F(AdConfigTest, AReplyLongerThanTheBodyLimitIsReadUpToTheCut) {
    const std::string root = writablePath() + "content";
    ASSERT_EQ(system(("mkdir -p '" + root + "/pin-dora'").c_str()), 0);
    std::ofstream(root + "/pin-dora/ads.txt") << bodyWith(200000, 1000, "Stage = 6");
    engine::HttpClient::getInstance()->setMaxResponseBodySize(4096);
    http_test::TestServer server;
    ASSERT_TRUE(server.startServing(root));
    useServer(server.url(""));
    fetch();
    EXPECT_EQ(intervals(), (Intervals{1, 6, 1}));
}

TEST_F(AdConfigTest, AFailedFetchKeepsTheIntervalsAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<std::string(http_test::TestServer&)> server;  // the setting to use
        const char* timeout;
    };
    // A port that accepts the connection and then never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one and getsockname writes it back into
    // the address for the URL. Since nothing calls accept, the kernel completes the connection and
    // the client is left waiting until its timeout.
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string silentUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    const Case cases[] = {
        {"refused",
         [](http_test::TestServer&) { return "http://127.0.0.1:" + std::to_string(http_test::unusedPort()); },
         nullptr},
        {"timed out", [&](http_test::TestServer&) -> std::string { return silentUrl; }, "0.5"},
        {"no such file", [](http_test::TestServer& server) { return server.url(""); }, nullptr},
    };
    http_test::TestServer server;
    ASSERT_TRUE(server.start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ad::getInstance()->init();
        // 4 differs from the initial 1, so a fetch that reset the intervals would be told apart
        // from one that left them alone.
        Ad::getInstance()->setAdPointShowTimes(AD_POINT_STAGE, 4);
        useServer(c.server(server), c.timeout);
        // The log grows across the rows; counting from here keeps an earlier row's failure from
        // satisfying this one.
        const size_t linesBefore = loggedLines().size();
        fetch();
        EXPECT_EQ(intervals(), (Intervals{1, 4, 1}));
        const std::vector<std::string> lines(loggedLines().begin() + linesBefore, loggedLines().end());
        auto at = std::find(lines.begin(), lines.end(), "response failed");
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ((at + 1)->rfind("error buffer: ", 0), 0u) << *(at + 1);
        EXPECT_GT((at + 1)->size(), std::string("error buffer: ").size());
    }
    close(silent);
}
