// What came back for an `HttpRequest`: the status code, the response header lines, the body, and
// whether the exchange succeeded. Success means the transfer completed and the status is 2xx;
// otherwise the error text says why (the transport's message, or "HTTP status N").
#pragma once

#include <string>
#include <vector>

#include "engine/HttpRequest.h"
#include "engine/Ref.h"

namespace engine {

class HttpResponse : public Ref {
public:
    // Retains the request for as long as the response lives.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }

    bool isSucceed() const { return m_succeeded; }
    void setSucceed(bool succeeded) { m_succeeded = succeeded; }

    // 0 when no response arrived at all.
    long getResponseCode() const { return m_responseCode; }
    void setResponseCode(long code) { m_responseCode = code; }

    // The header lines of the final response ("Name: value"), in arrival order, without the
    // status line.
    const std::vector<std::string>& getResponseHeaders() const { return m_headers; }
    void setResponseHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }

    std::vector<char>* getResponseData() { return &m_body; }
    const std::vector<char>* getResponseData() const { return &m_body; }
    void setResponseData(std::vector<char> body) { m_body = std::move(body); }

    // "" on success.
    const char* getErrorBuffer() const { return m_error.c_str(); }
    void setErrorBuffer(std::string error) { m_error = std::move(error); }

private:
    HttpRequest* m_request;
    bool m_succeeded = false;
    long m_responseCode = 0;
    std::vector<std::string> m_headers;
    std::vector<char> m_body;
    std::string m_error;
};

}  // namespace engine
