#include "services/CloudReply.h"

#include "engine/HttpResponse.h"
#include "engine/Log.h"

CloudReply::CloudReply(const engine::HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    m_answered = true;
    const std::vector<char>& body = *response->getResponseData();
    if (body.empty()) return;
    if (body.size() > kMaxBodyBytes) {
        engine::log("cloud: a reply of %zu bytes is refused", body.size());
        return;
    }
    // Iterative parsing: a deeply nested body cannot exhaust the stack.
    rapidjson::Document parsed;
    parsed.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (parsed.HasParseError() || !parsed.IsObject()) {
        engine::log("cloud: a reply that is not a JSON object is taken as empty");
        return;
    }
    m_document.Swap(parsed);
    m_succeeded = true;
}

bool CloudReply::readString(const rapidjson::Value& object, const char* name, std::string& out) {
    if (!object.IsObject()) return false;
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return false;
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

const rapidjson::Value* CloudReply::readArray(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsArray()) return nullptr;
    return &member->value;
}
