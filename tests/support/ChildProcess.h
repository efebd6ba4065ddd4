// A helper program the test run starts itself (a fixture server, the local cloud stack): its
// standard output comes back through a pipe, line by line, and it is stopped by its pid when
// the object goes, or sooner with `stop`. Should the test process die first, the child is sent
// SIGTERM by the kernel, so nothing is left running either way.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs `argv` (looked up on PATH); false when it could not be started.
    bool start(const std::vector<std::string>& argv);
    // The first line of output (without its newline) for which `accept` holds, reading for at
    // most `limit`; "" when none came (the child ended or was too slow).
    std::string waitForLine(const std::function<bool(const std::string&)>& accept,
                            std::chrono::milliseconds limit);
    // SIGTERM, then waits for it to end.
    void stop();
    bool running() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffered;
};

// Writes a self-signed certificate and its key for `subjectAltName` (e.g. "IP:127.0.0.1").
bool makeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath,
                               const std::string& commonName, const std::string& subjectAltName);

}  // namespace test_support
