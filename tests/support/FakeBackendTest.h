// The cloud client against the scripted fake backend: the fake is started for each test, the
// settings point at it, and `fresh` or `saved` shape what the device holds.
#pragma once

#include <string>

#include "CloudTest.h"
#include "FakeCloudServer.h"

namespace cloud_test {

constexpr const char* kAppId = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
constexpr const char* kRestKey = "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK";

// A user reply, as login, sign-up and the session check give it.
inline std::string userReply(const std::string& objectId, const std::string& token) {
    return "{\"objectId\":\"" + objectId + "\",\"username\":\"p@ex.com\",\"sessionToken\":\"" + token + "\"}";
}

class FakeBackendTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_TRUE(fake.start());
        useBackend(fake.endpoint(), kAppId, kRestKey, fake.certificatePath());
    }
    void TearDown() override {
        CloudTest::TearDown();
        fake.stop();
    }

    test_support::FakeCloudServer fake;
};

}  // namespace cloud_test
