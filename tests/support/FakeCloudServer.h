// The scripted stand-in for the cloud backend (tests/fixtures/net/parse_fake.py), for replies a
// real backend never gives: HTTPS on 127.0.0.1 with a certificate made for it, replies set per
// "METHOD /path", and every request it received kept for the test to read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace test_support {

struct FakeReply {
    int status = 200;
    std::string body;
    int repeat = 1;   // the body sent this many times over
    int delayMs = 0;  // before answering
};

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (any case), "" without one.
    std::string header(const std::string& name) const;
};

class FakeCloudServer {
public:
    // Makes the certificate and starts the server; false when it did not come up.
    bool start();
    void stop() { m_process.stop(); }

    // "https://127.0.0.1:PORT" and the certificate to trust.
    std::string endpoint() const;
    std::string certificatePath() const { return m_folder.path() + "cert.pem"; }

    // Replies for "METHOD /path" (query left out), in order; the last one repeats.
    void reply(const std::string& methodAndPath, std::vector<FakeReply> replies);
    void reply(const std::string& methodAndPath, int status, const std::string& body) {
        reply(methodAndPath, {FakeReply{status, body}});
    }
    std::vector<ReceivedRequest> requests() const;

private:
    void writeReplies() const;

    TempFolder m_folder{"fake-cloud"};
    ChildProcess m_process;
    int m_port = 0;
    std::vector<std::pair<std::string, std::vector<FakeReply>>> m_replies;
};

}  // namespace test_support
