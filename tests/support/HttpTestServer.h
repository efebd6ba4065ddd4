// Helpers for tests that speak HTTP: the fixture server (tests/fixtures/net/http_server.py) run as
// a child process on 127.0.0.1, self-signed certificates made with openssl, and a bounded pump
// of the main-thread queue.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace http_test {

class TestServer {
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() { stop(); }

    // Starts the server (HTTPS when a certificate and key are given) and waits up to ten seconds
    // for it to report its port. False when it did not come up.
    bool start(const std::string& certPath = "", const std::string& keyPath = "");
    // Starts a plain HTTP server that also serves the files below `root`.
    bool startServing(const std::string& root);
    void stop();

    int port() const { return m_port; }
    std::string url(const std::string& path, const char* scheme = "http") const;

private:
    bool launch(const std::vector<std::string>& options);

    test_support::ChildProcess m_process;
    int m_port = 0;
};

using test_support::makeSelfSignedCertificate;

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
int unusedPort();

// Runs the main-thread queue until `done` or the limit passes; returns `done()`.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(20000));

}  // namespace http_test
