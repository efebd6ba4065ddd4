// The HTTP test helpers: child-process server, certificates, main-thread pump.
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace http_test {

bool TestServer::start(const std::string& certPath, const std::string& keyPath) {
    // An empty certificate path means plain HTTP, and a key given without a certificate is
    // ignored.
    if (certPath.empty()) return launch({});
    return launch({"--cert", certPath, "--key", keyPath});
}

bool TestServer::startServing(const std::string& root) {
    return launch({"--root", root});
}

bool TestServer::launch(const std::vector<std::string>& options) {
    std::vector<std::string> argv = {"python3", std::string(LANTERN_FIXTURES_DIR) + "/net/http_server.py"};
    argv.insert(argv.end(), options.begin(), options.end());
    if (!m_process.start(argv)) return false;
    // The predicate accepts any line, so the line taken has to begin with the port number. atoi
    // gives 0 for other text, and a result of 0 or less stops the child and counts as a failed
    // start.
    m_port = atoi(
        m_process.waitForLine([](const std::string&) { return true; }, std::chrono::seconds(10)).c_str());
    if (m_port <= 0) {
        stop();
        return false;
    }
    return true;
}

void TestServer::stop() {
    m_process.stop();
    m_port = 0;
}

std::string TestServer::url(const std::string& path, const char* scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + path;
}

int unusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose a free port, and getsockname then reads back which one it
    // chose. If a call fails, the function returns 0.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::getInstance()->runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Runs what was queued during the last sleep, or while `done` was already true, before the
    // final answer is taken. The queue runs on the calling thread, so `done` may depend on work
    // posted to it.
    engine::MainThreadQueue::getInstance()->runPending();
    return done();
}

}  // namespace http_test
