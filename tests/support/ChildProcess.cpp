/*
 * Forks a helper program with its standard output led into a pipe and hands that output to the
 * parent as whole lines. start sets the pid and the pipe's read end, which waitForLine and stop
 * work on; stop puts both back to -1, so the object can be started again. Output read beyond an
 * accepted line stays buffered for the next waitForLine, while rejected lines are dropped.
 */
#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace test_support {

bool ChildProcess::start(const std::vector<std::string>& argv) {
    stop();
    if (argv.empty()) return false;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        // The death signal counts only from this call on, so the parent is checked after it, not
        // before.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);  // the parent died before the line above ran
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. start has returned true by then, so the caller learns of
        // it from waitForLine giving "".
        _exit(127);
    }
    // With the parent's write end left open, read would not report the end of output when the
    // child exits.
    close(pipeFds[1]);
    m_pid = pid;
    m_output = pipeFds[0];
    return true;
}

std::string ChildProcess::waitForLine(const std::function<bool(const std::string&)>& accept,
                                      std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (m_output >= 0) {
        for (size_t end = m_buffered.find('\n'); end != std::string::npos; end = m_buffered.find('\n')) {
            std::string line = m_buffered.substr(0, end);
            m_buffered.erase(0, end + 1);
            if (accept(line)) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd readable{m_output, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the remaining time is worked
        // out anew.
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[512];
        const ssize_t got = read(m_output, buffer, sizeof buffer);
        if (got <= 0) break;
        m_buffered.append(buffer, static_cast<size_t>(got));
    }
    return "";
}

void ChildProcess::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Reaps the child so that no zombie stays, and blocks until it has ended.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    if (m_output >= 0) close(m_output);
    m_output = -1;
    m_buffered.clear();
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

}  // namespace test_support
