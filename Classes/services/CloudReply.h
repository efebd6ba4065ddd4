// What the cloud backend answered, read defensively: a reply counts only when the exchange
// succeeded (status 200 to 299), a body arrived, it is no larger than any real reply of this
// backend can be, and it is a JSON object. Everything else (a failure, no body, invalid JSON,
// a huge body, an array or a number at the top) is an "empty" reply, and the caller decides
// what that means for its request. Members are read only through the typed lookups below, so a
// member of the wrong type reads as a missing one.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace engine {
class HttpResponse;
}

class CloudReply {
public:
    // Bodies past this are refused unread: a user or a save record is well under a kilobyte.
    static constexpr size_t kMaxBodyBytes = size_t{64} * 1024;

    explicit CloudReply(const engine::HttpResponse* response);
    // An empty reply, for a request that could not be sent.
    CloudReply() = default;

    bool succeeded() const { return m_succeeded; }
    // The exchange succeeded (a status of 200 to 299), whether or not its body could be read.
    bool answered() const { return m_answered; }
    // The JSON object of a successful reply (an empty object otherwise).
    const rapidjson::Value& object() const { return m_document; }

    // The member `name` of `object` when it is a string; false (and `out` unchanged) otherwise.
    static bool readString(const rapidjson::Value& object, const char* name, std::string& out);
    // The member `name` of `object` when it is an array, else null.
    static const rapidjson::Value* readArray(const rapidjson::Value& object, const char* name);

private:
    bool m_succeeded = false;
    bool m_answered = false;
    rapidjson::Document m_document{rapidjson::kObjectType};
};
