// The HTTP test helpers: child-process server, certificates, main-thread pump.
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/MainThreadQueue.h"

namespace http_test {

bool TestServer::start(const std::string& certPath, const std::string& keyPath) {
    if (certPath.empty()) return launch({});
    return launch({"--cert", certPath, "--key", keyPath});
}

bool TestServer::startServing(const std::string& root) {
    return launch({"--root", root});
}

bool TestServer::launch(const std::vector<std::string>& options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    std::string script = std::string(LANTERN_FIXTURES_DIR) + "/net/http_server.py";
    std::vector<char*> arguments{const_cast<char*>("python3"), script.data()};
    for (const std::string& option : options) arguments.push_back(const_cast<char*>(option.c_str()));
    arguments.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp("python3", arguments.data());
        _exit(127);
    }
    close(pipeFds[1]);
    m_pid = pid;

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0) continue;
        char buffer[64];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    m_port = atoi(line.c_str());
    if (m_port <= 0) {
        stop();
        return false;
    }
    return true;
}

void TestServer::stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    m_port = 0;
}

std::string TestServer::url(const std::string& path, const char* scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + path;
}

bool makeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath,
                               const std::string& commonName, const std::string& subjectAltName) {
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -keyout '" +
        keyPath + "' -out '" + certPath + "' -subj '/CN=" + commonName +
        "' -addext 'subjectAltName=" + subjectAltName + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

int unusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
    engine::MainThreadQueue::getInstance()->runPending();
    return done();
}

}  // namespace http_test
