/*
 * Runs the cloud-server script once for the whole test run and publishes its connection data
 * through one shared settings object. A global googletest environment, registered during static
 * initialization, starts the child process, waits for its ready line and then parses the
 * settings.ini it wrote. The started flag is set last, and cloudStack() checks it on each call. At
 * the end the process is stopped before its folder is removed.
 */
#include "CloudStack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

CloudStackSettings g_settings;
bool g_started = false;

class CloudStackEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<test_support::TempFolder>("cloud-stack");
        const std::string script = std::string(LANTERN_SOURCE_DIR) + "/scripts/cloud-server";
        ASSERT_TRUE(m_stack.start({"bash", script, "--folder", m_folder->path()}));
        std::string serverPid;
        // Only the ready line ends the wait; the pid is picked up on the way, so it counts only if
        // printed earlier.
        const std::string ready = m_stack.waitForLine(
            [&](const std::string& line) {
                const std::string marker = "cloud-server: server pid ";
                if (line.rfind(marker, 0) == 0) serverPid = line.substr(marker.size());
                return line == "cloud-server: ready";
            },
            std::chrono::seconds(120));
        ASSERT_FALSE(ready.empty()) << "scripts/cloud-server did not get ready (see its log in the output)";

        std::ifstream file(m_folder->path() + "settings.ini");
        std::string line;
        while (std::getline(file, line)) {
            const size_t equals = line.find(" = ");
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            const std::string value = line.substr(equals + 3);
            if (key == "cloud.endpoint") g_settings.endpoint = value;
            if (key == "cloud.application_id") g_settings.applicationId = value;
            if (key == "cloud.rest_key") g_settings.restKey = value;
            if (key == "net.ca_bundle") g_settings.caBundle = value;
        }
        // A missing pid line gives 0 here and leaves g_started false; kill() with pid 0 would
        // signal the test's own process group.
        g_settings.serverPid = std::atoi(serverPid.c_str());
        g_started = !g_settings.endpoint.empty() && g_settings.serverPid > 0;
    }

    void TearDown() override {
        m_stack.stop();
        m_folder.reset();
    }

private:
    std::unique_ptr<test_support::TempFolder> m_folder;
    test_support::ChildProcess m_stack;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new CloudStackEnvironment());

}  // namespace

// EXPECT doesn't stop the caller, which still gets the settings, possibly empty.
const CloudStackSettings& cloudStack() {
    EXPECT_TRUE(g_started) << "the cloud stack is not running";
    return g_settings;
}
