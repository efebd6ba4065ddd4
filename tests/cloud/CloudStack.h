// The local cloud backend of this test run: scripts/cloud-server (PostgreSQL and parse-server
// over HTTPS on 127.0.0.1) started once for the whole run in a temporary folder, and stopped by
// its pid when the run ends, which also removes the folder. Every test uses the same stack with
// accounts of its own.
#pragma once

#include <sys/types.h>

#include <string>

struct CloudStackSettings {
    std::string endpoint;
    std::string applicationId;
    std::string restKey;
    std::string caBundle;
    pid_t serverPid = -1;  // the parse-server process, for tests that stop it
};

// The running stack's settings; a test fails at once when the stack did not start.
const CloudStackSettings& cloudStack();
