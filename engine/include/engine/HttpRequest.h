// One HTTP request for `HttpClient`: method, URL, headers in the order given, body, timeout, a tag
// for the caller, and the callback that receives the response on the main thread.
//
// The client copies everything it needs when the request is sent, so changing a request after
// `send` affects only later sends. The client retains the request until its callback has run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;
    static HttpRequest* create() { return createAutoreleased<HttpRequest>(); }
    bool init() { return true; }

    Type getRequestType() const { return m_type; }
    void setRequestType(Type type) { m_type = type; }

    const std::string& getUrl() const { return m_url; }
    void setUrl(const std::string& url) { m_url = url; }

    // Whole header lines, "Name: value", sent in this order after the ones the transport adds.
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }

    const std::vector<char>& getRequestData() const { return m_body; }
    size_t getRequestDataSize() const { return m_body.size(); }
    void setRequestData(const char* data, size_t size) { m_body.assign(data, data + size); }

    // The whole exchange, connecting included, must end within this many seconds.
    float getTimeout() const { return m_timeoutSeconds; }
    void setTimeout(float seconds) { m_timeoutSeconds = seconds; }

    // Only the first `bytes` of the response body are wanted (0: all of it, the default): the
    // transfer ends once they arrived, and the response succeeds with them, however long the
    // body is and whatever the client's body limit (a prefix up to the limit).
    size_t getBodyPrefix() const { return m_bodyPrefix; }
    void setBodyPrefix(size_t bytes) { m_bodyPrefix = bytes; }

    const std::string& getTag() const { return m_tag; }
    void setTag(const std::string& tag) { m_tag = tag; }

    const Callback& getCallback() const { return m_callback; }
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }

private:
    Type m_type = Type::GET;
    std::string m_url;
    std::vector<std::string> m_headers;
    std::vector<char> m_body;
    float m_timeoutSeconds = 30.0f;
    size_t m_bodyPrefix = 0;
    std::string m_tag;
    Callback m_callback;
};

}  // namespace engine
